#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/nenrix_calc.h"
#include "cli/calendar_commands.h"
#include "cli/text.h"

namespace nenrix::cli {
namespace {

// The main window's own warnings.
constexpr std::u16string_view kNoYearsEntered = u"年齡が入力されていません。";  // variant 齡
constexpr std::u16string_view kUnknownFailure = u"原因不明のエラーが発生しました";

// A warning box of the windows: the standard box shows only its text, the
// era panel's boxes a caption of their own above it.
struct WarningBox {
  std::u16string caption;
  std::u16string text;
};

// A command line that names no era of the list, or no era year.
struct UsageProblem {
  std::string en;
  std::string ja;
};

// A number that a digit-only box would not hold; the guard turns it into
// the page's warning like any other number it cannot read.
struct NotDigits : std::exception {
  const char* what() const noexcept override { return "not digits"; }
};

// Runs a page's computing step inside the window's guard: a page's own
// warning shows as it stands, any other failure there as the guard's warning.
template <typename Step>
auto Guarded(Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const PageWarning& warning) {
    throw WarningBox{{}, warning.message()};
  } catch (const std::exception&) {
    throw WarningBox{{}, std::u16string(kCannotComputeText)};
  }
}

// The text of the default error box: the message, with "." appended when its
// last character lies above '.'.
std::u16string ErrorBoxText(std::u16string message) {
  if (!message.empty() && message.back() > u'.') message += u'.';
  return message;
}

// An empty birth-date box takes the date of the birth-date picker, which
// shows today when the window opens.
std::u16string BirthEntry(std::u16string_view operand) {
  if (operand.empty()) return FormatDate(DayPattern, TodayDate());
  return std::u16string(operand);
}

// The value of a date picker set to DATE: the day at 00:00. A text that is no
// date fails as the reading fails.
TDateTime PickerDate(const std::u16string& text) { return ReadDateText(text); }

std::u16string TypedNumber(std::u16string_view text) {
  std::optional<std::u16string> digits = BoxDigits(text);
  if (!digits) throw NotDigits();
  return std::move(*digits);
}

// The answer line of a result, as standard output prints it.
std::u16string Answer(const ResultTexts& texts) {
  return texts.answer.value_or(std::u16string()) + u"\n";
}

// Page 現在 and, with --on, page あのとき.
std::u16string AgeCommand(const Request& request) {
  const std::u16string birthEntry = BirthEntry(request.operands[0]);
  if (request.on) {
    const TDateTime reference = PickerDate(*request.on);
    const Age age = Guarded([&] { return AgeAtDate(birthEntry, reference); });
    return Answer(AgeAtDateResult(BirthText(birthEntry), reference, age));
  }
  const Age age = Guarded([&] { return CurrentAge(birthEntry, TodayDate()); });
  return Answer(CurrentAgeResult(BirthText(birthEntry), age));
}

// Page ○歳: an empty months box counts as 0; an empty years box warns.
std::u16string AtAgeCommand(const Request& request) {
  const std::u16string birthEntry = BirthEntry(request.operands[0]);
  const std::u16string_view yearsBox = request.operands[1];
  const std::u16string_view monthsBox = request.operands.size() > 2 && !request.operands[2].empty()
                                            ? std::u16string_view(request.operands[2])
                                            : std::u16string_view(u"0");
  std::u16string years;
  std::u16string months;
  const TDateTime target = Guarded([&] {
    if (yearsBox.empty()) throw WarningBox{{}, std::u16string(kNoYearsEntered)};
    years = TypedNumber(yearsBox);
    months = TypedNumber(monthsBox);
    return YearMonthAtAge(birthEntry, years, months);
  });
  return Answer(YearMonthAtAgeResult(BirthText(birthEntry), years, months, target));
}

// Page 誕生年: the reference is today, or the date of --on.
std::u16string BornCommand(const Request& request) {
  // The birth-date box plays no part here, but the window reads it after the
  // guard on every page; untouched, it holds the picker's date.
  const std::u16string birthEntry = BirthEntry(u"");
  const RangeReference which = request.on ? RangeReference::ChosenDate : RangeReference::Today;
  const std::optional<TDateTime> chosen =
      request.on ? std::optional(PickerDate(*request.on)) : std::nullopt;
  std::u16string ageText;
  TDateTime reference = 0;
  const BirthRange range = Guarded([&] {
    ageText = TypedNumber(request.operands[0]);
    reference = which == RangeReference::Today ? TodayDate() : *chosen;
    return BirthDateRange(ageText, reference);
  });
  BirthText(birthEntry);
  return Answer(BirthDateRangeResult(ageText, which, reference, range));
}

// Page 在籍年: the twelve rows as the saved list file holds them.
std::u16string SchoolCommand(const Request& request) {
  const std::u16string birthEntry = BirthEntry(request.operands[0]);
  const SchoolGridTexts rows = Guarded([&] {
    const TDateTime entry = SchoolEntryDate(ReadDateText(birthEntry));
    SchoolGridTexts grid;
    for (int k = 1; k <= 12; ++k) {
      grid[static_cast<std::size_t>(k - 1)] = {SchoolGradeLabel(k),
                                               SchoolYearRow(entry, k).periodText};
    }
    return grid;
  });
  return TerminalLines(SchoolListText(rows));
}

// The item of the age list that ITEM names: its text (a trailing blank of the
// item may be left out) or its number, 1 for the first; -1 for none.
int DogCatIndex(std::u16string_view operand) {
  const std::span<const std::u16string_view> items = DogCatItems();
  if (const std::optional<std::u16string> digits = BoxDigits(operand); digits && !digits->empty()) {
    if (digits->size() > 2) return -1;
    const int number = ReadInteger(*digits);
    return number >= 1 && number <= static_cast<int>(items.size()) ? number - 1 : -1;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::u16string_view item = items[i];
    if (operand == item) return static_cast<int>(i);
    while (!item.empty() && item.back() == u' ') item.remove_suffix(1);
    if (!operand.empty() && operand == item) return static_cast<int>(i);
  }
  return -1;
}

// Page 犬猫: no item chosen gives the error heading and no answer.
std::u16string DogCommand(const Request& request) {
  const int index = DogCatIndex(request.operands[0]);
  const std::u16string_view itemText =
      index >= 0 ? DogCatItems()[static_cast<std::size_t>(index)] : std::u16string_view();
  const ResultTexts result = DogCatAgeResult(index, itemText);
  if (!result.answer) throw WarningBox{{}, result.heading};
  return Answer(result);
}

// The era panel: the era year is read as the panel reads it; the Western year
// must be one that a date can carry, as the panel's conversion puts it into a
// date (here 1 January of this year, so that no day is missing in the new year).
std::u16string EraCommand(const Request& request) {
  const std::span<const std::u16string_view> eras = EraItems();
  int era = -1;
  for (std::size_t i = 0; i < eras.size(); ++i) {
    if (request.operands[0] == eras[i]) era = static_cast<int>(i);
  }
  if (era < 0) {
    throw UsageProblem{"ERA is one of 明治 大正 昭和 平成 令和",
                       "元号は 明治 大正 昭和 平成 令和 のどれかです"};
  }
  if (request.operands[1].empty()) throw UsageProblem{"no era year given", "年がありません"};
  // 元 is the era year 1.
  const std::int32_t eraYear = request.operands[1] == u"元" ? 1 : ReadInteger(request.operands[1]);
  if (const std::optional<EraWarning> warning = EraYearWarning(era, eraYear)) {
    throw WarningBox{warning->caption, warning->text};
  }
  const std::int64_t western = WesternYear(era, eraYear);
  ReplaceYear(EncodeDate(LocalToday().year, 1, 1), western);
  return IntegerText(static_cast<std::int32_t>(western)) + u"\n";
}

// The header and the rows in columns as wide as their widest cell on a
// terminal, two blanks apart, without blanks at the ends of the lines.
std::u16string AlignedTable(std::span<const AgeTableRow> rows) {
  constexpr std::size_t kColumns = kAgeTableHeaders.size();
  std::vector<std::array<std::u16string_view, kColumns>> lines;
  lines.reserve(rows.size() + 1);
  lines.push_back(kAgeTableHeaders);
  for (const AgeTableRow& row : rows) lines.push_back(AgeTableCells(row));
  std::vector<std::array<int, kColumns>> cellWidths(lines.size());
  std::array<int, kColumns> widths{};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    for (std::size_t i = 0; i < kColumns; ++i) {
      cellWidths[k][i] = DisplayWidth(lines[k][i]);
      widths[i] = std::max(widths[i], cellWidths[k][i]);
    }
  }
  std::u16string out;
  out.reserve(lines.size() * 96);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::size_t lineStart = out.size();
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (i > 0) out.append(2, u' ');
      out += lines[k][i];
      out.append(static_cast<std::size_t>(widths[i] - cellWidths[k][i]), u' ');
    }
    const std::size_t kept = out.find_last_not_of(u' ');
    out.resize(kept == std::u16string::npos || kept < lineStart ? lineStart : kept + 1);
    out += u'\n';
  }
  return out;
}

