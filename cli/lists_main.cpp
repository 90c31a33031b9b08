// nenrix-cli-lists: what the build makes from the catalog of questions for
// the files around nenrix-cli, so that they name every command and option:
//   nenrix-cli-lists completion            the bash completion script
//   nenrix-cli-lists commands              the command names, one per line
//   nenrix-cli-lists man en|ja IN OUT      the manual page IN with its marker
//                                          lines filled: the synopsis, and an
//                                          entry for each command and option
//                                          that IN does not describe
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalog.h"
#include "calc/unicode.h"
#include "cli/help.h"

namespace {

using namespace nenrix;

bool OnCommandLine(const InputSpec& input) { return input.faces != InputFaces::FormOnly; }

// A command with several questions appears once, where its first question stands; the completion
// arms and the printed list keep this order.
std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (const Question* q : CommandLineQuestions()) {
    if (std::ranges::find(names, q->command) == names.end()) names.push_back(q->command);
  }
  return names;
}

// The options of a command, in the order of its questions' inputs.
std::vector<const InputSpec*> CommandOptions(std::string_view command) {
  std::vector<const InputSpec*> options;
  for (const Question* q : CommandLineQuestions()) {
    if (q->command != command) continue;
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input) || input.option.empty()) continue;
      if (std::ranges::none_of(options,
                               [&](const InputSpec* o) { return o->option == input.option; })) {
        options.push_back(&input);
      }
    }
  }
  return options;
}

// Goes through the commands in turn, so an option that several commands take is listed once, as
// the first of them has it. Completion and MoreOptions describe it by that one input.
std::vector<const InputSpec*> AllOptions() {
  std::vector<const InputSpec*> options;
  for (const std::string_view command : CommandNames()) {
    for (const InputSpec* input : CommandOptions(command)) {
      if (std::ranges::none_of(options,
                               [&](const InputSpec* o) { return o->option == input->option; })) {
        options.push_back(input);
      }
    }
  }
  return options;
}

// Choices without a key are left out, so the result can be empty even for a Choice input, and
// callers have to allow for that.
std::vector<std::string_view> Keys(const InputSpec& input) {
  std::vector<std::string_view> keys;
  for (const ChoiceItem& choice : input.choices) {
    if (!choice.key.empty()) keys.push_back(choice.key);
  }
  return keys;
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
  std::string out;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (k > 0) out += separator;
    out += words[k];
  }
  return out;
}

