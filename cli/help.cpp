/*
 * Turns the catalog's questions into the usage, help and form texts of the command line, in
 * Japanese or English. Each public function goes through CommandLineQuestions anew and builds its
 * string from scratch, so no state is kept between calls. Form and OptionForm spell the arguments,
 * and Row sets a left part beside its wrapped explanation. Where the catalog supplies ready-made
 * lines, they take the place of the generated ones. CommandHelpText ends with the whole of
 * HelpText.
 */
#include "cli/help.h"

#include <algorithm>

#include "calc/catalog.h"
#include "calc/text_columns.h"
#include "calc/unicode.h"

namespace nenrix::cli {
namespace {

bool OnCommandLine(const InputSpec& input) { return input.faces != InputFaces::FormOnly; }

// Columns on the terminal, not bytes: a kana takes three bytes in UTF-8, so padding by size()
// would misalign the Japanese help.
int Width(std::string_view utf8) { return DisplayWidth(FromUtf8(utf8)); }

// `left` padded to `column`, then `right`; `right` on a line of its own,
// indented to the column, when `left` leaves no room.
// `right` is broken at blanks to keep lines within 79 columns.
std::string Row(std::string_view left, std::string_view right, int column) {
  constexpr int kLineWidth = 79;
  std::string out(left);
  int at = Width(left);
  // At least one blank has to stay between the parts. With column 17 a left part of 16 columns
  // gets one blank, and one of 17 sends the right part to the next line. Either way the padding
  // count below cannot go negative.
  if (at + 1 > column) {
    out += "\n";
    at = 0;
  }
  out.append(static_cast<std::size_t>(column - at), ' ');
  at = column;
  bool lineStart = true;
  // The <= lets an empty right part pass once, as one empty word. Two blanks in a row give an
  // empty word between them, which keeps both in the output.
  for (std::size_t start = 0; start <= right.size();) {
    std::size_t end = right.find_first_of(" \n", start);
    if (end == std::string_view::npos) end = right.size();
    const std::string_view word = right.substr(start, end - start);
    const int width = Width(word);
    // The blank before the word counts too: at 70 a word of 8 columns ends at 79 and stays, one of
    // 9 moves down. The first word of a line is not moved, so a word wider than the line, such as
    // Japanese text without ASCII blanks, runs past 79 instead of leaving an empty line.
    if (!lineStart && at + 1 + width > kLineWidth) {
      out += "\n";
      out.append(static_cast<std::size_t>(column), ' ');
      at = column;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++at;
    }
    out += word;
    at += width;
    lineStart = false;
    if (end < right.size() && right[end] == '\n') {
      // A line break of its own: the next words start a line at the column.
      std::size_t blanks = end + 1;
      while (blanks < right.size() && right[blanks] == ' ') ++blanks;
      out += "\n";
      out.append(static_cast<std::size_t>(column), ' ');
      at = column;
      lineStart = true;
      start = blanks;
      continue;
    }
    start = end + 1;
  }
  out += "\n";
  return out;
}

std::string Value(const InputSpec& input, bool japanese) {
  return std::string(japanese ? input.valueJa : input.valueEn);
}

// The form of an option: "--on DATE" ("--csv" for a flag).
std::string OptionForm(const InputSpec& input, bool japanese) {
  std::string form = "--" + std::string(input.option);
  if (input.kind != InputKind::Flag) form += " " + Value(input, japanese);
  return form;
}

// A question's form: the command, its operands ([OPTIONAL]), its required
// options, then the others in brackets.
std::string Form(const Question& q, bool japanese) {
  std::string form(q.command);
  for (const InputSpec& input : q.inputs) {
    if (!OnCommandLine(input) || !input.option.empty()) continue;
    const std::string value = Value(input, japanese);
    form += input.required ? " " + value : " [" + value + "]";
  }
  for (const InputSpec& input : q.inputs) {
    // An option that stands in for another input is left out of the form; CommandHelpText still
    // lists it among the arguments. The rest keep the catalog's order, and only the brackets tell
    // optional from required.
    if (!OnCommandLine(input) || input.option.empty() || !input.alternativeTo.empty()) continue;
    form += input.required ? " " + OptionForm(input, japanese)
                           : " [" + OptionForm(input, japanese) + "]";
  }
  return form;
}

std::string Page(const Question& q, bool japanese) {
  return japanese ? "（ページ「" + ToUtf8(q.title) + "」）" : " (page " + ToUtf8(q.title) + ")";
}

std::string Synopsis(const Question& q, bool japanese) {
  return (japanese ? ToUtf8(q.synopsisJa) : std::string(q.synopsisEn)) + Page(q, japanese);
}

// The command list's lines of a question: its own, or made from its form.
std::string CommandLines(const Question& q, bool japanese) {
  const std::string_view own = japanese ? q.helpJa : q.helpEn;
  // Ready-made text is taken as it stands, with its own indentation and final newline, because
  // HelpText joins the pieces without adding either.
  if (!own.empty()) return std::string(own);
  return Row("  " + Form(q, japanese), Synopsis(q, japanese), japanese ? 30 : 31);
}

// The options of the command line's questions, each once, in the order of
// the help: the input that first names each.
std::vector<const InputSpec*> Options() {
  std::vector<const InputSpec*> options;
  for (const Question* q : CommandLineQuestions()) {
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input) || input.option.empty()) continue;
      if (std::ranges::none_of(options,
                               [&](const InputSpec* o) { return o->option == input.option; })) {
        options.push_back(&input);
      }
    }
  }
  // Stable, so options with equal optionOrder stay in the order in which the questions name them.
  std::ranges::stable_sort(options, {}, &InputSpec::optionOrder);
  return options;
}

