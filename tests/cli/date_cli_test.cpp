// nenrix-cli's days, add, workdays and holidays run as a program: they print
// what the catalog answers, with dates in any form the birth-date box reads.
#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "calc/catalog.h"
#include "calc/core.h"
#include "tests/calc/test_support.h"
#include "tests/cli/cli_runner.h"

namespace nenrix::testing {
namespace {

// Runs the date commands as a process and compares them with the catalog's outcome for the same
// question, asked in the test itself. Each Asked holds the question twice, as arguments and as the
// catalog's input values, and ExpectSameAnswer sends both ways and compares text, stream and exit
// code. The day passed here as --today must equal the one FixedToday sets there. A second test
// compares literal texts, so that a change in the catalog's own answers is noticed too.
constexpr const char* kToday = "2026/12/16";

std::string Describe(const std::vector<std::string>& arguments) {
  std::string text = "nenrix-cli";
  for (const std::string& a : arguments) text += " '" + a + "'";
  return text;
}

// The two forms of the question are matched by hand: an option without a value, such as
// --inclusive, becomes the value "1" under its name. id only views its text, so it must come from
// a literal or something that outlives the case.
struct Asked {
  std::vector<std::string> arguments;
  std::string_view id;
  std::map<std::string, std::u16string, std::less<>> values;
};

// The process's output and exit code against the catalog's outcome: a
// reply's text on standard output (0), a warning's text on standard error (1).
void ExpectSameAnswer(const Asked& c) {
  // Adds the command line to each failure below, including those from the catalog's side.
  SCOPED_TRACE(Describe(c.arguments));
  Inputs inputs;
  inputs.values = c.values;
  {
    // Needed only while TodayDate() is read; from there on the day travels in inputs.today.
    const FixedToday fixed(2026, 12, 16);
    inputs.today = TodayDate();
  }
  // These commands ask for no birth date, so its text is empty and both of its days are today.
  inputs.birth = {u"", inputs.today, inputs.today};
  const Outcome<Reply> outcome = Answer(c.id, inputs);
  std::vector<std::string> arguments = c.arguments;
  arguments.insert(arguments.end(), {"--today", kToday});
  const CliRun run = RunCli(arguments);
  if (const auto* reply = std::get_if<Reply>(&outcome)) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A reply's text already ends its lines and is compared as it is, while a warning's text gets
    // one line feed added by the program.
    EXPECT_EQ(run.out, ToUtf8(reply->text));
    EXPECT_EQ(run.err, "");
  } else {
    // Fatal, because std::get on the next lines would throw for any other kind of outcome.
    ASSERT_TRUE(std::holds_alternative<Warning>(outcome));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, ToUtf8(std::get<Warning>(outcome).text) + "\n");
  }
}

TEST(CliDates, PrintWhatTheCatalogAnswers) {
  // The cases do not say which of them warn; the catalog decides, and the process must follow.
  // "nonsense", the unit in 3x and a day past 9999/12/31 are there for that. The second operand of
  // workdays is a count or an end date, and both go under the same key, so telling them apart is
  // left to the catalog.
  const Asked kCases[] = {
      {{"days", "2024-01-01", "2024-12-31"},
       "days",
       {{"from", u"2024-01-01"}, {"to", u"2024-12-31"}}},
      {{"days", "令和6年1月1日", "20241231", "--inclusive"},
       "days",
       {{"from", u"令和6年1月1日"}, {"to", u"20241231"}, {"inclusive", u"1"}}},
      {{"days", "R6.1.1", "2024年12月31日"},
       "days",
       {{"from", u"R6.1.1"}, {"to", u"2024年12月31日"}}},
      {{"days", "2024/1/1", "nonsense"}, "days", {{"from", u"2024/1/1"}, {"to", u"nonsense"}}},
      {{"add", "2024-01-31", "1ヶ月"}, "add", {{"date", u"2024-01-31"}, {"amount", u"1ヶ月"}}},
      {{"add", "2025/1/1", "100日"}, "add", {{"date", u"2025/1/1"}, {"amount", u"100日"}}},
      {{"add", "2025/1/1", "-3週"}, "add", {{"date", u"2025/1/1"}, {"amount", u"-3週"}}},
      {{"add", "2025/1/1", "6ヶ月"}, "add", {{"date", u"2025/1/1"}, {"amount", u"6ヶ月"}}},
      {{"add", "2024/2/29", "2年"}, "add", {{"date", u"2024/2/29"}, {"amount", u"2年"}}},
      {{"add", "2025/1/1", "100d"}, "add", {{"date", u"2025/1/1"}, {"amount", u"100d"}}},
      {{"add", "2025/1/1", "-3w"}, "add", {{"date", u"2025/1/1"}, {"amount", u"-3w"}}},
      {{"add", "2025/1/1", "6m"}, "add", {{"date", u"2025/1/1"}, {"amount", u"6m"}}},
      {{"add", "2025/1/1", "2y"}, "add", {{"date", u"2025/1/1"}, {"amount", u"2y"}}},
      {{"add", "2025/1/1", "3x"}, "add", {{"date", u"2025/1/1"}, {"amount", u"3x"}}},
      {{"add", "9999/12/31", "1d"}, "add", {{"date", u"9999/12/31"}, {"amount", u"1d"}}},
      {{"workdays", "2025-04-25", "10"}, "workdays", {{"date", u"2025-04-25"}, {"second", u"10"}}},
      {{"workdays", "2025-04-25", "-10"},
       "workdays",
       {{"date", u"2025-04-25"}, {"second", u"-10"}}},
      {{"workdays", "2025/12/26", "1", "--year-end"},
       "workdays",
       {{"date", u"2025/12/26"}, {"second", u"1"}, {"year-end", u"1"}}},
      {{"workdays", "2025/4/1", "2025/4/30"},
       "workdays",
       {{"date", u"2025/4/1"}, {"second", u"2025/4/30"}}},
      {{"workdays", "2025/12/1", "2026/1/31", "--year-end"},
       "workdays",
       {{"date", u"2025/12/1"}, {"second", u"2026/1/31"}, {"year-end", u"1"}}},
      {{"holidays", "2019"}, "holidays", {{"year", u"2019"}}},
      {{"holidays", "2030", "--csv"}, "holidays", {{"year", u"2030"}, {"csv", u"1"}}},
      {{"holidays", "1947"}, "holidays", {{"year", u"1947"}}},
  };
  for (const Asked& c : kCases) ExpectSameAnswer(c);
}