// A word list for compgen -W in $'…' quotes, one word a line.
std::string WordList(const std::vector<std::string_view>& words) {
  std::string out = "$'";
  for (std::size_t k = 0; k < words.size(); ++k) {
    // Writes a backslash and an n, which bash turns into a newline inside $'…': the words a and b
    // give $'a\nb'.
    if (k > 0) out += "\\n";
    for (const char c : words[k]) {
      // An unescaped quote would end the bash string early, so it's has to come out as it\'s.
      if (c == '\'' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "'";
}

// The script works in four steps: values for the option just before the cursor, a count of the
// operands already typed, option names, and last the command or an operand's choices. IFS is a
// newline in it, since both compgen and the array assignment split by IFS; a key with a blank in
// it stays one word that way.
std::string Completion() {
  std::ostringstream s;
  s << "# bash completion for nenrix-cli: commands, their options and the values\n"
       "# of their choices. Made by nenrix-cli-lists from the catalog of questions.\n"
       "_nenrix_cli() {\n"
       "  local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
       "  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
       "  local IFS=$'\\n'\n"
       "  case $prev in\n"
       "    --today) return ;;\n";
  // Gathers the options that are followed by a value. The loop has to fill it before the operand
  // counter is written, which needs the names in its skip arm. --today is put in by hand because
  // AllOptions gives only the questions' inputs.
  std::vector<std::string> valued{"--today"};
  for (const InputSpec* input : AllOptions()) {
    if (input->kind == InputKind::Flag) continue;
    const std::string name = "--" + std::string(input->option);
    valued.push_back(name);
    s << "    " << name << ") ";
    if (input->kind == InputKind::File) {
      s << "COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
    } else if (input->kind == InputKind::Choice && !Keys(*input).empty()) {
      s << "COMPREPLY=($(compgen -W " << WordList(Keys(*input)) << " -- \"$cur\")); return ;;\n";
    } else {
      s << "return ;;  # nothing to offer\n";
    }
  }
  // The value after a valued option is skipped, and -- makes the rest operands. The order of the
  // arms matters: the valued names must come ahead of the general option pattern, which matches
  // them too. That pattern wants a letter or a second minus, so -5 or a lone - is counted as a
  // command or operand.
  s << "  esac\n"
       "\n"
       "  # The command and the operands before the word being completed.\n"
       "  local command= operands=0 i word skip=0 ended=0\n"
       "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
       "    word=${COMP_WORDS[i]}\n"
       "    if ((skip)); then skip=0; continue; fi\n"
       "    if ((!ended)); then\n"
       "      case $word in\n"
       "        --) ended=1; continue ;;\n"
       "        "
    << Joined(std::vector<std::string_view>(valued.begin(), valued.end()), " | ")
    << ") skip=1; continue ;;\n"
       "        -[a-zA-Z-]*) continue ;;\n"
       "      esac\n"
       "    fi\n"
       "    if [[ -z $command ]]; then command=$word; else ((operands++)); fi\n"
       "  done\n"
       "\n"
       "  local options=\"--today --help --version\"\n"
       "  case $command in\n";
  for (const std::string_view command : CommandNames()) {
    std::vector<std::string> names;
    for (const InputSpec* input : CommandOptions(command)) {
      names.push_back("--" + std::string(input->option));
    }
    if (names.empty()) continue;
    s << "    " << command << ") options+=\" "
      << Joined(std::vector<std::string_view>(names.begin(), names.end()), " ") << "\" ;;\n";
  }
  // The options variable is separated by blanks while IFS is a newline, so its blanks are turned
  // into newlines for compgen. After a -- nothing is an option any more, and the word goes on to
  // the operand step.
  s << "  esac\n"
       "  if [[ $cur == -* ]] && ((!ended)); then\n"
       "    COMPREPLY=($(compgen -W \"${options// /$'\\n'}\" -- \"$cur\"))\n"
       "    return\n"
       "  fi\n"
       "\n"
       "  case $command in\n"
       "    '') COMPREPLY=($(compgen -W "
    << WordList(CommandNames()) << " -- \"$cur\")) ;;\n";
  // The choices of an operand, by the command and the operand's place.
  for (const std::string_view command : CommandNames()) {
    // Element k collects the keys for operand k over the questions of the command. The script
    // counts the operands before the cursor, so 0 means that the first one is being typed. With a
    // free first operand and a choice as the second, place 0 stays empty and only operands == 1
    // gets a line.
    std::vector<std::vector<std::string_view>> byPlace;
    for (const Question* q : CommandLineQuestions()) {
      if (q->command != command) continue;
      std::size_t place = 0;
      for (const InputSpec& input : q->inputs) {
        if (!OnCommandLine(input) || !input.option.empty()) continue;
        if (byPlace.size() <= place) byPlace.resize(place + 1);
        for (const std::string_view key : Keys(input)) {
          if (std::ranges::find(byPlace[place], key) == byPlace[place].end()) {
            byPlace[place].push_back(key);
          }
        }
        // Operands without keys are counted as well, or the choices of later ones would be offered
        // at the wrong place.
        ++place;
      }
    }
    std::string cases;
    for (std::size_t place = 0; place < byPlace.size(); ++place) {
      if (byPlace[place].empty()) continue;
      cases += "      ((operands == " + std::to_string(place) + ")) && COMPREPLY=($(compgen -W " +
               WordList(byPlace[place]) + " -- \"$cur\"))\n";
    }
    if (!cases.empty()) s << "    " << command << ")\n" << cases << "      ;;\n";
  }
  s << "  esac\n"
       "}\n"
       "complete -F _nenrix_cli nenrix-cli\n";
  return s.str();
}

// roff: a minus written \- and a backslash \e.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A bare minus may be set as a typographic hyphen, which breaks searching for and copying
    // option names.
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Value(const InputSpec& input, bool japanese) {
  return std::string(japanese ? input.valueJa : input.valueEn);
}

// For each question the operands come first, then the options, then --today, and .br puts the next
// question on a new line. The two-font macros join their arguments without blanks: .RI [ DATE ]
// prints [DATE] with only the date in italics.
std::string Synopsis(bool japanese) {
  std::string s;
  const std::string date = japanese ? "日付" : "DATE";
  for (const Question* q : CommandLineQuestions()) {
    s += ".B nenrix-cli " + Roff(q->command) + "\n";
    std::string required;  // consecutive required operands share one line
    // Writes the operands gathered so far. It has to run before each optional operand and once
    // after the loop; otherwise operands would change places or the last ones be lost.
    const auto flush = [&] {
      if (!required.empty()) s += ".I " + required + "\n";
      required.clear();
    };
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input) || !input.option.empty()) continue;
      if (input.required) {
        required += (required.empty() ? "" : " ") + Value(input, japanese);
      } else {
        flush();
        s += ".RI [ " + Value(input, japanese) + " ]\n";
      }
    }
    flush();
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input) || input.option.empty()) continue;
      const std::string name = "\\-\\-" + Roff(input.option);
      // An alternative is joined by a bar to what was written just before, so in the catalog it
      // belongs right after the input it replaces. The quoted blank sets its value apart, since
      // .BI adds none.
      if (!input.alternativeTo.empty()) {
        s += "|\n.BI " + name + " \" " + Value(input, japanese) + "\"\n";
      } else if (input.kind == InputKind::Flag) {
        s += input.required ? ".B " + name + "\n" : ".RB [ " + name + " ]\n";
      } else if (input.required) {
        s += ".B " + name + "\n.I " + Value(input, japanese) + "\n";
      } else {
        s += ".RB [ " + name + "\n.IR " + Value(input, japanese) + " ]\n";
      }
    }
    s += ".RB [ \\-\\-today\n.IR " + date + " ]\n.br\n";
  }
  s += ".B nenrix-cli\n.BR \\-\\-help \" | \" \\-\\-version\n";
  return s;
}

