// The list reader and writer of 名簿（一括）. The texts of each row are taken
// from the core's rules (CalendarAge, KazoeAge, NextBirthday, AgeReachedDay,
// SchoolGradeOf and SchoolGradeName, Eto, EraDateText); what repeats from
// row to row (the 和暦 of a day, the 干支 of a year, the names of the
// grades) is kept in UTF-8 once made, so that a row costs no allocation.
#include "calc/roster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "calc/age_table.h"
#include "calc/internal.h"
#include "calc/unicode.h"
#include "calc/use_cases/birthday.h"
#include "calc/use_cases/era_convert.h"

namespace nenrix {

namespace {

// Turns a delimited list, fed in pieces of any size, into the same list with columns computed from
// a birth date. Feed holds the first bytes back until the byte order mark and the separator are
// settled; Consume then collects each row in record_ and ends_, and EndRecord passes it on.
// TakeFirstRow chooses the birth column and writes the header line, and WriteRow writes the data
// rows. Finish has to follow the last Feed, because a final row without a line break is written
// only there. Once failure_ is set, no more rows are written.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The grades a list shows: 年少 (-2) to 高3 (12).
constexpr int kFirstListedGrade = -2;
constexpr int kLastListedGrade = 12;

// Digits are made from the last to the first at the end of the buffer. 24 bytes are enough, as an
// int64 needs at most 19 digits and a sign.
void AppendNumber(std::string& out, std::int64_t n) {
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  const bool negative = n < 0;
  // Negating in unsigned arithmetic keeps the least int64 from overflowing; the do loop below
  // still writes one digit for 0.
  std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (negative) *--p = '-';
  out.append(p, static_cast<std::size_t>(end - p));
}

// Holds for 0 to 99 only: a larger n would give a first character beyond '9'.
void AppendTwoDigits(std::string& out, std::int32_t n) {
  out.push_back(static_cast<char>('0' + n / 10));
  out.push_back(static_cast<char>('0' + n % 10));
}

// 1980-05-03.
void AppendIsoDate(std::string& out, const CivilDate& date) {
  // The year goes out as two pairs, 1980 as 19 and 80, and 33 as 00 and 33, so it must not exceed
  // 9999.
  AppendTwoDigits(out, date.year / 100);
  AppendTwoDigits(out, date.year % 100);
  out.push_back('-');
  AppendTwoDigits(out, date.month);
  out.push_back('-');
  AppendTwoDigits(out, date.day);
}

// A text of at most this many UTF-8 bytes, kept in place.
struct ShortText {
  // -1 marks an unused slot; the keys in use are day numbers and years, which start at 1.
  std::int32_t key = -1;
  std::uint8_t size = 0;
  std::array<char, 27> bytes{};
  [[nodiscard]] std::string_view view() const { return {bytes.data(), size}; }
  void Set(std::int32_t k, std::string_view text) {
    key = k;
    // A longer text is cut at 27 bytes, counted in bytes and not in characters.
    size = static_cast<std::uint8_t>(std::min(text.size(), bytes.size()));
    std::memcpy(bytes.data(), text.data(), size);
  }
};

// ASCII letters in lower case, full-width forms as ASCII, and no blanks,
// '_' or '-': the form in which header names are compared.
std::string HeaderKey(std::string_view cell) {
  const std::u16string text = FromUtf8(cell);
  std::u16string key;
  for (char16_t c : text) {
    // Folding comes before the two steps below, so that full-width '＿', '－' and capitals are
    // treated like their ASCII forms. "Ｄａｔｅ of Birth" becomes "dateofbirth".
    if (c >= u'！' && c <= u'～') c = static_cast<char16_t>(c - (u'！' - u'!'));
    if (c == u' ' || c == u'\t' || c == u'　' || c == u'_' || c == u'-') continue;
    key.push_back(detail::AsciiLower(c));
  }
  return ToUtf8(key);
}

// Compared with the result of HeaderKey, so each entry must be in that form already: lower case,
// ASCII brackets, no blanks, '_' or '-'. An entry written otherwise would never match.
constexpr std::array<std::string_view, 9> kBirthHeaderKeys = {
    "生年月日",    "誕生日", "生年月日(西暦)", "birth", "birthday", "birthdate",
    "dateofbirth", "dob",    "生年月日(和暦)"};
constexpr std::array<std::string_view, 2> kBirthHeaderParts = {"生年月日", "誕生日"};

// False for an empty text, so that an empty column option is not taken for a column number.
bool IsAllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the cell needs quotes in the output form.
bool NeedsQuotes(std::string_view cell, char separator) {
  for (const char c : cell) {
    if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

struct RosterStream::Caches {
  // Both tables are sized on first use, so a list without a readable date never allocates them.
  std::vector<ShortText> era;  // by day number modulo its size: 和暦
  std::vector<ShortText> eto;  // by year: 干支
  // Indexed by the grade minus kFirstListedGrade: grade -2 is at 0 and grade 12 at 14.
  std::array<std::string, kLastListedGrade - kFirstListedGrade + 1> grades;
  // Indexed by the numeric value of RosterReason, so a reason valued 6 or more needs a larger
  // array.
  std::array<std::string, 6> reasons;
  std::string addedHeaders;  // the added headers, each after a separator

  static constexpr std::size_t kEraSlots = 1 << 16;  // 179 years of days without collision

  std::string_view Era(const CivilDate& date) {
    if (era.empty()) era.resize(kEraSlots);
    const auto dayNumber = static_cast<std::int32_t>(detail::DayNumberOf(date));
    // Days 65536 apart share a slot. The key holds the whole day number, so the later day replaces
    // the earlier one instead of showing its text. The view returned is good only until the slot
    // is set again; WriteRow copies it at once.
    ShortText& slot = era[static_cast<std::size_t>(dayNumber) % kEraSlots];
    if (slot.key != dayNumber) slot.Set(dayNumber, ToUtf8(EraDateText(date)));
    return slot.view();
  }
  std::string_view Eto(std::int32_t year) {
    // One slot for each year from 0 to 9999, so a year indexes the table directly and no two years
    // share a slot.
    if (eto.empty()) eto.resize(detail::kLastYear + 1);
    ShortText& slot = eto[static_cast<std::size_t>(year)];
    if (slot.key != year) slot.Set(year, ToUtf8(nenrix::Eto(year)));
    return slot.view();
  }
};

// The first number includes the unread rows, as WriteRow counts every row in rows and the unread
// ones in unread as well.
std::u16string RosterSummary(const RosterCounts& counts) {
  return detail::Join(WithThousandsSeparators(static_cast<std::int64_t>(counts.rows)),
                      u"行、読めない行 ",
                      WithThousandsSeparators(static_cast<std::int64_t>(counts.unread)));
}

// Two passes, so that a full match in a later column wins over a partial one before it: with
// "父の誕生日" and "生年月日" the result is 1, not 0.
std::optional<std::size_t> FindBirthColumn(std::span<const std::string> header) {
  std::vector<std::string> keys;
  keys.reserve(header.size());
  for (const std::string& cell : header) keys.push_back(HeaderKey(cell));
  // 生年月日（西暦） folds to 生年月日(西暦) through its full-width brackets.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (std::find(kBirthHeaderKeys.begin(), kBirthHeaderKeys.end(), keys[i]) !=
        kBirthHeaderKeys.end()) {
      return i;
    }
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (const std::string_view part : kBirthHeaderParts) {
      if (keys[i].find(part) != std::string::npos) return i;
    }
  }
  return std::nullopt;
}

// Separators and line breaks inside quotes do not count. A doubled quote flips the flag twice and
// so changes nothing. Tabs win a tie: one tab and one comma give a tab, while a line with neither
// gives a comma.
char GuessRosterSeparator(std::string_view firstLine) {
  std::size_t tabs = 0;
  std::size_t commas = 0;
  bool quoted = false;
  for (const char c : firstLine) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\t') ++tabs;
    if (c == ',') ++commas;
    if (c == '\r' || c == '\n') break;
  }
  return tabs > 0 && commas <= tabs ? '\t' : ',';
}

// All texts that do not depend on a row are made here once. The added headers carry the output
// separator in front of each name, so they can be appended straight after the list's own header
// cells.
RosterStream::RosterStream(RosterOptions options)
    : options_(std::move(options)), caches_(std::make_unique<Caches>()) {
  separator_ = options_.inputSeparator;
  for (int g = kFirstListedGrade; g <= kLastListedGrade; ++g) {
    caches_->grades[static_cast<std::size_t>(g - kFirstListedGrade)] = ToUtf8(SchoolGradeName(g));
  }
  for (std::size_t r = 0; r < caches_->reasons.size(); ++r) {
    caches_->reasons[r] = ToUtf8(RosterReasonText(static_cast<RosterReason>(r)));
  }
  for (const std::u16string_view header : kRosterAddedHeaders) {
    caches_->addedHeaders.push_back(options_.outputSeparator);
    caches_->addedHeaders += ToUtf8(header);
  }
  ends_.reserve(64);
}

// Defined here because Caches is complete only in this file, and the unique_ptr needs the complete
// type to delete it.
RosterStream::~RosterStream() = default;

std::string RosterStream::Feed(std::string_view bytes) {
  std::string out;
  Feed(bytes, out);
  return out;
}

std::string RosterStream::Finish() {
  std::string out;
  Finish(out);
  return out;
}

void RosterStream::Feed(std::string_view bytes, std::string& out) {
  // Counted before the failure check, so bytes fed after a failure are counted too.
  bytesRead_ += bytes.size();
  if (failure_) return;
  // `out` may already hold text of the caller. Its size on entry is kept so that written_ grows
  // only by what this call appends.
  outBase_ = out.size();
  if (!started_) {
    pending_.append(bytes);
    // A byte order mark can be split between two calls, so nothing is decided on fewer than three
    // bytes. A list shorter than that is handled by Finish.
    if (pending_.size() < kByteOrderMark.size()) return;
    if (separator_ == 0) {
      // The separator is judged on the first line: wait for its end.
      bool quoted = false;
      bool ended = false;
      const std::size_t from = pending_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
      for (std::size_t i = from; i < pending_.size() && !ended; ++i) {
        const char c = pending_[i];
        if (c == '"') quoted = !quoted;
        // A line break inside quotes belongs to a cell and does not end the first line.
        ended = !quoted && (c == '\n' || c == '\r');
      }
      if (!ended) return;
    }
    StartList(out);
  } else {
    Consume(bytes, out);
  }
  written_ += out.size() - outBase_;
}

void RosterStream::StartList(std::string& out) {
  // Set first, so that later calls to Feed go straight to Consume and Finish does not start the
  // list again.
  started_ = true;
  std::string start = std::move(pending_);
  pending_.clear();
  std::string_view view = start;
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  if (separator_ == 0) separator_ = GuessRosterSeparator(view);
  Consume(view, out);
}

void RosterStream::Finish(std::string& out) {
  if (failure_) return;
  outBase_ = out.size();
  // The whole input may still be in pending_, when it was very short or its first line never
  // ended.
  if (!started_) StartList(out);
  // Any of the three signs means that a row is still open. After "a," the state is kFieldStart but
  // ends_ holds one entry, so a second, empty cell is closed and the row written. After a line
  // break all three are clear and no extra row appears.
  if (!failure_ && (state_ != State::kFieldStart || !ends_.empty() || !record_.empty())) {
    EndField();
    EndRecord(out);
  }
  written_ += out.size() - outBase_;
}

// Cells lie in record_ with nothing between them, and ends_ holds where each one stops: "ab", ""
// and "c" give "abc" with 2, 2, 3.
void RosterStream::EndField() { ends_.push_back(record_.size()); }

// A state machine whose whole state is in members, so a piece may end anywhere, even between CR
// and LF or between two quotes, and the next call goes on from there. The loop checks failure_
// because EndRecord can set it through TakeFirstRow.
void RosterStream::Consume(std::string_view bytes, std::string& out) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  const char sep = separator_;
  while (p < end && !failure_) {
    if (skipLf_) {
      skipLf_ = false;
      if (*p == '\n') {
        ++p;
        continue;
      }
    }
    switch (state_) {
      case State::kFieldStart:
        // A quote opens a quoted cell only as its first character; further on in an unquoted cell
        // it is an ordinary character.
        if (*p == '"') {
          state_ = State::kQuoted;
          ++p;
          break;
        }
        state_ = State::kUnquoted;
        [[fallthrough]];
      case State::kUnquoted: {
        const char* q = p;
        while (q < end && *q != sep && *q != '\r' && *q != '\n') ++q;
        record_.append(p, static_cast<std::size_t>(q - p));
        p = q;
        // The piece ended inside the cell. The state stays kUnquoted, so the next piece is
        // appended to the same cell.
        if (p == end) break;
        const char c = *p++;
        EndField();
        if (c == sep) {
          state_ = State::kFieldStart;
        } else {
          // CR ends the row at once; an LF right after it, perhaps in the next piece, is then
          // skipped and does not end a second, empty row.
          skipLf_ = c == '\r';
          state_ = State::kFieldStart;
          EndRecord(out);
        }
        break;
      }
      case State::kQuoted: {
        const char* q =
            static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
        if (q == nullptr) q = end;
        record_.append(p, static_cast<std::size_t>(q - p));
        p = q;
        if (p == end) break;
        ++p;
        // Whether this quote closes the cell or is the first of a doubled one depends on the next
        // character, which may not have arrived yet.
        state_ = State::kQuoteInQuoted;
        break;
      }
      case State::kQuoteInQuoted:
        // The character is consumed only when it is a second quote; otherwise kUnquoted reads it
        // again. So "a""b"c becomes a"bc.
        if (*p == '"') {
          record_.push_back('"');
          ++p;
          state_ = State::kQuoted;
        } else {
          // After the closing quote: whatever stands before the separator
          // belongs to the cell as written.
          state_ = State::kUnquoted;
        }
        break;
    }
  }
}

