/*
 * Checks how birth dates in lists are read and how a whole list is rewritten with nine calculated
 * columns. The first tests call ReadRosterBirth on single cells; the later ones push text through
 * RosterStream, with Feed called once or many times and then Finish, which must come last because
 * a row without a line break is still pending. Expected values come from tables, from the birth
 * box's own reader, and from a separate computation on std::chrono. The 基準日 is handed in each
 * time, so results do not hang on the day the tests run.
 */
#include "calc/roster.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calc/internal.h"
#include "calc/use_cases/era_convert.h"
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FixedToday;
using testing::U8;

// Padded to the form of the 西暦 column, so the result can be compared with output cells directly.
std::string Iso(const CivilDate& d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

// The day read, or the 備考 of a cell not read.
std::string Reading(std::string_view cell, const CivilDate& basis) {
  const RosterBirth birth = ReadRosterBirth(cell, basis);
  // Both outcomes become one text, so a table needs a single expected column. The date is used
  // only when the reason is kRead.
  return birth.reason == RosterReason::kRead ? Iso(birth.date) : U8(RosterReasonText(birth.reason));
}

TEST(RosterBirth, FormsOfLists) {
  constexpr CivilDate kBasis{2026, 12, 16};
  struct Case {
    const char* cell;
    const char* read;
  };
  // With the 基準日 2026-12-16, 26/12/16 is that very day and stays in 2026, while 26/12/17 would lie
  // after it and becomes 1926. Among day numbers, 60 is refused because spreadsheets count a 29
  // February 1900 that never existed: 59 is 28 February and 61 is 1 March. 2958465 is 9999-12-31,
  // a real day that is merely after the 基準日; the next number is out of range.
  const Case kCases[] = {
      // Each era's first and last day, by name and by letter.
      {"明治元年1月1日", "1868-01-01"},
      {"M45.7.29", "1912-07-29"},
      {"大正元年7月30日", "1912-07-30"},
      {"T15/12/24", "1926-12-24"},
      {"昭和元年12月25日", "1926-12-25"},
      {"S64.1.7", "1989-01-07"},
      {"平成元年1月8日", "1989-01-08"},
      {"H31.4.30", "2019-04-30"},
      {"令和元年5月1日", "2019-05-01"},
      {"R1.5.1", "2019-05-01"},
      {"H1.1.8", "1989-01-08"},
      {"r元.5.1", "2019-05-01"},
      // A day or a year beyond its era.
      {"明治45年7月30日", "その元号にない日付"},
      {"大正元年7月29日", "その元号にない日付"},
      {"昭和64年1月8日", "その元号にない日付"},
      {"平成31年5月1日", "その元号にない日付"},
      {"平成32年1月1日", "その元号にない日付"},
      {"H32.1.1", "その元号にない日付"},
      {"S0.5.3", "読めない日付"},
      // The usual forms.
      {"S55.5.3", "1980-05-03"},
      {"S55/5/3", "1980-05-03"},
      {"s55-5-3", "1980-05-03"},
      {"昭和55年5月3日", "1980-05-03"},
      {"1980-05-03", "1980-05-03"},
      {"1980/5/3", "1980-05-03"},
      {"1980.5.3", "1980-05-03"},
      {"1980年5月3日", "1980-05-03"},
      {"19800503", "1980-05-03"},
      {"1980/05/03", "1980-05-03"},
      {"S55.5/3", "読めない日付"},
      {"1980/5", "読めない日付"},
      // 漢数字, full-width forms and blanks.
      {"昭和五十五年五月三日", "1980-05-03"},
      {"令和元年五月一日", "2019-05-01"},
      {"平成十年十月十日", "1998-10-10"},
      {"一九八〇年五月三日", "1980-05-03"},
      {"昭和六十四年一月七日", "1989-01-07"},
      {"平成二十年二月二十九日", "2008-02-29"},
      {"Ｓ５５．５．３", "1980-05-03"},
      {"１９８０／５／３", "1980-05-03"},
      {"２０１９年５月１日", "2019-05-01"},
      {"　S55.5.3 ", "1980-05-03"},
      {"昭和 55年 5月 3日", "1980-05-03"},
      // A spreadsheet's day numbers.
      {"29344", "1980-05-03"},
      {"１", "1900-01-01"},
      {"59", "1900-02-28"},
      {"60", "読めない日付"},
      {"61", "1900-03-01"},
      {"2958465", "基準日より後の生年月日"},
      {"2958466", "範囲外の日付"},
      {"0", "読めない日付"},
      // Two-digit years: the century that puts the birth not after the 基準日.
      {"55/5/3", "1955-05-03"},
      {"26/12/16", "2026-12-16"},
      {"26/12/17", "1926-12-17"},
      {"00/1/1", "2000-01-01"},
      {"99年1月1日", "1999-01-01"},
      {"5.5.5", "2005-05-05"},
      // 29 February.
      {"2000/2/29", "2000-02-29"},
      {"2001/2/29", "読めない日付"},
      {"H12.2.29", "2000-02-29"},
      {"H13.2.29", "読めない日付"},
      {"96/2/29", "1996-02-29"},
      {"19000229", "読めない日付"},
      // Not read.
      {"", "空欄"},
      {"　 ", "空欄"},
      {"不明", "読めない日付"},
      {"1980/13/1", "読めない日付"},
      {"2027/1/1", "基準日より後の生年月日"},
      {"R9.1.1", "基準日より後の生年月日"},
      {"99999999", "読めない日付"},
      {"1980年5月3", "読めない日付"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Reading(c.cell, kBasis), c.read) << c.cell;
}

// Every form the birth-date box reads is read to the same day: the box's
// reader, given the same text and the 基準日 as today, is the reference.
TEST(RosterBirth, ReadsWhatTheBirthBoxReads) {
  // Must be the same day as kBasis, or texts without a year, such as 5月3日, could be given
  // different years by the two readers.
  const FixedToday today(2026, 12, 16);
  constexpr CivilDate kBasis{2026, 12, 16};
  const char* const kCells[] = {"5月3日",    "1980年05月03日", "H2/1/1", "2012-10-01", "29344.75",
                                "-5",        "55年5月3日",     "12/5",   "1980/05/03", "R2.2.2",
                                "明治5.5.5", "３月４日"};
  for (const char* cell : kCells) {
    const std::u16string text = FromUtf8(cell);
    // Two-digit years are tried first, and ReadDateText takes what that reader leaves. The order
    // matters for a text such as 55年5月3日, whose century depends on the 基準日.
    const auto twoDigits = detail::ReadTwoDigitBirthYear(text, kBasis);
    const CivilDate box = DecodeDate(twoDigits ? *twoDigits : ReadDateText(text));
    const RosterBirth birth = ReadRosterBirth(cell, kBasis);
    ASSERT_EQ(birth.reason, RosterReason::kRead) << cell;
    // Compared as days, so the time of day in 29344.75 does not count.
    EXPECT_EQ(Iso(birth.date), Iso(box)) << cell;
  }
}

// Every day from 明治 on, written in the forms of lists, reads back to itself.
TEST(RosterBirth, EveryDayInEveryFormReadsBack) {
  // The last day of the loop, so no birth is refused as later than the 基準日.
  constexpr CivilDate kBasis{2030, 12, 31};
  using namespace std::chrono;
  for (sys_days d = sys_days{1868y / 1 / 1}; d <= sys_days{2030y / 12 / 31}; d += days{1}) {
    const year_month_day ymd{d};
    const CivilDate date{static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                         static_cast<int>(unsigned(ymd.day()))};
    char forms[3][32];
    std::snprintf(forms[0], sizeof forms[0], "%d/%d/%d", date.year, date.month, date.day);
    std::snprintf(forms[1], sizeof forms[1], "%04d%02d%02d", date.year, date.month, date.day);
    std::snprintf(forms[2], sizeof forms[2], "%d",
                  static_cast<int>(EncodeDate(date.year, date.month, date.day)));
    // Held in a named string because the loop below only views it; a view of a temporary would
    // dangle.
    const std::string era = U8(EraDateText(date));
    for (const std::string_view cell : {std::string_view(forms[0]), std::string_view(forms[1]),
                                        std::string_view(forms[2]), std::string_view(era)}) {
      // Before 1 March 1900 the two numberings are one apart. EncodeDate runs on without a gap, so
      // 1900-02-28 is 60, a number the reader refuses, and earlier days would read back as the day
      // after.
      if (cell == forms[2] && date < CivilDate{1900, 3, 1}) continue;
      const RosterBirth birth = ReadRosterBirth(cell, kBasis);
      ASSERT_EQ(birth.reason, RosterReason::kRead) << cell;
      ASSERT_EQ(birth.date, date) << cell;
    }
  }
}

// 学年 at the turns: 1 April belongs to the year before (早生まれ), 2 April to
// its own; 年少 and 高3 are the first and last grades a list shows.
TEST(RosterStream, GradesOnTheFirstAndSecondOfApril) {
  struct Case {
    const char* birth;
    CivilDate basis;
    const char* grade;
  };
  // A child born on 2019-04-01 turns six on 2025-04-01, starts school that day and is in 小2 a year
  // later; one born a day later starts in 2026 and is in 小1. The empty grades lie just outside the
  // range shown: 2008-04-01 is past 高3, and 2023-04-02 is not yet 年少.
  const Case kCases[] = {
      {"2019-04-01", {2026, 4, 1}, "小2"},  {"2019-04-02", {2026, 4, 1}, "小1"},
      {"2020-04-01", {2026, 4, 1}, "小1"},  {"2020-04-02", {2026, 4, 1}, "年長"},
      {"2019-04-01", {2026, 3, 31}, "小1"}, {"2019-04-02", {2026, 3, 31}, "年長"},
      {"2008-04-02", {2026, 4, 1}, "高3"},  {"2008-04-01", {2026, 4, 1}, ""},
      {"2023-04-01", {2026, 4, 1}, "年少"}, {"2023-04-02", {2026, 4, 1}, ""},
      {"2012-02-29", {2026, 4, 1}, "中3"},  {"2011-04-01", {2026, 4, 1}, "高1"},
  };
  for (const Case& c : kCases) {
    RosterOptions options;
    options.basis = c.basis;
    options.lineEnd = "\n";
    RosterStream stream(options);
    std::string out = stream.Feed(std::string("生年月日\n") + c.birth + "\n");
    // Output may come from either call, so both parts are joined before the row is looked for.
    out += stream.Finish();
    const std::size_t row = out.find('\n') + 1;
    // Takes the line after the header and leaves off its final line break, which would otherwise
    // end up in the last cell.
    const std::vector<std::string> cells =
        SplitRosterLine(std::string_view(out).substr(row, out.size() - row - 1), ',');
    // One input column and nine added ones; the ASSERT guards the index below, where cell 4 is the
    // 学年.
    ASSERT_EQ(cells.size(), 10u) << c.birth;
    EXPECT_EQ(cells[4], c.grade) << c.birth << " on " << Iso(c.basis);
  }
}

// January to March belong to the school year begun the April before, and 1 April itself already
// opens the new one.
TEST(Roster, SchoolYearFirstDay) {
  EXPECT_EQ(SchoolYearFirstDay({2026, 3, 31}), (CivilDate{2025, 4, 1}));
  EXPECT_EQ(SchoolYearFirstDay({2026, 4, 1}), (CivilDate{2026, 4, 1}));
  EXPECT_EQ(SchoolYearFirstDay({2026, 12, 16}), (CivilDate{2026, 4, 1}));
  EXPECT_EQ(SchoolYearFirstDay({2027, 1, 1}), (CivilDate{2026, 4, 1}));
}

// Runs a list through a stream and returns all its output. A chunk of 0 feeds the input whole;
// other sizes cut it after that many bytes, wherever that falls. A failure is returned as text in
// place of the output, so a table can expect it like any other result, and counts is then left
// untouched.
std::string RunList(std::string_view input, RosterOptions options, RosterCounts* counts = nullptr,
                    std::size_t chunk = 0) {
  RosterStream stream(std::move(options));
  std::string out;
  if (chunk == 0) {
    stream.Feed(input, out);
  } else {
    for (std::size_t i = 0; i < input.size(); i += chunk) stream.Feed(input.substr(i, chunk), out);
  }
  stream.Finish(out);
  // Asked after Finish, so that a failure met in either call is seen.
  if (stream.failure()) return "failure: " + U8(stream.failure()->message);
  if (counts != nullptr) *counts = stream.counts();
  return out;
}

// An empty column leaves the search for the birth dates to the stream. The short line end keeps
// the expected texts simple.
RosterOptions On(CivilDate basis, std::string column = {}) {
  RosterOptions options;
  options.basis = basis;
  options.column = std::move(column);
  options.lineEnd = "\n";
  return options;
}

constexpr const char* kAdded =
    "生年月日（西暦）,和暦,満年齢,学年,干支,数え年,次の誕生日,年齢到達日,備考";

TEST(RosterStream, ListsAsTheyComeAndGo) {
  constexpr CivilDate kBasis{2026, 12, 16};
  const std::string added = kAdded;
  // On 2026-12-16 a person born on 1980-05-03 is 46, and 47 by 数え年 (2026 - 1980 + 1). The grade is
  // empty, and the closing comma stands before an empty 備考.
  const std::string adult = "1980-05-03,昭和55年5月3日,46,,申（庚申）,47,2027-05-03,2027-05-02,";
  // Eight empty cells, then the reason in the ninth, 備考.
  const std::string unread = ",,,,,,,,読めない日付";
  struct Case {
    const char* name;
    std::string input;
    std::string column;
    std::string output;
  };
  // The added columns must stay under their titles whatever the length of a row. With three
  // titles, row B of five cells gets the added ones after its third, and its 2 and 3 follow at the
  // end; row C is filled up with empty cells. Quotes are written where a cell needs them, so
  // "1980/5/3" loses its own.
  const std::vector<Case> kCases = {
      {"CR LF, BOM, no final line break", "\xEF\xBB\xBF名前,生年月日\r\nA,S55.5.3\r\nB,x", "",
       "名前,生年月日," + added + "\nA,S55.5.3," + adult + "\nB,x" + "," + unread + "\n"},
      {"quotes, doubled quotes, separators and breaks inside quotes",
       "\"名,前\",birthday\n\"a \"\"b\"\"\nc\",\"1980/5/3\"\n", "",
       "\"名,前\",birthday," + added + "\n\"a \"\"b\"\"\nc\",1980/5/3," + adult + "\n"},
      {"empty lines left out, empty cells kept", "\n\nn,dob,memo\r\n\r\nA,S55.5.3,\n\n,,\n", "",
       "n,dob,memo," + added + "\nA,S55.5.3,," + adult + "\n,,," + ",,,,,,,,空欄" + "\n"},
      {"ragged rows: short filled, long cells after the added ones",
       "a,生年月日,c\nA,S55.5.3\nB,S55.5.3,1,2,3\nC\n", "",
       "a,生年月日,c," + added + "\nA,S55.5.3,," + adult + "\nB,S55.5.3,1," + adult + ",2,3\nC,,," +
           ",,,,,,,,空欄" + "\n"},
      {"lone CR ends lines", "x,誕生日\rA,S55.5.3\r", "",
       "x,誕生日," + added + "\nA,S55.5.3," + adult + "\n"},
      {"tab-separated, written as CSV", "名前\t生年月日\t住所\nA\tS55.5.3\t東京都, 千代田区\n", "",
       "名前,生年月日,住所," + added + "\nA,S55.5.3,\"東京都, 千代田区\"," + adult + "\n"},
      {"no header: found by the first date, header line of empty cells", "A,S55.5.3\nB,?\n", "",
       ",," + added + "\nA,S55.5.3," + adult + "\nB,?," + unread + "\n"},
      {"column by number, header kept", "x,y\nS55.5.3,1980-05-03\n", "2",
       "x,y," + added + "\nS55.5.3,1980-05-03," + adult + "\n"},
      {"column by number, no header", "S55.5.3,x\n", "1",
       "," + std::string(",") + added + "\nS55.5.3,x," + adult + "\n"},
      {"column by name, either case and width", "ID,Birth_Date,誕生日\n1,S55.5.3,x\n",
       "ｂｉｒｔｈ＿ｄａｔｅ", "ID,Birth_Date,誕生日," + added + "\n1,S55.5.3,x," + adult + "\n"},
      {"header named in part", "会員番号,会員の生年月日（和暦）\n1,昭和55年5月3日\n", "",
       "会員番号,会員の生年月日（和暦）," + added + "\n1,昭和55年5月3日," + adult + "\n"},
      {"a header only", "生年月日\n", "", "生年月日," + added + "\n"},
      {"no column", "a,b\n1,2\n", "", "failure: 生年月日の列が見つかりません。"},
      {"no column of that name", "a,b\n1,2\n", "生年", "failure: 列「生年」が見つかりません。"},
      {"column number 0", "a,b\n", "0", "failure: 列の番号は1から数えます。"},
      {"a column beyond the row", "a\nS55.5.3\n", "3",
       "a," + added + "\nS55.5.3," + ",,,,,,,,空欄\n"},
      {"unterminated quote runs to the end", "生年月日,m\nS55.5.3,\"open\nstill", "",
       "生年月日,m," + added + "\nS55.5.3,\"open\nstill\"," + adult + "\n"},
      {"text after a closing quote kept", "生年月日\n\"S55\".5.3\n", "",
       "生年月日," + added + "\nS55.5.3," + adult + "\n"},
  };
  // The output must not depend on how the input is cut. Pieces of one byte split the BOM, CR LF,
  // doubled quotes and each Japanese character.
  for (const Case& c : kCases) {
    for (const std::size_t chunk :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
      EXPECT_EQ(RunList(c.input, On(kBasis, c.column), nullptr, chunk), c.output)
          << c.name << ", chunks of " << chunk;
    }
  }
}

TEST(RosterStream, CountsTabOutputAndLineStarts) {
  RosterOptions options = On({2026, 12, 16});
  options.outputSeparator = '\t';
  options.lineEnd = "\r\n";
  RosterStream stream(options);
  std::vector<std::uint64_t> starts;
  // Set before the first Feed, so that the header's start at 0 is recorded as well.
  stream.KeepLineStarts(&starts);
  // The empty line vanishes, but the line with a lone comma is a row of two empty cells. The last
  // line has no line break.
  std::string out = stream.Feed("生年月日,メモ\nS55.5.3,\"a\tb\"\n\n,\n平成32年1月1日,x");
  out += stream.Finish();
  EXPECT_EQ(out,
            "生年月日\tメモ\t生年月日（西暦）\t和暦\t満年齢\t学年\t干支\t数え年\t次の誕生日\t年齢到"
            "達日\t備考\r\n"
            "S55.5.3\t\"a\tb\"\t1980-05-03\t昭和55年5月3日\t46\t\t申（庚申）\t47\t2027-05-03\t2027-"
            "05-02\t\r\n"
            "\t\t\t\t\t\t\t\t\t\t空欄\r\n"
            "平成32年1月1日\tx\t\t\t\t\t\t\t\t\tその元号にない日付\r\n");
  // Three rows without the header; the empty birth cell and 平成32年 are the two unread.
  EXPECT_EQ(stream.counts().rows, 3u);
  EXPECT_EQ(stream.counts().unread, 2u);
  // One start for the header and one for each row. The offsets run over the output of Feed and
  // Finish together.
  ASSERT_EQ(starts.size(), 4u);
  for (const std::uint64_t start : starts) {
    // The test for 0 must come first: start is unsigned, and start - 2 would wrap round to a huge
    // position.
    EXPECT_TRUE(start == 0 || out.substr(start - 2, 2) == "\r\n") << start;
  }
  // The 2 taken off is the row's CR LF. The cell holds the output separator, so it was written in
  // quotes and must come back as one cell.
  EXPECT_EQ(SplitRosterLine(out.substr(starts[1], starts[2] - starts[1] - 2), '\t')[1], "a\tb");
  EXPECT_EQ(U8(RosterSummary({1'000'000, 12})), "1,000,000行、読めない行 12");
}

TEST(RosterStream, MegabyteCell) {
  // 1,048,576 bytes in pieces of 4096, so the quoted cell stays open over hundreds of Feed calls.
  const std::string big(1 << 20, 'x');
  RosterCounts counts;
  const std::string out =
      RunList("memo,dob\n\"" + big + "\",S55.5.3\n", On({2026, 12, 16}), &counts, 4096);
  // The cell begins right after the header line: the two titles with their commas, the added
  // titles and one line break. Written in quotes, it would begin one byte later.
  EXPECT_EQ(out.find(big), std::string("memo,dob,").size() + std::string(kAdded).size() + 1);
  EXPECT_EQ(counts.rows, 1u);
  EXPECT_EQ(counts.unread, 0u);
}

TEST(RosterStream, FirstRowAndColumnForAPage) {
  // The BOM and the empty first line are passed over, and reading stops at the end of the first
  // row, before x.
  const std::vector<std::string> cells =
      FirstRosterRow("\xEF\xBB\xBF\n\"氏,名\",生年月日\r\nx", ',');
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0], "氏,名");
  EXPECT_EQ(FindBirthColumn(cells), std::optional<std::size_t>(1));
  EXPECT_EQ(FindBirthColumn(std::vector<std::string>{"ＤＯＢ"}), std::optional<std::size_t>(0));
  // A plain date column is not taken for a birth date.
  EXPECT_EQ(FindBirthColumn(std::vector<std::string>{"date", "name"}), std::nullopt);
  EXPECT_EQ(GuessRosterSeparator("a\tb\tc,d\n"), '\t');
  // The tab inside the quotes does not count, which leaves the comma.
  EXPECT_EQ(GuessRosterSeparator("\"a\tb\",c\n"), ',');
}

