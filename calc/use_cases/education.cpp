/*
 * Builds a school history from a birth date. EducationLines carries a running year from school to
 * school, and EducationRowOf turns each line into the four texts of a row. EducationOf puts both
 * under a heading once no line passes the year 9999, and EducationHistoryPage does this for the
 * page's entry, turning failures of the birth text into outcomes. Choices outside their ranges
 * throw std::out_of_range instead.
 */
#include "calc/use_cases/education.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "calc/era_calendar.h"
#include "calc/internal.h"
#include "calc/pages.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {
namespace {

constexpr std::int32_t kEntryMonth = 4;
constexpr std::int32_t kGraduationMonth = 3;

constexpr std::u16string_view kEnter = u"入学";
constexpr std::u16string_view kGraduate = u"卒業";
constexpr std::u16string_view kComplete = u"修了";

struct AfterHighForm {
  AfterHighSchool kind;
  std::u16string_view choice;  // the page's list item
  std::u16string_view school;  // the line's school
  int years;
  bool graduateAfter;  // 大学院 may follow
};
// FormOf searches this table by kind, so its order is free. A length of 0 years means that no
// school follows 高等学校.
constexpr std::array<AfterHighForm, 7> kAfterHigh = {{
    {AfterHighSchool::None, u"高校まで", u"", 0, false},
    {AfterHighSchool::University, u"大学（4年）", u"大学", 4, true},
    {AfterHighSchool::University6, u"大学（6年）", u"大学", 6, true},
    {AfterHighSchool::JuniorCollege, u"短期大学", u"短期大学", 2, false},
    {AfterHighSchool::Vocational2, u"専門学校（2年）", u"専門学校", 2, false},
    {AfterHighSchool::Vocational3, u"専門学校（3年）", u"専門学校", 3, false},
    {AfterHighSchool::TechnicalCollege, u"高等専門学校", u"高等専門学校", 5, false},
}};

// Indexed by the number of years, so it needs one item for each value from 0 to
// kMaxKindergartenYears.
constexpr std::array<std::u16string_view, 4> kKindergartenChoices = {u"なし", u"1年保育",
                                                                     u"2年保育", u"3年保育"};
// Indexed by the value of GraduateSchool, so the order must match the enum.
constexpr std::array<std::u16string_view, 3> kGraduateChoices = {u"なし", u"修士", u"修士と博士"};

// The reference stays valid because the table is static; a value cast from outside the enum
// throws.
const AfterHighForm& FormOf(AfterHighSchool kind) {
  for (const AfterHighForm& form : kAfterHigh) {
    if (form.kind == kind) return form;
  }
  throw std::out_of_range("no such school after high school");
}

void CheckRange(int value, int most, const char* what) {
  if (value < 0 || value > most) throw std::out_of_range(what);
}

// The lines of one school after another: each starts in April of the year
// the previous one ended (plus any gap) and ends in March `years` later.
class Lines {
 public:
  explicit Lines(std::int32_t year) : year_(year) {}

  void Add(std::u16string_view school, int years, std::u16string_view enter,
           std::u16string_view leave) {
    // The entry takes the year before it advances and the graduation the year after: from 1996, 6
    // years give April 1996 and March 2002, and the next school enters in April 2002. The lines
    // keep views of the names, so callers pass literals or table texts.
    lines_.push_back({year_, kEntryMonth, school, enter});
    year_ += years;
    lines_.push_back({year_, kGraduationMonth, school, leave});
  }
  void Wait(int years) { year_ += years; }
  // Lengthens the last school by `years`.
  void Repeat(int years) {
    year_ += years;
    // The last line is the graduation of the latest Add, so the entry year stays as it was. At
    // least one school must have been added.
    lines_.back().year = year_;
  }
  // Moves the lines out, so this is the last call on the object.
  std::vector<EducationLine> Take() { return std::move(lines_); }

 private:
  std::int32_t year_;
  std::vector<EducationLine> lines_;
};

void AppendYear(std::u16string& out, std::int32_t year) {
  detail::AppendDecimal(out, year);
  out += u'年';
}

}  // namespace

