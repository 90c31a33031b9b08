#include "cli/calendar_commands.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "calc/nenrix_calc.h"
#include "calc/unicode.h"
#include "calc/use_cases/birthday.h"
#include "calc/use_cases/era_convert.h"
#include "cli/text.h"

namespace nenrix::cli {
namespace {

// An answer on standard output; a warning box's caption (when it has one)
// and text, or the error box's message, on standard error with status 1.
template <class Answer, class Print>
Outcome Printed(const nenrix::Outcome<Answer>& outcome, Print print) {
  if (const auto* answer = std::get_if<Answer>(&outcome)) {
    return {ToUtf8(print(*answer)), {}, kExitAnswer};
  }
  std::u16string text;
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    text = warning->caption.empty() ? warning->text : warning->caption + u"\n" + warning->text;
  } else {
    text = std::get<ErrorBox>(outcome).message;
  }
  return {{}, ToUtf8(TerminalLines(text)) + "\n", kExitWarning};
}

// Label and value per line, the values in one column two blanks after the
// widest label.
std::u16string AlignedRows(const BirthdayFacts& facts) {
  int width = 0;
  for (const BirthdayRow& row : facts.rows) width = std::max(width, DisplayWidth(row.label));
  std::u16string out;
  for (const BirthdayRow& row : facts.rows) {
    out += row.label;
    out.append(static_cast<std::size_t>(width - DisplayWidth(row.label) + 2), u' ');
    out += row.value;
    out += u'\n';
  }
  return out;
}

Outcome Birthday(const Request& request) {
  // An empty BIRTH is the empty box: the picker's date, today. A two-digit
  // year is a birth year, not after today, as in the window.
  const TDateTime reference = request.on ? ReadDateText(*request.on) : TodayDate();
  return Printed(BirthdayFactsOf({{request.operands[0], TodayDate(), TodayDate()}, reference}),
                 AlignedRows);
}

Outcome EraText(const Request& request) {
  return Printed(ConvertEraText(request.operands[0]),
                 [](const EraConversion& answer) { return answer.brief + u"\n"; });
}

}  // namespace

std::optional<Outcome> RunCalendarCommand(const Request& request) {
  if (request.command == Command::Birthday) return Birthday(request);
  if (request.command == Command::Era && request.operands.size() == 1) return EraText(request);
  return std::nullopt;
}

}  // namespace nenrix::cli
