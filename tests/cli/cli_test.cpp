// nenrix-cli as a user runs it: each command on the worked examples, its
// output against the texts that the core gives the windows, and the exit
// codes of answers, warnings, errors and usage errors.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calc/core.h"
#include "cli/text.h"
#include "files/plain_text_file.h"
#include "tests/calc/test_support.h"
#include "tests/cli/cli_runner.h"

namespace nenrix::testing {
namespace {

// Runs nenrix-cli as a process through RunCli and compares its exit code, standard output and
// standard error with literal texts or with strings built from the core's functions. ExpectAnswer
// and ExpectWarning hold the two ordinary outcomes: text on one stream, nothing on the other, and
// exit code 0 or 1. Usage errors, with exit code 2, have their own loops. Where a result depends
// on the day, both sides must stand on the same one: On2012 hands it to the process as --today,
// while FixedToday sets it for core calls made in the test itself. The table tests go the other
// way and cut the printed lines back into cells.
const std::string kToday = "2012-11-17";
const std::string kCannotCompute =
    "計算できませんでした。\n生年月日が正しく入力されているか確認してください。\n";

// The arguments with --today 2012-11-17 appended.
std::vector<std::string> On2012(std::vector<std::string> arguments) {
  // The option goes behind the operands, so a case that contains "--" cannot use this helper:
  // --today would then be read as an operand.
  arguments.push_back("--today");
  arguments.push_back(kToday);
  return arguments;
}

// The core's texts carry no line end of their own here; the program's output adds one line feed.
std::string Line(const std::u16string& text) { return U8(text) + "\n"; }
// value() needs a result that holds an answer, so this suits only inputs that the core can
// compute. Warnings are compared through ExpectWarning instead.
std::string Answer(const ResultTexts& texts) { return Line(texts.answer.value()); }

// Quotes each argument, so that an empty or blank-padded one stays visible in a failure message:
// at-age with no years shows as 'at-age' '1980/5/3' ''.
std::string Describe(const std::vector<std::string>& arguments) {
  std::string text = "nenrix-cli";
  for (const std::string& a : arguments) text += " '" + a + "'";
  return text;
}

// The exit code check prints standard error too, because an unexpected warning explains itself
// there. Standard error must be empty, so an answer with a stray message beside it fails.
void ExpectAnswer(const std::vector<std::string>& arguments, const std::string& expected) {
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.exitCode, 0) << Describe(arguments) << "\n" << run.err;
  EXPECT_EQ(run.out, expected) << Describe(arguments);
  EXPECT_EQ(run.err, "") << Describe(arguments);
}

// Standard output must stay empty on a warning, so that a script reading it never takes a warning
// for an answer.
void ExpectWarning(const std::vector<std::string>& arguments, const std::string& expected) {
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.exitCode, 1) << Describe(arguments);
  EXPECT_EQ(run.out, "") << Describe(arguments);
  EXPECT_EQ(run.err, expected) << Describe(arguments);
}

// The expected texts are literals, so a change in the core's wording or arithmetic shows up here
// even though the next test, which asks the core itself, would still pass.
TEST(CliAnswers, WorkedExamplesPrintTheAnswerLines) {
  struct Case {
    std::vector<std::string> arguments;
    std::string expected;
  };
  // With today at 2012-11-17, a birth on 1980/5/3 reached 32 years on May 3 and the sixth month on
  // November 3, hence 32 years 6 months. Someone aged 32 was born by 1980-11-17, turning 32 today,
  // and not before 1979-11-18, turning 33 tomorrow. 昭和55 is 1925 + 55 = 1980.
  const Case kCases[] = {
      {{"age", "1980/5/3"}, "1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。\n"},
      {{"age", "1980/5/3", "--on", "2012/9/5"},
       "1980年05月03日(土) 生まれの方は、2012年09月05日時点で32歳4ヶ月でした。\n"},
      {{"at-age", "1980/5/3", "20"},
       "1980年05月03日(土) 生まれの方が、20歳0ヶ月のときの年・月は2000年05月です。\n"},
      {{"born", "32"}, "現在 32歳の方は1979年11月18日から1980年11月17日までの間に生まれました。\n"},
      {{"dog", "1年"}, "1年の犬・猫は、ヒトでは17歳です。\n"},
      {{"era", "昭和", "55"}, "1980\n"},
  };
  for (const Case& c : kCases) ExpectAnswer(On2012(c.arguments), c.expected);

  // Only the first of the school lines is compared here. A birth on February 10 falls before April
  // 2, so school starts in the April of the year the child turns six: 1996, not 1997.
  const CliRun school = RunCli(On2012({"school", "1990/2/10"}));
  EXPECT_EQ(school.exitCode, 0);
  EXPECT_EQ(school.out.substr(0, school.out.find('\n')),
            "小学1年…1996年（平成8年）4月～1997年（平成9年）3月");
}

