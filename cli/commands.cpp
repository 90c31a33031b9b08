#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/core.h"
#include "cli/calendar_commands.h"
#include "cli/education_command.h"
#include "cli/text.h"
#include "files/plain_text_file.h"

namespace nenrix::cli {
namespace {

constexpr std::u16string_view kUnknownFailure = u"原因不明のエラーが発生しました";

// A command line that names no era of the list, or no era year.
struct UsageProblem {
  std::string en;
  std::string ja;
};

// A warning or an error box of a use case, on its way to standard error.
struct Shown {
  std::u16string text;
};

// The answer of a use case; its warning or error box is thrown as Shown: a
// warning's caption, when it has one, on a line above its text.
template <class Answer>
Answer AnswerOf(nenrix::Outcome<Answer> outcome) {
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    throw Shown{warning->caption.empty() ? warning->text
                                         : warning->caption + u"\n" + warning->text};
  }
  if (const auto* error = std::get_if<ErrorBox>(&outcome)) throw Shown{error->message};
  return std::get<Answer>(std::move(outcome));
}

// The birth-date box holding BIRTH, an empty one when BIRTH is empty; the
// birth-date picker shows today, as when the window opens.
// A two-digit year there is a birth year, not after today.
BirthEntry BirthBox(std::u16string_view operand) {
  return BirthEntry{std::u16string(operand), TodayDate(), TodayDate()};
}

// The value of a date picker set to DATE: the day at 00:00. A text that is no
// date fails as the reading fails.
TDateTime PickerDate(const std::u16string& text) { return ReadDateText(text); }

// The answer line of a result, as standard output prints it.
std::u16string Answer(const ResultTexts& texts) {
  return texts.answer.value_or(std::u16string()) + u"\n";
}

// Page 現在 and, with --on, page あのとき, whose picker offers no day after
// today.
std::u16string AgeCommand(const Request& request) {
  if (request.on) {
    const TDateTime reference = PickerDate(*request.on);
    if (reference > TodayDate()) throw Shown{std::u16string(kReferenceAfterTodayText)};
    return Answer(AnswerOf(AgeThenPage({BirthBox(request.operands[0]), reference})));
  }
  return Answer(AnswerOf(AgeNowPage({BirthBox(request.operands[0]), TodayDate()})));
}

// Page ○歳: YEARS and, if given, MONTHS as the two boxes hold them.
std::u16string AtAgeCommand(const Request& request) {
  const std::u16string months =
      request.operands.size() > 2 ? request.operands[2] : std::u16string();
  return Answer(
      AnswerOf(YearMonthAtAgePage({BirthBox(request.operands[0]), request.operands[1], months})));
}

// Page 誕生年: the reference is today, or the date of --on. The birth-date
// box is left untouched.
std::u16string BornCommand(const Request& request) {
  const RangeReference which = request.on ? RangeReference::ChosenDate : RangeReference::Today;
  const TDateTime today = TodayDate();
  const TDateTime chosen = request.on ? PickerDate(*request.on) : today;
  return Answer(
      AnswerOf(BirthYearRangePage({BirthBox(u""), request.operands[0], which, today, chosen})));
}

// --output FILE: the text saved as the window's 保存 saves it (the system's
// text encoding, whole or not at all); nothing is printed then.
std::u16string Saved(const Request& request, std::u16string_view text) {
  files::WriteFileAtomically(*request.output,
                             files::EncodeTextFile(text, files::SystemTextEncoding()));
  return {};
}

// Page 在籍年: the twelve rows as the saved list file holds them.
std::u16string SchoolCommand(const Request& request) {
  const SchoolYears years = SchoolYearsPage(BirthBox(request.operands[0]));
  if (years.warning) throw Shown{years.warning->text};
  if (request.output) return Saved(request, years.listText);
  return TerminalLines(years.listText);
}

// The item of the age list that ITEM names: its text (a trailing blank of
// the item may be left out), or a number of years as people say it ("3",
// "3歳" and "3年" are the item 3年); -1 for none.
int DogCatIndex(std::u16string_view operand) {
  const std::span<const std::u16string_view> items = DogCatItems();
  std::u16string wanted(operand);
  if (wanted.ends_with(u"歳")) wanted.pop_back();
  if (!wanted.empty() && IsDigitBoxText(wanted)) wanted = DigitBoxText(wanted) + u"年";
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::u16string_view item = items[i];
    if (wanted == item) return static_cast<int>(i);
    while (!item.empty() && item.back() == u' ') item.remove_suffix(1);
    if (!wanted.empty() && wanted == item) return static_cast<int>(i);
  }
  return -1;
}

