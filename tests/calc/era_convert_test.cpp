/*
 * Checks the conversion of one typed text between western years or dates and era years or dates,
 * in both directions. ConvertEraText answers with a variant: the first test demands the
 * EraConversion in it, the second the Warning, and each loop tests the pointer from std::get_if
 * before reading through it. Inputs are UTF-16 and expected texts UTF-8, so U8 brings the results
 * to the form compared and printed. The last test leaves ConvertEraText aside and sends days
 * through EraDateText and ReadDateText, which must undo each other.
 */
#include "calc/use_cases/era_convert.h"

#include <variant>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FixedToday;
using testing::U8;

// A year in which the era changed belongs to two eras, so 1989 names both with their turning days,
// while the way back has one answer: 昭和64 and 平成元年 both give 1989. Era years count from 1, so 昭和55
// is 1926 + 55 - 1 = 1980.
TEST(EraConvert, AnswersForYearsEraYearsAndDates) {
  const FixedToday today(2026, 12, 16);
  struct Case {
    const char16_t* input;
    const char* sentence;
    const char* brief;
  };
  constexpr Case kCases[] = {
      {u"1980", "1980年は昭和55年です（申・庚申）。", "昭和55年"},
      {u"１９８０", "1980年は昭和55年です（申・庚申）。", "昭和55年"},
      {u" 1980年 ", "1980年は昭和55年です（申・庚申）。", "昭和55年"},
      {u"1868", "1868年は明治元年です（辰・戊辰）。", "明治元年"},
      {u"1912", "1912年は明治45年（7月29日まで）・大正元年（7月30日から）です。",
       "明治45年・大正元年"},
      {u"1926", "1926年は大正15年（12月24日まで）・昭和元年（12月25日から）です。",
       "大正15年・昭和元年"},
      {u"1989", "1989年は昭和64年（1月7日まで）・平成元年（1月8日から）です。",
       "昭和64年・平成元年"},
      {u"2019", "2019年は平成31年（4月30日まで）・令和元年（5月1日から）です。",
       "平成31年・令和元年"},
      {u"9999", "9999年は令和7981年です（亥・己亥）。", "令和7981年"},
      {u"昭和55", "昭和55年は1980年です。", "1980"},
      {u"昭和55年", "昭和55年は1980年です。", "1980"},
      {u"S55", "昭和55年は1980年です。", "1980"},
      {u"ｓ５５", "昭和55年は1980年です。", "1980"},
      {u"昭和 元", "昭和元年は1926年です。", "1926"},
      {u"平成元年", "平成元年は1989年です。", "1989"},
      {u"R1", "令和元年は2019年です。", "2019"},
      {u"明治45", "明治45年は1912年です。", "1912"},
      {u"大正15", "大正15年は1926年です。", "1926"},
      {u"昭和64", "昭和64年は1989年です。", "1989"},
      {u"平成31", "平成31年は2019年です。", "2019"},
      {u"令和7981", "令和7981年は9999年です。", "9999"},
      {u"1980/5/3", "1980年05月03日(土)は昭和55年5月3日です。", "昭和55年5月3日"},
      {u"19800503", "1980年05月03日(土)は昭和55年5月3日です。", "昭和55年5月3日"},
      // A 和暦 date gives its 西暦 date.
      {u"S55.5.3", "昭和55年5月3日は1980年05月03日(土)です。", "1980年5月3日"},
      {u"平成元年1月8日", "平成元年1月8日は1989年01月08日(日)です。", "1989年1月8日"},
      {u"H1/1/8", "平成元年1月8日は1989年01月08日(日)です。", "1989年1月8日"},
      {u"1868/1/1", "1868年01月01日(水)は明治元年1月1日です。", "明治元年1月1日"},
      {u"1989/1/7", "1989年01月07日(土)は昭和64年1月7日です。", "昭和64年1月7日"},
      {u"1989/1/8", "1989年01月08日(日)は平成元年1月8日です。", "平成元年1月8日"},
      {u"2019/4/30", "2019年04月30日(火)は平成31年4月30日です。", "平成31年4月30日"},
      {u"令和元年5月1日", "令和元年5月1日は2019年05月01日(水)です。", "2019年5月1日"},
  };
  for (const Case& c : kCases) {
    const auto outcome = ConvertEraText(c.input);
    // Null when the variant holds a Warning. ASSERT_NE then ends the test, because the two checks
    // after it read through the pointer.
    const auto* answer = std::get_if<EraConversion>(&outcome);
    ASSERT_NE(answer, nullptr) << U8(c.input);
    EXPECT_EQ(U8(answer->sentence), c.sentence) << U8(c.input);
    EXPECT_EQ(U8(answer->brief), c.brief) << U8(c.input);
  }
}

