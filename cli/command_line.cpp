/*
 * Turns the program's arguments into a CommandLine and holds the usage and help texts in two
 * languages. One pass sorts the arguments into words and options; the first word then picks a row
 * of the command table, and the word count and options are checked against that row. Operands,
 * dates and the item number are passed on as text, while education options are read and checked
 * here. A refusal returns at once with its reason, so a request is filled in only after every
 * check has passed.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "calc/unicode.h"
#include "cli/education_command.h"

namespace nenrix::cli {
namespace {

// What one command accepts. The operand counts leave out the command's own name, and a given
// --item counts as one operand. --today has no flag here because every command accepts it.
struct CommandForm {
  std::string_view name;
  Command command;
  std::size_t fewestOperands;
  std::size_t mostOperands;
  bool takesOn;
  bool takesCsv;
  bool takesItem;
  bool takesOutput;
};

// Names are matched exactly, case included. The array size is written out, so a new row needs it
// raised, and the command lists in UsageText and HelpText are kept by hand as well.
constexpr std::array<CommandForm, 9> kCommands = {{
    {"age", Command::Age, 1, 1, true, false, false, false},
    {"at-age", Command::AtAge, 2, 3, false, false, false, false},
    {"born", Command::Born, 1, 1, true, false, false, false},
    {"school", Command::School, 1, 1, false, false, false, true},
    // dog takes its item or --item, not both.
    {"dog", Command::Dog, 0, 1, false, false, true, false},
    {"era", Command::Era, 1, 2, false, false, false, false},
    {"table", Command::Table, 0, 1, false, true, false, true},
    {"education", Command::Education, 1, 1, false, true, false, false},
    {"birthday", Command::Birthday, 1, 1, true, false, false, false},
}};

// One message in both languages.
struct Message {
  std::string_view en;
  std::string_view ja;
};

// Fills the first "%s" of the message in the chosen language with detail; a message without one
// comes back unchanged. Only one replacement is made, so a "%s" typed by the user inside detail
// stays as it is. For example, kUnknownOption with "--foo" gives "unknown option '--foo'".
std::string Say(bool japanese, const Message& message, std::string_view detail = {}) {
  std::string text(japanese ? message.ja : message.en);
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, detail);
  return text;
}

constexpr Message kNoCommand = {"no command given", "コマンドがありません"};
constexpr Message kUnknownCommand = {"unknown command '%s'", "コマンド '%s' はありません"};
constexpr Message kUnknownOption = {"unknown option '%s'", "オプション '%s' はありません"};
constexpr Message kMissingValue = {"option '%s' needs a date",
                                   "オプション '%s' には日付が必要です"};
constexpr Message kMissingNumber = {"option '%s' needs a number",
                                    "オプション '%s' には番号が必要です"};
constexpr Message kMissingFile = {"option '%s' needs a file name",
                                  "オプション '%s' にはファイル名が必要です"};
constexpr Message kRepeatedOption = {"option '%s' given twice", "オプション '%s' が二度あります"};
// The slot takes the command's name here, not the option's: "age --csv 1980/5/3" reports 'age'.
constexpr Message kOptionNotFor = {"'%s' takes no such option", "'%s' には使えないオプションです"};
constexpr Message kMissingChoice = {"option '%s' needs a value",
                                    "オプション '%s' には値が必要です"};
constexpr Message kOperandCount = {"wrong number of arguments for '%s'",
                                   "'%s' の引数の数が違います"};

// The request keeps its defaults, so a caller must look at kind before using it.
CommandLine Usage(std::string reason) {
  CommandLine line;
  line.kind = CommandLine::Kind::UsageError;
  line.reason = std::move(reason);
  return line;
}

}  // namespace

// Faults are reported in the order they are met: option faults during the pass over the arguments,
// then a missing or unknown command, the operand count, and options the command does not take. The
// words and option names are views into the caller's arguments, while what goes into the result is
// copied, so the result does not depend on the arguments' lifetime.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments, bool japanese) {
  CommandLine line;
  std::vector<std::string_view> words;
  bool onlyOperands = false;
  bool help = false;
  bool version = false;
  bool csv = false;
  std::string outputBytes;
  std::optional<std::u16string> today;
  std::optional<std::u16string> on;
  EducationOptions education;
  // EducationOptions alone does not tell an option given with its default value from one left out.
  // This list does, and it serves both the check for repeats and the refusal of these options for
  // other commands.
  std::vector<std::string_view> choices;  // the education options given
  std::optional<std::u16string> item;
  std::optional<std::u16string> output;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // "-1" and the like are operands (a number the command then refuses).
    const bool option = argument.size() >= 2 && argument[0] == '-' &&
                        (argument[1] == '-' || (argument[1] >= 'a' && argument[1] <= 'z') ||
                         (argument[1] >= 'A' && argument[1] <= 'Z'));
    // A lone "-" is too short to be an option and also lands here. After "--" even "--help" or a
    // second "--" is a plain word.
    if (onlyOperands || !option) {
      words.push_back(argument);
      continue;
    }
    // The first "--" only switches the mode and is not kept as a word. The command itself may
    // follow it, as in "-- age 1980/5/3".
    if (argument == "--") {
      onlyOperands = true;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--csv") {
      // A flag without a value; giving it twice has the same effect as once.
      csv = true;
    } else if (const std::string_view name = argument.substr(0, argument.find('='));
               IsEducationOption(name)) {
      if (std::ranges::find(choices, name) != choices.end()) {
        return Usage(Say(japanese, kRepeatedOption, name));
      }
      choices.push_back(name);
      std::string_view value;
      // A name shorter than the argument means an '=' was found. "--ronin=2" has a name of 7
      // characters, so the value starts at index 8 and is "2"; "--ronin=" gives an empty value.
      if (name.size() < argument.size()) {
        value = argument.substr(name.size() + 1);
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken as the value whatever it looks like, even when it begins with
        // a dash, and the advanced index keeps it from being read again as a word or option.
        value = arguments[++i];
      } else {
        return Usage(Say(japanese, kMissingChoice, name));
      }
      if (auto reason = ReadEducationOption(name, value, education, japanese)) {
        return Usage(std::move(*reason));
      }
    } else {
      const std::size_t equals = argument.find('=');
      // The four remaining options share one path: target points at the variable to fill, and null
      // means the name is unknown. Whether the variable already holds a value is the test for a
      // repeat, so even an empty value such as "--on=" counts as given.
      std::optional<std::u16string>* target = name == "--today"    ? &today
                                              : name == "--on"     ? &on
                                              : name == "--item"   ? &item
                                              : name == "--output" ? &output
                                                                   : nullptr;
      if (target == nullptr) return Usage(Say(japanese, kUnknownOption, name));
      if (target->has_value()) return Usage(Say(japanese, kRepeatedOption, name));
      std::string_view value;
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return Usage(Say(japanese,
                         target == &item     ? kMissingNumber
                         : target == &output ? kMissingFile
                                             : kMissingValue,
                         name));
      }
      // The file name keeps its bytes; the others are text.
      if (target == &output) outputBytes = std::string(value);
      *target = FromUtf8(value);
    }
  }
  // Help and version are answered before the command is looked at, so they need none and ignore a
  // wrong one. Help wins when both are given. A faulty option has already returned from the loop,
  // so it is reported even beside --help.
  if (help) {
    line.kind = CommandLine::Kind::Help;
    return line;
  }
  if (version) {
    line.kind = CommandLine::Kind::Version;
    return line;
  }
  if (words.empty()) return Usage(Say(japanese, kNoCommand));

  // The pointer stays valid because kCommands has static storage.
  const CommandForm* form = nullptr;
  for (const CommandForm& candidate : kCommands) {
    if (candidate.name == words.front()) form = &candidate;
  }
  if (form == nullptr) return Usage(Say(japanese, kUnknownCommand, words.front()));
  // The first word is the command, so it is taken off the count. "at-age 1980/5/3 20 6" has 4
  // words and 3 operands, which is the most at-age takes.
  const std::size_t operands = words.size() - 1 + (item ? 1 : 0);
  // A command that takes --item needs at least one operand, counting --item itself. So "dog" alone
  // gives 0 and is refused, "dog 3" and "dog --item 3" give 1 and pass, and "dog 3 --item 5" gives
  // 2 and is refused.
  if (operands < std::max<std::size_t>(form->fewestOperands, form->takesItem ? 1 : 0) ||
      operands > form->mostOperands) {
    return Usage(Say(japanese, kOperandCount, form->name));
  }
  // The count is checked before this, so "age --item 3" passes as one operand and is refused here,
  // while "age 1980/5/3 --item 3" is already refused for its count.
  if ((on && !form->takesOn) || (csv && !form->takesCsv) || (item && !form->takesItem) ||
      (output && !form->takesOutput) || (!choices.empty() && form->command != Command::Education)) {
    return Usage(Say(japanese, kOptionNotFor, form->name));
  }
  // Runs once all options are in, so their order on the command line does not matter to it. For
  // other commands no education option was given, and the options still hold their defaults.
  if (auto reason = CheckEducationOptions(education, japanese)) return Usage(std::move(*reason));

  line.kind = CommandLine::Kind::Run;
  line.request.command = form->command;
  // Starts at 1 to leave out the command's name.
  for (std::size_t k = 1; k < words.size(); ++k) {
    line.request.operands.push_back(FromUtf8(words[k]));
  }
  line.request.today = std::move(today);
  line.request.on = std::move(on);
  line.request.item = std::move(item);
  // The request gets the bytes as typed; the converted text in output only shows that the option
  // was given. Without the option the field stays absent, which differs from an empty name.
  if (output) line.request.output = std::move(outputBytes);
  line.request.csv = csv;
  line.request.education = education;
  return line;
}

// The first variable that is set and not empty decides alone. With LC_ALL=C and LANG=ja_JP.UTF-8
// the answer is false, while an empty LC_ALL is passed over and LANG can still decide.
bool JapaneseMessages() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
  }
  return false;
}

// The command names stand in the order of kCommands. Neighbouring literals join without a break,
// so each printed line needs its own "\n".
std::string UsageText(bool japanese) {
  return japanese ? "使い方: nenrix-cli {age|at-age|born|school|dog|era|table|education|birthday} "
                    "引数… [--today 日付]\n"
                    "詳しくは 'nenrix-cli --help' をご覧ください。\n"
                  : "Usage: nenrix-cli {age|at-age|born|school|dog|era|table|education|birthday} "
                    "ARGUMENT... [--today DATE]\n"
                    "Try 'nenrix-cli --help' for more information.\n";
}

// Both languages are full texts of their own, so a change to a command or option has to be made in
// each. The limits they quote, such as 1 to 26 for --item, are plain text and do not follow the
// code.
std::string HelpText(bool japanese) {
  if (japanese) {
    return "使い方: nenrix-cli コマンド 引数… [--today 日付]\n"
           "年齢・日付計算機 Nenrix の答えを、ウィンドウと同じ文のまま表示します。\n"
           "\n"
           "コマンド:\n"
           "  age 生年月日                現在の年齢（ページ「現在」）\n"
           "  age 生年月日 --on 日付      日付の0時の時点での年齢（ページ「あのとき」）\n"
           "  at-age 生年月日 歳 [ヶ月]   その年齢のときの年・月（ページ「○歳」）\n"
           "  born 年齢 [--on 日付]       今日または日付にその年齢の人の生まれた期間"
           "（ページ「誕生年」）\n"
           "  school 生年月日 [--output ファイル]\n"
           "                              小・中・高校在籍年一覧の12行（ページ「在籍年」）\n"
           "  dog 項目                    犬・猫の年齢をヒトの年齢に: 1ヶ月 … 20年、"
           "3 や 3歳 は 3年（ページ「犬猫」）\n"
           "  dog --item 番号             一覧の番号 1～26 の項目で\n"
           "  era 元号 年                 和暦の年の西暦: 元号は 明治 大正 昭和 平成 令和、"
           "年は数字か 元\n"
           "  era 年・和暦の年・日付      和暦・西暦の変換: 1980 → 昭和55年、昭和55・S55 → 1980、\n"
           "                              1980/5/3 → 昭和55年5月3日"
           "（ページ「和暦・西暦の変換」）\n"
           "  table [基準年] [--csv] [--output ファイル]\n"
           "                              年齢早見表（基準年の既定は今年）\n"
           "  education 生年月日 [--csv]  履歴書用の学歴: 幼稚園から大学院までの入学・卒業の\n"
           "                              年（西暦・和暦）と月（ページ「学歴（履歴書用）」）\n"
           "  birthday 生年月日 [--on 日付]\n"
           "                              誕生日から分かること: "
           "和暦・干支・星座・満年齢・数え年・\n"
           "                              次の誕生日・厄年・長寿祝い・学年"
           "（ページ「誕生日から分かること」）\n"
           "\n"
           "オプション:\n"
           "  --today 日付   今日の日付としてこの日付を使う\n"
           "  --on 日付      （age, born, birthday）この日付の時点で求める（age は今日まで）\n"
           "  --item 番号    （dog）一覧の番号で項目を選ぶ\n"
           "  --output ファイル （table, school）ウィンドウの「保存」と同じファイルに書く\n"
           "  --csv          （table, education）見出し行付きの CSV で表示する\n"
           "  --kindergarten 年数   （education）幼稚園 0～3年保育（既定 0: なし）\n"
           "  --after-high 進学先   （education）高校の後: university（大学4年）、\n"
           "                 university6（大学6年）、junior-college（短期大学）、\n"
           "                 vocational2・vocational3（専門学校2年・3年）、\n"
           "                 kosen（高等専門学校、高校の代わり）。既定は高校まで\n"
           "  --graduate 課程       （education, 大学のみ）master（修士）、doctor（修士と博士）\n"
           "  --ronin 年数          （education）浪人 0～9年\n"
           "  --repeat 年数         （education）留年 0～9年（最後の学校の年数に足す）\n"
           "  -h, --help     この説明を表示する\n"
           "  --version      バージョンを表示する\n"
           "\n"
           "日付は生年月日の直接入力欄と同じ書き方で: 1980/5/3、1980-05-03、1980年5月3日、\n"
           "昭和55年5月3日、S55.5.3、19800503 など。生年月日の2桁の年（55/5/3）は今日より\n"
           "後にならない年（1955年）です。歳・ヶ月・年齢は数字だけで書きます。\n"
           "\n"
           "終了コード: 0 答えを表示した、1 警告またはエラー（標準エラー出力に表示）、"
           "2 使い方の誤り\n";
  }
  return "Usage: nenrix-cli COMMAND ARGUMENT... [--today DATE]\n"
         "Prints the answers of Nenrix, the calculator of ages and dates, in the very\n"
         "texts its windows show.\n"
         "\n"
         "Commands:\n"
         "  age BIRTH                    age today (page 現在)\n"
         "  age BIRTH --on DATE          age on DATE at 00:00 (page あのとき)\n"
         "  at-age BIRTH YEARS [MONTHS]  year and month at that age (page ○歳)\n"
         "  born AGE [--on DATE]         birth dates of a person of AGE today or on DATE\n"
         "                               (page 誕生年)\n"
         "  school BIRTH [--output FILE]  the twelve lines of the school years (page 在籍年)\n"
         "  dog ITEM                     human age of a dog's or cat's age: 1ヶ月 ... 20年;\n"
         "                               3 and 3歳 mean 3年 (page 犬猫)\n"
         "  dog --item N                 the item of number N (1 to 26) of the list\n"
         "  era ERA YEAR                 Western year of an era year; ERA is one of\n"
         "                               明治 大正 昭和 平成 令和, YEAR digits or 元\n"
         "  era TEXT                     和暦 and 西暦 both ways: 1980 → 昭和55年,\n"
         "                               昭和55 or S55 → 1980, 1980/5/3 → 昭和55年5月3日\n"
         "                               (page 和暦・西暦の変換)\n"
         "  table [YEAR] [--csv] [--output FILE]\n"
         "                               the 年齢早見表 of YEAR (default: this year)\n"
         "  education BIRTH [--csv]      the 学歴 lines of a 履歴書: every entry and\n"
         "                               graduation from 幼稚園 to 大学院, in 西暦 and 和暦\n"
         "                               (page 学歴（履歴書用）)\n"
         "  birthday BIRTH [--on DATE]   what a birth date tells: 和暦, 干支, sign, ages,\n"
         "                               next birthday, 厄年, 長寿祝い, school grade\n"
         "                               (page 誕生日から分かること)\n"
         "\n"
         "Options:\n"
         "  --today DATE   take DATE as today\n"
         "  --on DATE      (age, born, birthday) answer for DATE (age: up to today)\n"
         "  --item N       (dog) choose the item by its number in the list\n"
         "  --output FILE  (table, school) write FILE as the window's 保存 writes it\n"
         "  --csv          (table, education) comma-separated values with a header line\n"
         "  --kindergarten N      (education) N years of 幼稚園, 0 to 3 (default 0: none)\n"
         "  --after-high SCHOOL   (education) after high school: university (4 years),\n"
         "                 university6 (6 years), junior-college, vocational2,\n"
         "                 vocational3 (専門学校), kosen (高等専門学校, in place of\n"
         "                 high school); default: none\n"
         "  --graduate COURSE     (education, university only) master, or doctor\n"
         "                 (master then doctor)\n"
         "  --ronin N             (education) years between high school and the next\n"
         "                 school, 0 to 9\n"
         "  --repeat N            (education) years added to the last school, 0 to 9\n"
         "  -h, --help     show this help\n"
         "  --version      show the version\n"
         "\n"
         "Dates take the forms of the birth-date box: 1980/5/3, 1980-05-03, 1980年5月3日,\n"
         "昭和55年5月3日, S55.5.3, 19800503 and more. A two-digit year of BIRTH (55/5/3)\n"
         "is the one not after today (1955). YEARS, MONTHS and AGE are digits.\n"
         "\n"
         "Exit status: 0 answer printed, 1 warning or error (on standard error),\n"
         "2 usage error.\n";
}

}  // namespace nenrix::cli
