// The one era table: at each era's first day, and the day before it, the
// reader, the writer, the era panel's conversion and the age table all take
// the same era from it.
#include "calc/eras.h"

#include <string>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

std::u16string Number(int n) { return IntegerText(n); }

std::string FailureTextOf(const std::u16string& text) {
  return testing::FailureText([&] { ReadDateText(text); });
}

// "明治元年1月1日" or "大正15年12月24日": a date in the era's own words.
std::u16string EraDateText(std::u16string_view name, int eraYear, const CivilDate& date) {
  return std::u16string(name) + (eraYear == 1 ? u"元" : Number(eraYear)) + u"年" +
         Number(date.month) + u"月" + Number(date.day) + u"日";
}

TEST(EraTable, ReaderWriterConversionAndAgeTableAgreeAtEachFirstDay) {
  for (std::size_t i = 0; i < kEraTable.size(); ++i) {
    const EraRow& era = kEraTable[i];
    const CivilDate first = era.firstDay;
    const TDateTime serial = EncodeDate(first.year, first.month, first.day);
    const std::string label = U8(era.name);

    // Reader: the first day by name and by letter, in either case.
    EXPECT_EQ(ReadDateText(EraDateText(era.name, 1, first)), serial) << label;
    for (const char16_t letter : {era.letter, static_cast<char16_t>(era.letter - u'A' + u'a')}) {
      const std::u16string text =
          std::u16string(1, letter) + u"1." + Number(first.month) + u"." + Number(first.day);
      EXPECT_EQ(ReadDateText(text), serial) << U8(text);
    }
    // Writer: the era and era year 1 from the first day on.
    EXPECT_EQ(U8(FormatDate(EraYearPattern, serial)),
              U8(Number(first.year) + u"年（" + std::u16string(era.name) + u"1年）"));
    // Era panel: era year 1 is the calendar year of the first day.
    EXPECT_EQ(EraItems()[i], era.name) << label;
    EXPECT_EQ(WesternYear(static_cast<int>(i), 1), first.year) << label;
    EXPECT_FALSE(EraYearWarning(static_cast<int>(i), 1)) << label;

    if (i == 0) {
      // Before the first era: no era, no row of the age table.
      EXPECT_EQ(EraOf(DecodeDate(serial - 1)).year, 0);
      EXPECT_EQ(EraYearLabel(first.year - 1), u"");
      EXPECT_EQ(U8(EraYearLabel(first.year)), label + "元年");
      continue;
    }
    // The day before belongs to the era before: read, written and labelled so.
    const EraRow& previous = kEraTable[i - 1];
    const CivilDate dayBefore = DecodeDate(serial - 1);
    const int lastYear = dayBefore.year - previous.firstDay.year + 1;
    EXPECT_EQ(ReadDateText(EraDateText(previous.name, lastYear, dayBefore)), serial - 1) << label;
    EXPECT_EQ(FailureTextOf(EraDateText(era.name, 1, dayBefore)), testing::kNoConversion) << label;
    EXPECT_EQ(U8(FormatDate(EraYearPattern, serial - 1)),
              U8(Number(dayBefore.year) + u"年（" + std::u16string(previous.name) +
                 Number(lastYear) + u"年）"));
    EXPECT_EQ(U8(EraYearLabel(first.year)),
              U8(previous.name) + std::to_string(lastYear) + "年／" + label + "元年");
    // The era panel accepts the previous era up to the year this one began;
    // beyond it, the previous era's own warning when it has one.
    const int previousIndex = static_cast<int>(i - 1);
    EXPECT_EQ(WesternYear(previousIndex, lastYear), first.year) << label;
    EXPECT_FALSE(EraYearWarning(previousIndex, lastYear)) << label;
    const auto beyond = EraYearWarning(previousIndex, lastYear + 1);
    EXPECT_EQ(beyond.has_value(), !previous.pastEndCaption.empty()) << label;
    if (beyond) {
      EXPECT_EQ(beyond->caption, previous.pastEndCaption) << label;
      EXPECT_EQ(beyond->text, previous.pastEndText) << label;
    }
  }
}

}  // namespace
}  // namespace nenrix