// Whether the page describes a command (an entry ".BI \"cmd …") or an option
// (".BI \-\-name …" or ".B \-\-name").
bool Describes(std::string_view page, const std::string& entry) {
  std::size_t at = 0;
  while ((at = page.find(entry, at)) != std::string_view::npos) {
    // A plain search would also hit inside a longer name: .B \-\-to is found in .B \-\-today, but
    // the d after it rules that hit out, and the search goes on behind it.
    const bool lineStart = at == 0 || page[at - 1] == '\n';
    const std::size_t end = at + entry.size();
    const bool wordEnd = end >= page.size() || page[end] == ' ' || page[end] == '\n';
    if (lineStart && wordEnd) return true;
    at = end;
  }
  return false;
}

std::string MoreCommands(std::string_view page, bool japanese) {
  std::string s;
  for (const Question* q : CommandLineQuestions()) {
    // The page may write a minus in the command escaped or bare, so both spellings count as
    // described. One entry covers all questions of the command.
    if (Describes(page, ".BI \"" + Roff(q->command)) ||
        Describes(page, ".BI \"" + std::string(q->command))) {
      continue;
    }
    const std::vector<std::string> forms = nenrix::cli::CommandForms(q->command, japanese);
    // CommandForms gives one form per question of the command in the catalog's order, so the
    // number of such questions ahead of q is the index of its form: the second question of a
    // command gets index 1.
    std::size_t index = 0;
    for (const Question* other : CommandLineQuestions()) {
      if (other == q) break;
      if (other->command == q->command) ++index;
    }
    // .TP takes the next line as the entry's tag; the quotes keep a form with blanks in one
    // argument.
    s += ".TP\n.B \"" + Roff(forms.at(index)) + "\"\n";
    s += Roff(japanese ? ToUtf8(q->synopsisJa) + "（ページ「" + ToUtf8(q->title) + "」）。"
                       : std::string(q->synopsisEn) + " (page " + ToUtf8(q->title) + ").") +
         "\n";
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input) || !input.option.empty()) continue;
      s += ".br\n.I " + Value(input, japanese) + "\n" +
           Roff(japanese ? ToUtf8(input.helpJa) : std::string(input.helpEn)) + "\n";
    }
  }
  return s;
}

