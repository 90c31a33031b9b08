// The catalog's entry of 名簿（一括）: the streaming question `roster`.
#pragma once

#include "calc/catalog.h"

namespace nenrix {

inline constexpr std::string_view kRosterId = "roster";

// The question: inputs file (an operand; "-" or none for standard input),
// column, on, school-year and encoding; its stream reads the list (UTF-8:
// the face decodes the file by `encoding`) and writes the output list as
// CSV (CR LF, UTF-8, no byte-order mark). Its outcome: a Reply whose text is
// RosterSummary when every row was read; Warning{"", summary} when some
// were not (the rows are all written); ErrorBox for a run that could not
// start (no birth column, a 基準日 that is no date), with nothing written.
Question RosterQuestion();

}  // namespace nenrix
