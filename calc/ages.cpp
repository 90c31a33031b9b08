#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/outcome.h"
#include "calc/nenrix_calc.h"

namespace nenrix {

using detail::Join;

std::u16string BirthText(std::u16string_view birthEntry) {
  return FormatDate(DayWeekdayPattern, ReadDateText(birthEntry));
}

namespace detail {

std::int32_t ReadAgeCount(std::u16string_view text) {
  const std::int32_t value = ReadInteger(text);
  if (value < 0 || text.find(u'-') != std::u16string_view::npos) FailCannotCompute();
  return value;
}

}  // namespace detail

namespace {

// The age at `reference` of the birth date in the box. A birth on a later
// calendar day than the reference is refused; the days alone are compared, so
// a birth on the reference day itself is age 0 whatever either time of day.
Age AgeAt(std::u16string_view birthEntry, TDateTime reference) {
  const TDateTime birth = ReadDateText(birthEntry);
  if (detail::ToTimeStamp(birth).dayNumber > detail::ToTimeStamp(reference).dayNumber) {
    throw PageWarning(std::u16string(kBirthAfterReferenceText));
  }
  return AgeInYearsAndMonths(reference, birth);
}

}  // namespace

Age CurrentAge(std::u16string_view birthEntry, TDateTime today) { return AgeAt(birthEntry, today); }

ResultTexts CurrentAgeResult(std::u16string_view birthText, Age age) {
  return {Join(birthText, u" 生まれの方の現在の年齢"),
          Join(birthText, u" 生まれの方の現在の年齢です。"),
          Join(birthText, u" 生まれの方は、現在", IntegerText(age.years), u"歳",
               IntegerText(age.months), u"ヶ月です。")};
}

Age AgeAtDate(std::u16string_view birthEntry, TDateTime reference) {
  return AgeAt(birthEntry, reference);
}

ResultTexts AgeAtDateResult(std::u16string_view birthText, TDateTime reference, Age age) {
  const std::u16string at = FormatDate(DayPattern, reference);
  return {Join(birthText, u" 生まれの方の", at, u"時点の年齢"),
          Join(birthText, u" 生まれの方の", at, u"時点での年齢です。"),
          Join(birthText, u" 生まれの方は、", at, u"時点で", IntegerText(age.years), u"歳",
               IntegerText(age.months), u"ヶ月でした。")};
}

// The years step and the months step are taken one after the other; the
// years' month count is formed in 64 bits, so a huge age fails in AddMonths
// instead of wrapping.
TDateTime YearMonthAtAge(std::u16string_view birthEntry, std::u16string_view yearsText,
                         std::u16string_view monthsText) {
  const TDateTime birth = ReadDateText(birthEntry);
  const TDateTime afterYears =
      detail::AddMonthsWide(birth, std::int64_t{12} * detail::ReadAgeCount(yearsText));
  return AddMonths(afterYears, detail::ReadAgeCount(monthsText));
}

ResultTexts YearMonthAtAgeResult(std::u16string_view birthText, std::u16string_view yearsText,
                                 std::u16string_view monthsText, TDateTime target) {
  return {
      Join(birthText, u" 生まれの方の", yearsText, u"歳", monthsText, u"ヶ月時点での年・月"),
      Join(birthText, u" 生まれの方の", yearsText, u"歳", monthsText, u"ヶ月時点の年・月です。"),
      Join(birthText, u" 生まれの方が、", yearsText, u"歳", monthsText, u"ヶ月のときの年・月は",
           FormatDate(MonthPattern, target), u"です。")};
}

}  // namespace nenrix
