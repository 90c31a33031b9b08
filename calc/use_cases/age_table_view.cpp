#include "calc/use_cases/age_table_view.h"

#include <exception>

#include "calc/nenrix_calc.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {
namespace {

// The year of the date the birth box names when the table has a row for it.
std::optional<int> BirthYearInTable(std::u16string_view birthText, int referenceYear) {
  if (birthText.empty()) return std::nullopt;
  int year = 0;
  try {
    year = DecodeDate(ReadDateText(birthText)).year;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (year < kAgeTableFirstYear || year > referenceYear) return std::nullopt;
  return year;
}

}  // namespace

Outcome<AgeTableAnswer> AgeTablePage(const AgeTableRequest& request) {
  AgeTableAnswer answer;
  try {
    answer.referenceYear = AgeTableReferenceYear(request.referenceYearText);
  } catch (const PageWarning& warning) {
    return Warning{{}, warning.message()};
  }
  answer.rows = AgeTable(answer.referenceYear);
  answer.birthYear = BirthYearInTable(request.birthText, answer.referenceYear);
  return answer;
}

}  // namespace nenrix