std::int32_t ElementarySchoolEntryYear(TDateTime birth) {
  // Born 1990-02-10, a child enters in 1996; born 1990-05-03, in 1997.
  return DecodeDate(birth).year + (IsEarlyBirth(birth) ? 6 : 7);
}

std::vector<EducationLine> EducationLines(TDateTime birth, const EducationOptions& options) {
  CheckRange(options.kindergartenYears, kMaxKindergartenYears, "kindergarten years outside 0 to 3");
  CheckRange(options.roninYears, kMaxRoninYears, "ronin years outside 0 to 9");
  CheckRange(options.repeatYears, kMaxRepeatYears, "repeated years outside 0 to 9");
  const AfterHighForm& after = FormOf(options.afterHigh);
  const std::int32_t entry = ElementarySchoolEntryYear(birth);

  // Starting early lets 幼稚園 end in the entry year: with entry 1996 and 2 years it runs from April
  // 1994 to March 1996.
  Lines lines(entry - options.kindergartenYears);
  if (options.kindergartenYears > 0) {
    lines.Add(u"幼稚園", options.kindergartenYears, u"入園", u"卒園");
  }
  lines.Add(u"小学校", 6, kEnter, kGraduate);
  lines.Add(u"中学校", 3, kEnter, kGraduate);
  // This branch passes over 浪人 and 大学院, whatever the options hold.
  if (after.kind == AfterHighSchool::TechnicalCollege) {
    lines.Add(after.school, after.years, kEnter, kGraduate);
  } else {
    lines.Add(u"高等学校", 3, kEnter, kGraduate);
    if (after.years > 0) {
      lines.Wait(options.roninYears);
      lines.Add(after.school, after.years, kEnter, kGraduate);
    }
    if (after.graduateAfter && options.graduate != GraduateSchool::None) {
      lines.Add(u"大学院修士課程", 2, kEnter, kComplete);
      if (options.graduate == GraduateSchool::Doctor) {
        lines.Add(u"大学院博士課程", 3, kEnter, kComplete);
      }
    }
  }
  // Must come after every Add, since it moves only the final graduation. With 高校まで that is the one
  // of 高等学校.
  lines.Repeat(options.repeatYears);
  return lines.Take();
}

std::u16string EducationEraText(std::int32_t year, std::int32_t month) {
  const EraYear era = EraOf(CivilDate{year, month, 1});
  std::u16string text;
  if (era.year <= 0) return text;
  text += era.name;
  if (era.year == 1) {
    text += u'元';
  } else {
    detail::AppendDecimal(text, era.year);
  }
  text += u'年';
  return text;
}

std::array<std::u16string_view, 4> EducationCells(const EducationRow& row) {
  // The cells are views into `row` and must not outlive it.
  return {row.western, row.era, row.month, row.text};
}

EducationRow EducationRowOf(const EducationLine& line) {
  if (!detail::IsSupportedYear(line.year)) throw std::out_of_range("year outside 1 to 9999");
  EducationRow row;
  AppendYear(row.western, line.year);
  row.era = EducationEraText(line.year, line.month);
  detail::AppendDecimal(row.month, line.month);
  row.month += u'月';
  row.text = detail::Join(line.school, u" ", line.event);
  return row;
}

namespace {

std::u16string Joined(std::span<const EducationRow> rows, char16_t separator,
                      std::u16string_view lineEnd) {
  std::u16string out;
  // 32 characters a line is only an estimate to save reallocations; the extra one is the header
  // line.
  out.reserve((rows.size() + 1) * 32);
  auto line = [&](const std::array<std::u16string_view, 4>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out += separator;
      // Cells are written without quoting, which holds only while no cell contains a separator or
      // a line break.
      out += cells[i];
    }
    out += lineEnd;
  };
  line(kEducationHeaders);
  for (const EducationRow& row : rows) line(EducationCells(row));
  return out;
}

}  // namespace