// Records the offset of a line in the whole output, not in `out`: with written_ 100, outBase_ 10
// and out.size() 30 it is 120. It must run before anything of the line is appended.
void RosterStream::MarkLine(const std::string& out) {
  if (lineStarts_ != nullptr) lineStarts_->push_back(written_ + (out.size() - outBase_));
}

// Quotes a cell only when it needs them and doubles the quotes inside: a"b goes out as "a""b".
void RosterStream::WriteCell(std::string& out, std::string_view cell) const {
  const char sep = options_.outputSeparator;
  if (!NeedsQuotes(cell, sep)) {
    out.append(cell);
    return;
  }
  out.push_back('"');
  for (const char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void RosterStream::EndRecord(std::string& out) {
  // A line with one empty cell is dropped: it is neither written nor counted, and before the
  // header it is not taken as the first row.
  const bool emptyLine = ends_.size() == 1 && record_.empty();
  if (!emptyLine) {
    if (!headerDone_) {
      TakeFirstRow(out);
    } else {
      WriteRow(out);
    }
  }
  // Views returned by Cell point into record_, so they end here.
  record_.clear();
  ends_.clear();
}

// Needs i below ends_.size(); callers check this for rows shorter than width_.
std::string_view RosterStream::Cell(std::size_t i) const {
  const std::size_t from = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(record_).substr(from, ends_[i] - from);
}

void RosterStream::TakeFirstRow(std::string& out) {
  headerDone_ = true;
  // The first row fixes the width for the whole list; WriteRow fits every other row to it.
  width_ = ends_.size();
  std::vector<std::string> cells;
  cells.reserve(width_);
  for (std::size_t i = 0; i < width_; ++i) cells.emplace_back(Cell(i));
  const auto readsAsDate = [&](std::size_t i) {
    const RosterReason reason = ReadRosterBirth(cells[i], options_.basis).reason;
    // Any other reason still counts as a date, so a first row whose date was read but refused is
    // data and not a header.
    return reason != RosterReason::kUnreadable && reason != RosterReason::kEmpty;
  };
  bool header = true;
  const std::string& given = options_.column;
  if (IsAllDigits(given)) {
    // More than six digits are treated as 0 and fail like it, which also keeps std::stoul from
    // throwing on a number out of range.
    const std::size_t number = given.size() > 6 ? 0 : std::stoul(given);
    if (number == 0) {
      failure_ = RosterFailure{u"列の番号は1から数えます。"};
      return;
    }
    column_ = number - 1;
    // With a column given by number, the first row is data when its cell there reads as a date.
    // Column names found further down always make it a header.
    header = !(number <= width_ && readsAsDate(number - 1));
  } else if (!given.empty()) {
    const std::string key = HeaderKey(given);
    for (std::size_t i = 0; i < width_ && !column_; ++i) {
      if (HeaderKey(cells[i]) == key) column_ = i;
    }
    if (!column_) {
      failure_ = RosterFailure{detail::Join(u"列「", FromUtf8(given), u"」が見つかりません。")};
      return;
    }
  } else if (const std::optional<std::size_t> found = FindBirthColumn(cells)) {
    column_ = *found;
  } else {
    // No header name matched, so the first cell that reads as a date gives the column, and this
    // row is itself data.
    for (std::size_t i = 0; i < width_ && !column_; ++i) {
      if (readsAsDate(i)) column_ = i;
    }
    if (!column_) {
      failure_ = RosterFailure{u"生年月日の列が見つかりません。"};
      return;
    }
    header = false;
  }
  MarkLine(out);
  // The output gets a header line in either case. For a list without one the cells of its own
  // columns stay empty, so that the added names stand above their columns.
  for (std::size_t i = 0; i < width_; ++i) {
    if (i > 0) out.push_back(options_.outputSeparator);
    if (header) WriteCell(out, cells[i]);
  }
  out += caches_->addedHeaders;
  out += options_.lineEnd;
  // The first row is still in record_ here, so it can be written as data before EndRecord clears
  // it.
  if (!header) WriteRow(out);
}

void RosterStream::WriteRow(std::string& out) {
  MarkLine(out);
  const char sep = options_.outputSeparator;
  const std::size_t cells = ends_.size();
  // Short rows are padded to width_, and cells beyond it go after the added columns at the end, so
  // the added columns stay in the same place in every row.
  for (std::size_t i = 0; i < width_; ++i) {
    if (i > 0) out.push_back(sep);
    if (i < cells) WriteCell(out, Cell(i));
  }
  const std::size_t column = *column_;
  // A row that ends before the birth column counts as having an empty birth date.
  const RosterBirth birth = column < cells ? ReadRosterBirth(Cell(column), options_.basis)
                                           : RosterBirth{RosterReason::kEmpty, {}};
  ++counts_.rows;
  out.push_back(sep);
  if (birth.reason == RosterReason::kRead) {
    const CivilDate& b = birth.date;
    const CivilDate& on = options_.basis;
    AppendIsoDate(out, b);
    out.push_back(sep);
    out += caches_->Era(b);
    out.push_back(sep);
    AppendNumber(out, CalendarAge(b, on));
    out.push_back(sep);
    // A grade outside -2 to 12 leaves its cell empty; the separator still follows, as for the two
    // optional dates below.
    if (const int grade = SchoolGradeOf(b, on);
        grade >= kFirstListedGrade && grade <= kLastListedGrade) {
      out += caches_->grades[static_cast<std::size_t>(grade - kFirstListedGrade)];
    }
    out.push_back(sep);
    out += caches_->Eto(b.year);
    out.push_back(sep);
    AppendNumber(out, KazoeAge(b, on));
    out.push_back(sep);
    // The next birthday can fall in year 10000, which AppendIsoDate cannot write in four digits.
    if (const CivilDate next = NextBirthday(b, on); next.year <= detail::kLastYear) {
      AppendIsoDate(out, next);
    }
    out.push_back(sep);
    // The day on which the age after the present one is reached.
    if (const std::optional<CivilDate> reached = AgeReachedDay(b, CalendarAge(b, on) + 1)) {
      AppendIsoDate(out, *reached);
    }
    out.push_back(sep);
  } else {
    ++counts_.unread;
    // With the separator written above, this makes one for each added column and puts the reason
    // in the last. The branch for read dates writes nine separators, so the two line up only while
    // kRosterAddedHeaders has nine names; a new column must be added in both.
    out.append(kRosterAddedHeaders.size() - 1, sep);
    out += caches_->reasons[static_cast<std::size_t>(birth.reason)];
  }
  for (std::size_t i = width_; i < cells; ++i) {
    out.push_back(sep);
    WriteCell(out, Cell(i));
  }
  out += options_.lineEnd;
}

// Reads one row by the quoting rules of Consume, but from a text at hand and without a stream. It
// returns at least one cell, an empty one for an empty text. An unclosed quote takes in all the
// rest, line breaks included.
std::vector<std::string> FirstRosterRow(std::string_view start, char separator) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  std::size_t i = start.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  // Empty lines before the first row are left out, as the stream leaves them.
  while (i < start.size() && (start[i] == '\r' || start[i] == '\n')) ++i;
  for (; i < start.size(); ++i) {
    const char c = start[i];
    if (quoted) {
      if (c == '"' && i + 1 < start.size() && start[i + 1] == '"') {
        cell.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell.push_back(c);
      }
    } else if (c == '"' && cell.empty()) {
      quoted = true;
    } else if (c == separator) {
      cells.push_back(std::move(cell));
      // A moved-from string has no specified content, so it is emptied before the next cell is
      // collected.
      cell.clear();
    } else if (c == '\r' || c == '\n') {
      break;
    } else {
      cell.push_back(c);
    }
  }
  cells.push_back(std::move(cell));
  return cells;
}

std::vector<std::string> SplitRosterLine(std::string_view line, char separator) {
  return FirstRosterRow(line, separator);
}

}  // namespace nenrix
