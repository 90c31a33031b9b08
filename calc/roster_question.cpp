/*
 * Describes the `roster` question to the faces and answers it by driving one RosterStream from a
 * ByteSource to a ByteSink. RosterQuestion fills in the inputs and help texts and hands RosterRun
 * over as the question's stream function. RosterRun looks its inputs up by the same id strings, so
 * an id changed in one place must be changed in the other. The rows go out through the sink while
 * the list is still being read, and the returned outcome carries only the closing sentence or an
 * error.
 */
#include "calc/roster_question.h"

#include <exception>
#include <utility>

#include "calc/roster.h"
#include "calc/unicode.h"

namespace nenrix {
namespace {

// An input that was not given and one given as empty text both come back empty, so callers need
// only one test for the default.
std::u16string Value(const Inputs& inputs, std::string_view id) {
  const auto found = inputs.values.find(id);
  return found == inputs.values.end() ? std::u16string() : found->second;
}

Outcome<Reply> RosterRun(const Inputs& inputs, const ByteSource& read, const ByteSink& write) {
  RosterOptions options;
  options.column = ToUtf8(Value(inputs, "column"));
  // The date is settled before the first read, so a bad one ends the run with nothing consumed or
  // written.
  try {
    const std::u16string on = Value(inputs, "on");
    options.basis = DecodeDate(on.empty() ? inputs.today : ReadDateText(on));
  } catch (const Failure&) {
    return ErrorBox{u"基準日が日付ではありません: " + Value(inputs, "on")};
  }
  // Presence alone counts here, whatever the value. The shift applies to the date chosen above:
  // 2024-03-31 becomes 2023-04-01, and 2024-04-01 stays.
  if (inputs.values.contains("school-year")) options.basis = SchoolYearFirstDay(options.basis);
  RosterStream stream(std::move(options));
  std::string out;
  // An empty chunk means the end of the list, so a source must not return one midway. `out` is
  // cleared on each turn because Feed appends.
  for (std::string chunk = read(); !chunk.empty(); chunk = read()) {
    out.clear();
    stream.Feed(chunk, out);
    if (stream.failure()) break;
    if (!out.empty()) write(out);
  }
  out.clear();
  // Completes a last row that has no line break. A list of one such line is first examined here,
  // so failure() must be checked again afterwards.
  stream.Finish(out);
  if (stream.failure()) return ErrorBox{stream.failure()->message};
  if (!out.empty()) write(out);
  Reply reply;
  reply.kind = ReplyKind::Text;
  reply.text = RosterSummary(stream.counts());
  reply.fileName = u"名簿.csv";
  // Unread rows do not stop the run: their lines are already written, and the same summary is
  // returned as a warning.
  if (stream.counts().unread > 0) return Warning{{}, reply.text};
  return reply;
}

}  // namespace

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] Question RosterQuestion() {
  Question q;
  q.id = kRosterId;
  q.title = u"名簿（一括）";
  q.command = "roster";
  q.synopsisJa = u"名簿の全員の生年月日（西暦）・和暦・満年齢・学年・干支・数え年・次の誕生日";
  q.synopsisEn =
      "the birth date, 和暦, age, 学年, 干支, 数え年 and next birthday of every row of a CSV list";

  InputSpec file;
  file.id = "file";
  file.kind = InputKind::File;
  file.label = u"名簿";
  file.valueEn = "FILE";
  file.valueJa = "ファイル";
  file.helpEn = "the list (CSV or tab-separated); - or none: standard input";
  file.helpJa = u"名簿（CSV かタブ区切り）。- か省略で標準入力";

  InputSpec column;
  column.id = "column";
  column.kind = InputKind::Text;
  column.label = u"生年月日の列";
  column.option = "column";
  column.valueEn = "NAME|N";
  column.valueJa = "列名|番号";
  column.helpEn =
      "the birth-date column: its header or its number from 1 (default: found by its header)";
  column.helpJa = u"生年月日の列: 見出しか 1 からの番号（省略時は見出しで探す）";

  InputSpec on;
  on.id = "on";
  on.kind = InputKind::Date;
  on.label = u"基準日";
  on.option = "on";
  on.valueEn = "DATE";
  on.valueJa = "日付";
  on.helpEn = "the reference date (default: today)";
  on.helpJa = u"基準日（省略時は今日）";
  on.defaultText = [](TDateTime today) { return ShortDateText(today); };

  InputSpec schoolYear;
  schoolYear.id = "school-year";
  schoolYear.kind = InputKind::Flag;
  schoolYear.label = u"4月1日（今年度）";
  schoolYear.option = "school-year";
  schoolYear.helpEn = "take 1 April of the school year of that date instead";
  schoolYear.helpJa = u"その日の年度の4月1日を基準日にする";

  InputSpec encoding;
  encoding.id = "encoding";
  encoding.kind = InputKind::Choice;
  encoding.label = u"文字コード";
  encoding.option = "encoding";
  encoding.valueEn = "NAME";
  encoding.valueJa = "名前";
  encoding.helpEn = "the list's encoding: auto (default), utf-8 or cp932";
  encoding.helpJa = u"名簿の文字コード: auto（既定）、utf-8、cp932";
  encoding.choices = {{"auto", u"自動"}, {"utf-8", u"UTF-8"}, {"cp932", u"シフトJIS（CP932）"}};
  // RosterRun does not look at this input; the bytes it reads must already be UTF-8.
  encoding.faces = InputFaces::CommandLineOnly;

  InputSpec output;
  output.id = "output";
  output.kind = InputKind::File;
  output.label = u"保存先";
  output.option = "output";
  output.valueEn = "FILE";
  output.valueJa = "ファイル";
  output.helpEn = "write FILE as the window's 保存 writes it";
  output.helpJa = u"ウィンドウの「保存」と同じファイルに書く";
  output.faces = InputFaces::CommandLineOnly;

  q.inputs = {file, column, on, schoolYear, encoding, output};
  q.handMadePage = true;
  q.stream = RosterRun;
  q.helpEn =
      "  roster [FILE|-] [--column NAME|N] [--on DATE] [--school-year] [--encoding NAME]\n"
      "         [--output FILE]         the birth date, 和暦, age, 学年, 干支, 数え年 and\n"
      "                               next birthday of every row of a CSV list (page "
      "名簿（一括）)\n";
  q.helpJa =
      "  roster [ファイル|-] [--column 列名|番号] [--on 日付] [--school-year]\n"
      "         [--encoding 名前] [--output ファイル]\n"
      "                              名簿の全員の生年月日・和暦・満年齢・学年・干支・数え年・\n"
      "                              次の誕生日（ページ「名簿（一括）」）\n";
  q.commandOrder = 90;
  return q;
}

}  // namespace nenrix