// Each command against the core's functions called as the window calls them.
TEST(CliAnswers, EveryCommandPrintsWhatTheCoreGivesTheWindow) {
  // Declared before TodayDate() is read, so that now is the day On2012 passes to the process. It
  // stays in scope to the end of the test because the expected texts are computed only in the loop
  // below.
  const FixedToday today(2012, 11, 17);
  const TDateTime now = TodayDate();
  const TDateTime sept5 = ReadDateText(u"2012/9/5");
  const TDateTime y2000 = ReadDateText(u"2000/1/1");
  const std::u16string birth = u"1980/5/3";
  const std::u16string birthText = BirthText(birth);
  struct Case {
    std::vector<std::string> arguments;
    // Computed on demand. The lambdas capture the locals above by reference, which holds because
    // they are called before the test returns.
    std::function<std::string()> expected;
  };
  // The era cases give the core an index where the command takes a name: 4 for 令和, whose year 1 is
  // 2019, and 0 for 明治, whose year 45 is 1912.
  const Case kCases[] = {
      {{"age", "1980/5/3"},
       [&] { return Answer(CurrentAgeResult(birthText, CurrentAge(birth, now))); }},
      {{"age", "1980/5/3", "--on", "2012/9/5"},
       [&] { return Answer(AgeAtDateResult(birthText, sept5, AgeAtDate(birth, sept5))); }},
      {{"age", "1996/2/29", "--on=2000/1/1"},
       [&] {
         // The option joined to its value by an equals sign must act like the two-word form in the
         // case before. The birth date is a leap day, and the reference day falls in a leap year
         // before its February 29.
         return Answer(
             AgeAtDateResult(BirthText(u"1996/2/29"), y2000, AgeAtDate(u"1996/2/29", y2000)));
       }},
      {{"at-age", "1980/5/3", "20", "6"},
       [&] {
         return Answer(
             YearMonthAtAgeResult(birthText, u"20", u"6", YearMonthAtAge(birth, u"20", u"6")));
       }},
      {{"at-age", "1980/5/3", "007", ""},
       [&] {
         // An empty months operand counts as 0, in the computation as well as in the sentence. The
         // years keep their leading zeros as typed, so "007" reaches the core unshortened.
         return Answer(
             YearMonthAtAgeResult(birthText, u"007", u"0", YearMonthAtAge(birth, u"007", u"0")));
       }},
      {{"born", "100", "--on", "2000/1/1"},
       [&] {
         // ChosenDate and Today select the form of the sentence, so a range asked with --on must
         // be built with the former even if the day happened to be today.
         return Answer(BirthDateRangeResult(u"100", RangeReference::ChosenDate, y2000,
                                            BirthDateRange(u"100", y2000)));
       }},
      {{"born", "0"},
       [&] {
         return Answer(
             BirthDateRangeResult(u"0", RangeReference::Today, now, BirthDateRange(u"0", now)));
       }},
      {{"era", "令和", "1"}, [] { return Line(IntegerText(std::int32_t(WesternYear(4, 1)))); }},
      {{"era", "明治", "45"}, [] { return Line(IntegerText(std::int32_t(WesternYear(0, 45)))); }},
  };
  for (const Case& c : kCases) ExpectAnswer(On2012(c.arguments), c.expected());
}

// An empty birth date is the window's empty box: the picker's date, today.
TEST(CliAnswers, AnEmptyBirthDateIsToday) {
  const FixedToday today(2012, 11, 17);
  // A birth on the reference day itself is an age of zero years and zero months, not a warning;
  // only a later birth is refused.
  ExpectAnswer(On2012({"age", ""}), Answer(CurrentAgeResult(BirthText(u"2012/11/17"), Age{0, 0})));
}

