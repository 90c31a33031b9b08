/*
 * Checks the calculated holidays against sources that do not share their code: a published CSV
 * list, lists and rows worked out by hand, the usual equinox formula, and a second reading of the
 * law for the years to the end of the range. PublishedList loads the CSV into a map whose keys
 * DateKey can rebuild, and Next walks the calendar so that days without a holiday are tested too.
 * Besides date and name, the tests follow the predicted flag, which marks days resting on an
 * equinox that is calculated and not yet announced.
 */
#include "calc/holidays.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/internal.h"
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

// Writes no leading zeros, because the key must equal the list's date text character for
// character. A padded 1955/01/01 would find no row, and a correct holiday would be reported as
// wrong.
std::string DateKey(const CivilDate& d) {
  return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

// Goes through the day number, so month ends and leap days need no cases of their own: 1955/1/31
// plus one is 1955/2/1.
CivilDate Next(const CivilDate& d) { return detail::CivilOfDayNumber(detail::DayNumberOf(d) + 1); }

// The published list: date "1955/1/1" -> name as published.
std::map<std::string, std::string> PublishedList() {
  // The macro must expand to a string literal, since the path is formed by joining two adjacent
  // literals.
  std::ifstream in(NENRIX_TEST_DATA_DIR "/syukujitsu.csv");
  // ASSERT_TRUE cannot be used in a function that returns a value. With an unreadable file the
  // loop reads nothing, and the caller stops on the empty list.
  EXPECT_TRUE(in.good());
  std::map<std::string, std::string> list;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    // Skipped before the header test, so that notes and blank lines above the column titles are
    // not taken for the header.
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    const auto comma = line.find(',');
    // Splits at the first comma only; the rest of the line is the name, a stray carriage return
    // included. emplace keeps the first row if a date is repeated.
    list.emplace(line.substr(0, comma), line.substr(comma + 1));
  }
  return list;
}

// The published list names the 振替休日 and the 国民の休日 both 休日, the
// days of laws of their own shortly, and 2019's 体育の日 by the later name.
const std::map<std::string, std::set<std::string>> kPublishedNames = {
    {"休日", {"振替休日", "国民の休日"}},
    {"休日（祝日扱い）", {"天皇の即位の日", "即位礼正殿の儀の行われる日"}},
    {"結婚の儀", {"皇太子明仁親王の結婚の儀の行われる日", "皇太子徳仁親王の結婚の儀の行われる日"}},
    {"大喪の礼", {"昭和天皇の大喪の礼の行われる日"}},
    {"即位礼正殿の儀", {"即位礼正殿の儀の行われる日"}},
    {"体育の日（スポーツの日）", {"体育の日"}},
};

TEST(Holidays, EveryDayOfThePublishedYearsAsPublished) {
  const auto list = PublishedList();
  ASSERT_FALSE(list.empty());
  std::size_t found = 0;
  // Compares both ways: a day missing from the list must be no holiday, a listed day must be one.
  for (CivilDate d{1955, 1, 1}; d <= CivilDate{kLastAnnouncedEquinoxYear, 12, 31}; d = Next(d)) {
    const std::optional<HolidayInfo> ours = HolidayOn(d);
    const auto published = list.find(DateKey(d));
    if (published == list.end()) {
      // The message reads ours->name, which works because gtest evaluates the streamed part only
      // on failure, when ours holds a value.
      EXPECT_FALSE(ours) << DateKey(d) << " is no holiday, not " << U8(ours->name);
      continue;
    }
    ++found;
    ASSERT_TRUE(ours) << DateKey(d) << " is " << published->second;
    const std::string name = U8(ours->name);
    const auto alias = kPublishedNames.find(published->second);
    if (alias == kPublishedNames.end()) {
      EXPECT_EQ(name, published->second) << DateKey(d);
    } else {
      // Any name of the set will do: for a published 休日 this accepts 振替休日 and 国民の休日 alike and does
      // not tell which one is due.
      EXPECT_TRUE(alias->second.count(name)) << DateKey(d) << ": " << name;
    }
    EXPECT_FALSE(ours->predicted) << DateKey(d);
  }
  // The loop looks up only keys it builds itself, so a row with a misspelt or outlying date would
  // go unnoticed. Such a row leaves found smaller than the list.
  EXPECT_EQ(found, list.size()) << "a published row is no day of 1955-"
                                << kLastAnnouncedEquinoxYear;
}

