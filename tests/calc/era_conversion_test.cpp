/*
 * Covers the steps from an era and an era year to a date in the picker. An index into EraItems
 * chooses the era, EraYearWarning refuses years outside it, WesternYear turns the pair into a
 * western year, and ReplaceYear puts such a year into the picker's date. WesternYear does not
 * refuse a bad year itself, so a caller that wants only real era years has to ask EraYearWarning
 * first.
 */
#include <limits>
#include <stdexcept>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FailureText;
using testing::FixedToday;
using testing::Serial;
using testing::U8;

// Values are positions in EraItems and are passed on as plain ints, so their order must stay that
// of the list.
enum EraIndex { kMeiji, kTaisho, kShowa, kHeisei, kReiwa };

TEST(EraItems, OldestFirstWithShowaPreselected) {
  const auto items = EraItems();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(U8(items[kMeiji]), "明治");
  EXPECT_EQ(U8(items[kReiwa]), "令和");
  EXPECT_EQ(U8(items[kDefaultEraIndex]), "昭和");
}

TEST(EraYearWarning, RefusesYearsBeyondTheEraAndBelowOne) {
  struct Case {
    int era;
    std::int32_t year;
    const char* caption;  // nullptr: accepted
    const char* text;
  };
  // An era's last year is still accepted: 明治 45 passes and 46 is refused. 令和 has no upper limit
  // here, so even the largest int32 passes.
  constexpr Case kCases[] = {
      {kMeiji, 45, nullptr, nullptr},
      {kMeiji, 46, "その年は明治ではありません。",
       "「大正」以降でお調べください。\r\n入力された年は明治ではありません。"},
      {kTaisho, 15, nullptr, nullptr},
      {kTaisho, 16, "その年は昭和です", "「昭和」でお調べください。"},
      {kShowa, 64, nullptr, nullptr},
      {kShowa, 65, "その年は平成です", "「平成」でお調べください。"},
      {kShowa, 2147483647, "その年は平成です", "「平成」でお調べください。"},
      {kShowa, 1, nullptr, nullptr},
      {kMeiji, 1, nullptr, nullptr},
      {kShowa, 0, "年が正しくありません", "1以上の年を入力してください。"},
      {kMeiji, 0, "年が正しくありません", "1以上の年を入力してください。"},
      {kHeisei, -5, "年が正しくありません", "1以上の年を入力してください。"},
      {kReiwa, std::numeric_limits<std::int32_t>::min(), "年が正しくありません",
       "1以上の年を入力してください。"},
      {kHeisei, 31, nullptr, nullptr},
      {kHeisei, 32, "その年は令和です", "「令和」でお調べください。"},
      {kHeisei, 2147483647, "その年は令和です", "「令和」でお調べください。"},
      {kReiwa, 2147483647, nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    const auto warning = EraYearWarning(c.era, c.year);
    // ASSERT leaves the test on a mismatch, so a null caption is never compared with a warning's
    // text.
    ASSERT_EQ(warning.has_value(), c.caption != nullptr) << c.era << " " << c.year;
    if (warning) {
      EXPECT_EQ(U8(warning->caption), c.caption);
      EXPECT_EQ(U8(warning->text), c.text);
    }
  }
}

TEST(WesternYear, EraYearPlusTheEraOffset) {
  struct Case {
    int era;
    std::int32_t year;
    std::int64_t western;
  };
  // The offset is the year before the era's first: 1925 + 64 = 1989 for 昭和. The last row, 1988 +
  // 2147483647, does not fit in 32 bits, hence the 64-bit result.
  constexpr Case kCases[] = {
      {kMeiji, 45, 1912},  {kTaisho, 15, 1926},  {kShowa, 64, 1989},
      {kHeisei, 24, 2012}, {kHeisei, 100, 2088}, {kShowa, 0, 1925},
      {kShowa, -5, 1920},  {kReiwa, 1, 2019},    {kHeisei, 2147483647, 2147485635},
  };
  for (const auto& c : kCases) EXPECT_EQ(WesternYear(c.era, c.year), c.western);
  EXPECT_THROW(WesternYear(5, 1), std::out_of_range);
  EXPECT_THROW(EraYearWarning(-1, 1), std::out_of_range);
}

TEST(ReplaceYear, KeepsThePickersMonthAndDay) {
  FixedToday today(2012, 11, 17);
  const double picker = Serial(1980, 5, 3) + 0.6;  // the time of day is dropped
  struct Case {
    std::int64_t year;
    int y;
  };
  constexpr Case kCases[] = {{1912, 1912}, {1926, 1926}, {1989, 1989}, {2012, 2012},
                             {2088, 2088}, {1920, 1920}, {812, 812}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ReplaceYear(picker, c.year), Serial(c.y, 5, 3)) << c.year;
  }
  EXPECT_EQ(U8(FormatDate(DayPattern, ReplaceYear(picker, 1955))), "1955年05月03日");
}

TEST(ReplaceYear, FailsWhenTheReplacedTextIsNoDate) {
  FixedToday today(2012, 11, 17);
  // 1975 has no 29 February; the call throws and does not move to a neighbouring day.
  EXPECT_EQ(FailureText([] { ReplaceYear(Serial(2012, 2, 29), 1975); }),
            "''1975/02/29'' は日付ではありません");
  EXPECT_EQ(FailureText([] { ReplaceYear(Serial(1980, 5, 3), -5); }),
            "''-5/05/03'' は日付ではありません");
  // A year beyond int32 must appear whole in the message, not wrapped to a smaller number.
  EXPECT_EQ(FailureText([] { ReplaceYear(Serial(1980, 5, 3), 2147485635); }),
            "''2147485635/05/03'' は日付ではありません");
}

}  // namespace
}  // namespace nenrix
