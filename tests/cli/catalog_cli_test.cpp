// nenrix-cli over the catalog of questions: every question of the catalog is
// a command with its own help, the program prints what the catalog answers,
// and a mistyped name gets the nearest one.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/catalog.h"
#include "calc/core.h"
#include "tests/calc/test_support.h"
#include "tests/cli/cli_runner.h"

namespace nenrix::testing {
namespace {

// Passed to the program as --today. It must name the same day as the FixedToday in
// PrintsWhatTheCatalogAnswers, which sets the date only inside the test's own process; change the
// two together.
constexpr const char* kToday = "2026/12/16";

// Collects the options over all questions that share the command, as `age` serves both age-now and
// age-then, so an option can occur twice. Inputs that exist only in the form, or that have no
// option name, are left out.
std::vector<std::string> OptionsOf(std::string_view command) {
  std::vector<std::string> options;
  for (const Question* q : CommandLineQuestions()) {
    if (q->command != command) continue;
    for (const InputSpec& input : q->inputs) {
      if (input.faces != InputFaces::FormOnly && !input.option.empty()) {
        options.push_back("--" + std::string(input.option));
      }
    }
  }
  return options;
}

// The text with each line break and the blanks that indent the next line as one blank.
std::string Unwrapped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      out += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    // One blank for each line break: "a\n   b" becomes "a b", and an empty line leaves two blanks.
    // A synopsis is therefore found again only where the help wraps it at a blank.
    out += ' ';
  }
  return out;
}

TEST(CliCatalog, HelpAndEachCommandsHelpNameEveryQuestionAndOption) {
  for (const char* lang : {"C.UTF-8", "ja_JP.UTF-8"}) {
    SCOPED_TRACE(lang);
    const bool japanese = std::string_view(lang).starts_with("ja");
    const CliRun all = RunCli({"--help"}, {.lang = lang, .stdoutPath = ""});
    ASSERT_EQ(all.exitCode, 0);
    for (const Question* q : CommandLineQuestions()) {
      SCOPED_TRACE(std::string(q->id));
      const std::string command(q->command);
      // The line break and two blanks tie the match to the start of a help line, and the blank
      // after it to the whole name; otherwise `age` would be found within `at-age`.
      EXPECT_NE(all.out.find("\n  " + command + " "), std::string::npos);
      const CliRun own = RunCli({command, "--help"}, {.lang = lang, .stdoutPath = ""});
      EXPECT_EQ(own.exitCode, 0);
      EXPECT_EQ(own.err, "");
      EXPECT_TRUE(own.out.starts_with((japanese ? "使い方: nenrix-cli " : "Usage: nenrix-cli ") +
                                      command + " "))
          << own.out;
      // A command's help must be its own, not the general help printed again.
      EXPECT_NE(own.out, all.out);
      // What the question answers, and each of its options.
      const std::string synopsis = japanese ? ToUtf8(q->synopsisJa) : std::string(q->synopsisEn);
      EXPECT_NE(Unwrapped(own.out).find(synopsis), std::string::npos) << synopsis;
      for (const std::string& option : OptionsOf(q->command)) {
        // The general help must have a blank after the option, so a longer option with the same
        // beginning does not count there.
        EXPECT_NE(all.out.find("  " + option + " "), std::string::npos) << option;
        EXPECT_NE(own.out.find("  " + option), std::string::npos) << option;
      }
    }
    // The short usage names the commands in the order of the help.
    const CliRun usage = RunCli({}, {.lang = lang, .stdoutPath = ""});
    // Several questions can share a command, so each name is kept once, at its first place. A
    // sorted set would lose the catalog's order, which the usage line has to follow.
    std::vector<std::string_view> commands;
    for (const Question* q : CommandLineQuestions()) {
      if (std::ranges::find(commands, q->command) == commands.end()) commands.push_back(q->command);
    }
    std::string names;
    for (const std::string_view command : commands) {
      names += (names.empty() ? "" : "|") + std::string(command);
    }
    // Without arguments the usage goes to standard error, with the names joined by bars inside the
    // braces.
    EXPECT_NE(usage.err.find("nenrix-cli {" + names + "} "), std::string::npos) << usage.err;
  }
}

