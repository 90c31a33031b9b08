// The core as seen from the page: one binding per page's use case. Every
// answer, warning, list item and table cell comes from calc/; the page only
// shows them. Strings cross as std::u16string, which embind turns into
// JavaScript strings (UTF-16 both sides).
//
// A use case's outcome reaches the page as an object:
//   {kind: "answer", heading, answer}   the result dialog's texts
//   {kind: "table", header, rows, tsv, file, selected}
//   {kind: "date", value, text}         the era panel's new birth date
//   {kind: "facts", rows, copy}         label/value rows and their copy text
//   {kind: "none"}                      nothing to show (an empty era year)
//   {kind: "warning", caption, text}    an empty caption: the standard box (警告)
//   {kind: "error", message}            the default error box
// A new page adds one binding below (its request from the page's boxes, its
// answer through Show) and one view in app.js.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/core.h"

namespace nenrix::web {
namespace {

using emscripten::val;

val Kind(const char* kind) {
  val out = val::object();
  out.set("kind", std::string(kind));
  return out;
}

val ToJs(const ResultTexts& texts) {
  val out = Kind("answer");
  out.set("heading", texts.heading);
  out.set("answer", texts.answer.value_or(std::u16string()));
  return out;
}

val ToJs(const Warning& warning) {
  val out = Kind("warning");
  out.set("caption", warning.caption);
  out.set("text", warning.text);
  return out;
}

val ToJs(const ErrorBox& error) {
  val out = Kind("error");
  out.set("message", error.message);
  return out;
}

template <class Strings>
val Array(const Strings& strings) {
  val out = val::array();
  for (const auto& text : strings) out.call<void>("push", std::u16string(text));
  return out;
}

// The bytes of a saved text file, as the desktop writes one under a UTF-8
// locale: EF BB BF, then the text in UTF-8 (its lines already end in CR LF).
val FileBytes(std::u16string_view text) {
  const std::string bytes = "\xEF\xBB\xBF" + ToUtf8(text);
  val out = val::global("Uint8Array").new_(bytes.size());
  out.call<void>("set", val(emscripten::typed_memory_view(
                            bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
  return out;
}

// A table of the page: header cells, rows of cells, the copy text
// (tab-separated, LF) and the saved file's bytes.
val Table(val header, val rows, std::u16string tsv, std::u16string_view file, int selected) {
  val out = Kind("table");
  out.set("header", std::move(header));
  out.set("rows", std::move(rows));
  out.set("tsv", std::move(tsv));
  out.set("file", FileBytes(file));
  out.set("selected", selected);
  return out;
}

// An outcome as the page shows it; `answer` turns the use case's answer.
template <class Answer, class Convert>
val Show(const Outcome<Answer>& outcome, Convert&& answer) {
  if (const auto* warning = std::get_if<Warning>(&outcome)) return ToJs(*warning);
  if (const auto* error = std::get_if<ErrorBox>(&outcome)) return ToJs(*error);
  return answer(std::get<Answer>(outcome));
}
val Show(const Outcome<ResultTexts>& outcome) {
  return Show(outcome, [](const ResultTexts& texts) { return ToJs(texts); });
}

// The birth-date box as typed and the birth picker's value.
BirthEntry Birth(const std::u16string& box, TDateTime picker) {
  return BirthEntry{box, picker, TodayDate()};
}

// ---- one binding per page ------------------------------------------------------

val AgeNow(const std::u16string& box, TDateTime picker) {
  return Show(AgeNowPage({Birth(box, picker), TodayDate()}));
}

val AgeThen(const std::u16string& box, TDateTime picker, TDateTime reference) {
  return Show(AgeThenPage({Birth(box, picker), reference}));
}

val YearAtAge(const std::u16string& box, TDateTime picker, const std::u16string& years,
              const std::u16string& months) {
  return Show(YearMonthAtAgePage({Birth(box, picker), years, months}));
}

// `chosen` false: today is the reference; true: `reference`.
val BirthRange(const std::u16string& box, TDateTime picker, const std::u16string& age, bool chosen,
               TDateTime reference) {
  const RangeReference which = chosen ? RangeReference::ChosenDate : RangeReference::Today;
  return Show(BirthYearRangePage({Birth(box, picker), age, which, TodayDate(), reference}));
}

// The school list: its 13 rows (the header first) or the guard's warning.
val School(const std::u16string& box, TDateTime picker) {
  try {
    const SchoolYears years = SchoolYearsPage(Birth(box, picker));
    if (years.warning) return ToJs(*years.warning);
    val rows = val::array();
    std::u16string tsv;
    for (const SchoolListRow& row : years.rows) {
      const std::u16string period = row.period.value_or(std::u16string());
      tsv += row.grade + u'\t' + period + u'\n';
      const std::u16string cells[] = {row.grade, period};
      rows.call<void>("push", Array(cells));
    }
    val header = rows.call<val>("shift");
    return Table(header, rows, tsv, years.listText, -1);
  } catch (const Failure& failure) {
    // A picker value outside 0001–9999, which the page's picker never holds.
    return ToJs(ErrorBox{ErrorBoxText(failure.message())});
  }
}

val DogCat(int index) {
  const std::span<const std::u16string_view> items = DogCatItems();
  const bool chosen = index >= 0 && static_cast<std::size_t>(index) < items.size();
  const std::u16string item =
      chosen ? std::u16string(items[static_cast<std::size_t>(index)]) : std::u16string();
  return Show(DogCatPage({chosen ? index : -1, item}), [](const ResultTexts& texts) {
    // No item chosen: the error heading, with no answer, shows as a warning.
    return texts.answer ? ToJs(texts) : ToJs(Warning{{}, texts.heading});
  });
}

val AgeTableOf(const std::u16string& yearBox, const std::u16string& birthBox) {
  return Show(AgeTablePage({yearBox, birthBox}), [](const AgeTableAnswer& table) {
    val rows = val::array();
    for (const AgeTableRow& row : table.rows) rows.call<void>("push", Array(AgeTableCells(row)));
    const int selected = table.birthYear ? table.referenceYear - *table.birthYear : -1;
    return Table(Array(kAgeTableHeaders), rows, AgeTableTsv(table.rows), AgeTableCsv(table.rows),
                 selected);
  });
}

val EraConvert(int era, const std::u16string& yearBox, TDateTime picker) {
  return Show(EraYearPanel({era, yearBox, picker}), [](const EraPanelAnswer& answer) {
    if (!answer.newPickerValue) return Kind("none");
    val out = Kind("date");
    out.set("value", *answer.newPickerValue);
    out.set("text", FormatDate(DayPattern, *answer.newPickerValue));
    return out;
  });
}

// 学歴: the choices are the indices of the page's lists, in the order of
// the core's choice texts; the table carries the heading naming them.
template <class T, std::size_t N>
T Pick(const std::array<T, N>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) throw std::out_of_range("choice");
  return items[static_cast<std::size_t>(index)];
}

// 大学院 follows 大学 only; with another choice its list is disabled.
bool GraduateAllowed(int afterHigh) {
  return GraduateSchoolMayFollow(Pick(kAfterHighSchoolChoices, afterHigh));
}

val Education(const std::u16string& box, TDateTime picker, int kindergarten, int afterHigh,
              int graduate, int ronin, int repeat) {
  EducationOptions options;
  options.kindergartenYears = kindergarten;
  options.afterHigh = Pick(kAfterHighSchoolChoices, afterHigh);
  options.graduate =
      GraduateAllowed(afterHigh) ? Pick(kGraduateSchoolChoices, graduate) : GraduateSchool::None;
  options.roninYears = ronin;
  options.repeatYears = repeat;
  return Show(EducationHistoryPage({Birth(box, picker), options}),
              [](const EducationAnswer& answer) {
                val rows = val::array();
                for (const EducationRow& row : answer.rows)
                  rows.call<void>("push", Array(EducationCells(row)));
                val out = Table(Array(kEducationHeaders), rows, EducationTsv(answer.rows),
                                EducationCsv(answer.rows), -1);
                out.set("heading", answer.heading);
                return out;
              });
}

val EducationChoices() {
  std::vector<std::u16string_view> kindergarten, afterHigh, graduate;
  for (int years = 0; years <= kMaxKindergartenYears; ++years)
    kindergarten.push_back(KindergartenChoiceText(years));
  for (const AfterHighSchool after : kAfterHighSchoolChoices)
    afterHigh.push_back(AfterHighChoiceText(after));
  for (const GraduateSchool which : kGraduateSchoolChoices)
    graduate.push_back(GraduateChoiceText(which));
  // 浪人 and 留年: "0年" up to their largest counts.
  const auto years = [](int most) {
    std::vector<std::u16string> texts;
    for (int n = 0; n <= most; ++n) texts.push_back(FromUtf8(std::to_string(n) + "年"));
    return Array(texts);
  };
  val out = val::object();
  out.set("ronin", years(kMaxRoninYears));
  out.set("repeat", years(kMaxRepeatYears));
  out.set("kindergarten", Array(kindergarten));
  out.set("afterHigh", Array(afterHigh));
  out.set("graduate", Array(graduate));
  return out;
}

// 誕生日から分かること: label/value rows and the copy text.
val Birthday(const std::u16string& box, TDateTime picker, TDateTime reference) {
  return Show(BirthdayFactsOf({Birth(box, picker), reference}), [](const BirthdayFacts& facts) {
    val rows = val::array();
    for (const BirthdayRow& row : facts.rows) {
      const std::u16string cells[] = {row.label, row.value};
      rows.call<void>("push", Array(cells));
    }
    val out = Kind("facts");
    out.set("rows", rows);
    out.set("copy", BirthdayFactsText(facts));
    return out;
  });
}

// 和暦・西暦の変換: the sentence, which is also the copy text.
val EraText(const std::u16string& text) {
  return Show(ConvertEraText(text), [](const EraConversion& answer) {
    val out = Kind("answer");
    out.set("heading", std::u16string());
    out.set("answer", answer.sentence);
    out.set("copy", answer.sentence);
    return out;
  });
}

// ---- lists, boxes, dates and the clock -----------------------------------------

val DogCatList() { return Array(DogCatItems()); }
val EraList() { return Array(EraItems()); }
int DefaultEra() { return kDefaultEraIndex; }

// What a digit-only box keeps of the text typed into it.
std::u16string DigitBox(const std::u16string& text) { return DigitBoxText(text); }

// What the months box shows when "OK" is pressed ("0" for an empty box).
std::u16string MonthsBox(const std::u16string& text) { return MonthsBoxText(text); }

// The birth text the pages compute from: the box, or the picker's date
// when the box is empty; the page writes it into the box.
std::u16string EffectiveBirth(const std::u16string& box, TDateTime picker) {
  return EffectiveBirthText(Birth(box, picker));
}

// The whole-day value of a date input's Y-M-D, or NaN when there is none.
double DateValue(int year, int month, int day) {
  try {
    return EncodeDate(year, month, day);
  } catch (const std::exception&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

// [year, month, day] of a value, for a date input.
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

// Fixes "today" to the date of `text` (read as the birth-date box reads it),
// for a page opened with ?today=; false when it is no date.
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
  using emscripten::function;
  function("ageNow", &AgeNow);
  function("ageThen", &AgeThen);
  function("yearAtAge", &YearAtAge);
  function("birthRange", &BirthRange);
  function("school", &School);
  function("dogCat", &DogCat);
  function("ageTable", &AgeTableOf);
  function("eraConvert", &EraConvert);
  function("education", &Education);
  function("educationChoices", &EducationChoices);
  function("graduateAllowed", &GraduateAllowed);
  function("birthday", &Birthday);
  function("eraText", &EraText);
  function("dogCatItems", &DogCatList);
  function("eraItems", &EraList);
  function("defaultEra", &DefaultEra);
  function("digitBox", &DigitBox);
  function("monthsBox", &MonthsBox);
  function("effectiveBirth", &EffectiveBirth);
  function("dateValue", &DateValue);
  function("civilOf", &CivilOf);
  function("today", &Today);
  function("dayText", &DayText);
  function("thisYearText", &ThisYearText);
  function("pinToday", &PinToday);
}
