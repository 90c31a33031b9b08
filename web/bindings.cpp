// The core as seen from the page: every answer, warning, list item and
// table cell comes from calc/, the page only shows them. Strings cross as
// std::u16string, which embind turns into JavaScript strings (UTF-16 both
// sides).
//
// A question of the page returns an outcome object:
//   {kind: "answer",  heading, answer}
//   {kind: "warning", caption, text}   (an empty caption: the standard box)
//   {kind: "error",   message}         (the default error box's text)
// A new page adds one function below and one view in app.js.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/nenrix_calc.h"

namespace nenrix::web {
namespace {

using emscripten::val;

// The windows' own warning for an empty years box, written with the variant 齡.
constexpr std::u16string_view kNoYearsEntered = u"年齡が入力されていません。";
constexpr std::u16string_view kUnknownFailure = u"原因不明のエラーが発生しました";

val Answer(const ResultTexts& texts) {
  val out = val::object();
  out.set("kind", std::string("answer"));
  out.set("heading", texts.heading);
  out.set("answer", texts.answer.value_or(std::u16string()));
  return out;
}

val Warning(std::u16string caption, std::u16string text) {
  val out = val::object();
  out.set("kind", std::string("warning"));
  out.set("caption", std::move(caption));
  out.set("text", std::move(text));
  return out;
}

// The default error box: the message, with "." appended when its last
// character lies above '.'.
val Error(std::u16string message) {
  if (!message.empty() && message.back() > u'.') message += u'.';
  val out = val::object();
  out.set("kind", std::string("error"));
  out.set("message", std::move(message));
  return out;
}

// A warning box raised inside a page's step.
struct WarningBox {
  std::u16string caption;
  std::u16string text;
};

// Runs a page's computing step inside the window's guard: a page's own
// warning shows as it stands, any other failure as the guard's warning.
template <typename Step>
auto Guarded(Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const WarningBox&) {
    throw;
  } catch (const PageWarning& warning) {
    throw WarningBox{{}, warning.message()};
  } catch (const std::exception&) {
    throw WarningBox{{}, std::u16string(kCannotComputeText)};
  }
}

// Runs a whole question: what escapes the guard goes to the error box.
template <typename Question>
val Ask(Question&& question) {
  try {
    return std::forward<Question>(question)();
  } catch (const WarningBox& box) {
    return Warning(box.caption, box.text);
  } catch (const PageWarning& warning) {
    return Warning({}, warning.message());
  } catch (const Failure& failure) {
    return Error(failure.message());
  } catch (const std::exception&) {
    return Error(std::u16string(kUnknownFailure));
  }
}

// An empty birth-date box takes the picker's date (the page's date input).
std::u16string BirthEntry(const std::u16string& box, TDateTime picker) {
  return box.empty() ? FormatDate(DayPattern, picker) : box;
}

// ---- the pages ----------------------------------------------------------

val AgeNow(const std::u16string& box, TDateTime picker) {
  return Ask([&] {
    const std::u16string birth = BirthEntry(box, picker);
    const Age age = Guarded([&] { return CurrentAge(birth, TodayDate()); });
    return Answer(CurrentAgeResult(BirthText(birth), age));
  });
}

val AgeThen(const std::u16string& box, TDateTime picker, TDateTime reference) {
  return Ask([&] {
    const std::u16string birth = BirthEntry(box, picker);
    const Age age = Guarded([&] { return AgeAtDate(birth, reference); });
    return Answer(AgeAtDateResult(BirthText(birth), reference, age));
  });
}

// An empty months box counts as 0; an empty years box warns.
val YearAtAge(const std::u16string& box, TDateTime picker, const std::u16string& years,
              const std::u16string& monthsBox) {
  return Ask([&] {
    const std::u16string birth = BirthEntry(box, picker);
    const std::u16string months = monthsBox.empty() ? std::u16string(u"0") : monthsBox;
    const TDateTime target = Guarded([&] {
      if (years.empty()) throw WarningBox{{}, std::u16string(kNoYearsEntered)};
      return YearMonthAtAge(birth, years, months);
    });
    return Answer(YearMonthAtAgeResult(BirthText(birth), years, months, target));
  });
}

// `chosen` false: today is the reference; true: `reference`.
val BirthRangeOf(const std::u16string& box, TDateTime picker, const std::u16string& ageText,
                 bool chosen, TDateTime reference) {
  return Ask([&] {
    const std::u16string birth = BirthEntry(box, picker);
    const RangeReference which = chosen ? RangeReference::ChosenDate : RangeReference::Today;
    TDateTime at = 0;
    const BirthRange range = Guarded([&] {
      at = chosen ? reference : TodayDate();
      return BirthDateRange(ageText, at);
    });
    BirthText(birth);
    return Answer(BirthDateRangeResult(ageText, which, at, range));
  });
}

// The school years: {kind: "table", header: [2], rows: [[label, period] x 12],
// tsv, file} or a warning. `file` is the saved list's text (CR LF).
val School(const std::u16string& box, TDateTime picker) {
  return Ask([&] {
    const std::u16string birth = BirthEntry(box, picker);
    const SchoolGridTexts grid = Guarded([&] {
      const TDateTime entry = SchoolEntryDate(ReadDateText(birth));
      SchoolGridTexts rows;
      for (int k = 1; k <= 12; ++k) {
        rows[static_cast<std::size_t>(k - 1)] = {SchoolGradeLabel(k),
                                                 SchoolYearRow(entry, k).periodText};
      }
      return rows;
    });
    val out = val::object();
    out.set("kind", std::string("table"));
    val header = val::array();
    header.call<void>("push", std::u16string(SchoolHeaderGrade));
    header.call<void>("push", std::u16string(SchoolHeaderPeriod));
    out.set("header", header);
    std::u16string tsv = std::u16string(SchoolHeaderGrade) + u'\t' +
                         std::u16string(SchoolHeaderPeriod) + u'\n';
    val rows = val::array();
    for (const SchoolYearTexts& row : grid) {
      val cells = val::array();
      cells.call<void>("push", row.gradeLabel);
      cells.call<void>("push", row.periodText);
      rows.call<void>("push", cells);
      tsv += row.gradeLabel + u'\t' + row.periodText + u'\n';
    }
    out.set("rows", rows);
    out.set("tsv", tsv);
    out.set("file", SchoolListText(grid));
    return out;
  });
}

val DogCat(int index) {
  return Ask([&] {
    const std::span<const std::u16string_view> items = DogCatItems();
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < items.size();
    const ResultTexts result = DogCatAgeResult(
        inRange ? index : -1,
        inRange ? std::u16string(items[static_cast<std::size_t>(index)]) : std::u16string());
    if (!result.answer) return Warning({}, result.heading);
    return Answer(result);
  });
}

// The 年齢早見表 of the 基準年 box: {kind: "table", header, rows, tsv, file,
// selected} or the page's warning. `selected` is the index of the row of the
// birth year the birth-date box names, or -1.
val AgeTableOf(const std::u16string& yearBox, const std::u16string& birthBox) {
  return Ask([&] {
    int year = 0;
    try {
      year = AgeTableReferenceYear(yearBox);
    } catch (const PageWarning& warning) {
      return Warning({}, warning.message());
    }
    const std::vector<AgeTableRow> table = AgeTable(year);
    int selected = -1;
    if (!birthBox.empty()) {
      try {
        const int birthYear = DecodeDate(ReadDateText(birthBox)).year;
        for (std::size_t i = 0; i < table.size(); ++i) {
          if (table[i].birthYear == birthYear) selected = static_cast<int>(i);
        }
      } catch (const std::exception&) {
        selected = -1;
      }
    }
    val out = val::object();
    out.set("kind", std::string("table"));
    val header = val::array();
    for (const std::u16string_view h : kAgeTableHeaders) {
      header.call<void>("push", std::u16string(h));
    }
    out.set("header", header);
    val rows = val::array();
    for (const AgeTableRow& row : table) {
      val cells = val::array();
      for (const std::u16string_view cell : AgeTableCells(row)) {
        cells.call<void>("push", std::u16string(cell));
      }
      rows.call<void>("push", cells);
    }
    out.set("rows", rows);
    out.set("tsv", AgeTableTsv(table));
    out.set("file", AgeTableCsv(table));
    out.set("selected", selected);
    return out;
  });
}

// The era panel: {kind: "date", value, text} (the picker's new value and the
// birth-date box's text), {kind: "none"} for an empty year box, or a warning
// (with the era's own caption) or an error.
val EraConvert(int era, const std::u16string& yearBox, TDateTime picker) {
  return Ask([&] {
    val out = val::object();
    if (yearBox.empty()) {
      out.set("kind", std::string("none"));
      return out;
    }
    const std::int32_t eraYear = ReadInteger(yearBox);
    if (const auto warning = EraYearWarning(era, eraYear)) {
      return Warning(warning->caption, warning->text);
    }
    const TDateTime value = ReplaceYear(picker, WesternYear(era, eraYear));
    out.set("kind", std::string("date"));
    out.set("value", value);
    out.set("text", FormatDate(DayPattern, value));
    return out;
  });
}

// ---- lists, dates and the clock -------------------------------------------

val Items(std::span<const std::u16string_view> items) {
  val out = val::array();
  for (const std::u16string_view item : items) out.call<void>("push", std::u16string(item));
  return out;
}
val DogCatList() { return Items(DogCatItems()); }
val EraList() { return Items(EraItems()); }
int DefaultEra() { return kDefaultEraIndex; }

// The whole-day value of a date input's Y-M-D, or NaN when there is none.
double DateValue(int year, int month, int day) {
  try {
    return EncodeDate(year, month, day);
  } catch (const std::exception&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

// [year, month, day] of a value, for the date input.
val CivilOf(TDateTime value) {
  const CivilDate date = DecodeDate(value);
  val out = val::array();
  out.call<void>("push", date.year);
  out.call<void>("push", date.month);
  out.call<void>("push", date.day);
  return out;
}

double Today() { return TodayDate(); }
std::u16string DayText(TDateTime value) { return FormatDate(DayPattern, value); }
std::u16string ThisYearText() { return FormatDate(YearPattern, TodayDate()); }

// Fixes "today" to the date of `text` (read as the birth-date box reads
// it), for a pinned page; false when it is no date.
bool PinToday(const std::u16string& text) {
  try {
    const CivilDate date = DecodeDate(ReadDateText(text));
    SetLocalDateSource([date] { return date; });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace
}  // namespace nenrix::web

EMSCRIPTEN_BINDINGS(nenrix) {
  using namespace nenrix::web;
  emscripten::function("ageNow", &AgeNow);
  emscripten::function("ageThen", &AgeThen);
  emscripten::function("yearAtAge", &YearAtAge);
  emscripten::function("birthRange", &BirthRangeOf);
  emscripten::function("school", &School);
  emscripten::function("dogCat", &DogCat);
  emscripten::function("ageTable", &AgeTableOf);
  emscripten::function("eraConvert", &EraConvert);
  emscripten::function("dogCatItems", &DogCatList);
  emscripten::function("eraItems", &EraList);
  emscripten::function("defaultEra", &DefaultEra);
  emscripten::function("dateValue", &DateValue);
  emscripten::function("civilOf", &CivilOf);
  emscripten::function("today", &Today);
  emscripten::function("dayText", &DayText);
  emscripten::function("thisYearText", &ThisYearText);
  emscripten::function("pinToday", &PinToday);
}
