#include "calc/use_cases/school_years.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {

// Each cell is added as soon as it is computed, so a failure leaves the rows
// computed so far; only a Failure is the guard's warning here.
SchoolYears SchoolYearsPage(const BirthEntry& birth) {
  const std::u16string entry = EffectiveBirthText(birth);
  SchoolYears years;
  try {
    const TDateTime start = SchoolEntryDate(ReadDateText(entry));
    years.rows.push_back({std::u16string(SchoolHeaderGrade), std::u16string(SchoolHeaderPeriod)});
    SchoolGridTexts grid;
    for (int k = 1; k <= 12; ++k) {
      years.rows.push_back({SchoolGradeLabel(k), std::nullopt});
      years.rows.back().period = SchoolYearRow(start, k).periodText;
      grid[static_cast<std::size_t>(k - 1)] = {years.rows.back().grade, *years.rows.back().period};
    }
    years.listText = SchoolListText(grid);
  } catch (const Failure&) {
    years.warning = Warning{{}, std::u16string(kCannotComputeText)};
  }
  return years;
}

}  // namespace nenrix

namespace nenrix {
namespace {

struct Stage {
  std::u16string_view name;
  int years;
};
// Six years of elementary, three of junior high and three of high school.
constexpr std::array<Stage, 3> kStages = {{{u"小学", 6}, {u"中学", 3}, {u"高校", 3}}};

// Month and day of the last early birth, compared in one and the same year.
constexpr CivilDate kLastEarlyBirthDay{0, 4, 1};
constexpr std::int32_t kEarlyEntryMonths = 72;
constexpr std::int32_t kRegularEntryMonths = 84;

}  // namespace

// A birth from 1 January to 1 April (both included) is early: the child
// starts school a year sooner. Only the birth's month and day count, so
// neither its year nor the current one plays a part (29 February is early).
bool IsEarlyBirth(TDateTime birth) {
  const CivilDate date = DecodeDate(birth);
  return CivilDate{0, date.month, date.day} <= kLastEarlyBirthDay;
}

TDateTime SchoolEntryDate(TDateTime birth) {
  return AddMonths(birth, IsEarlyBirth(birth) ? kEarlyEntryMonths : kRegularEntryMonths);
}

std::u16string SchoolGradeLabel(int k) {
  if (k < 1 || k > 12) throw std::out_of_range("school year row outside 1 to 12");
  int grade = k;
  std::size_t stage = 0;
  while (grade > kStages[stage].years) grade -= kStages[stage++].years;
  return detail::Join(kStages[stage].name, IntegerText(grade), u"年");
}

// Row k runs from April of the entry year + k - 1 to March of the entry
// year + k. Each year text takes its era from the 1st of the month it names
// (in 2019, April is 平成 and not 令和), not from the birth's month and day;
// the dates a birth's month and day give still bound the list (past 9999 it fails).
SchoolYearTexts SchoolYearRow(TDateTime entry, int k) {
  SchoolYearTexts row{SchoolGradeLabel(k), {}};
  const std::int32_t startYear = DecodeDate(AddMonths(entry, 12 * (k - 1))).year;
  const std::int32_t endYear = DecodeDate(AddMonths(entry, 12 * k)).year;
  row.periodText = detail::Join(FormatDate(EraYearPattern, EncodeDate(startYear, 4, 1)), u"4月～",
                                FormatDate(EraYearPattern, EncodeDate(endYear, 3, 1)), u"3月");
  return row;
}

std::u16string SchoolListText(const SchoolGridTexts& rows) {
  std::u16string text;
  for (const SchoolYearTexts& row : rows) {
    text += row.gradeLabel;
    text += u'…';
    text += row.periodText;
    text += u"\r\n";
  }
  return text;
}

}  // namespace nenrix
