/*
 * Checks the era name and era year that EraOf gives a calendar day, with rows on both sides of
 * each change of era.
 */
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

TEST(EraOf, ChangesOnTheFirstDayOfEachEra) {
  struct Case {
    int y, m, d;
    const char* name;
    int year;
  };
  // The era year goes up on 1 January, not on the era's anniversary: 1926-12-25 is 昭和 1 and
  // 1927-01-01 already 昭和 2.
  constexpr Case kCases[] = {
      {1, 1, 1, "", 0},          {1867, 12, 31, "", 0},
      {1868, 1, 1, "明治", 1},   {1868, 12, 31, "明治", 1},
      {1869, 1, 1, "明治", 2},   {1912, 7, 29, "明治", 45},
      {1912, 7, 30, "大正", 1},  {1926, 12, 24, "大正", 15},
      {1926, 12, 25, "昭和", 1}, {1927, 1, 1, "昭和", 2},
      {1989, 1, 7, "昭和", 64},  {1989, 1, 8, "平成", 1},
      {2019, 4, 30, "平成", 31}, {2019, 5, 1, "令和", 1},
      {2020, 1, 1, "令和", 2},   {9999, 12, 31, "令和", 7981},
  };
  for (const auto& c : kCases) {
    const EraYear era = EraOf({c.y, c.m, c.d});
    EXPECT_EQ(U8(era.name), c.name) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(era.year, c.year) << c.y << "-" << c.m << "-" << c.d;
  }
}

}  // namespace
}  // namespace nenrix