// The item of the list's number N (--item), 1 for the first; -1 for none.
int DogCatNumber(std::u16string_view number) {
  if (number.empty() || !IsDigitBoxText(number)) return -1;
  const std::u16string digits = DigitBoxText(number);
  if (digits.size() > 2) return -1;
  const int n = ReadInteger(digits);
  return n >= 1 && n <= static_cast<int>(DogCatItems().size()) ? n - 1 : -1;
}

// Page 犬猫: no item chosen gives the error heading and no answer, which
// shows here as a warning.
std::u16string DogCommand(const Request& request) {
  const int index = request.item ? DogCatNumber(*request.item) : DogCatIndex(request.operands[0]);
  const std::u16string_view itemText =
      index >= 0 ? DogCatItems()[static_cast<std::size_t>(index)] : std::u16string_view();
  const ResultTexts result = AnswerOf(DogCatPage({index, std::u16string(itemText)}));
  if (!result.answer) throw Shown{result.heading};
  return Answer(result);
}

// The era panel: the era year is converted as the panel converts it, into
// the date 1 January of this year (so that no day is missing in the new
// year); the Western year of the new date is the answer.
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
  const std::u16string eraYear = request.operands[1] == u"元" ? u"1" : request.operands[1];
  const EraPanelAnswer answer =
      AnswerOf(EraYearPanel({era, eraYear, EncodeDate(LocalToday().year, 1, 1)}));
  return IntegerText(DecodeDate(answer.newPickerValue.value()).year) + u"\n";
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
// out, it is this year, the box's first text. With --csv the saved file's
// text; with --output that file itself, as the window's 保存 writes it.
std::u16string TableCommand(const Request& request) {
  const std::u16string yearBox =
      request.operands.empty() ? FormatDate(YearPattern, TodayDate()) : request.operands[0];
  const AgeTableAnswer table = AnswerOf(AgeTablePage({yearBox, u""}));
  if (request.output) return Saved(request, AgeTableCsv(table.rows));
  return request.csv ? AgeTableCsv(table.rows) : AlignedTable(table.rows);
}

// Page 学歴（履歴書用）: the lines in columns, or with --csv the saved file's text.
std::u16string EducationCommand(const Request& request) {
  const EducationAnswer answer =
      AnswerOf(EducationHistoryPage({BirthBox(request.operands[0]), request.education}));
  return request.csv ? EducationCsv(answer.rows) : EducationColumns(answer.rows);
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
    case Command::Education:
      return EducationCommand(request);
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
Outcome StandardError(std::u16string_view text) {
  return {{}, ToUtf8(TerminalLines(text)) + "\n", kExitWarning};
}

}  // namespace

Outcome Run(const Request& request, bool japanese) {
  try {
    const FixedToday today(request.today);
    if (std::optional<Outcome> answered = RunCalendarCommand(request)) return *answered;
    return {ToUtf8(Dispatch(request)), {}, kExitAnswer};
  } catch (const Shown& shown) {
    return StandardError(shown.text);
  } catch (const UsageProblem& problem) {
    return {{},
            "nenrix-cli: " + (japanese ? problem.ja : problem.en) + "\n" + UsageText(japanese),
            kExitUsage};
  } catch (const Failure& failure) {
    return StandardError(ErrorBoxText(failure.message()));
  } catch (const std::exception& e) {
    return StandardError(ErrorBoxText(FromUtf8(e.what())));
  } catch (...) {
    return StandardError(kUnknownFailure);
  }
}

}  // namespace nenrix::cli