TEST(CliAnswers, DatesInEveryFormOfTheBirthDateBox) {
  const std::string expected = "1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。\n";
  // The forms mix separators, full-width digits, era names and letters, blanks around the parts
  // and eight digits without separators. The two-digit 80 becomes 1980 because 2080 would lie
  // after the fixed today.
  for (const char* form : {"1980/5/3", "1980-05-03", "1980.5.3", "1980年5月3日", "昭和55年5月3日",
                           "S55.5.3", "s55/5/3", "１９８０／５／３", "80/5/3", " 1980 / 5 / 3 ",
                           "19800503", "１９８００５０３"}) {
    ExpectAnswer(On2012({"age", form}), expected);
  }
}

// --today moves every reading that depends on today: a date without a year,
// a two-digit year and the age itself.
TEST(CliAnswers, TodayFixesTheDateReaderAsWell) {
  // Without a year the date takes that of --today, so the same operand gives 2012 here and 2013
  // below. From May 3 to November 17 is six full months in both.
  ExpectAnswer({"age", "5月3日", "--today", "2012-11-17"},
               "2012年05月03日(木) 生まれの方は、現在0歳6ヶ月です。\n");
  // The option may also stand before the command; its place must not change the reading.
  ExpectAnswer({"--today", "2013/11/17", "age", "5月3日"},
               "2013年05月03日(金) 生まれの方は、現在0歳6ヶ月です。\n");
  // --today goes through the same date reader as the operands, so an era date works: 平成25 is 1988
  // + 25 = 2013, one year more than in the usual cases.
  ExpectAnswer({"age", "1980/5/3", "--today", "平成25年11月17日"},
               "1980年05月03日(土) 生まれの方は、現在33歳6ヶ月です。\n");
}

TEST(CliAnswers, EveryDogCatItemByTextAndByNumber) {
  const auto items = DogCatItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The core counts items from 0, while --item counts from 1, so index 0 is asked for as --item
    // 1.
    const int index = static_cast<int>(i);
    const std::string expected = Answer(DogCatAgeResult(index, items[i]));
    // Some items end in a blank, which users will not type, so both the trimmed and the exact text
    // must find the item. Trimming with back() needs an item that has at least one character other
    // than a blank.
    std::string typed = U8(items[i]);
    while (typed.back() == ' ') typed.pop_back();
    ExpectAnswer({"dog", "--item", std::to_string(i + 1)}, expected);
    ExpectAnswer({"dog", typed}, expected);
    ExpectAnswer({"dog", U8(items[i])}, expected);
  }
  // The answer quotes the item as the list holds it: the typed text has no blank after 2ヶ月, yet
  // the sentence shows one.
  ExpectAnswer({"dog", "2ヶ月"}, "2ヶ月 の犬・猫は、ヒトでは3歳です。\n");
}

// A bare number is years, as people say a dog's age: 3, 3歳 and ３ are 3年.
TEST(CliAnswers, DogBareNumberIsYears) {
  const std::string threeYears = "3年の犬・猫は、ヒトでは28歳です。\n";
  for (const char* typed : {"3", "3歳", "３", "３歳", "3年"})
    ExpectAnswer({"dog", typed}, threeYears);
  // The same number means different things: --item=3 is the third entry of the list, 3ヶ月, while a
  // bare 3 is three years.
  ExpectAnswer({"dog", "--item=3"}, "3ヶ月の犬・猫は、ヒトでは5歳です。\n");
  ExpectAnswer({"dog", "1"}, "1年の犬・猫は、ヒトでは17歳です。\n");
  const std::string none = "エラーです。正しい年齢が入力されていません。\n";
  // An age that matches no item is a warning with exit code 1, not a usage error. --item takes a
  // position only, so 3年 is refused there although it is accepted as an operand, and an empty
  // position is refused as well.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"dog", "21"},
                                             {"dog", "3ヶ"},
                                             {"dog", "歳"},
                                             {"dog", "--item", "27"},
                                             {"dog", "--item", "3年"},
                                             {"dog", "--item", ""}}) {
    ExpectWarning(arguments, none);
  }
}

