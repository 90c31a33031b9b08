// The 年齢早見表: one row per birth year, from a reference year R down to the
// first year of 明治, with the 和暦, the 干支, the ages in R (満年齢 before and
// after the birthday, 数え年), the school grade in the school year that
// begins in April of R, 厄年 and 長寿祝い. Everything is counted by calendar
// years only: no date of the birth year but whether it falls before 2 April
// plays a part.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nenrix {

inline constexpr int kAgeTableFirstYear = 1868;  // the first year of 明治
inline constexpr int kAgeTableLastYear = 9999;

// The 和暦 of a Western year as a birth year, era year 1 written 元: 1980 →
// 昭和55年. In a year with an era change both eras, the older first, joined
// by "／" (1912 → 明治45年／大正元年). Empty before 1868; era years past 99
// are written in full (9999 → 令和7981年).
std::u16string EraYearLabel(int year);

// 十二支 with the full 十干十二支 of the calendar year: 1980 → 申（庚申）.
std::u16string Eto(int year);

// Grades -2 to 16: 年少, 年中, 年長, 小1–小6, 中1–中3, 高1–高3, 大1–大4;
// empty for any other grade.
std::u16string SchoolGradeName(int grade);

// 厄年 by 数え年, the men's first: 本厄 at 25, 42 (大厄) and 61 for men and
// 19, 33 (大厄), 37 and 61 for women, 前厄 the year before and 後厄 the year
// after. Written "男 本厄（大厄）", "女 前厄", several joined by "・"
// (61 → 男 本厄・女 本厄); empty when neither applies.
std::u16string YakudoshiText(int kazoe);

// 厄年 of one sex by 数え年, by the same rule: 本厄, 本厄（大厄）, 前厄 or
// 後厄; empty when none applies.
enum class Sex { Male, Female };
std::u16string_view YakudoshiFor(Sex sex, int kazoe);

// 長寿祝い by 数え年: 61 還暦, 70 古希, 77 喜寿, 80 傘寿, 88 米寿, 90 卒寿,
// 99 白寿, 100 百寿, 108 茶寿, 111 皇寿, 121 大還暦; empty for other ages.
std::u16string ChojuName(int kazoe);

// One row of the table, every cell as shown. For a birth year B and the
// reference year R: 誕生日前 is R − B − 1 (empty when B = R, not yet born),
// 誕生日後 R − B and 数え年 R − B + 1, each written "31歳"; the grade is
// that of a birth from 2 April to 31 December (R − B − 6) and, for 早生まれ
// (1 January to 1 April), the grade above it.
struct AgeTableRow {
  int birthYear;
  std::u16string western;  // "1980年"
  std::u16string era, eto, beforeBirthday, afterBirthday, kazoe, grade, gradeEarly, yakudoshi,
      choju;
};

inline constexpr std::array<std::u16string_view, 10> kAgeTableHeaders = {
    u"西暦",
    u"和暦",
    u"干支",
    u"誕生日前",
    u"誕生日後",
    u"数え年",
    u"学年（4月2日〜12月31日生まれ）",
    u"学年（早生まれ）",
    u"厄年",
    u"長寿祝い"};

// The cells of a row in the order of kAgeTableHeaders.
std::array<std::u16string_view, 10> AgeTableCells(const AgeTableRow& row);

// The warning when the reference year is not one of 1868 to 9999.
inline constexpr std::u16string_view kAgeTableYearWarning =
    u"基準年には1868から9999までの年を入力してください。";

// The reference year typed in the 基準年 box: ASCII or full-width digits
// only, no sign and no blanks, naming a year from 1868 to 9999 (leading
// zeros allowed). Anything else throws PageWarning (a nenrix::Failure)
// carrying kAgeTableYearWarning, the text to show as it stands.
int AgeTableReferenceYear(std::u16string_view text);

// The rows of birth years `referenceYear` down to 1868; a reference year
// outside 1868 to 9999 throws std::out_of_range.
std::vector<AgeTableRow> AgeTable(int referenceYear);

// The header line and the rows, cells separated by tabs, every line ending
// in LF (the clipboard form). No cell holds a tab or a line break.
std::u16string AgeTableTsv(std::span<const AgeTableRow> rows);

// The header line and the rows as CSV, every line ending in CR LF (the
// saved file). A cell holding a comma, a double quote, CR or LF is quoted,
// its double quotes doubled; other cells stand as they are.
std::u16string AgeTableCsv(std::span<const AgeTableRow> rows);

}  // namespace nenrix
