// The one table of the Japanese eras that the core knows. The date reader
// (era names and letters in a date text), the date writer (the era and era
// year of a date), the era panel's conversion and warnings and the age
// table all take their eras from it; a new era is one more row at its end.
#pragma once

#include <array>
#include <string_view>

#include "calc/clock.h"

namespace nenrix {

struct EraRow {
  std::u16string_view name;  // two characters: 明治
  char16_t letter;           // the era's letter in a date text (M), read in either case
  CivilDate firstDay;        // the first day of the era; its era year 1 is that calendar year
  // The era panel's warning box (caption, text) for an era year later than
  // the calendar year in which the next era began. Both empty: the panel
  // accepts every era year from 1 on, as for the latest era.
  std::u16string_view pastEndCaption;
  std::u16string_view pastEndText;
};

// Oldest first; the first days increase strictly and the letters differ.
inline constexpr std::array<EraRow, 5> kEraTable = {{
    {u"明治",
     u'M',
     {1868, 1, 1},
     u"その年は明治ではありません。",
     u"「大正」以降でお調べください。\r\n入力された年は明治ではありません。"},
    {u"大正", u'T', {1912, 7, 30}, u"その年は昭和です", u"「昭和」でお調べください。"},
    {u"昭和", u'S', {1926, 12, 25}, u"その年は平成です", u"「平成」でお調べください。"},
    {u"平成", u'H', {1989, 1, 8}, u"その年は令和です", u"「令和」でお調べください。"},
    {u"令和", u'R', {2019, 5, 1}, {}, {}},
}};

// The last era year of the row at `index` that the era panel accepts: the
// era year of the calendar year in which the next era began (明治 45, 大正 15,
// 昭和 64, 平成 31). Zero when the row has no warning: every year is accepted.
constexpr int LastAcceptedEraYear(std::size_t index) {
  if (kEraTable[index].pastEndCaption.empty() || index + 1 >= kEraTable.size()) return 0;
  return kEraTable[index + 1].firstDay.year - kEraTable[index].firstDay.year + 1;
}

}  // namespace nenrix