// 満年齢, 数え年, 次の誕生日 and 学年 of every birth day of a span, on 基準日s
// around the turns of the school year and of 29 February, against a
// computation of their own on std::chrono.
TEST(RosterStream, AgesAndGradesOfEveryDayAgainstTheLaw) {
  using namespace std::chrono;
  const auto civil = [](sys_days d) {
    const year_month_day ymd{d};
    return CivilDate{static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                     static_cast<int>(unsigned(ymd.day()))};
  };
  // The k-th birthday: 29 February in a common year falls on 1 March.
  const auto birthday = [](year_month_day birth, int k) {
    // Adding years keeps month and day, so the result may be no real day: 2004-02-29 plus 1 gives
    // 2005-02-29, which becomes 2005-03-01, while plus 4 gives a valid 2008-02-29.
    const year_month_day day = birth + years{k};
    return day.ok() ? sys_days{day} : sys_days{day.year() / March / 1};
  };
  // Indexed by grade + 2: 年少 is grade -2, 小1 is 1 and 高3 is 12.
  const char* const kGrades[] = {"年少", "年中", "年長", "小1", "小2", "小3", "小4", "小5",
                                 "小6",  "中1",  "中2",  "中3", "高1", "高2", "高3"};
  const sys_days kBases[] = {
      sys_days{2024y / 2 / 28}, sys_days{2024y / 2 / 29}, sys_days{2024y / 3 / 1},
      sys_days{2024y / 3 / 31}, sys_days{2024y / 4 / 1},  sys_days{2024y / 4 / 2},
      sys_days{2025y / 2 / 28}, sys_days{2025y / 3 / 1},  sys_days{2025y / 12 / 31}};
  for (const sys_days basis : kBases) {
    std::string input = "生年月日\n";
    std::vector<sys_days> births;
    // Includes the 基準日 itself, a birth of age 0, and goes no further, since a later birth would
    // not be read.
    for (sys_days d = sys_days{2002y / 1 / 1}; d <= basis; d += days{1}) {
      births.push_back(d);
      const CivilDate c = civil(d);
      input += std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
               std::to_string(c.day) + "\n";
    }
    const std::string out = RunList(input, On(civil(basis)));
    std::size_t at = out.find('\n') + 1;
    // Row and birth are matched by position alone, so the list must come out in the order in which
    // it was written.
    for (const sys_days birth : births) {
      const std::size_t end = out.find('\n', at);
      const std::vector<std::string> cells = SplitRosterLine(out.substr(at, end - at), ',');
      // Moved on at once, as end still marks the line just taken.
      at = end + 1;
      const year_month_day b{birth};
      // Counts the birthdays reached. Someone born on 2004-02-29 is still 20 on 2025-02-28 and
      // turns 21 on 1 March.
      int age = 0;
      while (birthday(b, age + 1) <= basis) ++age;
      // A birthday on the 基準日 itself is the next one; otherwise it is the one that brings the next
      // age.
      const sys_days next = birthday(b, birthday(b, age) == basis ? age : age + 1);
      // School starts on the first 1 April on or after the sixth birthday.
      const sys_days sixth = birthday(b, 6);
      const year_month_day s{sixth};
      // A sixth birthday on 2024-04-01 still gives entry in 2024; one on 2024-04-02 gives 2025.
      const int entry =
          static_cast<int>(s.year()) + (sixth <= sys_days{s.year() / April / 1} ? 0 : 1);
      const year_month_day on{basis};
      const int schoolYear = static_cast<int>(on.year()) - (on.month() < April ? 1 : 0);
      const int grade = schoolYear - entry + 1;  // 小1 is 1
      // The bounds keep the index within the fifteen names; younger and older people have an empty
      // grade.
      const std::string gradeName = grade >= -2 && grade <= 12 ? kGrades[grade + 2] : "";
      const std::string what = Iso(civil(birth)) + " on " + Iso(civil(basis));
      ASSERT_EQ(cells.size(), 10u) << what;
      ASSERT_EQ(cells[1], Iso(civil(birth))) << what;
      ASSERT_EQ(cells[3], std::to_string(age)) << what;
      ASSERT_EQ(cells[4], gradeName) << what;
      // 数え年 starts at 1 and grows with the calendar year, so the birthday plays no part.
      ASSERT_EQ(cells[6],
                std::to_string(static_cast<int>(on.year()) - static_cast<int>(b.year()) + 1))
          << what;
      // On a birthday this cell shows the 基準日, while the next one already looks to the birthday of
      // the following year.
      ASSERT_EQ(cells[7], Iso(civil(next))) << what;
      // The next age is reached in law on the day before its birthday.
      ASSERT_EQ(cells[8], Iso(civil(birthday(b, age + 1) - days{1}))) << what;
    }
  }
}

}  // namespace
}  // namespace nenrix
