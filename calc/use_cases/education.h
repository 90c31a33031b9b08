// 学歴 for a 履歴書: every entry and graduation from 幼稚園 to 大学院, in
// 西暦 and 和暦, worked out from the birth date and a few choices.
//
// The entry year E of 小学校 follows the early-birth rule of the 在籍年 list
// (IsEarlyBirth): a birth from 1 January to 1 April enters in the year of the
// 6th birthday, any other in the year of the 7th. Every entry is in April,
// every graduation in March:
//   幼稚園 n年保育   入園 E − n, 卒園 E (no lines for n = 0)
//   小学校           入学 E,     卒業 E + 6
//   中学校           入学 E + 6, 卒業 E + 9
//   高等学校         入学 E + 9, 卒業 E + 12, or in its place
//   高等専門学校     入学 E + 9, 卒業 E + 14
//   after 高等学校 one of 大学 (4 or 6 years), 短期大学 (2), 専門学校 (2 or 3):
//                    入学 (高校 卒業 year + 浪人), 卒業 after its length
//   after 大学       大学院修士課程 2 years, then 大学院博士課程 3 years
// 留年 years lengthen the last school of the list. 浪人 counts only where a
// school follows 高等学校; 大学院 only after 大学 (otherwise both are ignored).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

enum class AfterHighSchool {
  None,              // 高校まで
  University,        // 大学（4年）
  University6,       // 大学（6年）
  JuniorCollege,     // 短期大学
  Vocational2,       // 専門学校（2年）
  Vocational3,       // 専門学校（3年）
  TechnicalCollege,  // 高等専門学校, in place of 高等学校
};

enum class GraduateSchool {
  None,
  Master,  // 修士課程
  Doctor,  // 修士課程, then 博士課程
};

struct EducationOptions {
  int kindergartenYears = 0;  // 0 (none) to 3: 幼稚園 n年保育
  AfterHighSchool afterHigh = AfterHighSchool::None;
  GraduateSchool graduate = GraduateSchool::None;
  int roninYears = 0;   // 0 to 9
  int repeatYears = 0;  // 0 to 9, 留年 of the last school

  friend bool operator==(const EducationOptions&, const EducationOptions&) = default;
};

inline constexpr int kMaxKindergartenYears = 3;
inline constexpr int kMaxRoninYears = 9;
inline constexpr int kMaxRepeatYears = 9;

// One line of the 学歴: an entry (April) or a graduation (March).
struct EducationLine {
  std::int32_t year;  // Western year; may pass 9999 for births late in 9999
  std::int32_t month;
  std::u16string_view school;  // 小学校 …
  std::u16string_view event;   // 入学 …
};

// The year E in which the child enters 小学校.
std::int32_t ElementarySchoolEntryYear(TDateTime birth);

// The lines in the order of the 履歴書. Options outside their ranges throw
// std::out_of_range (the page and the command line offer no others).
std::vector<EducationLine> EducationLines(TDateTime birth, const EducationOptions& options);

// The 和暦 of a month: the era in force on its 1st day, its first year
// written 元 (1989年4月 → 平成元年, 2019年4月 → 平成31年, 2019年5月 →
// 令和元年). Before the first day of the era table the era writer writes
// neither an era name nor an era year, so the text is empty.
std::u16string EducationEraText(std::int32_t year, std::int32_t month);

// The texts of a line as the grid shows them: "1996年", "平成8年", "4月",
// "小学校 入学". No cell holds a comma, a double quote, a tab or a line break.
struct EducationRow {
  std::u16string western, era, month, text;
};
inline constexpr std::array<std::u16string_view, 4> kEducationHeaders = {u"西暦", u"和暦", u"月",
                                                                         u"学歴"};
std::array<std::u16string_view, 4> EducationCells(const EducationRow& row);
// The row of a line of a year from 1 to 9999.
EducationRow EducationRowOf(const EducationLine& line);

// The header line and the rows, cells separated by tabs, lines ending in LF
// (the clipboard form), and as CSV with lines ending in CR LF (the saved file).
std::u16string EducationTsv(std::span<const EducationRow> rows);
std::u16string EducationCsv(std::span<const EducationRow> rows);

// The items of the lists 進学 and 大学院, in the order the page, the web
// edition and the command line's help offer them.
inline constexpr std::array<AfterHighSchool, 7> kAfterHighSchoolChoices = {
    AfterHighSchool::None,
    AfterHighSchool::University,
    AfterHighSchool::University6,
    AfterHighSchool::JuniorCollege,
    AfterHighSchool::Vocational2,
    AfterHighSchool::Vocational3,
    AfterHighSchool::TechnicalCollege};
inline constexpr std::array<GraduateSchool, 3> kGraduateSchoolChoices = {
    GraduateSchool::None, GraduateSchool::Master, GraduateSchool::Doctor};

// Whether 大学院 may follow: after 大学 (4 or 6 years) only. After any other
// choice the lines have no 大学院, and the faces offer none.
bool GraduateSchoolMayFollow(AfterHighSchool afterHigh);

// The names of the choices, as the page's lists show them.
std::u16string_view KindergartenChoiceText(int kindergartenYears);  // なし, 1年保育 …
std::u16string_view AfterHighChoiceText(AfterHighSchool afterHigh);  // 高校まで, 大学（4年）…
std::u16string_view GraduateChoiceText(GraduateSchool graduate);  // なし, 修士, 修士と博士

// The warning when a line would fall after the year 9999.
inline constexpr std::u16string_view kEducationPast9999Text =
    u"9999年より後の年になる学歴があるため、表示できません。\r\n"
    u"生年月日または進学の選択を確認してください。";

// The answer: the heading naming the birth date and the choices, and the rows.
// The heading reads "生年月日 1990年02月10日(土)　幼稚園 2年保育　進学 大学（4年）
// 　大学院 なし　浪人 0年　留年 0年" (one line, ideographic spaces between).
struct EducationAnswer {
  std::u16string heading;
  std::vector<EducationRow> rows;
};

// The 学歴 of a birth date value: throws PageWarning carrying
// kEducationPast9999Text when a line would fall after 9999.
EducationAnswer EducationOf(TDateTime birth, const EducationOptions& options);

// Page 学歴（履歴書用）: the birth-date entry and the choices of the page.
struct EducationRequest {
  BirthEntry birth;
  EducationOptions options;
};

// - EducationAnswer: the lines of EffectiveBirthText(birth) with the choices.
// - Warning{"", kCannotComputeText}: the birth text is no date (the guard of
//   the 在籍年 page).
// - Warning{"", kEducationPast9999Text}: a line would fall after 9999.
// - ErrorBox: EffectiveBirthText failed (a picker value outside 0001–9999,
//   which no picker holds).
// Choices outside their ranges throw std::out_of_range.
Outcome<EducationAnswer> EducationHistoryPage(const EducationRequest& request);

}  // namespace nenrix