// A two-digit year of BIRTH takes the century that puts it not after today.
TEST(CliAnswers, TwoDigitBirthYearIsNotAfterToday) {
  // The year 2055 would be after today, so 55 becomes 1955. The 71st birthday was on 2026/5/3, a
  // week before today, hence 71 years and 0 months.
  ExpectAnswer({"age", "55/5/3", "--today", "2026/5/10"},
               "1955年05月03日(火) 生まれの方は、現在71歳0ヶ月です。\n");
  // 2012/4/2 is not after today, so here the two-digit year stays in this century. The second run
  // has no --today, so the list for a birth date with a full year must be the same on any day.
  ExpectAnswer({"school", "12/4/2", "--today", "2012/11/17"}, RunCli({"school", "2012/4/2"}).out);
  // --today and --on keep the reader's own rule.
  ExpectAnswer({"age", "1980/5/3", "--on", "12/9/5", "--today", "2026/5/10"},
               "1980年05月03日(土) 生まれの方は、2012年09月05日時点で32歳4ヶ月でした。\n");
}

// --on of page あのとき is no later than today, as its picker is.
TEST(CliWarnings, AgeOnAfterTodayIsRefused) {
  const std::string refused = U8(kReferenceAfterTodayText) + "\n";
  // The limit is inclusive: the day after today is refused, and today itself is answered by the
  // next check.
  ExpectWarning(On2012({"age", "1980/5/3", "--on", "2012/11/18"}), refused);
  ExpectAnswer(On2012({"age", "1980/5/3", "--on", "2012/11/17"}),
               "1980年05月03日(土) 生まれの方は、2012年11月17日時点で32歳6ヶ月でした。\n");
  // 誕生年's chosen date has no such limit.
  EXPECT_EQ(RunCli(On2012({"born", "30", "--on", "2013/1/1"})).exitCode, 0);
}

TEST(CliAnswers, SchoolListIsTheSavedListWithLineFeeds) {
  const FixedToday today(2012, 11, 17);
  const TDateTime entry = SchoolEntryDate(ReadDateText(u"1990/2/10"));
  // Builds the twelve rows in-process from the entry date. The core numbers the school years from
  // 1 and the array starts at 0, hence k - 1.
  SchoolGridTexts rows;
  for (int k = 1; k <= 12; ++k) {
    rows[static_cast<std::size_t>(k - 1)] = {SchoolGradeLabel(k),
                                             SchoolYearRow(entry, k).periodText};
  }
  // TerminalLines belongs to the command-line side, so the expected text is not independent of it.
  // The two checks at the end therefore look at the expected text itself: twelve line feeds and no
  // carriage return.
  const std::string expected = U8(cli::TerminalLines(SchoolListText(rows)));
  ExpectAnswer(On2012({"school", "1990/2/10"}), expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 12);
  EXPECT_EQ(expected.find('\r'), std::string::npos);
}

// The cell of a table line that starts at display column `from` and ends
// before `to` (or at the line's end), without the blanks that pad it.
std::u16string CellAt(std::u16string_view line, int from, int to) {
  // Walks the line by display columns, not by characters, since a wide character fills more than
  // one. A line that ends before the column starts gives an empty cell, which is what a row
  // without trailing blanks needs.
  std::u16string cell;
  int column = 0;
  for (const char16_t c : line) {
    if (column >= from && (to < 0 || column < to)) cell += c;
    column += cli::DisplayWidth(std::u16string_view(&c, 1));
  }
  // For a cell of blanks alone, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
  // whole cell is erased.
  cell.erase(cell.find_last_not_of(u' ') + 1);
  return cell;
}

// Cuts the output at line feeds and drops them. Text after the last line feed is not returned,
// which is why the end position is checked.
std::vector<std::u16string> SplitLines(const std::string& text) {
  std::vector<std::u16string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
    lines.push_back(FromUtf8(std::string_view(text).substr(from, end - from)));
  }
  // After the loop, from is one past the last line feed. It equals the size only if the output
  // ends with a line end, or is empty.
  EXPECT_EQ(from, text.size()) << "the last line has no line end";
  return lines;
}

