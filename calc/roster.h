// 名簿（一括）: the ages, 学年 and 和暦 of every person of a list at once.
//
// A list is CSV or tab-separated text in UTF-8 (a byte-order mark at its
// start is skipped; code page 932 is decoded before, at the file's edge).
// Fields may be quoted ("…", a doubled "" inside standing for one), quoted
// fields may hold separators and line breaks, lines end in CR LF, LF or CR,
// and the last line may end without a break. Empty lines hold no person and
// are left out. Rows may be ragged.
//
// Out comes the same list, row for row in the same order: every cell of the
// row as it was read (quoted again where the output form needs it), a short
// row filled with empty cells up to the width of the first row, then the
// added columns kRosterAddedHeaders, then the cells a row holds beyond the
// width of the first row, so that the added columns stand under their
// headers. When the first row is no header (its birth cell reads as a date),
// a header line with empty cells over the list's own columns comes first.
//
// The whole work is one pure streaming function: RosterStream takes the
// input in chunks of any size (a chunk may end inside a character, a field
// or a line) and gives the output of every row completed so far. It keeps
// only the row being read, so its memory does not grow with the number of
// rows; a long cell (1 MB) grows it to that cell's size.
//
// A face drives it chunk in, chunk out: construct a RosterStream from the
// options, call Feed(chunk) with each chunk of the file in UTF-8 (a code
// page 932 file decoded first: files::TextDecoder, or the browser's
// TextDecoder("shift_jis") re-encoded), pass on each string it returns,
// call Finish() once at the end, then read counts() and failure(). The
// catalog's question `roster` (calc/roster_question.h) is this loop over a
// ByteSource and a ByteSink, which the command line and the wasm binding
// (web/bindings.cpp, stream()) call. Nothing throws out of it but
// std::bad_alloc.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/clock.h"

namespace nenrix {

// The headers of the added columns, in their order. 満年齢 counts one more
// on the birthday; 年齢到達日 is the day the next age (満年齢 + 1) is reached
// in law, the day before that birthday (AgeReachedDay); dates are written
// 1980-05-03.
inline constexpr std::array<std::u16string_view, 9> kRosterAddedHeaders = {
    u"生年月日（西暦）", u"和暦",       u"満年齢",     u"学年", u"干支",
    u"数え年",           u"次の誕生日", u"年齢到達日", u"備考"};

// Why a birth cell was not read; kRead when it was.
enum class RosterReason : std::uint8_t {
  kRead,
  kEmpty,       // 空欄
  kUnreadable,  // 読めない日付
  kOutsideEra,  // その元号にない日付: 平成32年1月1日, 昭和64年1月8日
  kOutOfRange,  // 範囲外の日付: a day before 0001-01-01 or after 9999-12-31
  kAfterBasis,  // 基準日より後の生年月日
};

// The 備考 of a reason; empty for kRead.
std::u16string_view RosterReasonText(RosterReason reason);

struct RosterBirth {
  RosterReason reason = RosterReason::kUnreadable;
  CivilDate date{};  // kRead only
};

// The birth date of one cell (UTF-8), on the 基準日 `basis`. Blanks (space,
// tab, U+3000) around it play no part. Read are every form the birth-date
// box reads, with a Western year of one or two digits in the century that
// puts the birth not after `basis`, and the forms lists are typed in:
//   S55.5.3  S55/5/3  s55-5-3  H1.1.8  R元.5.1   (era letter, either case)
//   昭和55年5月3日  令和元年5月1日  昭和五十五年五月三日  一九八〇年五月三日
//   1980-05-03  1980/5/3  1980.5.3  1980年5月3日  19800503  55/5/3
//   full-width digits, letters and separators as their ASCII forms
//   29344       a spreadsheet's day number (1 is 1900-01-01; from 61 on,
//               1900-03-01, it counts as this core's day numbers do; 60,
//               the spreadsheet's 1900-02-29, names no day)
// An era date must lie within its era (平成32年 and 昭和64年1月8日 are
// kOutsideEra). A birth after `basis` is kAfterBasis.
RosterBirth ReadRosterBirth(std::string_view cell, const CivilDate& basis);

// The 基準日 choice 4月1日（今年度）: 1 April of the school year (April to
// March) that contains `today`.
CivilDate SchoolYearFirstDay(const CivilDate& today);

// The birth column among a header row's cells (UTF-8): a cell that is one
// of 生年月日, 誕生日, 生年月日（西暦）, birth, birthday, birth_date,
// birthdate, date_of_birth, dob (ASCII case, blanks, '_', '-' and full-width
// forms not counting), else the first cell that holds 生年月日 or 誕生日.
// Nothing when no cell is so named.
std::optional<std::size_t> FindBirthColumn(std::span<const std::string> header);

// The cells of the first row of a list (UTF-8, any chunk of its start that
// holds that row), by the same reading as RosterStream: for a page that
// offers the columns before it reads the list.
std::vector<std::string> FirstRosterRow(std::string_view start, char separator);

// The separator of a list whose first line is `firstLine`: a tab when that
// line holds a tab outside quotes and no more commas than tabs, else ','.
char GuessRosterSeparator(std::string_view firstLine);

struct RosterOptions {
  // The birth column as given: a header name, or a number from 1 (written in
  // ASCII digits). Empty: found by FindBirthColumn, else the first column
  // whose cell in the first row reads as a date (the list has no header).
  std::string column;
  CivilDate basis{};
  // The input's separator; 0: GuessRosterSeparator of its first line.
  char inputSeparator = 0;
  // The output's separator (',' or '\t') and line end.
  char outputSeparator = ',';
  std::string_view lineEnd = "\r\n";
};

struct RosterCounts {
  std::uint64_t rows = 0;    // rows of people (the header and empty lines not counted)
  std::uint64_t unread = 0;  // of them, rows whose birth date was not read
};

// The reason a list cannot be worked at all: no birth column.
struct RosterFailure {
  std::u16string message;
};

// The sentence of the counts: 1,000,000行、読めない行 12.
std::u16string RosterSummary(const RosterCounts& counts);

class RosterStream {
 public:
  explicit RosterStream(RosterOptions options);
  ~RosterStream();
  RosterStream(const RosterStream&) = delete;
  RosterStream& operator=(const RosterStream&) = delete;

