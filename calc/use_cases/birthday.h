// Everything a birth date tells on a reference date: the page
// 誕生日から分かること and `nenrix-cli birthday`.
//
// Ages here go by the calendar: a year is added on the birthday itself, and
// for a birth on 29 February on 1 March of a common year. (Page 現在 counts
// years of 365.25 days, so the two may differ by a day around a birthday.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/clock.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

// The birthday in `year`: the birth's month and day, or 1 March for a birth
// on 29 February when `year` is a common year.
CivilDate BirthdayIn(const CivilDate& birth, std::int32_t year);

// 年齢到達日: the day on which `age` (1 or more) is reached in law, the day
// before that birthday (a birth on 29 February: 28 February in every year).
// Nothing past 9999.
std::optional<CivilDate> AgeReachedDay(const CivilDate& birth, std::int32_t age);

// 満年齢 on `on` (not before `birth`): whole years, one more on each birthday.
std::int32_t CalendarAge(const CivilDate& birth, const CivilDate& on);

// The grade, as SchoolGradeName numbers them, in the school year (from
// 1 April) that contains `on`, as the 年齢早見表 counts it: a birth from
// 1 January to 1 April is one grade ahead of the others of its year.
std::int32_t SchoolGradeOf(const CivilDate& birth, const CivilDate& on);

// 数え年 in the calendar year of `on`: 1 in the year of birth, one more each 1 January.
std::int32_t KazoeAge(const CivilDate& birth, const CivilDate& on);

// The birthday on or after `on`.
CivilDate NextBirthday(const CivilDate& birth, const CivilDate& on);

// The sign of the Western zodiac of a birthday: おひつじ座 for 3/21–4/19 …
// やぎ座 for 12/22–1/19.
std::u16string_view ZodiacSign(std::int32_t month, std::int32_t day);

// 1234567 → 1,234,567.
std::u16string WithThousandsSeparators(std::int64_t n);

struct BirthdayRow {
  std::u16string label;
  std::u16string value;
};

// The rows, in order: 生年月日, 和暦, 干支, 星座, 満年齢（誕生日で数えた年齢）,
// 数え年, 生まれてから, 次の誕生日, 今年の厄年, 次の長寿祝い, when the
// person is of school age in the school year (from 1 April) of the
// reference date, 学年, then 18歳に達する日, 20歳…, 40, 60, 65, 70 and 75
// (AgeReachedDay beside that birthday: "2025年02月28日(金)　（誕生日
// 2025年03月01日(土) の前日）") and 年齢に達する日とは, the rule in one line. The 干支, 厄年,
// 長寿祝い and 学年 follow the rules of the 年齢早見表. Examples, reference 2026-12-16, birth
// 1980-05-03:
//   満年齢 46歳, 数え年 47歳, 生まれてから 17,028日,
//   次の誕生日 2027年05月03日(月)　あと138日（47歳になります）,
//   今年の厄年 男性 なし・女性 なし, 次の長寿祝い 還暦　2040年（数え61）.
// On the birthday 次の誕生日 reads 今日です, with the age reached.
struct BirthdayFacts {
  std::vector<BirthdayRow> rows;
};

struct BirthdayRequest {
  BirthEntry birth;
  TDateTime reference = 0;  // the 基準日 picker's value; its time of day plays no part
};

// The facts of EffectiveBirthText(birth), read by ReadDateText, on the
// calendar day of `reference`. A birth on a later day than the reference
// gives the age pages' warning Warning{"", kBirthAfterReferenceText}; a text
// that is no date, Warning{"", kCannotComputeText}. Throws nothing.
Outcome<BirthdayFacts> BirthdayFactsOf(const BirthdayRequest& request);

// The rows as text, one line each: label, a tab, value, LF.
std::u16string BirthdayFactsText(const BirthdayFacts& facts);

}  // namespace nenrix