// Before the published list: the days of the law of 1948 from its first day,
// the equinoxes as announced (1948: 秋分 9/23; 春分 3/21 and 秋分 9/23 or 9/24).
TEST(Holidays, TheFirstYearsOfTheLaw) {
  std::vector<std::string> expected = {"1948/9/23 秋分の日", "1948/11/3 文化の日",
                                       "1948/11/23 勤労感謝の日"};
  // The rows must be added in date order, because the two vectors are compared element by element.
  for (int y = 1949; y <= 1954; ++y) {
    const std::string ys = std::to_string(y) + "/";
    const std::string autumn = y == 1951 ? "24" : "23";
    for (const char* row : {"1/1 元日", "1/15 成人の日", "3/21 春分の日", "4/29 天皇誕生日",
                            "5/3 憲法記念日", "5/5 こどもの日"}) {
      expected.push_back(ys + std::string(row));
    }
    expected.push_back(ys + "9/" + autumn + " 秋分の日");
    expected.push_back(ys + "11/3 文化の日");
    expected.push_back(ys + "11/23 勤労感謝の日");
  }
  std::vector<std::string> ours;
  // Starts a year before the law, which must add nothing: the first expected row is of 1948.
  for (int y = 1947; y <= 1954; ++y) {
    for (const Holiday& h : HolidaysOf(y)) ours.push_back(DateKey(h.date) + " " + U8(h.info.name));
  }
  EXPECT_EQ(ours, expected);
  EXPECT_FALSE(HolidayOn({1948, 5, 5}));  // before the law
  EXPECT_FALSE(HolidayOn({1948, 7, 19}));
}

// 4/30 lies between 4/29 and 5/1, and 5/2 between 5/1 and 5/3, so both become 国民の休日. 5/5, 8/11 and
// 11/3 are Sundays and each passes its rest to the Monday after. The year has no 天皇誕生日.
TEST(Holidays, TheYearOfTheAccession) {
  std::vector<std::string> ours;
  for (const Holiday& h : HolidaysOf(2019)) ours.push_back(DateKey(h.date) + " " + U8(h.info.name));
  const std::vector<std::string> expected = {"2019/1/1 元日",
                                             "2019/1/14 成人の日",
                                             "2019/2/11 建国記念の日",
                                             "2019/3/21 春分の日",
                                             "2019/4/29 昭和の日",
                                             "2019/4/30 国民の休日",
                                             "2019/5/1 天皇の即位の日",
                                             "2019/5/2 国民の休日",
                                             "2019/5/3 憲法記念日",
                                             "2019/5/4 みどりの日",
                                             "2019/5/5 こどもの日",
                                             "2019/5/6 振替休日",
                                             "2019/7/15 海の日",
                                             "2019/8/11 山の日",
                                             "2019/8/12 振替休日",
                                             "2019/9/16 敬老の日",
                                             "2019/9/23 秋分の日",
                                             "2019/10/14 体育の日",
                                             "2019/10/22 即位礼正殿の儀の行われる日",
                                             "2019/11/3 文化の日",
                                             "2019/11/4 振替休日",
                                             "2019/11/23 勤労感謝の日"};
  EXPECT_EQ(ours, expected);
}