// What the program prints is the catalog's reply, for every question.
TEST(CliCatalog, PrintsWhatTheCatalogAnswers) {
  const FixedToday fixed(2026, 12, 16);
  // Each row pairs a command line with the question it must reach and the inputs that question
  // should receive. The arguments decide the question: `age` with --on leads to age-then, and
  // `era` with two words to era-panel but with one to era-convert. Inputs not given are left out
  // of the map, and a bare --csv counts as "1".
  const struct {
    std::vector<std::string> arguments;
    std::string_view id;
    std::map<std::string, std::u16string, std::less<>> values;
  } kCases[] = {
      {{"age", "1980/5/3"}, "age-now", {{"birth", u"1980/5/3"}}},
      {{"age", "55/5/3"}, "age-now", {{"birth", u"55/5/3"}}},
      {{"age", "1980/5/3", "--on", "2000/1/1"},
       "age-then",
       {{"birth", u"1980/5/3"}, {"on", u"2000/1/1"}}},
      {{"at-age", "1980/5/3", "20", "6"},
       "at-age",
       {{"birth", u"1980/5/3"}, {"years", u"20"}, {"months", u"6"}}},
      {{"born", "30", "--on", "2000/1/1"}, "born", {{"age", u"30"}, {"on", u"2000/1/1"}}},
      {{"born", "30"}, "born", {{"age", u"30"}}},
      {{"school", "1990/2/10"}, "school", {{"birth", u"1990/2/10"}}},
      {{"dog", "3歳"}, "dog-cat", {{"age", u"3歳"}}},
      {{"dog", "--item", "26"}, "dog-cat", {{"number", u"26"}}},
      {{"era", "平成", "元"}, "era-panel", {{"era", u"平成"}, {"year", u"元"}}},
      {{"era", "2019"}, "era-convert", {{"text", u"2019"}}},
      {{"table", "1990"}, "age-table", {{"year", u"1990"}}},
      {{"table", "--csv"}, "age-table", {{"csv", u"1"}}},
      {{"education", "1990/2/10", "--after-high", "kosen", "--repeat", "2"},
       "education",
       {{"birth", u"1990/2/10"}, {"after-high", u"kosen"}, {"repeat", u"2"}}},
      {{"education", "1990/2/10", "--csv"}, "education", {{"birth", u"1990/2/10"}, {"csv", u"1"}}},
      {{"birthday", "1980/5/3", "--on", "2026/5/3"},
       "birthday",
       {{"birth", u"1980/5/3"}, {"on", u"2026/5/3"}}},
      {{"days", "2024/1/1", "2024/12/31"}, "days", {{"from", u"2024/1/1"}, {"to", u"2024/12/31"}}},
      {{"add", "2024/1/31", "1m"}, "add", {{"date", u"2024/1/31"}, {"amount", u"1m"}}},
      {{"workdays", "2025/4/25", "10"}, "workdays", {{"date", u"2025/4/25"}, {"second", u"10"}}},
      {{"holidays", "2019"}, "holidays", {{"year", u"2019"}}},
  };
  // Gathers the ids covered by the rows, so the loop at the end can fail when a question that
  // answers has no row here.
  std::set<std::string_view> asked;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    asked.insert(c.id);
    std::vector<std::string> arguments = c.arguments;
    // Added to every row, also to those with --on, so that no result depends on the day the tests
    // run.
    arguments.insert(arguments.end(), {"--today", kToday});
    Inputs inputs;
    inputs.values = c.values;
    inputs.today = TodayDate();
    inputs.birth = {u"", inputs.today, inputs.today};
    const Outcome<Reply> outcome = Answer(c.id, inputs);
    // Stops here on any other outcome, since std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<Reply>(outcome));
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, ToUtf8(std::get<Reply>(outcome).text));
  }
  // Every question that answers (a streaming one is fed a file: its own tests).
  for (const Question* q : CommandLineQuestions()) {
    if (q->answer != nullptr) {
      EXPECT_TRUE(asked.contains(q->id)) << q->id;
    }
  }
}