std::u16string EducationTsv(std::span<const EducationRow> rows) {
  return Joined(rows, u'\t', u"\n");
}

std::u16string EducationCsv(std::span<const EducationRow> rows) {
  return Joined(rows, u',', u"\r\n");
}

std::u16string_view KindergartenChoiceText(int kindergartenYears) {
  CheckRange(kindergartenYears, kMaxKindergartenYears, "kindergarten years outside 0 to 3");
  return kKindergartenChoices[static_cast<std::size_t>(kindergartenYears)];
}

std::u16string_view AfterHighChoiceText(AfterHighSchool afterHigh) {
  return FormOf(afterHigh).choice;
}

bool GraduateSchoolMayFollow(AfterHighSchool afterHigh) { return FormOf(afterHigh).graduateAfter; }

std::u16string_view GraduateChoiceText(GraduateSchool graduate) {
  // A negative value becomes a huge one here, so the single comparison below covers both ends.
  const auto at = static_cast<std::size_t>(graduate);
  if (at >= kGraduateChoices.size()) throw std::out_of_range("no such graduate school");
  return kGraduateChoices[at];
}

EducationAnswer EducationOf(TDateTime birth, const EducationOptions& options) {
  const std::vector<EducationLine> lines = EducationLines(birth, options);
  EducationAnswer answer;
  for (const EducationLine& line : lines) {
    // Checked before any row is made, because EducationRowOf would throw std::out_of_range for
    // such a year. A birth in May 9990 enters 小学校 in 9997 and would leave it in 10003.
    if (line.year > detail::kLastYear) throw PageWarning(std::u16string(kEducationPast9999Text));
  }
  // The heading names the choices that count: 浪人 only before a school
  // after 高等学校, 大学院 only after 大学.
  const AfterHighForm& after = FormOf(options.afterHigh);
  // 高等専門学校 has a length too but follows 中学校 directly, so it is excluded by kind.
  const bool waits = after.years > 0 && after.kind != AfterHighSchool::TechnicalCollege;
  std::u16string ronin;
  detail::AppendDecimal(ronin, waits ? options.roninYears : 0);
  std::u16string repeat;
  detail::AppendDecimal(repeat, options.repeatYears);
  answer.heading = detail::Join(
      u"生年月日 ", FormatDate(DayWeekdayPattern, birth), u"　幼稚園 ",
      KindergartenChoiceText(options.kindergartenYears), u"　進学 ",
      AfterHighChoiceText(options.afterHigh), u"　大学院 ",
      GraduateChoiceText(after.graduateAfter ? options.graduate : GraduateSchool::None), u"　浪人 ",
      ronin, u"年　留年 ", repeat, u"年");
  answer.rows.reserve(lines.size());
  for (const EducationLine& line : lines) answer.rows.push_back(EducationRowOf(line));
  return answer;
}

Outcome<EducationAnswer> EducationHistoryPage(const EducationRequest& request) {
  // The choices are checked first, outside the guard: the page offers no others.
  KindergartenChoiceText(request.options.kindergartenYears);
  AfterHighChoiceText(request.options.afterHigh);
  // Called for the throw alone, its text dropped. EducationOf looks at this choice only when 大学院
  // may follow; here a bad value throws after any school.
  GraduateChoiceText(request.options.graduate);
  CheckRange(request.options.roninYears, kMaxRoninYears, "ronin years outside 0 to 9");
  CheckRange(request.options.repeatYears, kMaxRepeatYears, "repeated years outside 0 to 9");
  std::u16string entry;
  // Kept apart from the next try: failing to work out the entry text gives an error box, while
  // failing to read it as a date gives a warning.
  try {
    entry = EffectiveBirthText(request.birth);
  } catch (const std::exception&) {
    return detail::UnguardedError();
  }
  try {
    return EducationOf(ReadDateText(entry), request.options);
  } catch (const std::exception&) {
    // The PageWarning for years past 9999 arrives here as well.
    return detail::GuardWarning();
  }
}

}  // namespace nenrix