// The commands that take an option, in the command line's order.
std::string CommandsTaking(std::string_view option) {
  std::vector<std::string_view> commands;
  for (const Question* q : CommandLineQuestions()) {
    const bool takes = std::ranges::any_of(q->inputs, [&](const InputSpec& input) {
      return OnCommandLine(input) && input.option == option;
    });
    if (takes && std::ranges::find(commands, q->command) == commands.end()) {
      commands.push_back(q->command);
    }
  }
  std::string out;
  for (const std::string_view command : commands) {
    if (!out.empty()) out += ", ";
    out += command;
  }
  return out;
}

// The help lines of an option: the lines an input of it carries, or lines
// made from its help.
std::string OptionLines(std::string_view option, bool japanese) {
  const InputSpec* carrier = nullptr;
  const InputSpec* first = nullptr;
  for (const Question* q : CommandLineQuestions()) {
    for (const InputSpec& i : q->inputs) {
      if (!OnCommandLine(i) || i.option != option) continue;
      // Used when no input carries lines in the wanted language. It is set by the end as long as
      // the option comes from Options, which picks from the same inputs by the same filter.
      if (first == nullptr) first = &i;
      if (carrier == nullptr && !(japanese ? i.optionHelpJa : i.optionHelpEn).empty()) carrier = &i;
    }
  }
  if (carrier != nullptr) {
    std::string own(japanese ? carrier->optionHelpJa : carrier->optionHelpEn);
    // Only the first %s is filled, with the commands joined by commas; lines without the mark stay
    // as they are.
    if (const auto at = own.find("%s"); at != std::string::npos) {
      own.replace(at, 2, CommandsTaking(option));
    }
    return own;
  }
  const InputSpec& input = *first;
  const std::string commands = CommandsTaking(input.option);
  const std::string help = japanese ? ToUtf8(input.helpJa) : std::string(input.helpEn);
  return Row("  " + OptionForm(input, japanese),
             japanese ? "（" + commands + "）" + help : "(" + commands + ") " + help, 17);
}

// A command with several questions is listed once, at the place of its first question.
std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (const Question* q : CommandLineQuestions()) {
    if (std::ranges::find(names, q->command) == names.end()) names.push_back(q->command);
  }
  return names;
}

std::string CommandAlternatives() {
  std::string out = "{";
  for (const std::string_view name : CommandNames()) {
    // The size test looks past the opening brace: the commands a and b give {a|b}.
    if (out.size() > 1) out += "|";
    out += name;
  }
  return out + "}";
}

}  // namespace

std::string UsageText(bool japanese) {
  return japanese ? "使い方: nenrix-cli " + CommandAlternatives() +
                        " 引数… [--today 日付]\n"
                        "詳しくは 'nenrix-cli --help' をご覧ください。\n"
                  : "Usage: nenrix-cli " + CommandAlternatives() +
                        " ARGUMENT... [--today DATE]\n"
                        "Try 'nenrix-cli --help' for more information.\n";
}

