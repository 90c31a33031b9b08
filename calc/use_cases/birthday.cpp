/*
 * Turns a birth date and a reference day into rows of label and value. BirthdayFactsOf reads both
 * dates, refuses a birth after the reference and passes them to Facts, which fills the rows in
 * display order; BirthdayFactsText writes such rows as lines. Calendar ages, next birthdays and
 * legal ages all go through BirthdayIn, so the rule for 29 February stands in one place. Facts and
 * its helpers rely on the birth not being after the reference.
 */
#include "calc/use_cases/birthday.h"

#include <array>
#include <cstddef>
#include <optional>

#include "calc/age_table.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/use_cases/era_convert.h"

namespace nenrix {
namespace {

using detail::Join;

struct Sign {
  std::int32_t month;
  std::int32_t firstDay;  // the sign begins on this day of `month`
  std::u16string_view name;
};
// In calendar order from 1 January: a day belongs to the last sign that began
// on or before it in its year, and 1 January to 19 January still to やぎ座.
constexpr std::array<Sign, 12> kSigns = {{
    {1, 20, u"みずがめ座"},
    {2, 19, u"うお座"},
    {3, 21, u"おひつじ座"},
    {4, 20, u"おうし座"},
    {5, 21, u"ふたご座"},
    {6, 22, u"かに座"},
    {7, 23, u"しし座"},
    {8, 23, u"おとめ座"},
    {9, 23, u"てんびん座"},
    {10, 24, u"さそり座"},
    {11, 23, u"いて座"},
    {12, 22, u"やぎ座"},
}};

constexpr std::int32_t kSchoolYearFirstMonth = 4;
// The 年齢早見表's grade of a birth from 2 April: the school year's first
// calendar year, less the birth year, less this.
constexpr std::int32_t kGradeOffset = 6;

std::u16string Decimal(std::int64_t n) {
  std::u16string out;
  detail::AppendDecimal(out, n);
  return out;
}

std::u16string Years(std::int64_t n) { return Decimal(n) + u'歳'; }

std::u16string DayText(const CivilDate& date) {
  return FormatDate(DayWeekdayPattern, detail::SerialOf(date));
}

// Signed, and without the first day: the day after `from` gives 1.
std::int64_t DaysBetween(const CivilDate& from, const CivilDate& to) {
  return detail::DayNumberOf(to) - detail::DayNumberOf(from);
}

std::u16string NextBirthdayText(const CivilDate& birth, const CivilDate& on) {
  // On the day of birth the next birthday is the first one, a year later.
  const CivilDate next = on == birth ? BirthdayIn(birth, on.year + 1) : NextBirthday(birth, on);
  // FormatDate cannot write a year past 9999, so this test comes before DayText.
  if (next.year > detail::kLastYear) return u"なし";
  const std::u16string age = Years(CalendarAge(birth, next));
  // On a birthday NextBirthday returns `on` itself, and the age is the one just reached. The day
  // of birth does not come here, as its next birthday was moved a year on.
  if (next == on) return Join(DayText(next), u"　今日です（", age, u"になりました）");
  return Join(DayText(next), u"　あと", WithThousandsSeparators(DaysBetween(on, next)), u"日（",
              age, u"になります）");
}

std::u16string YakudoshiRowText(std::int32_t kazoe) {
  auto of = [kazoe](Sex sex) {
    const std::u16string_view y = YakudoshiFor(sex, kazoe);
    return y.empty() ? std::u16string_view(u"なし") : y;
  };
  return Join(u"男性 ", of(Sex::Male), u"・女性 ", of(Sex::Female));
}

// The first 長寿祝い from this year's 数え年 on.
std::u16string NextChojuText(const CivilDate& birth, std::int32_t kazoe) {
  constexpr std::int32_t kLastChoju = 121;
  // A 数え年 above the last one skips the loop and gives なし.
  for (std::int32_t k = kazoe; k <= kLastChoju; ++k) {
    const std::u16string name = ChojuName(k);
    if (!name.empty()) {
      // 数え k falls in the year birth.year + k - 1: for a birth in 1980, 61 falls in 2040.
      return Join(name, u"　", Decimal(std::int64_t{birth.year} + k - 1), u"年（数え", Decimal(k),
                  u"）");
    }
  }
  return u"なし";
}

std::int32_t SchoolYearOf(const CivilDate& on) {
  // January to March belong to the school year that began the April before: February 2026 gives
  // 2025.
  return on.month >= kSchoolYearFirstMonth ? on.year : on.year - 1;
}

std::u16string GradeText(const CivilDate& birth, const CivilDate& on) {
  const std::u16string grade = SchoolGradeName(SchoolGradeOf(birth, on));
  // An empty text tells Facts to leave the 学年 row out.
  if (grade.empty()) return {};
  return Join(grade, u"（", Decimal(SchoolYearOf(on)), u"年度）");
}

// The ages whose day forms ask for: 成年, 20歳, the ages of insurance and pensions.
constexpr std::array<std::int32_t, 7> kLegalAges = {18, 20, 40, 60, 65, 70, 75};
constexpr std::u16string_view kAgeReachedRule =
    u"法律では誕生日の前日に年齢が1つ加わります（年齢計算ニ関スル法律）。2月29日生まれは2月28日です"
    u"。";

std::u16string AgeReachedText(const CivilDate& birth, std::int32_t age) {
  const std::optional<CivilDate> reached = AgeReachedDay(birth, age);
  if (!reached) return u"なし";
  // birth.year + age is within range here, because AgeReachedDay gave a day for it.
  return Join(DayText(*reached), u"　（誕生日 ", DayText(BirthdayIn(birth, birth.year + age)),
              u" の前日）");
}

BirthdayFacts Facts(const CivilDate& birth, const CivilDate& on) {
  const std::int32_t kazoe = KazoeAge(birth, on);
  const std::u16string era = EraDateText(birth);
  BirthdayFacts facts;
  facts.rows = {
      {u"生年月日", DayText(birth)},
      {u"和暦", era.empty() ? u"なし" : era},
      {u"干支", Eto(birth.year)},
      {u"星座", std::u16string(ZodiacSign(birth.month, birth.day))},
      {u"満年齢（誕生日で数えた年齢）", Years(CalendarAge(birth, on))},
      {u"数え年", Years(kazoe)},
      {u"生まれてから", WithThousandsSeparators(DaysBetween(birth, on)) + u'日'},
      {u"次の誕生日", NextBirthdayText(birth, on)},
      {u"今年の厄年", YakudoshiRowText(kazoe)},
      {u"次の長寿祝い", NextChojuText(birth, kazoe)},
  };
  if (std::u16string grade = GradeText(birth, on); !grade.empty()) {
    facts.rows.push_back({u"学年", std::move(grade)});
  }
  for (const std::int32_t age : kLegalAges) {
    facts.rows.push_back({Join(Decimal(age), u"歳に達する日"), AgeReachedText(birth, age)});
  }
  facts.rows.push_back({u"年齢に達する日とは", std::u16string(kAgeReachedRule)});
  return facts;
}

}  // namespace

CivilDate BirthdayIn(const CivilDate& birth, std::int32_t year) {
  if (birth.month == 2 && birth.day == 29 && !detail::IsLeapYear(year)) return {year, 3, 1};
  return {year, birth.month, birth.day};
}

std::optional<CivilDate> AgeReachedDay(const CivilDate& birth, std::int32_t age) {
  // Formed in 64 bits and checked before the cast below, so that a huge age cannot overflow.
  const std::int64_t year = std::int64_t{birth.year} + age;
  if (age < 1 || year > detail::kLastYear) return std::nullopt;
  const CivilDate birthday = BirthdayIn(birth, static_cast<std::int32_t>(year));
  // Going back by day number crosses month ends. Birth 2004-02-29, age 18: 2022-03-01 less a day
  // is 2022-02-28. Age 20: 2024-02-29 less a day is 2024-02-28.
  return detail::CivilOfDayNumber(detail::DayNumberOf(birthday) - 1);
}

std::int32_t CalendarAge(const CivilDate& birth, const CivilDate& on) {
  // One less while this year's birthday is still ahead: birth 1980-05-03 is 46 on 2026-12-16 but
  // 45 on 2026-05-02.
  return on.year - birth.year - (on < BirthdayIn(birth, on.year) ? 1 : 0);
}

std::int32_t SchoolGradeOf(const CivilDate& birth, const CivilDate& on) {
  // Born 1 January to 1 April: one school year ahead of the others of the year.
  const bool early = IsEarlyBirth(detail::SerialOf(birth));
  // On 2026-12-16 a birth on 2018-05-10 gives 2026 - 2018 - 6 = 2, and one on 2018-02-10 gives 3.
  return SchoolYearOf(on) - birth.year - kGradeOffset + (early ? 1 : 0);
}

std::int32_t KazoeAge(const CivilDate& birth, const CivilDate& on) {
  return on.year - birth.year + 1;
}

CivilDate NextBirthday(const CivilDate& birth, const CivilDate& on) {
  const CivilDate thisYear = BirthdayIn(birth, on.year);
  // The result can lie in the year after the last supported one; NextBirthdayText tests for that
  // before writing it.
  return thisYear >= on ? thisYear : BirthdayIn(birth, on.year + 1);
}

std::u16string_view ZodiacSign(std::int32_t month, std::int32_t day) {
  std::u16string_view sign = kSigns.back().name;  // 1 to 19 January
  for (const Sign& s : kSigns) {
    // There is no break: a later match replaces an earlier one, which needs kSigns in calendar
    // order. 3 May matches the first four entries and ends as おうし座.
    if (month > s.month || (month == s.month && day >= s.firstDay)) sign = s.name;
  }
  return sign;
}

std::u16string WithThousandsSeparators(std::int64_t n) {
  const std::u16string digits = Decimal(n < 0 ? -n : n);
  std::u16string out = n < 0 ? u"-" : u"";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 17028 at i = 2, giving
    // 17,028.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

Outcome<BirthdayFacts> BirthdayFactsOf(const BirthdayRequest& request) {
  CivilDate birth{};
  CivilDate on{};
  // EffectiveBirthText is inside the guard as well, so a picker value that cannot be written gives
  // the same warning as an unreadable text.
  try {
    birth = DecodeDate(ReadDateText(EffectiveBirthText(request.birth)));
    on = DecodeDate(request.reference);
  } catch (const Failure&) {
    return Warning{{}, std::u16string(kCannotComputeText)};
  }
  // Must come before Facts, whose ages and day counts would turn negative.
  if (birth > on) return Warning{{}, std::u16string(kBirthAfterReferenceText)};
  return Facts(birth, on);
}

std::u16string BirthdayFactsText(const BirthdayFacts& facts) {
  std::u16string text;
  for (const BirthdayRow& row : facts.rows) text += Join(row.label, u"\t", row.value, u"\n");
  return text;
}

}  // namespace nenrix
