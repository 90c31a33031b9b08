#include "calc/use_cases/school_years.h"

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
