// Page 在籍年: the school years of the birth date, for the school list window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

// One row of the school list's grid: column 0 and, once computed, column 1.
struct SchoolListRow {
  std::u16string grade;  // 学年 in the header row, 小学1年 … 高校3年 below
  std::optional<std::u16string> period;  // absent: the row's period failed to compute

  friend bool operator==(const SchoolListRow&, const SchoolListRow&) = default;
};

struct SchoolYears {
  // Row 0 the header (学年, 開始年月～修了年月), then rows 1 to 12: 13 rows
  // with both cells on success. On a failure the rows computed so far: none
  // when the birth text is no date or its school entry fails; else the
  // header, the complete rows and, last, the row whose period failed, with
  // its grade only (a grade comes before its period). The window sets these
  // cells and leaves every other cell of its grid as it was.
  std::vector<SchoolListRow> rows;
  // The guard's Warning{"", kCannotComputeText} on a failure; then the list
  // window hides once the warning has been acknowledged.
  std::optional<Warning> warning;
  // The saved list file's text of rows 1 to 12 (SchoolListText); empty with
  // a warning.
  std::u16string listText;
};

// The school years of EffectiveBirthText(birth), row by row as above. Only
// the Failures of the computing step become the warning; a failure of
// EffectiveBirthText (a picker value outside 0001–9999, which no picker
// holds) is thrown as it stands, as the window runs that step unguarded.
SchoolYears SchoolYearsPage(const BirthEntry& birth);

}  // namespace nenrix