TEST(CliTable, ColumnsAlignedByDisplayWidthHoldTheCoresCells) {
  const CliRun run = RunCli(On2012({"table", "2012"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::u16string> lines = SplitLines(run.out);
  const std::vector<AgeTableRow> rows = AgeTable(2012);
  // Fatal, because the loops below use k + 1 as an index into lines; the extra line is the header.
  ASSERT_EQ(lines.size(), rows.size() + 1);
  // One row for each birth year from 1868 to 2012, which makes 145.
  EXPECT_EQ(rows.size(), std::size_t{2012 - 1868 + 1});
  EXPECT_EQ(U8(lines[0]),
            "西暦    和暦                干支        誕生日前  誕生日後  数え年  "
            "学年（4月2日〜12月31日生まれ）  学年（早生まれ）  厄年              長寿祝い");
  // The newest birth year comes first. A child born in the reference year has no age before the
  // birthday, so that cell is blank and 0歳 stands under 誕生日後.
  EXPECT_EQ(U8(lines[1]), "2012年  平成24年            辰（壬辰）            0歳       1歳");

  // Each column starts where its header starts, on every line.
  std::vector<int> starts;
  // Takes the start columns from the printed header instead of fixed widths. 西暦 fills 4 columns
  // and 4 blanks follow, so 和暦 starts at column 8; below it, 2012年 fills 6 columns and needs 2
  // blanks.
  for (const std::u16string_view header : kAgeTableHeaders) {
    const std::size_t at = lines[0].find(header);
    ASSERT_NE(at, std::u16string::npos);
    starts.push_back(cli::DisplayWidth(std::u16string_view(lines[0]).substr(0, at)));
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto cells = AgeTableCells(rows[k]);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The last column has no next start, so -1 makes CellAt read to the end of the line.
      const int end = i + 1 < starts.size() ? starts[i + 1] : -1;
      EXPECT_EQ(U8(CellAt(lines[k + 1], starts[i], end)), U8(cells[i]))
          << "birth year " << rows[k].birthYear << ", column " << i;
    }
    // Rows often end in empty cells, and their padding must not be printed as trailing blanks.
    EXPECT_NE(lines[k + 1].back(), u' ') << rows[k].birthYear;
  }
}

TEST(CliTable, CsvIsTheSavedFilesTextWithoutAByteOrderMark) {
  const CliRun run = RunCli(On2012({"table", "--csv", "1989"}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, U8(AgeTableCsv(AgeTable(1989))));
  // A byte-order mark would stand before the first header, so this also proves that there is none.
  EXPECT_TRUE(run.out.starts_with("西暦,和暦,")) << run.out.substr(0, 20);
  // 1989 belongs to two eras, and both share one cell. The leading CR LF shows that the row starts
  // a line and that the saved file's line ends survive on standard output.
  EXPECT_NE(run.out.find("\r\n1989年,昭和64年／平成元年,巳（己巳）,,0歳,1歳,"), std::string::npos);
}

TEST(CliTable, TheReferenceYearIsReadAsTheBoxReadsIt) {
  const std::string table2012 = RunCli(On2012({"table", "2012"})).out;
  // Fatal, because if the runs failed, the comparisons below would find two empty outputs equal.
  ASSERT_FALSE(table2012.empty());
  // Left out, it is this year; full-width digits and leading zeros count.
  EXPECT_EQ(RunCli(On2012({"table"})).out, table2012);
  EXPECT_EQ(RunCli(On2012({"table", "０２０１２"})).out, table2012);
  // The second run has no --today, so a table for a given year must not depend on the day it is
  // printed.
  EXPECT_EQ(RunCli({"table", "--today", "1999/12/31"}).out, RunCli({"table", "1999"}).out);
  const std::string warning = U8(kAgeTableYearWarning) + "\n";
  // 1867 lies just before the first birth year of the table. The box takes full-width digits but
  // neither a sign, a blank nor kanji numerals, and an operand given as empty is a warning, unlike
  // one left out.
  for (const char* year : {"1867", "10000", "", "-2012", "2012 ", "二〇一二", "abc"}) {
    ExpectWarning(On2012({"table", year}), warning);
  }
}

TEST(CliWarnings, WindowsWarningsOnStandardErrorWithExitOne) {
  struct Case {
    std::vector<std::string> arguments;
    std::string expected;
  };
  // Some cases carry two faults or a late one and so fix the order of the checks: missing years
  // are reported before the bad month "x", and 99999999999 passes the digit check but fails in the
  // computation. An age of 2012 in the year 2000 leads to a birth before year 1. 昭和65 is 1990,
  // already 平成, and 大正16 is 1927, already 昭和.
  const Case kCases[] = {
      {{"age", "abc"}, kCannotCompute},
      {{"age", "1980/2/30"}, kCannotCompute},
      {{"age", "\xff\xfe"}, kCannotCompute},
      {{"age", "abc", "--on", "2000/1/1"}, kCannotCompute},
      // A birth after the reference day is the age pages' own warning.
      {{"age", "2012/11/18"}, "生年月日が基準日より後の日付です。\n"},
      {{"age", "2030/1/1"}, U8(kBirthAfterReferenceText) + "\n"},
      {{"age", "1980/5/3", "--on", "1980/5/2"}, "生年月日が基準日より後の日付です。\n"},
      {{"at-age", "1980/5/3", ""}, "年齡が入力されていません。\n"},
      {{"at-age", "1980/5/3", "", "x"}, "年齡が入力されていません。\n"},
      {{"at-age", "abc", "20"}, kCannotCompute},
      // A digit-only box holds nothing but digits: no sign, no point, no
      // blank; the warning names the box, not the birth date.
      {{"at-age", "1980/5/3", "-1"}, "歳は数字で正しく入力してください。\n"},
      {{"at-age", "1980/5/3", "+1"}, "歳は数字で正しく入力してください。\n"},
      {{"at-age", "1980/5/3", "abc"}, "歳は数字で正しく入力してください。\n"},
      {{"at-age", "1980/5/3", "20", "1.5"}, "ヶ月は数字で正しく入力してください。\n"},
      {{"at-age", "1980/5/3", " 20"}, "歳は数字で正しく入力してください。\n"},
      {{"at-age", "1980/5/3", "99999999999"}, kCannotCompute},
      {{"born", ""}, "年齢を入力してください。\n"},
      {{"born", "-1"}, "年齢は数字で正しく入力してください。\n"},
      {{"born", "0x10"}, "年齢は数字で正しく入力してください。\n"},
      {{"born", "2012", "--on", "2000/1/1"}, kCannotCompute},
      {{"school", "abc"}, kCannotCompute},
      {{"dog", "0"}, "エラーです。正しい年齢が入力されていません。\n"},
      {{"dog", "27"}, "エラーです。正しい年齢が入力されていません。\n"},
      {{"dog", "犬"}, "エラーです。正しい年齢が入力されていません。\n"},
      {{"dog", ""}, "エラーです。正しい年齢が入力されていません。\n"},
      // The era panel's own boxes: their caption, then their text.
      {{"era", "昭和", "65"}, "その年は平成です\n「平成」でお調べください。\n"},
      {{"era", "大正", "16"}, "その年は昭和です\n「昭和」でお調べください。\n"},
      {{"era", "昭和", "0"}, "年が正しくありません\n1以上の年を入力してください。\n"},
      {{"era", "令和", "-1"}, "年が正しくありません\n1以上の年を入力してください。\n"},
      {{"era", "明治", "46"},
       "その年は明治ではありません。\n「大正」以降でお調べください。\n入力された年は明治ではありま"
       "せん。\n"},
  };
  for (const Case& c : kCases) ExpectWarning(On2012(c.arguments), c.expected);
}

// Failures outside a guard reach the text of the default error box: the
// core's message, with "." appended.
TEST(CliWarnings, ErrorBoxTextsWithExitOne) {
  // Runs the failing core call in the test and takes its message, so the expected text follows the
  // core's wording instead of repeating it.
  const auto message = [](auto&& action) { return FailureText(action) + ".\n"; };
  ExpectWarning(On2012({"era", "昭和", "abc"}), message([] { ReadInteger(u"abc"); }));
  // An era year past 9999 is the conversion's warning, not a date never typed.
  ExpectWarning(On2012({"era", "令和", "9000"}),
                "年が正しくありません\n9999年までの年でお調べください。\n");
  ExpectWarning(On2012({"age", "1980/5/3", "--on", "someday"}),
                message([] { ReadDateText(u"someday"); }));
  // Written without On2012, because --today is itself the argument under test here.
  ExpectWarning({"age", "1980/5/3", "--today", "2012/2/30"},
                message([] { ReadDateText(u"2012/2/30"); }));
}

TEST(CliUsage, ShortUsageOnStandardErrorWithExitTwo) {
  // These cases go to the program as they stand, without --today, since the arguments themselves
  // are under test. An option given twice, one that belongs to another command and one without its
  // value all count as usage errors. So do an unknown era name and an empty era year, while a year
  // such as "abc" is a warning with exit code 1.
  const std::vector<std::vector<std::string>> kCases = {
      {},
      {"foo"},
      {"age"},
      {"age", "1980/5/3", "1"},
      {"at-age", "1980/5/3"},
      {"at-age", "1980/5/3", "1", "2", "3"},
      {"era", "昭和", "55", "1"},
      {"table", "2012", "2013"},
      {"school", "1990/2/10", "--on", "2000/1/1"},
      {"age", "1980/5/3", "--csv"},
      {"age", "1980/5/3", "--today"},
      {"age", "1980/5/3", "--on", "2000/1/1", "--on", "2001/1/1"},
      {"age", "1980/5/3", "--bogus"},
      {"age", "1980/5/3", "-x"},
      {"era", "昭和昭和", "55"},
      {"era", "S", "55"},
      {"era", "昭和", ""},
      {"dog"},
      {"dog", "3", "--item", "3"},
      {"dog", "--item"},
      {"age", "1980/5/3", "--item", "3"},
      {"age", "1980/5/3", "--output", "x.txt"},
      {"table", "--output"},
  };
  for (const auto& arguments : kCases) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2) << Describe(arguments);
    EXPECT_EQ(run.out, "") << Describe(arguments);
    EXPECT_TRUE(run.err.starts_with("nenrix-cli: ")) << Describe(arguments) << "\n" << run.err;
    // The reason comes first, behind the program's name; the leading line feed shows that the
    // usage text starts on a line of its own.
    EXPECT_NE(run.err.find("\nUsage: nenrix-cli "), std::string::npos) << Describe(arguments);
  }
  // The language of the usage text follows the locale, while the exit code stays the same.
  const CliRun japanese = RunCli({"foo"}, {.lang = "ja_JP.UTF-8", .stdoutPath = ""});
  EXPECT_EQ(japanese.exitCode, 2);
  EXPECT_NE(japanese.err.find("\n使い方: nenrix-cli "), std::string::npos) << japanese.err;
}

// "--" ends the options: what follows is an operand even if it begins with "-".
TEST(CliUsage, DoubleDashEndsTheOptions) {
  // --today must stand before "--" here. "--on" is then the years operand and gets the digit
  // warning with exit code 1, not a usage error.
  ExpectWarning({"--today", kToday, "at-age", "1980/5/3", "--", "--on"},
                "歳は数字で正しく入力してください。\n");
}

TEST(CliHelp, HelpAndVersionExitZero) {
  // The last case asks for help without the birth date that age requires: --help wins over the
  // operand check, and the full command list is printed.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"age", "--help"}}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* command : {"age ", "at-age ", "born ", "school ", "dog ", "era ", "table ",
                                "birthday ", "--today ", "--on ", "--csv "}) {
      EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
  }
  const CliRun japanese = RunCli({"--help"}, {.lang = "ja_JP.UTF-8", .stdoutPath = ""});
  EXPECT_TRUE(japanese.out.starts_with("使い方: nenrix-cli ")) << japanese.out;

  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // NENRIX_VERSION must be a string literal, as it is joined with its neighbours at compile time.
  EXPECT_EQ(version.out, "nenrix-cli " NENRIX_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

// Arguments echoed in messages cannot drive the terminal: control characters
// and bytes that are no UTF-8 come back as \xNN.
TEST(CliUsage, EchoedArgumentsAreEscaped) {
  // The literal after \x9b is split because a hex escape takes every hex digit that follows and
  // would swallow the 31. Those two bytes are valid UTF-8 for the control character U+009B, so
  // checking for broken UTF-8 alone would let them through.
  const struct {
    std::vector<std::string> arguments;
    std::string shown;
  } kCases[] = {
      {{"\x1b]0;owned\x07"}, "'\\x1B]0;owned\\x07'"},
      {{"age", "1980/5/3", "--b\xff\xfeogus"}, "'--b\\xFF\\xFEogus'"},
      {{"\xc2\x9b"
        "31m年"},
       "'\\xC2\\x9B"
       "31m年'"},
      {{"ab\tc\rd"}, "'ab\\x09c\\x0Dd'"},
  };
  for (const auto& c : kCases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.shown;
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
    // Searches for the raw escape byte, since the escaped form could be printed in one place and
    // the original in another.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
  }
  // The core's own messages echo operands too.
  const CliRun era = RunCli(On2012({"era", "昭和", "1\x1b[2J"}));
  // A year that is no number is the core's warning, not a usage error, so this message takes
  // another path and needs its own check.
  EXPECT_EQ(era.exitCode, 1);
  EXPECT_NE(era.err.find("\\x1B[2J"), std::string::npos) << era.err;
  // Line feeds stay because the warnings have several lines. The text ends in the first two bytes
  // of a three-byte character, and both come back escaped.
  EXPECT_EQ(cli::TerminalSafe("改行\nは残る\xe3\x81"), "改行\nは残る\\xE3\\x81");
}

// --output writes the file as the window's 保存 does: the system's text
// encoding (UTF-8 with a byte-order mark, or code page 932), CR LF, and
// nothing on standard output.
TEST(CliOutput, OutputWritesTheSavedFile) {
  const std::string dir = ::testing::TempDir();
  // The expected texts come from the page functions, which get the year or the day as an argument.
  // std::get throws if a page returns something other than its answer, so a broken expectation
  // cannot pass unnoticed.
  const AgeTableAnswer table = std::get<AgeTableAnswer>(AgeTablePage({u"2012", u""}));
  const std::u16string schoolText =
      SchoolYearsPage({u"1990/2/10", 0, Serial(2012, 11, 17)}).listText;
  const std::u16string educationText = EducationCsv(
      std::get<EducationAnswer>(EducationHistoryPage({{u"1990/2/10", 0, Serial(2012, 11, 17)}, {}}))
          .rows);
  const struct {
    std::vector<std::string> arguments;
    // The locale selects the encoding: C.UTF-8 gives UTF-8 with a byte-order mark, C gives code
    // page 932. --csv changes nothing in the saved file.
    std::string lang;
    std::u16string text;
    files::TextEncoding encoding;
  } kCases[] = {
      {{"table", "2012"},
       "C.UTF-8",
       AgeTableCsv(table.rows),
       files::TextEncoding::kUtf8WithByteOrderMark},
      {{"table", "2012", "--csv"}, "C", AgeTableCsv(table.rows), files::TextEncoding::kCodePage932},
      {{"school", "1990/2/10"}, "C.UTF-8", schoolText, files::TextEncoding::kUtf8WithByteOrderMark},
      {{"school", "1990/2/10"}, "C", schoolText, files::TextEncoding::kCodePage932},
      // 学歴 as the window's 保存 writes it (with the byte-order mark a
      // spreadsheet needs under UTF-8, which --csv > FILE does not write).
      {{"education", "1990/2/10"},
       "C.UTF-8",
       educationText,
       files::TextEncoding::kUtf8WithByteOrderMark},
      {{"education", "1990/2/10", "--csv"}, "C", educationText, files::TextEncoding::kCodePage932},
  };
  int n = 0;
  for (const auto& c : kCases) {
    // Each case has its own file name, so a file left by an earlier case cannot satisfy a later
    // one.
    const std::string path = dir + "/nenrix_output_" + std::to_string(n++) + ".txt";
    std::vector<std::string> arguments = On2012(c.arguments);
    arguments.push_back("--output=" + path);
    const CliRun run = RunCli(arguments, {.lang = c.lang, .stdoutPath = ""});
    EXPECT_EQ(run.exitCode, 0) << Describe(arguments) << run.err;
    EXPECT_EQ(run.out, "");
    // Binary mode keeps the bytes as written; the byte-order mark and CR LF are part of what is
    // compared.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << path;
    const std::string bytes = ReadAll(file);
    std::fclose(file);
    EXPECT_EQ(bytes, files::EncodeTextFile(c.text, c.encoding)) << Describe(arguments);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    std::remove(path.c_str());
  }
  // A name that is no regular file is refused, as the windows refuse it.
  const CliRun device = RunCli(On2012({"table", "--output", "/dev/null"}));
  // The refusal is a failure of the operation with exit code 1, not a usage error, as the
  // arguments themselves are well formed.
  EXPECT_EQ(device.exitCode, 1);
  EXPECT_NE(device.err.find("通常のファイルではない"), std::string::npos) << device.err;
}

// On Linux each write to /dev/full fails for lack of space. So short an answer may sit in a buffer
// until it is flushed, so the program has to notice a failed flush as well, or it would exit with
// 0 after losing the answer.
TEST(CliOutput, AnUnwritableStandardOutputFails) {
  const CliRun run =
      RunCli(On2012({"age", "1980/5/3"}), {.lang = "C.UTF-8", .stdoutPath = "/dev/full"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace nenrix::testing