// The answers as users read them.
TEST(CliDates, TheExamplesUsersAsk) {
  // 2024 has 366 days, so the first and the last lie 365 apart: 52 weeks and 1 day. Eleven full
  // months lead to December 1, and 30 days remain.
  const CliRun days = RunCli({"days", "2024-01-01", "2024-12-31"});
  EXPECT_NE(
      days.out.find(
          "365日（初日を含めると366日）\n週と日        52週1日\n年・ヶ月・日  0年11ヶ月30日\n"),
      std::string::npos)
      << days.out;
  // There is no February 31, so the result is the last day of the month, the 29th in a leap year,
  // and the answer must mention that it was moved.
  const CliRun add = RunCli({"add", "2024-01-31", "1ヶ月"});
  EXPECT_NE(add.out.find("結果    2024年02月29日(木)（令和6年2月29日）\n"), std::string::npos)
      << add.out;
  EXPECT_NE(add.out.find("末日"), std::string::npos) << add.out;
  // April 29 and the holidays and weekend from May 3 to 6 do not count. April 28 and 30 and May 1
  // and 2 make four, May 7 to 9 seven, and May 12 to 14 ten.
  const CliRun work = RunCli({"workdays", "2025-04-25", "10"});
  EXPECT_NE(work.out.find("2025年05月14日(水)"), std::string::npos) << work.out;

  const CliRun list = RunCli({"holidays", "2019", "--csv"});
  EXPECT_EQ(list.exitCode, 0);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < list.out.size();) {
    const std::size_t end = list.out.find('\n', at);
    lines.push_back(list.out.substr(at, end - at));
    at = end + 1;
  }
  // 22 is the full count for 2019, with substitute holidays and the days of the accession. April
  // 30 and May 2 are holidays only because each lies between two others.
  ASSERT_EQ(lines.size(), 22u) << list.out;
  for (const char* line :
       {"2019-04-30,国民の休日", "2019-05-01,天皇の即位の日", "2019-05-02,国民の休日",
        "2019-10-22,即位礼正殿の儀の行われる日", "2019-01-01,元日"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  // 2019 had no Emperor's Birthday: the accession on May 1 came after the new date, February 23,
  // and before the old one, December 23.
  EXPECT_EQ(list.out.find("天皇誕生日"), std::string::npos);
  const CliRun plain = RunCli({"holidays", "2019"});
  EXPECT_EQ(plain.out.find("天皇誕生日"), std::string::npos);
  // The same number as in the CSV list, so a year without predicted days gets no note below it.
  EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 22) << plain.out;

  // An equinox far ahead is only calculated, so its name carries a mark. In CSV the mark stays in
  // the name, but the note explaining it is left out, since it would be no valid row; the plain
  // list prints it on a line of its own.
  const CliRun predicted = RunCli({"holidays", "2030", "--csv"});
  EXPECT_NE(predicted.out.find("2030-03-20,春分の日（予測）\n"), std::string::npos)
      << predicted.out;
  EXPECT_EQ(predicted.out.find("（予測）："), std::string::npos) << predicted.out;
  EXPECT_NE(RunCli({"holidays", "2030"}).out.find("\n（予測）：2028年以降"), std::string::npos);
}

}  // namespace
}  // namespace nenrix::testing
