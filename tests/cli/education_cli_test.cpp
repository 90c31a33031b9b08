// nenrix-cli education run as a program: the lines of the 学歴 in aligned
// columns or as the window's CSV, every option mapped to the core's choice,
// its warnings and its usage errors.
#include <string>
#include <vector>

#include "calc/use_cases/education.h"
#include "tests/calc/test_support.h"
#include "tests/cli/cli_runner.h"

namespace nenrix::testing {
namespace {

// Runs the education command and checks its columns, its CSV, its warnings and its usage errors,
// partly against literal texts and partly against EducationCsv called with the same birth date and
// choices. As the lines follow from the birth date and the options, only the test of an empty
// birth date sets --today. A birth date the command cannot use is a warning with exit code 1; a
// wrong option value or combination is a usage error with exit code 2.
TEST(CliEducation, AlignedColumnsOfTheLines) {
  const CliRun run = RunCli({"education", "1990-02-10", "--after-high", "university"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "西暦    和暦      月   学歴\n"
            "1996年  平成8年   4月  小学校 入学\n"
            "2002年  平成14年  3月  小学校 卒業\n"
            "2002年  平成14年  4月  中学校 入学\n"
            "2005年  平成17年  3月  中学校 卒業\n"
            "2005年  平成17年  4月  高等学校 入学\n"
            "2008年  平成20年  3月  高等学校 卒業\n"
            "2008年  平成20年  4月  大学 入学\n"
            "2012年  平成24年  3月  大学 卒業\n");
}

// Each option, in each of its spellings, asks the core for the same choices
// as the page: the CSV printed is the core's text of those choices.
TEST(CliEducation, EveryOptionMapsToThePagesChoice) {
  struct Case {
    std::vector<std::string> options;
    EducationOptions choices;
  };
  using A = AfterHighSchool;
  using G = GraduateSchool;
  // The choices are, in order, the years of kindergarten, the school after high school, the
  // graduate school, and the numbers given by --ronin and --repeat. So "--ronin 2" fills the
  // fourth place and "--repeat 1" the fifth, and an option left out means 0 or None.
  const Case kCases[] = {
      {{}, {}},
      {{"--kindergarten", "3"}, {3, A::None, G::None, 0, 0}},
      {{"--kindergarten=1"}, {1, A::None, G::None, 0, 0}},
      {{"--after-high", "university6", "--graduate", "doctor"},
       {0, A::University6, G::Doctor, 0, 0}},
      {{"--after-high", "university", "--graduate=master"}, {0, A::University, G::Master, 0, 0}},
      {{"--after-high", "junior-college", "--ronin", "2"}, {0, A::JuniorCollege, G::None, 2, 0}},
      {{"--after-high=vocational2", "--repeat", "1"}, {0, A::Vocational2, G::None, 0, 1}},
      {{"--after-high", "vocational3", "--ronin=9", "--repeat=9"},
       {0, A::Vocational3, G::None, 9, 9}},
      {{"--repeat", "4", "--after-high", "kosen", "--kindergarten", "2"},
       {2, A::TechnicalCollege, G::None, 0, 4}},
  };
  const TDateTime birth = ReadDateText(u"2000/6/15");
  for (const Case& c : kCases) {
    std::vector<std::string> arguments{"education", "2000/6/15", "--csv"};
    // The options follow --csv in the order of the case; the last case mixes that order to show
    // that it does not matter.
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, U8(EducationCsv(EducationOf(birth, c.choices).rows)))
        << c.options.size() << " options, first " << (c.options.empty() ? "" : c.options[0]);
  }
}

TEST(CliEducation, CsvHasTheHeaderLineAndCrLf) {
  const CliRun run = RunCli({"education", "1990/2/10", "--kindergarten", "2", "--csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The birth date leads to school entry in April 1996. Two years of kindergarten therefore start
  // in April 1994 and end in March 1996, the month before.
  EXPECT_TRUE(
      run.out.starts_with("西暦,和暦,月,学歴\r\n"
                          "1994年,平成6年,4月,幼稚園 入園\r\n"
                          "1996年,平成8年,3月,幼稚園 卒園\r\n"
                          "1996年,平成8年,4月,小学校 入学\r\n"))
      << run.out;
  // With no --after-high the list stops at the end of high school, and its last line is ended too.
  EXPECT_TRUE(run.out.ends_with("2008年,平成20年,3月,高等学校 卒業\r\n")) << run.out;
}

TEST(CliEducation, WarningsOfThePage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::string cannotCompute =
      "計算できませんでした。\n生年月日が正しく入力されているか確認してください。\n";
  const std::string past9999 =
      "9999年より後の年になる学歴があるため、表示できません。\n"
      "生年月日または進学の選択を確認してください。\n";
  // The limit depends on the school year. Born on 9981/4/2, a child enters school in April 9988
  // and would leave high school in March 10000. Born on 9977/4/1, high school ends in 9995 and
  // university in 9999, so one repeated year passes the limit.
  const Case kCases[] = {
      {{"education", "abc"}, cannotCompute},
      {{"education", "1990/2/30"}, cannotCompute},
      {{"education", "9981/4/2"}, past9999},
      {{"education", "9977/4/1", "--after-high", "university", "--repeat", "1"}, past9999},
  };
  for (const Case& c : kCases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments[1];
    EXPECT_EQ(run.out, "") << c.arguments[1];
    EXPECT_EQ(run.err, c.err) << c.arguments[1];
  }
  // One day earlier falls into the previous school year: entry in 9987, end of high school in
  // March 9999, the last year that is shown.
  EXPECT_EQ(RunCli({"education", "9981/4/1"}).exitCode, 0);
}

// An empty birth date is the window's empty box: the picker's date, today.
TEST(CliEducation, AnEmptyBirthDateIsToday) {
  // The second run gives the same day as its birth date and needs no --today.
  EXPECT_EQ(RunCli({"education", "", "--today", "2012-04-01"}).out,
            RunCli({"education", "2012/4/1"}).out);
}

TEST(CliEducation, UsageErrorsWithExitTwo) {
  // The values lie just outside the ranges: 3 years of kindergarten and 9 for --ronin are accepted
  // above, 4 and 10 are not. --graduate needs a university before it, so it is refused alone and
  // after kosen. The last case shows that other commands do not take these options.
  const std::vector<std::vector<std::string>> kCases = {
      {"education"},
      {"education", "1990/2/10", "1990/2/11"},
      {"education", "1990/2/10", "--kindergarten", "4"},
      {"education", "1990/2/10", "--kindergarten", "-1"},
      {"education", "1990/2/10", "--ronin", "10"},
      {"education", "1990/2/10", "--repeat", "x"},
      {"education", "1990/2/10", "--repeat="},
      {"education", "1990/2/10", "--after-high", "college"},
      {"education", "1990/2/10", "--after-high", "university", "--graduate", "phd"},
      {"education", "1990/2/10", "--graduate", "master"},
      {"education", "1990/2/10", "--after-high", "kosen", "--graduate", "doctor"},
      {"education", "1990/2/10", "--ronin", "1", "--ronin", "2"},
      {"education", "1990/2/10", "--ronin"},
      {"education", "1990/2/10", "--on", "2000/1/1"},
      {"table", "2012", "--ronin", "1"},
  };
  for (const auto& arguments : kCases) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.back();
    EXPECT_EQ(run.out, "") << arguments.back();
    EXPECT_TRUE(run.err.starts_with("nenrix-cli: ")) << run.err;
    // The brace begins the list of commands in the usage line.
    EXPECT_NE(run.err.find("\nUsage: nenrix-cli {"), std::string::npos) << run.err;
  }
}

TEST(CliEducation, HelpNamesTheCommandAndItsOptions) {
  for (const char* lang : {"C.UTF-8", "ja_JP.UTF-8"}) {
    const CliRun run = RunCli({"--help"}, {.lang = lang, .stdoutPath = ""});
    // Commands, options and their values are what the user types, so they must appear unchanged in
    // the help of both languages.
    for (const char* word : {"education ", "--kindergarten ", "--after-high ", "--graduate ",
                             "--ronin ", "--repeat ", "university6", "junior-college",
                             "vocational2", "vocational3", "kosen", "master", "doctor"}) {
      EXPECT_NE(run.out.find(word), std::string::npos) << lang << ": " << word;
    }
  }
}

}  // namespace
}  // namespace nenrix::testing