// The generated command and option lines stand between fixed texts. The entries for --today,
// --help and --version are written out here and do not come from Options, so optionOrder has no
// effect on their places.
std::string HelpText(bool japanese) {
  std::string text;
  text += japanese ? "使い方: nenrix-cli コマンド 引数… [--today 日付]\n"
                     "年齢・日付計算機 Nenrix の答えを、ウィンドウと同じ文のまま表示します。\n"
                     "\n"
                     "コマンド:\n"
                   : "Usage: nenrix-cli COMMAND ARGUMENT... [--today DATE]\n"
                     "Prints the answers of Nenrix, the calculator of ages and dates, in the very\n"
                     "texts its windows show.\n"
                     "\n"
                     "Commands:\n";
  for (const Question* q : CommandLineQuestions()) text += CommandLines(*q, japanese);
  text += japanese ? "\n"
                     "オプション:\n"
                     "  --today 日付   今日の日付としてこの日付を使う\n"
                   : "\n"
                     "Options:\n"
                     "  --today DATE   take DATE as today\n";
  for (const InputSpec* option : Options()) text += OptionLines(option->option, japanese);
  text += japanese
              ? "  -h, --help     この説明を表示する\n"
                "  --version      バージョンを表示する\n"
                "\n"
                "日付は生年月日の直接入力欄と同じ書き方で: 1980/5/3、1980-05-03、1980年5月3日、\n"
                "昭和55年5月3日、S55.5.3、19800503 など。生年月日の2桁の年（55/5/3）は今日より\n"
                "後にならない年（1955年）です。歳・ヶ月・年齢は数字だけで書きます。\n"
                "\n"
                "終了コード: 0 答えを表示した、1 警告またはエラー（標準エラー出力に表示）、"
                "2 使い方の誤り\n"
              : "  -h, --help     show this help\n"
                "  --version      show the version\n"
                "\n"
                "Dates take the forms of the birth-date box: 1980/5/3, 1980-05-03, 1980年5月3日,\n"
                "昭和55年5月3日, S55.5.3, 19800503 and more. A two-digit year of BIRTH (55/5/3)\n"
                "is the one not after today (1955). YEARS, MONTHS and AGE are digits.\n"
                "\n"
                "Exit status: 0 answer printed, 1 warning or error (on standard error),\n"
                "2 usage error.\n";
  return text;
}

// One form for each question of the command, in the order of CommandLineQuestions; MoreCommands in
// lists_main.cpp relies on this to find a question's form by its index. An unknown command gives
// an empty list.
std::vector<std::string> CommandForms(std::string_view command, bool japanese) {
  std::vector<std::string> forms;
  for (const Question* q : CommandLineQuestions()) {
    if (q->command == command) forms.push_back(Form(*q, japanese));
  }
  return forms;
}

std::string CommandHelpText(std::string_view command, bool japanese) {
  std::string text;
  std::vector<const InputSpec*> inputs;
  bool first = true;
  for (const Question* q : CommandLineQuestions()) {
    if (q->command != command) continue;
    // Further forms are indented by the width of the label, eight columns in Japanese and seven in
    // English, so that the program names stand below each other.
    text += japanese ? (first ? "使い方: nenrix-cli " : "        nenrix-cli ")
                     : (first ? "Usage: nenrix-cli " : "       nenrix-cli ");
    text += Form(*q, japanese) + " [--today " + (japanese ? "日付" : "DATE") + "]\n";
    first = false;
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input)) continue;
      // Options are the same when their names match. Operands all have an empty option, so for
      // them the id decides; by the name alone a second operand would look known and be dropped.
      const bool known = std::ranges::any_of(inputs, [&](const InputSpec* i) {
        return i->option == input.option && (!input.option.empty() || i->id == input.id);
      });
      if (!known) inputs.push_back(&input);
    }
  }
  text += "\n";
  for (const Question* q : CommandLineQuestions()) {
    if (q->command == command) text += Row("  " + Form(*q, japanese), Synopsis(*q, japanese), 4);
  }
  text += japanese ? "\n引数とオプション:\n" : "\nArguments and options:\n";
  for (const InputSpec* input : inputs) {
    const std::string left =
        "  " + (input->option.empty() ? Value(*input, japanese) : OptionForm(*input, japanese));
    std::string help = japanese ? ToUtf8(input->helpJa) : std::string(input->helpEn);
    // The values a strict choice takes, as the command line spells them.
    if (input->kind == InputKind::Choice && !input->looseChoice) {
      std::string keys;
      for (const ChoiceItem& choice : input->choices) {
        if (choice.key.empty()) continue;
        keys += keys.empty() ? "" : " ";
        keys += choice.key;
      }
      // Row keeps this newline, so the values start a line of their own, indented like the help
      // above them.
      help += (japanese ? "\n値: " : "\nvalues: ") + keys;
    }
    text += Row(left, help, 22);
  }
  text += Row(japanese ? "  --today 日付" : "  --today DATE",
              japanese ? "今日の日付としてこの日付を使う" : "take DATE as today", 22);
  text += "\n";
  return text + HelpText(japanese);
}

}  // namespace nenrix::cli
