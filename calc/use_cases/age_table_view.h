// Page 早見表: the 年齢早見表 of a reference year, for the age table window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/age_table.h"
#include "calc/outcome.h"

namespace nenrix {

struct AgeTableRequest {
  std::u16string referenceYearText;  // the 基準年 box (Edit5)
  // The birth-date box as typed; empty when it is empty or shows the example
  // text. The picker plays no part here.
  std::u16string birthText;
};

struct AgeTableAnswer {
  int referenceYear = 0;          // 1868 to 9999
  std::vector<AgeTableRow> rows;  // AgeTable(referenceYear): referenceYear down to 1868
  // The year of the birth box's date when the table has a row for it (1868
  // to referenceYear): that row, rows[referenceYear - *birthYear], is the one
  // to select. Absent when the box is empty, holds no readable date or a
  // year outside the table: no row is selected.
  std::optional<int> birthYear;
};

// - AgeTableAnswer: as above.
// - Warning{"", kAgeTableYearWarning}: the reference year text is not a
//   year from 1868 to 9999 in ASCII or full-width digits
//   (AgeTableReferenceYear).
// Throws nothing else.
Outcome<AgeTableAnswer> AgeTablePage(const AgeTableRequest& request);

}  // namespace nenrix