  // Reads the next bytes of the list and appends to `out` the output lines
  // of the rows completed by them. After a failure nothing more is written.
  void Feed(std::string_view bytes, std::string& out);
  std::string Feed(std::string_view bytes);
  // The end of the list: the row still open is completed.
  void Finish(std::string& out);
  std::string Finish();

  // Where each output line written so far began, counted in bytes from the
  // first byte of the whole output (header line included), when asked for.
  void KeepLineStarts(std::vector<std::uint64_t>* starts) { lineStarts_ = starts; }

  [[nodiscard]] const RosterCounts& counts() const { return counts_; }
  [[nodiscard]] const std::optional<RosterFailure>& failure() const { return failure_; }
  // The birth column chosen (from 0) once the first row has been read.
  [[nodiscard]] std::optional<std::size_t> birthColumn() const { return column_; }
  // The bytes of input read so far.
  [[nodiscard]] std::uint64_t bytesRead() const { return bytesRead_; }

  struct Caches;

 private:
  void Consume(std::string_view bytes, std::string& out);
  void EndField();
  void EndRecord(std::string& out);
  void StartList(std::string& out);
  void TakeFirstRow(std::string& out);
  void WriteRow(std::string& out);
  [[nodiscard]] std::string_view Cell(std::size_t i) const;
  void WriteCell(std::string& out, std::string_view cell) const;
  void MarkLine(const std::string& out);

  RosterOptions options_;
  char separator_ = 0;
  std::string pending_;  // the start of the input until its first line is known
  bool started_ = false;
  bool bomChecked_ = false;
  enum class State : std::uint8_t { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };
  State state_ = State::kFieldStart;
  bool skipLf_ = false;
  std::string record_;             // the cells of the open row, end to end
  std::vector<std::size_t> ends_;  // where each cell of record_ ends
  bool headerDone_ = false;
  std::size_t width_ = 0;
  std::optional<std::size_t> column_;
  RosterCounts counts_;
  std::optional<RosterFailure> failure_;
  std::uint64_t bytesRead_ = 0;
  std::uint64_t written_ = 0;
  std::vector<std::uint64_t>* lineStarts_ = nullptr;
  std::unique_ptr<Caches> caches_;
  std::size_t outBase_ = 0;
};

// The cells of one output line (without its line end), as RosterStream
// wrote them with `separator`: for a page that shows the output.
std::vector<std::string> SplitRosterLine(std::string_view line, char separator);

}  // namespace nenrix
