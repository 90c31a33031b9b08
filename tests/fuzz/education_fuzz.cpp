// 学歴（履歴書用） on any birth text, picker value and choices: an answer with
// its lines in time order, or one of the page's warnings; nothing thrown.
#include <string>
#include <variant>

#include "calc/use_cases/education.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nenrix::fuzz::FixToday();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  if (size < 8) return 0;
  fuzz::Bytes in(data, size);
  EducationOptions options;
  options.kindergartenYears = static_cast<int>(in.Below(kMaxKindergartenYears + 1));
  options.afterHigh = kAfterHighSchoolChoices[in.Below(kAfterHighSchoolChoices.size())];
  options.graduate = GraduateSchoolMayFollow(options.afterHigh)
                         ? kGraduateSchoolChoices[in.Below(kGraduateSchoolChoices.size())]
                         : GraduateSchool::None;
  options.roninYears = static_cast<int>(in.Below(kMaxRoninYears + 1));
  options.repeatYears = static_cast<int>(in.Below(kMaxRepeatYears + 1));
  const TDateTime picker = in.Day();
  const std::u16string text = in.RestAsUtf16();

  const auto outcome = EducationHistoryPage({{text, picker}, options});
  if (const auto* answer = std::get_if<EducationAnswer>(&outcome)) {
    fuzz::Require(!answer->heading.empty() && !answer->rows.empty());
    // Western years as written (digits, then 年), never going back.
    long last = 0;
    for (const EducationRow& row : answer->rows) {
      long year = 0;
      std::size_t digits = 0;
      for (; digits < row.western.size() && row.western[digits] >= u'0' &&
             row.western[digits] <= u'9';
           ++digits)
        year = year * 10 + (row.western[digits] - u'0');
      fuzz::Require(digits > 0 && year >= last && year <= 9999);
      last = year;
    }
    fuzz::Require(!EducationCsv(answer->rows).empty() && !EducationTsv(answer->rows).empty());
  } else if (const auto* warning = std::get_if<Warning>(&outcome)) {
    fuzz::Require(warning->text == kCannotComputeText || warning->text == kEducationPast9999Text);
  } else {
    // An error box only for a picker value outside 0001-9999.
    fuzz::Require(text.empty() && (picker < fuzz::kFirstDay || picker >= fuzz::kLastDay + 1));
  }
  return 0;
}