// The 年齢早見表: the reference year is read as the 基準年 box reads it; left
// out, it is this year, the box's first text. With --csv the saved file's text.
std::u16string TableCommand(const Request& request) {
  const std::u16string yearBox =
      request.operands.empty() ? FormatDate(YearPattern, TodayDate()) : request.operands[0];
  const std::vector<AgeTableRow> rows = AgeTable(AgeTableReferenceYear(yearBox));
  return request.csv ? AgeTableCsv(rows) : AlignedTable(rows);
}

std::u16string Dispatch(const Request& request) {
  switch (request.command) {
    case Command::Age:
      return AgeCommand(request);
    case Command::AtAge:
      return AtAgeCommand(request);
    case Command::Born:
      return BornCommand(request);
    case Command::School:
      return SchoolCommand(request);
    case Command::Dog:
      return DogCommand(request);
    case Command::Era:
      return EraCommand(request);
    case Command::Table:
      return TableCommand(request);
    case Command::Birthday:
      break;  // answered by RunCalendarCommand
  }
  throw std::logic_error("command without a handler");
}

// Fixes "today" to --today for the lifetime of the object. The date is read
// while the machine's clock is in force.
class FixedToday {
 public:
  explicit FixedToday(const std::optional<std::u16string>& text) {
    if (!text) return;
    const CivilDate date = DecodeDate(ReadDateText(*text));
    previous_ = SetLocalDateSource([date] { return date; });
    active_ = true;
  }
  ~FixedToday() {
    if (active_) SetLocalDateSource(std::move(previous_));
  }
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;

 private:
  LocalDateSource previous_;
  bool active_ = false;
};

// A box's text on standard error: terminal line ends and a final line end.
Outcome Warning(std::u16string_view text) {
  return {{}, ToUtf8(TerminalLines(text)) + "\n", kExitWarning};
}

}  // namespace

Outcome Run(const Request& request, bool japanese) {
  try {
    const FixedToday today(request.today);
    if (std::optional<Outcome> answered = RunCalendarCommand(request)) return *answered;
    return {ToUtf8(Dispatch(request)), {}, kExitAnswer};
  } catch (const WarningBox& box) {
    return Warning(box.caption.empty() ? box.text : box.caption + u"\n" + box.text);
  } catch (const UsageProblem& problem) {
    return {{},
            "nenrix-cli: " + (japanese ? problem.ja : problem.en) + "\n" + UsageText(japanese),
            kExitUsage};
  } catch (const PageWarning& warning) {
    return Warning(warning.message());
  } catch (const Failure& failure) {
    return Warning(ErrorBoxText(failure.message()));
  } catch (const std::exception& e) {
    return Warning(ErrorBoxText(FromUtf8(e.what())));
  } catch (...) {
    return Warning(kUnknownFailure);
  }
}

}  // namespace nenrix::cli
