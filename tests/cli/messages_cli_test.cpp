// What nenrix-cli says when it cannot answer: the system's reasons in the
// language of the messages, long arguments echoed cut, the operand at fault
// named, and the conversion's own warnings for years past 9999.
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace nenrix::testing {
namespace {

const CliEnvironment kJapanese{.lang = "ja_JP.UTF-8", .stdoutPath = ""};

// The reason of a file that cannot be made, as the windows word it in Japanese.
TEST(CliMessages, TheSystemsReasonsInTheLanguageOfTheMessages) {
  const std::string missing = ::testing::TempDir() + "/nenrix-no-such-folder/x.csv";
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"table", "2012", "--output", missing},
                                             {"education", "1990/2/10", "--output", missing},
                                             {"roster", missing}}) {
    SCOPED_TRACE(arguments.front());
    const CliRun ja = RunCli(arguments, kJapanese);
    const CliRun en = RunCli(arguments);
    EXPECT_NE(ja.err.find("そのようなファイルやディレクトリはありません"), std::string::npos)
        << ja.err;
    EXPECT_EQ(ja.err.find("No such file"), std::string::npos) << ja.err;
    EXPECT_NE(en.err.find("No such file or directory"), std::string::npos) << en.err;
    EXPECT_EQ(ja.exitCode, en.exitCode);
    EXPECT_NE(ja.exitCode, 0);
  }
}

// An argument of 100 KB comes back as its start and "…", in every kind of message.
TEST(CliMessages, ALongArgumentIsEchoedCut) {
  const std::string big(100'000, '9');
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{big},                            // unknown command
                                             {"age", "1980/5/3", "--" + big},  // unknown option
                                             {"era", "昭和", "x" + big},  // the core's own message
                                             {"education", "1990/2/10", "--after-high", big}}) {
    const CliRun run = RunCli(arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_LT(run.err.size(), 1000U) << run.err.substr(0, 200);
    if (arguments.size() != 4) {
      EXPECT_NE(run.err.find(big.substr(0, 60)), std::string::npos) << run.err.substr(0, 200);
      EXPECT_NE(run.err.find("9…"), std::string::npos) << run.err.substr(0, 200);
    }
  }
}

TEST(CliMessages, WarningsNameWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } kCases[] = {
      // The years, not the birth date.
      {{"at-age", "1980/5/3", "abc"}, "歳は数字で正しく入力してください。\n"},
      {{"at-age", "1980/5/3", "20", "x"}, "ヶ月は数字で正しく入力してください。\n"},
      // An era year past 9999 by either command says so.
      {{"era", "令和", "7982"}, "年が正しくありません\n9999年までの年でお調べください。\n"},
      {{"era", "R7982"}, "年が正しくありません\n9999年までの年でお調べください。\n"},
      // Five or more bare digits are out of the range of years, not a day count.
      {{"era", "10000"}, "年が正しくありません\n9999年までの年でお調べください。\n"},
      {{"era", "123456"}, "年が正しくありません\n9999年までの年でお調べください。\n"},
  };
  for (const auto& c : kCases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err) << c.arguments.back();
  }
  // A 和暦 date gives its 西暦 date; eight digits of a day stay a date.
  EXPECT_EQ(RunCli({"era", "平成元年1月8日"}).out, "1989年1月8日\n");
  EXPECT_EQ(RunCli({"era", "19800503"}).out, "昭和55年5月3日\n");
  EXPECT_EQ(RunCli({"era", "9999"}).out, "令和7981年\n");
}

}  // namespace
}  // namespace nenrix::testing
