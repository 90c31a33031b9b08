// nenrix-cli's `birthday` and one-text `era`, run as a program.
#include <string>
#include <variant>
#include <vector>

#include "calc/use_cases/birthday.h"
#include "tests/calc/test_support.h"
#include "tests/cli/cli_runner.h"

namespace nenrix::testing {
namespace {

// Builds the text that a failed check prints: the program name, then each argument in single
// quotes, so that an empty argument or one holding blanks stays visible. For {"era", "昭和", "元"} it
// gives nenrix-cli 'era' '昭和' '元'. Quotes inside an argument are not escaped, so the result is for
// reading only.
std::string Describe(const std::vector<std::string>& arguments) {
  std::string text = "nenrix-cli";
  for (const std::string& a : arguments) text += " '" + a + "'";
  return text;
}

TEST(CliBirthday, PrintsTheRowsAlignedOnePerLine) {
  // Values start at display column 30, where a full-width character counts as two: the longest
  // label has 14 of them (28 columns) and two blanks follow. The figures hang on the day
  // 2026-12-16: 2026 - 1980 + 1 = 47 for 数え年, and 15 + 31 + 28 + 31 + 30 + 3 = 138 days to the
  // next birthday.
  const std::string expected =
      "生年月日                      1980年05月03日(土)\n"
      "和暦                          昭和55年5月3日\n"
      "干支                          申（庚申）\n"
      "星座                          おうし座\n"
      "満年齢（誕生日で数えた年齢）  46歳\n"
      "数え年                        47歳\n"
      "生まれてから                  17,028日\n"
      "次の誕生日                    2027年05月03日(月)　あと138日（47歳になります）\n"
      "今年の厄年                    男性 なし・女性 なし\n"
      "次の長寿祝い                  還暦　2040年（数え61）\n"
      "18歳に達する日                1998年05月02日(土)　（誕生日 1998年05月03日(日) の前日）\n"
      "20歳に達する日                2000年05月02日(火)　（誕生日 2000年05月03日(水) の前日）\n"
      "40歳に達する日                2020年05月02日(土)　（誕生日 2020年05月03日(日) の前日）\n"
      "60歳に達する日                2040年05月02日(水)　（誕生日 2040年05月03日(木) の前日）\n"
      "65歳に達する日                2045年05月02日(火)　（誕生日 2045年05月03日(水) の前日）\n"
      "70歳に達する日                2050年05月02日(月)　（誕生日 2050年05月03日(火) の前日）\n"
      "75歳に達する日                2055年05月02日(日)　（誕生日 2055年05月03日(月) の前日）\n"
      "年齢に達する日とは            "
      "法律では誕生日の前日に年齢が1つ加わります（年齢計算ニ関スル法律）。2月29日生まれは2月28日で"
      "す。\n";
  // Each spelling of the birth date, and either option for the day, must give the same output byte
  // for byte.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"birthday", "1980/5/3", "--on", "2026-12-16"},
           {"birthday", "昭和55年5月3日", "--today", "2026/12/16"},
           // A two-digit year is a birth year, not after today, as in the window.
           {"birthday", "80/5/3", "--today", "2026/12/16"}}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << Describe(arguments) << run.err;
    EXPECT_EQ(run.out, expected) << Describe(arguments);
    EXPECT_EQ(run.err, "");
  }
}