TEST(CliCatalog, AMistypedNameGetsTheNearestOne) {
  // Swapped, missing and misplaced letters get a hint, for commands and for options alike. `zzz`
  // and `calendar` are too far from every name, and then no hint may appear.
  const struct {
    std::vector<std::string> arguments;
    std::string en;  // the hint, empty for none
    std::string ja;
  } kCases[] = {
      {{"educaton", "1990/2/10"}, "did you mean: education", "もしかして: education"},
      {{"brithday", "1980/5/3"}, "did you mean: birthday", "もしかして: birthday"},
      {{"tabel"}, "did you mean: table", "もしかして: table"},
      {{"age", "1980/5/3", "--tody", "2000/1/1"}, "did you mean: --today", "もしかして: --today"},
      {{"table", "--outptu", "x.csv"}, "did you mean: --output", "もしかして: --output"},
      {{"zzz"}, "", ""},
      {{"calendar"}, "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.front());
    const CliRun en = RunCli(c.arguments);
    const CliRun ja = RunCli(c.arguments, {.lang = "ja_JP.UTF-8", .stdoutPath = ""});
    // Exit code 2 marks a command line that cannot be understood, as against 1 for a value that is
    // refused.
    EXPECT_EQ(en.exitCode, 2);
    EXPECT_EQ(ja.exitCode, 2);
    if (c.en.empty()) {
      EXPECT_EQ(en.err.find("did you mean"), std::string::npos) << en.err;
      EXPECT_EQ(ja.err.find("もしかして"), std::string::npos) << ja.err;
    } else {
      // The reason, the hint on the next line, then the usage.
      EXPECT_NE(en.err.find("'\n" + c.en + "\nUsage: "), std::string::npos) << en.err;
      EXPECT_NE(ja.err.find("\n" + c.ja + "\n使い方: "), std::string::npos) << ja.err;
    }
  }
}

// The help's line of --csv lists the commands that take it and says that a
// header line comes first, naming again each command whose first line is a
// row instead. Each listed command is run with two inputs: a header line is
// the same in both outputs, a first row is not.
TEST(CliCatalog, CsvHelpSaysWhichCommandsWriteAHeaderLine) {
  // Two inputs of each command that takes --csv, with different rows.
  const std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>,
                 std::less<>>
      kInputs = {
          {"table", {{"2012"}, {"1990"}}},
          {"education", {{"1980/5/3"}, {"1990/2/10", "--after-high", "university"}}},
          {"holidays", {{"2025"}, {"2026"}}},
      };
  // Without a line break, find gives npos and the whole text is returned.
  const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
  for (const char* lang : {"C.UTF-8", "ja_JP.UTF-8"}) {
    SCOPED_TRACE(lang);
    const bool japanese = std::string_view(lang).starts_with("ja");
    const CliRun help = RunCli({"--help"}, {.lang = lang, .stdoutPath = ""});
    ASSERT_EQ(help.exitCode, 0);
    // The option's lines: its own and those indented under it.
    const std::size_t at = help.out.find("\n  --csv ");
    ASSERT_NE(at, std::string::npos) << help.out;
    std::size_t end = help.out.find('\n', at + 1);
    // Lines indented by at least 17 blanks continue the option's description; the first line with
    // fewer ends it. At the end of the text the compare sees an empty string and the loop stops.
    while (end != std::string::npos && help.out.compare(end + 1, 17, std::string(17, ' ')) == 0)
      end = help.out.find('\n', end + 1);
    const std::string lines = Unwrapped(help.out.substr(at + 1, end - at - 1));
    const std::string open = japanese ? "（" : "(";
    const std::string close = japanese ? "）" : ")";
    const std::size_t listAt = lines.find(open);
    const std::size_t listEnd = lines.find(close, listAt);
    // Covers both brackets: if the opening one is missing, listAt is npos and the search from
    // there also finds nothing.
    ASSERT_NE(listEnd, std::string::npos) << lines;
    const std::string claim = lines.substr(listEnd + close.size());
    EXPECT_NE(claim.find(japanese ? "見出し行付き" : "with a header line"), std::string::npos)
        << lines;
    std::vector<std::string> commands;
    const std::string list = lines.substr(listAt + open.size(), listEnd - listAt - open.size());
    // Splits at ", ". For "table, holidays" (15 characters) the first turn takes "table" and moves
    // to 7; the second finds no comma, takes the rest up to 15 and sets `from` to 17, which ends
    // the loop.
    for (std::size_t from = 0; from <= list.size();) {
      const std::size_t comma = std::min(list.find(", ", from), list.size());
      commands.push_back(list.substr(from, comma - from));
      from = comma + 2;
    }
    EXPECT_GE(commands.size(), 2u) << lines;
    for (const std::string& command : commands) {
      SCOPED_TRACE(command);
      // Named again after the list: its first line is no header.
      bool named = false;
      for (std::size_t word = claim.find(command); word != std::string::npos;
           word = claim.find(command, word + 1)) {
        // A command counts as named only as a whole word, so "table" inside "tables" is passed
        // over. The bytes of Japanese characters are not alphanumeric in the default C locale, so
        // a name set directly against Japanese text still counts. The cast is needed because
        // isalnum is undefined for negative values.
        const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
        const std::size_t after = word + command.size();
        named = named || ((word == 0 || !letter(claim[word - 1])) &&
                          (after == claim.size() || !letter(claim[after])));
      }
      const auto inputs = kInputs.find(command);
      // A command newly listed in the help stops the test here until kInputs has two inputs for
      // it.
      ASSERT_NE(inputs, kInputs.end()) << "two inputs of " << command << " are missing";
      std::vector<std::string> first{command};
      first.insert(first.end(), inputs->second.first.begin(), inputs->second.first.end());
      std::vector<std::string> second{command};
      second.insert(second.end(), inputs->second.second.begin(), inputs->second.second.end());
      for (auto* arguments : {&first, &second})
        arguments->insert(arguments->end(), {"--csv", "--today", kToday});
      const CliRun one = RunCli(first, {.lang = lang, .stdoutPath = ""});
      const CliRun other = RunCli(second, {.lang = lang, .stdoutPath = ""});
      ASSERT_EQ(one.exitCode, 0) << one.err;
      ASSERT_EQ(other.exitCode, 0) << other.err;
      // If the two outputs were equal, equal first lines would prove nothing about a header.
      ASSERT_NE(one.out, other.out);
      const bool header = firstLine(one.out) == firstLine(other.out);
      // The help and the program must agree: a command not named again must start both outputs
      // with the same line, and one named again with different lines.
      EXPECT_EQ(header, !named) << (named ? "named as having no header line, but writes "
                                          : "said to write a header line, but writes ")
                                << firstLine(one.out) << " and " << firstLine(other.out);
    }
  }
}

}  // namespace
}  // namespace nenrix::testing