TEST(EraConvert, WarnsBeyondAnEraBeforeMeijiAndOnTextOfNoForm) {
  const FixedToday today(2026, 12, 16);
  const char* unreadableCaption = "読み取れませんでした";
  const char* unreadableText =
      "西暦の年（1980）、和暦の年（昭和55、S55）、日付（1980/5/3）のどれかを入力してください。";
  struct Case {
    const char16_t* input;
    const char* caption;
    const char* text;
  };
  // An era's last year is still accepted and the next one refused: 平成31 is 2019, 平成32 gets a
  // warning. 令和7982 would be 2019 + 7982 - 1 = 10000, one past the last year. The caption tells
  // the cases apart: その年は when the era has no such year, その日は when the year exists but the day
  // lies outside the era, as with 平成31年5月1日. 19800230 names no day, so it is judged as a year.
  const Case kCases[] = {
      {u"明治46", "その年は明治ではありません。",
       "「大正」以降でお調べください。\r\n入力された年は明治ではありません。"},
      {u"大正16", "その年は昭和です", "「昭和」でお調べください。"},
      {u"昭和65", "その年は平成です", "「平成」でお調べください。"},
      {u"平成32", "その年は令和です", "「令和」でお調べください。"},
      {u"H32年", "その年は令和です", "「令和」でお調べください。"},
      {u"平成32年1月1日", "その年は令和です", "「令和」でお調べください。"},
      {u"平成0", "年が正しくありません", "1以上の年を入力してください。"},
      {u"令和7982", "年が正しくありません", "9999年までの年でお調べください。"},
      // Five or more bare digits are no year of the calendar, not a day count
      // (eight that name a day are a date, YYYYMMDD).
      {u"10000", "年が正しくありません", "9999年までの年でお調べください。"},
      {u"１００００", "年が正しくありません", "9999年までの年でお調べください。"},
      {u"10000年", "年が正しくありません", "9999年までの年でお調べください。"},
      {u"123456", "年が正しくありません", "9999年までの年でお調べください。"},
      {u"19800230", "年が正しくありません", "9999年までの年でお調べください。"},
      {u"99999999999", "年が正しくありません", "9999年までの年でお調べください。"},
      {u"平成31年5月1日", "その日は令和です", "「令和」でお調べください。"},
      {u"昭和64年1月8日", "その日は平成です", "「平成」でお調べください。"},
      {u"平成元年1月7日", "その日は昭和です", "「昭和」でお調べください。"},
      {u"大正元年7月29日", "その日は明治です", "「明治」でお調べください。"},
      {u"1867", "その年は明治より前です", "1868年（明治元年）以降の年でお調べください。"},
      {u"80", "その年は明治より前です", "1868年（明治元年）以降の年でお調べください。"},
      {u"1867/12/31", "その日は明治より前です",
       "1868年1月1日（明治元年）以降の日付でお調べください。"},
      {u"", unreadableCaption, unreadableText},
      {u"abc", unreadableCaption, unreadableText},
      {u"1980年5月", unreadableCaption, unreadableText},
      {u"昭和", unreadableCaption, unreadableText},
      {u"昭和55年2月30日", unreadableCaption, unreadableText},
      {u"1e300", unreadableCaption, unreadableText},
      {u"10000/1/1", unreadableCaption, unreadableText},
  };
  for (const Case& c : kCases) {
    const auto outcome = ConvertEraText(c.input);
    const auto* warning = std::get_if<Warning>(&outcome);
    ASSERT_NE(warning, nullptr) << U8(c.input);
    EXPECT_EQ(U8(warning->caption), c.caption) << U8(c.input);
    EXPECT_EQ(U8(warning->text), c.text) << U8(c.input);
  }
}

// Every day of the eras, converted to its 和暦 and read back by the birth
// box's reader, is the same day.
TEST(EraDateText, ReadsBackAsTheSameDay) {
  // The first day that has an era; the check after the loop covers the day before it.
  const TDateTime first = EncodeDate(1868, 1, 1);
  const TDateTime last = EncodeDate(2030, 12, 31);
  // Adding 1 moves one day on. The ASSERT_EQ inside stops at the first day that fails, where
  // EXPECT_EQ could report tens of thousands.
  for (TDateTime day = first; day <= last; day += 1) {
    const std::u16string text = EraDateText(DecodeDate(day));
    ASSERT_EQ(ReadDateText(text), day) << U8(text);
  }
  EXPECT_EQ(EraDateText({1867, 12, 31}), u"");
}

}  // namespace
}  // namespace nenrix