// Later years, by the rules alone; each row worked out from the law and the
// calendar of that year.
struct DayCase {
  const char* what;
  CivilDate date;
  const char16_t* name;  // nullptr: no holiday
  // Not looked at in rows whose name is nullptr.
  bool predicted;
};
// A day derived from a calculated equinox is predicted as well: 2032/9/21 is free only because
// 敬老の日 falls on the 20th and 秋分の日 is calculated for the 22nd.
const DayCase kLaterYears[] = {
    {"5/4 on a Sunday, 5/5 a holiday: the 振替休日 after both", {2036, 5, 6}, u"振替休日", false},
    {"5/3 on a Sunday: 5/4 and 5/5 are holidays, 5/6 the 振替休日",
     {2037, 5, 6},
     u"振替休日",
     false},
    {"5/5 on a Sunday", {2030, 5, 6}, u"振替休日", false},
    {"元日 on a Sunday", {2034, 1, 2}, u"振替休日", false},
    {"天皇誕生日 on a Sunday", {2031, 2, 24}, u"振替休日", false},
    {"昭和の日 on a Sunday", {2029, 4, 30}, u"振替休日", false},
    {"元日 on a Saturday: no 振替休日 on Monday", {2028, 1, 3}, nullptr, false},
    {"September: between 敬老の日 and 秋分の日", {2032, 9, 21}, u"国民の休日", true},
    {"September: between 敬老の日 (21st) and 秋分の日 (23rd)", {2037, 9, 22}, u"国民の休日", true},
    {"September: 敬老の日 20th, 秋分の日 23rd: two days between, no 国民の休日",
     {2038, 9, 21},
     nullptr,
     false},
    {"秋分の日 on a Sunday: a predicted 振替休日", {2029, 9, 24}, u"振替休日", true},
    {"春分の日 on a Sunday", {2033, 3, 21}, u"振替休日", true},
    {"春分の日 on the 19th", {2092, 3, 19}, u"春分の日", true},
    {"and the 20th of that year is no holiday", {2092, 3, 20}, nullptr, false},
    {"春分の日 on the 20th", {2028, 3, 20}, u"春分の日", true},
    {"春分の日 on the 21st", {2031, 3, 21}, u"春分の日", true},
    {"秋分の日 on the 22nd", {2028, 9, 22}, u"秋分の日", true},
    {"秋分の日 on the 23rd", {2031, 9, 23}, u"秋分の日", true},
    {"the last announced 秋分の日 is not predicted", {2027, 9, 23}, u"秋分の日", false},
    {"海の日, third Monday of July", {2030, 7, 15}, u"海の日", false},
    {"スポーツの日, second Monday of October", {2030, 10, 14}, u"スポーツの日", false},
    {"the last day of the range", {9999, 12, 31}, nullptr, false},
    {"元日 of the last year", {9999, 1, 1}, u"元日", false},
    {"no day", {2025, 2, 29}, nullptr, false},
    {"秋分の日 of the formula on the third Monday: one day of two names",
     {4076, 9, 21},
     u"敬老の日・秋分の日",
     true},
};

TEST(Holidays, EdgeCasesOfLaterYears) {
  for (const DayCase& c : kLaterYears) {
    const std::optional<HolidayInfo> ours = HolidayOn(c.date);
    if (c.name == nullptr) {
      EXPECT_FALSE(ours) << c.what << ": " << U8(ours->name);
      continue;
    }
    ASSERT_TRUE(ours) << c.what;
    // Both sides go through U8, so contents are compared, not pointers, and a failure prints
    // readable text.
    EXPECT_EQ(U8(ours->name), U8(c.name)) << c.what;
    EXPECT_EQ(ours->predicted, c.predicted) << c.what;
  }
}

// The usual formula gives every announced day from 1980 on, so the days
// after the last announced year continue the same series.
TEST(Holidays, FormulaMeetsTheAnnouncedDays) {
  // Runs one year past the last announced one, so that the predicted flag is seen on both sides of
  // its turn.
  for (int y = 1980; y <= kLastAnnouncedEquinoxYear + 1; ++y) {
    // Kept as an integer so that t / 4 drops the remainder before the conversion to double. For
    // 2024, t is 44: spring is 20.8431 + 10.6565 - 11 = 20.4996, the 20th, and autumn 22.9053, the
    // 22nd. The formula counts every fourth year as a leap year, so it cannot be carried past 2099
    // as it stands.
    const std::int64_t t = y - 1980;
    // 20.8431 + 0.242194 t - floor(t / 4), in floating point here.
    const auto spring =
        static_cast<int>(20.8431 + 0.242194 * static_cast<double>(t) - static_cast<double>(t / 4));
    const auto autumn =
        static_cast<int>(23.2488 + 0.242194 * static_cast<double>(t) - static_cast<double>(t / 4));
    EXPECT_EQ(SpringEquinoxDay(y).day, spring) << y;
    EXPECT_EQ(AutumnEquinoxDay(y).day, autumn) << y;
    EXPECT_EQ(SpringEquinoxDay(y).predicted, y > kLastAnnouncedEquinoxYear) << y;
  }
}