std::string MoreOptions(std::string_view page, bool japanese) {
  std::string s;
  for (const InputSpec* input : AllOptions()) {
    const std::string name = "\\-\\-" + Roff(input->option);
    if (Describes(page, ".BI " + name) || Describes(page, ".B " + name)) continue;
    s += input->kind == InputKind::Flag
             ? ".TP\n.B " + name + "\n"
             : ".TP\n.BI " + name + " \" " + Value(*input, japanese) + "\"\n";
    std::vector<std::string_view> commands;
    for (const Question* q : CommandLineQuestions()) {
      const bool takes = std::ranges::any_of(
          q->inputs, [&](const InputSpec& i) { return i.option == input->option; });
      if (takes && std::ranges::find(commands, q->command) == commands.end()) {
        commands.push_back(q->command);
      }
    }
    s +=
        Roff(japanese ? Joined(commands, "、") + ": " + ToUtf8(input->helpJa) + "。"
                      : "For " + Joined(commands, ", ") + ": " + std::string(input->helpEn) + ".") +
        "\n";
  }
  return s;
}

int Man(bool japanese, const char* in, const char* out) {
  std::ifstream file(in, std::ios::binary);
  if (!file) {
    std::cerr << "nenrix-cli-lists: cannot read " << in << "\n";
    return 1;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string page = buffer.str();
  // A page without its markers would silently lose the lists.
  for (const char* marker : {"synopsis", "commands", "options"}) {
    // The marker must be followed at once by a newline. The file is read in binary mode, so a page
    // with CR LF line ends is refused here.
    if (page.find(std::string(".\\\" nenrix-cli-lists: ") + marker + "\n") == std::string::npos) {
      std::cerr << "nenrix-cli-lists: " << in << " has no " << marker << " marker\n";
      return 1;
    }
  }
  std::string result;
  std::istringstream lines(page);
  // getline drops the newline, so it is put back, and a last line without one gains it. The lists
  // are made from the page as read, not from the result, so entries written at one marker do not
  // count as described at the next.
  for (std::string line; std::getline(lines, line);) {
    if (line == ".\\\" nenrix-cli-lists: synopsis") {
      result += Synopsis(japanese);
    } else if (line == ".\\\" nenrix-cli-lists: commands") {
      result += MoreCommands(page, japanese);
    } else if (line == ".\\\" nenrix-cli-lists: options") {
      result += MoreOptions(page, japanese);
    } else {
      result += line + "\n";
    }
  }
  // OUT is opened only now, so a page that was refused above leaves an existing OUT as it was.
  std::ofstream written(out, std::ios::binary);
  written << result;
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "completion") {
    std::cout << Completion();
    return 0;
  }
  if (args.size() == 1 && args[0] == "commands") {
    for (const std::string_view command : CommandNames()) std::cout << command << "\n";
    return 0;
  }
  if (args.size() == 4 && args[0] == "man" && (args[1] == "en" || args[1] == "ja")) {
    // args leaves out the program's name, so args[2] and args[3], the two paths, are argv[3] and
    // argv[4].
    return Man(args[1] == "ja", argv[3], argv[4]);
  }
  std::cerr << "usage: nenrix-cli-lists completion | commands | man en|ja IN OUT\n";
  return 2;
}
