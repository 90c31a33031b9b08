// The catalog's entries of 日付の計算 (calc/use_cases/date_calc.h): 日数
// (`days`), 日付の加算 (`add`), 営業日 (`workdays`) and 祝日一覧 (`holidays`).
#pragma once

#include <string_view>
#include <vector>

#include "calc/catalog.h"

namespace nenrix {

inline constexpr std::string_view kDaysId = "days";
inline constexpr std::string_view kAddId = "add";
inline constexpr std::string_view kWorkdaysId = "workdays";
inline constexpr std::string_view kHolidaysId = "holidays";

// The four questions, in page order. Their replies are Facts (label, value;
// the rules followed are rows too), and for 祝日一覧 a Table (日付, 和暦, 祝日)
// whose csv holds one line per holiday, 2025-01-01,元日 (CR LF), with the
// 予測 line in notes. Reply.text is the rows as lines (label and value in two
// columns; the holidays without a header line and then the 予測 line, or with
// --csv the csv's lines alone).
std::vector<Question> DateQuestions();

}  // namespace nenrix