// Every day to 9999 against a second reading of the law of 2007, forward
// over a year's 国民の祝日: the first free day after a Sunday one is a
// 振替休日, a free day between two is a 国民の休日. Monday holidays fall on
// Mondays; the sixteen 国民の祝日 come once a year; the equinoxes stay in
// their week.
TEST(Holidays, SweepToTheLastYear) {
  const std::set<std::u16string_view> kNames = {
      u"元日",       u"成人の日",     u"建国記念の日", u"天皇誕生日",  u"春分の日", u"昭和の日",
      u"憲法記念日", u"みどりの日",   u"こどもの日",   u"海の日",      u"山の日",   u"敬老の日",
      u"秋分の日",   u"スポーツの日", u"文化の日",     u"勤労感謝の日"};
  // Earlier years would break the fixed rules below: in 2020 and 2021 some holidays were moved for
  // the Olympic Games.
  for (int y = 2022; y <= detail::kLastYear; ++y) {
    const std::vector<Holiday> holidays = HolidaysOf(y);
    std::map<std::int64_t, HolidayInfo> byDay;
    for (const Holiday& h : holidays) byDay.emplace(detail::DayNumberOf(h.date), h.info);
    // emplace drops a second entry for the same day, so a smaller map means that HolidaysOf listed
    // a day twice.
    ASSERT_EQ(byDay.size(), holidays.size()) << y;
    // A multiset, so that a name given twice in a year shows in the count; the set built from it
    // later would hide it.
    std::multiset<std::u16string_view> names;
    std::set<std::int64_t> expectedExtra;
    for (const auto& [day, info] : byDay) {
      // Derived days start no rule of their own; only 国民の祝日 do.
      if (info.name == u"振替休日" || info.name == u"国民の休日") continue;
      if (info.name == u"敬老の日・秋分の日") {
        names.insert(u"敬老の日");
        names.insert(u"秋分の日");
      } else {
        names.insert(info.name);
      }
      // 0 is Sunday. The search passes over holidays that follow: in 2037, from Sunday 5/3 it
      // passes 5/4 and 5/5 and stops at 5/6. It also stops at a day already named 振替休日, which is
      // the day wanted.
      if (detail::WeekdayOf(day) == 0) {
        std::int64_t next = day + 1;
        while (byDay.count(next) && byDay.at(next).name != u"振替休日") ++next;
        expectedExtra.insert(next);
      }
      // Two 国民の祝日 two days apart need an entry on the day between them, whatever its name.
      const auto after = byDay.find(day + 2);
      if (after != byDay.end() && after->second.name != u"振替休日" &&
          after->second.name != u"国民の休日" && !byDay.count(day + 1)) {
        ADD_FAILURE() << y << ": a free day between two holidays";
      }
    }
    std::set<std::int64_t> extra;
    for (const auto& [day, info] : byDay) {
      if (info.name == u"振替休日" || info.name == u"国民の休日") extra.insert(day);
      if (info.name == u"国民の休日") {
        ASSERT_TRUE(byDay.count(day - 1) && byDay.count(day + 1)) << y;
        // Once its neighbours are confirmed the day counts as expected. A 振替休日 is not added here,
        // so one without a Sunday behind it fails the comparison of the two sets.
        expectedExtra.insert(day);
      }
      if (info.name == u"成人の日" || info.name == u"海の日" ||
          info.name.starts_with(u"敬老の日") || info.name == u"スポーツの日") {
        // starts_with above also takes in the joined name 敬老の日・秋分の日, which must fall on a Monday
        // too.
        ASSERT_EQ(detail::WeekdayOf(day), 1u) << y << " " << U8(info.name);
      }
    }
    // A 振替休日 of 31 December would lie in the next year: none does.
    for (std::int64_t d : expectedExtra) ASSERT_TRUE(extra.count(d)) << y;
    ASSERT_EQ(extra, expectedExtra) << y;
    ASSERT_EQ(names.size(), kNames.size()) << y;
    ASSERT_EQ(std::set<std::u16string_view>(names.begin(), names.end()), kNames) << y;
    ASSERT_GE(SpringEquinoxDay(y).day, 17) << y;
    ASSERT_LE(AutumnEquinoxDay(y).day, 24) << y;
  }
}

TEST(Holidays, PredictedOnesAreMarked) {
  EXPECT_EQ(U8(HolidayText({u"秋分の日", true})), "秋分の日（予測）");
  EXPECT_EQ(U8(HolidayText({u"元日", false})), "元日");
  // The year named is the first after the last announced equinoxes, so it moves on with
  // kLastAnnouncedEquinoxYear, as do the predicted flags of the 2028 rows in kLaterYears.
  EXPECT_NE(U8(PredictedHolidayNote()).find("2028年以降"), std::string::npos);
}

}  // namespace
}  // namespace nenrix
