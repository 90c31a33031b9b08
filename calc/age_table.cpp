/*
 * Builds the rows of the age table and turns them into tab-separated or CSV text. A typed year
 * goes through AgeTableReferenceYear, which yields a year in the range AgeTable accepts. AgeTable
 * gets two ages for each birth year by subtraction, and the lookup functions turn the year, the
 * ages and the grades into cell text. AgeTableCells fixes the column order, and both text forms
 * share Lines, differing in separator, line end and quoting. No state is kept between calls.
 */
#include "calc/age_table.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/eras.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"

namespace nenrix {
namespace {

constexpr std::array<std::u16string_view, 10> kStems = {u"甲", u"乙", u"丙", u"丁", u"戊",
                                                        u"己", u"庚", u"辛", u"壬", u"癸"};
constexpr std::array<std::u16string_view, 12> kBranches = {
    u"子", u"丑", u"寅", u"卯", u"辰", u"巳", u"午", u"未", u"申", u"酉", u"戌", u"亥"};
// The year 4 was 甲子, the first of the sixty.
constexpr int kFirstCycleYear = 4;

// Non-negative remainder, for years of any sign.
constexpr std::size_t Cycle(int year, int length) {
  // C++ remainders take the sign of the dividend, so a year before 4 gives a negative one that
  // must be shifted before it can index a table: year 3 with length 12 gives -1, then 11 (亥).
  const int r = (year - kFirstCycleYear) % length;
  return static_cast<std::size_t>(r < 0 ? r + length : r);
}

// Grade of the first name below, so the index is grade + 2: grade 1 is at index 3, 小1. Adding a
// name in front means lowering this too.
constexpr int kFirstGrade = -2;
constexpr std::array<std::u16string_view, 19> kGradeNames = {
    u"年少", u"年中", u"年長", u"小1", u"小2", u"小3", u"小4", u"小5", u"小6", u"中1",
    u"中2",  u"中3",  u"高1",  u"高2", u"高3", u"大1", u"大2", u"大3", u"大4"};

struct Yakudoshi {
  int kazoe;
  bool major;  // 大厄
};
constexpr std::array<Yakudoshi, 3> kMensYakudoshi = {{{25, false}, {42, true}, {61, false}}};
constexpr std::array<Yakudoshi, 4> kWomensYakudoshi = {
    {{19, false}, {33, true}, {37, false}, {61, false}}};

// What the age is for one sex: 本厄, 前厄 or 後厄 of one of its ages. Within
// one sex the three years around two ages never meet.
std::u16string_view YakudoshiOf(std::span<const Yakudoshi> ages, int kazoe) {
  // The first match wins, so ages in one list must stay at least three apart. The closest pair now
  // is 33 and 37, covering 32 to 34 and 36 to 38.
  for (const Yakudoshi& y : ages) {
    if (kazoe == y.kazoe) return y.major ? u"本厄（大厄）" : u"本厄";
    if (kazoe == y.kazoe - 1) return u"前厄";
    if (kazoe == y.kazoe + 1) return u"後厄";
  }
  return {};
}

struct Choju {
  int kazoe;
  std::u16string_view name;
};
constexpr std::array<Choju, 11> kChoju = {{{61, u"還暦"},
                                           {70, u"古希"},
                                           {77, u"喜寿"},
                                           {80, u"傘寿"},
                                           {88, u"米寿"},
                                           {90, u"卒寿"},
                                           {99, u"白寿"},
                                           {100, u"百寿"},
                                           {108, u"茶寿"},
                                           {111, u"皇寿"},
                                           {121, u"大還暦"}}};

void AppendEraYear(std::u16string& out, const EraRow& era, int year) {
  out += era.name;
  // The year an era begins counts as 1, hence the + 1: 1980 in 昭和, begun in 1926, is 55.
  const int eraYear = year - era.firstDay.year + 1;
  if (eraYear == 1) {
    out += u'元';
  } else {
    detail::AppendDecimal(out, eraYear);
  }
  out += u'年';
}

std::u16string YearsText(int years) {
  std::u16string text;
  detail::AppendDecimal(text, years);
  text += u'歳';
  return text;
}

// The largest value a run of digits is allowed to reach while it is read;
// anything above the last year is refused whatever follows.
constexpr int kDigitCap = kAgeTableLastYear + 1;

}  // namespace

std::u16string EraYearLabel(int year) {
  std::u16string label;
  if (year < kAgeTableFirstYear) return label;
  // The loop needs the eras oldest first, as it stops at the first one that begins after the year.
  // For 1912, 明治 stays because 大正 began after 1 January, 大正 is added, and 昭和 ends the loop.
  const auto& eras = kEraTable;
  // An era is in the year when it began on or before 31 December and the
  // next one had not begun by 1 January.
  for (std::size_t i = 0; i < eras.size(); ++i) {
    if (eras[i].firstDay > CivilDate{year, 12, 31}) break;
    if (i + 1 < eras.size() && eras[i + 1].firstDay <= CivilDate{year, 1, 1}) continue;
    if (!label.empty()) label += u'／';
    AppendEraYear(label, eras[i], year);
  }
  return label;
}

std::u16string Eto(int year) {
  const std::u16string_view branch = kBranches[Cycle(year, 12)];
  // For 1980 the offset from year 4 is 1976, which leaves 8 of 12 (申) and 6 of 10 (庚).
  return detail::Join(branch, u"（", kStems[Cycle(year, 10)], branch, u"）");
}

std::u16string SchoolGradeName(int grade) {
  const int at = grade - kFirstGrade;
  // Tested while still signed: cast first, a negative index would become a huge one.
  if (at < 0 || at >= static_cast<int>(kGradeNames.size())) return {};
  return std::u16string(kGradeNames[static_cast<std::size_t>(at)]);
}

std::u16string YakudoshiText(int kazoe) {
  const std::u16string_view men = YakudoshiOf(kMensYakudoshi, kazoe);
  const std::u16string_view women = YakudoshiOf(kWomensYakudoshi, kazoe);
  // Both sexes have an entry only at 60 to 62, around the shared 61.
  if (!men.empty() && !women.empty()) return detail::Join(u"男 ", men, u"・女 ", women);
  if (!men.empty()) return detail::Join(u"男 ", men);
  if (!women.empty()) return detail::Join(u"女 ", women);
  return {};
}

std::u16string_view YakudoshiFor(Sex sex, int kazoe) {
  // The casts give both branches one type, since the two arrays differ in length.
  return YakudoshiOf(sex == Sex::Male ? std::span<const Yakudoshi>(kMensYakudoshi)
                                      : std::span<const Yakudoshi>(kWomensYakudoshi),
                     kazoe);
}

std::u16string ChojuName(int kazoe) {
  for (const Choju& c : kChoju) {
    if (c.kazoe == kazoe) return std::u16string(c.name);
  }
  return {};
}

// The views point into the row's own strings, so the row must outlive the result and stay
// unchanged meanwhile.
std::array<std::u16string_view, 10> AgeTableCells(const AgeTableRow& row) {
  return {row.western, row.era,   row.eto,        row.beforeBirthday, row.afterBirthday,
          row.kazoe,   row.grade, row.gradeEarly, row.yakudoshi,      row.choju};
}

int AgeTableReferenceYear(std::u16string_view text) {
  int year = 0;
  for (const char16_t c : text) {
    int digit = 0;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (c >= u'０' && c <= u'９') {
      digit = c - u'０';
    } else {
      throw PageWarning(std::u16string(kAgeTableYearWarning));
    }
    year = year * 10 + digit;
    // Keeps the next step at 100009 or less, so a long run of digits can't overflow. Once at 10000
    // the value stays there, as further digits only raise it again, and the range check then
    // refuses it.
    if (year > kDigitCap) year = kDigitCap;
  }
  if (text.empty() || year < kAgeTableFirstYear || year > kAgeTableLastYear) {
    throw PageWarning(std::u16string(kAgeTableYearWarning));
  }
  return year;
}

std::vector<AgeTableRow> AgeTable(int referenceYear) {
  if (referenceYear < kAgeTableFirstYear || referenceYear > kAgeTableLastYear) {
    throw std::out_of_range("reference year outside 1868 to 9999");
  }
  std::vector<AgeTableRow> rows;
  rows.reserve(static_cast<std::size_t>(referenceYear - kAgeTableFirstYear + 1));
  for (int birth = referenceYear; birth >= kAgeTableFirstYear; --birth) {
    // Born 60 years before the reference year: 60 after the birthday, 59 before it, and 61 as
    // kazoe, which gives 還暦 and 本厄 for both sexes.
    const int age = referenceYear - birth;  // after the birthday
    const int kazoe = age + 1;
    AgeTableRow& row = rows.emplace_back();
    row.birthYear = birth;
    detail::AppendDecimal(row.western, birth);
    row.western += u'年';
    row.era = EraYearLabel(birth);
    row.eto = Eto(birth);
    // Age 0 leaves the cell empty, where the subtraction would give -1.
    if (age > 0) row.beforeBirthday = YearsText(age - 1);
    row.afterBirthday = YearsText(age);
    row.kazoe = YearsText(kazoe);
    // At age 6 this is grade 0 (年長) and the early column 1 (小1). At 22 it is 16 (大4), while the
    // early column is past the last grade and empty.
    row.grade = SchoolGradeName(age - 6);
    row.gradeEarly = SchoolGradeName(age - 5);
    row.yakudoshi = YakudoshiText(kazoe);
    row.choju = ChojuName(kazoe);
  }
  return rows;
}

namespace {

// Cells of the header and of every row, each cell passed through `put`,
// separated by `separator`, each line ended by `lineEnd`.
template <typename Put>
std::u16string Lines(std::span<const AgeTableRow> rows, char16_t separator,
                     std::u16string_view lineEnd, Put put) {
  std::u16string out;
  // A rough size per line, the header included; longer text just makes the string grow.
  out.reserve((rows.size() + 1) * 64);
  auto line = [&](const std::array<std::u16string_view, 10>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out += separator;
      put(out, cells[i]);
    }
    out += lineEnd;
  };
  // The header has the same array type as a row's cells, so it gets the same separators and
  // quoting. It is written even when there are no rows.
  line(kAgeTableHeaders);
  for (const AgeTableRow& row : rows) line(AgeTableCells(row));
  return out;
}

}  // namespace

std::u16string AgeTableTsv(std::span<const AgeTableRow> rows) {
  return Lines(rows, u'\t', u"\n",
               [](std::u16string& out, std::u16string_view cell) { out += cell; });
}

std::u16string AgeTableCsv(std::span<const AgeTableRow> rows) {
  return Lines(rows, u',', u"\r\n", [](std::u16string& out, std::u16string_view cell) {
    if (cell.find_first_of(u",\"\r\n") == std::u16string_view::npos) {
      out += cell;
      return;
    }
    out += u'"';
    for (const char16_t c : cell) {
      // Doubles a quote inside the cell: a"b comes out as "a""b".
      if (c == u'"') out += u'"';
      out += c;
    }
    out += u'"';
  });
}

}  // namespace nenrix