// Every row the core gives, label then value, for births around the edges.
TEST(CliBirthday, EachLineIsALabelAndItsValue) {
  // In turn: a leap day, a birth on the reference day itself, 1 April (which in Japan still
  // belongs to the earlier school year), and the last day before 1868, the first year that `era`
  // accepts.
  for (const char16_t* birth : {u"2000/2/29", u"2026/12/16", u"2015/4/1", u"1867/12/31"}) {
    const CliRun run = RunCli({"birthday", U8(birth), "--on", "2026-12-16"});
    ASSERT_EQ(run.exitCode, 0) << U8(birth) << run.err;
    // The core is asked directly for the same birth and day, so the expected rows follow it when
    // its wording changes.
    const auto outcome = BirthdayFactsOf({{birth, 0}, Serial(2026, 12, 16)});
    std::size_t at = 0;
    // `at` is the start of the line belonging to this row; each turn moves it past one line break.
    for (const BirthdayRow& row : std::get<BirthdayFacts>(outcome).rows) {
      const std::size_t end = run.out.find('\n', at);
      ASSERT_NE(end, std::string::npos) << U8(birth);
      const std::string line = run.out.substr(at, end - at);
      // Only the label at the start, the value at the end and two blanks beside each are checked;
      // the exact padding is pinned by the test above.
      EXPECT_TRUE(line.starts_with(U8(row.label) + "  ")) << line;
      EXPECT_TRUE(line.ends_with("  " + U8(row.value))) << line;
      at = end + 1;
    }
    // The output ends right after the last row's line break, so extra lines fail here.
    EXPECT_EQ(at, run.out.size()) << U8(birth);
  }
}

TEST(CliEra, ConvertsBothWays) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  // 2019 belongs to two eras and so gives both names, while 平成31 still leads back to 2019. The
  // first year may be written 元: 昭和元 is 1926.
  const Case kCases[] = {
      {{"era", "1980"}, "昭和55年\n"},
      {{"era", "1980年"}, "昭和55年\n"},
      {{"era", "2019"}, "平成31年・令和元年\n"},
      {{"era", "1980/5/3"}, "昭和55年5月3日\n"},
      {{"era", "昭和55"}, "1980\n"},
      {{"era", "S55"}, "1980\n"},
      {{"era", "平成元年"}, "1989\n"},
      {{"era", "昭和", "元"}, "1926\n"},
      {{"era", "昭和", "55"}, "1980\n"},
      {{"era", "平成", "31"}, "2019\n"},
  };
  for (const Case& c : kCases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << Describe(c.arguments) << run.err;
    EXPECT_EQ(run.out, c.out) << Describe(c.arguments);
    EXPECT_EQ(run.err, "") << Describe(c.arguments);
  }
}

TEST(CliCalendarWarnings, OnStandardErrorWithExitOne) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::string unreadable =
      "読み取れませんでした\n"
      "西暦の年（1980）、和暦の年（昭和55、S55）、日付（1980/5/3）のどれかを入力してください。\n";
  // 平成31 alone is accepted, yet 平成31年5月1日 is refused, as Reiwa began on that day. A birth on
  // 2026/12/17 is one day past the reference day. The last case takes its text from the core's own
  // failure, to which the program adds a full stop.
  const Case kCases[] = {
      {{"era", "平成", "32"}, "その年は令和です\n「令和」でお調べください。\n"},
      {{"era", "平成32"}, "その年は令和です\n「令和」でお調べください。\n"},
      {{"era", "平成31年5月1日"}, "その日は令和です\n「令和」でお調べください。\n"},
      {{"era", "1867"}, "その年は明治より前です\n1868年（明治元年）以降の年でお調べください。\n"},
      {{"era", "昭和"}, unreadable},
      {{"birthday", "2026/12/17", "--on", "2026-12-16"}, "生年月日が基準日より後の日付です。\n"},
      {{"birthday", "abc", "--on", "2026-12-16"},
       "計算できませんでした。\n生年月日が正しく入力されているか確認してください。\n"},
      {{"birthday", "1980/5/3", "--on", "someday"},
       FailureText([] { ReadDateText(u"someday"); }) + ".\n"},
  };
  for (const Case& c : kCases) {
    const CliRun run = RunCli(c.arguments);
    // A refused value gives exit code 1 and leaves standard output empty, so a script that
    // captures the output never takes a warning for an answer.
    EXPECT_EQ(run.exitCode, 1) << Describe(c.arguments);
    EXPECT_EQ(run.out, "") << Describe(c.arguments);
    EXPECT_EQ(run.err, c.err) << Describe(c.arguments);
  }
}

}  // namespace
}  // namespace nenrix::testing
