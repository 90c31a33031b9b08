// 和暦 and 西暦 both ways, from one line of text:
//   a Western year   1980, １９８０, 1980年        → its era year(s) and 干支
//   an era year      昭和55, 昭和55年, S55, 平成元年, R1 → its Western year
//   a 和暦 date      平成元年1月8日, S55.5.3                   → its 西暦 date
//   any other date   any form the birth-date box reads (ReadDateText) → its 和暦
// Full-width letters and digits count as ASCII and blanks around the text are
// ignored. An era is taken as beginning on its first day (明治 on 1868-01-01);
// nothing before 明治 has an era.
#pragma once

#include <string>
#include <string_view>

#include "calc/clock.h"
#include "calc/outcome.h"

namespace nenrix {

// The 和暦 of a day, its era year 1 written 元 and month and day without
// leading zeros: 昭和55年5月3日, 令和元年5月1日. Empty before 1868-01-01.
std::u16string EraDateText(const CivilDate& date);

// The warning of a year past the last year of the calendar (9999).
inline constexpr std::u16string_view kPastLastYearCaption = u"年が正しくありません";
inline constexpr std::u16string_view kPastLastYearText = u"9999年までの年でお調べください。";

struct EraConversion {
  // The page's answer, one sentence:
  //   1980年は昭和55年です（申・庚申）。
  //   1989年は昭和64年（1月7日まで）・平成元年（1月8日から）です。
  //   昭和55年は1980年です。
  //   1980年05月03日(土)は昭和55年5月3日です。
  //   平成元年1月8日は1989年01月08日(日)です。
  std::u16string sentence;
  // The bare answer of the command line: 昭和55年, 平成31年・令和元年, 1980,
  // 昭和55年5月3日, 1989年1月8日.
  std::u16string brief;
};

// Warnings, each a caption and a text as the era panel shows them:
//  - an era year beyond its era or below 1: the era panel's own warning
//    (平成32 → "その年は令和です" / "「令和」でお調べください。");
//  - an era date that is a real day of another era: "その日は令和です" /
//    "「令和」でお調べください。";
//  - a year or a day before 明治, an era year after 9999, five or more bare
//    digits that are no YYYYMMDD date (no year of the calendar, not a day
//    count), or text that is none of the forms: a warning saying what to enter.
Outcome<EraConversion> ConvertEraText(std::u16string_view text);

}  // namespace nenrix
