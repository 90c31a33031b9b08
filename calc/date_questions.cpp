/*
 * Builds four date questions (days between dates, a date stepped by an amount, business days, a
 * year's holidays) and turns their results into replies. DateQuestions() returns them as data;
 * each `answer` pointer leads to a function here that takes its inputs by id as raw text, passes
 * them to a use case and sends the outcome through Mapped. An answer becomes a Reply of label and
 * value lines or of table rows, while a Warning or an ErrorBox goes through unchanged. No state is
 * kept between calls: the day comes in with the inputs. The ids in the input specs and those the
 * answer functions look up must stay the same strings.
 */
#include "calc/date_questions.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <variant>

#include "calc/clock.h"
#include "calc/holidays.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/text_columns.h"
#include "calc/use_cases/date_calc.h"

namespace nenrix {
namespace {

// A missing input and an empty one look the same to the caller: both give empty text, which the
// use case then has to judge.
std::u16string Value(const Inputs& inputs, std::string_view id) {
  const auto found = inputs.values.find(id);
  return found == inputs.values.end() ? std::u16string() : found->second;
}

// Presence alone counts, whatever the value: a flag stored with an empty text would still be on.
bool Has(const Inputs& inputs, std::string_view id) { return inputs.values.contains(id); }

std::u16string TodayText(TDateTime today) { return ShortDateText(today); }

// The year comes from the `today` passed in, not from the clock, so a default agrees with the day
// the inputs carry.
std::u16string ThisYearText(TDateTime today) {
  std::u16string year;
  detail::AppendDecimal(year, DecodeDate(today).year);
  return year;
}

// Outcome<Answer> and Outcome<Reply> are different types even when both hold a failure, so the
// failure is taken out and wrapped again. `make` runs only for a real answer and may take it
// apart, since it is moved in.
template <class Answer, class Make>
Outcome<Reply> Mapped(Outcome<Answer> outcome, Make make) {
  if (auto* answer = std::get_if<Answer>(&outcome)) return make(std::move(*answer));
  if (auto* warning = std::get_if<Warning>(&outcome)) return std::move(*warning);
  // Only ErrorBox is left here; std::get would throw if the outcome held anything else.
  return std::get<ErrorBox>(std::move(outcome));
}

// Adds the notes to the end of the text, one per line, so the text must be complete before the
// call. They are copied into the text first, because the move then empties the list; notes already
// in the reply are replaced.
void AppendNotes(Reply& reply, std::vector<std::u16string> notes) {
  for (const std::u16string& note : notes) reply.text += note + u"\n";
  reply.notes = std::move(notes);
}

// Label and value per line, the values in one column two blanks after the
// widest label.
Reply FactsReply(DateFacts facts) {
  Reply reply;
  reply.kind = ReplyKind::Facts;
  reply.headers = {u"項目", u"値"};
  int width = 0;
  // The widest label has to be known before the first line is written, hence two passes over the
  // rows.
  for (const DateFact& row : facts.rows) width = std::max(width, DisplayWidth(row.label));
  for (DateFact& row : facts.rows) {
    reply.text += row.label;
    // Padding is counted in display columns, not characters. With labels 4 and 8 columns wide,
    // `width` is 8 and they get 8-4+2 = 6 and 8-8+2 = 2 blanks. The count never falls below 2,
    // since `width` is the maximum.
    reply.text.append(static_cast<std::size_t>(width - DisplayWidth(row.label) + 2), u' ');
    reply.text += row.value + u"\n";
    // Moving the strings out comes last, because the lines above still read them.
    reply.rows.push_back({std::move(row.label), std::move(row.value)});
  }
  return reply;
}

Outcome<Reply> DaysAnswer(const Inputs& in) {
  return Mapped(DaySpanAnswer(Value(in, "from"), Value(in, "to"), Has(in, "inclusive")),
                FactsReply);
}

Outcome<Reply> AddAnswer(const Inputs& in) {
  return Mapped(DateStepAnswer(Value(in, "date"), Value(in, "amount")), FactsReply);
}

Outcome<Reply> WorkdaysReply(const Inputs& in) {
  // "second" goes on unread: the same text may be a number of days or an end date, and the use
  // case tells which.
  return Mapped(WorkdaysAnswer(Value(in, "date"), Value(in, "second"), Has(in, "year-end")),
                FactsReply);
}

Outcome<Reply> HolidaysAnswer(const Inputs& in) {
  const bool csv = Has(in, "csv");
  return Mapped(HolidayListAnswer(Value(in, "year")), [csv](HolidayList list) {
    Reply reply;
    reply.kind = ReplyKind::Table;
    reply.headers = {u"日付", u"和暦", u"祝日"};
    // These are views into the strings of reply.rows, so the rows must stay untouched until
    // AlignedColumns has read them. The headers are not among them and do not appear in the text.
    std::vector<std::vector<std::u16string_view>> lines;
    for (const HolidayRow& row : list.rows) {
      reply.rows.push_back({row.dateText, row.era, row.name});
    }
    for (const auto& row : reply.rows) lines.emplace_back(row.begin(), row.end());
    // Filled with or without the csv flag, so a face can save the file either way. From here on
    // reply.csv is the one to read, as list.csv has been moved from.
    reply.csv = std::move(list.csv);
    reply.text = csv ? TerminalLines(reply.csv) : AlignedColumns(lines);
    std::u16string year;
    detail::AppendDecimal(year, list.year);
    // For 2025 the name is 祝日2025.csv.
    reply.fileName = u"祝日" + year + u".csv";
    // The heading says what the mark means too: every face shows a heading.
    reply.texts.heading = year + u"年の祝日・休日";
    if (!list.notes.empty())
      reply.texts.heading += u"（（予測）は官報で公表される前の計算による日）";
    // --csv prints the lines of the file alone; the marks are in the names.
    if (csv) {
      reply.notes = std::move(list.notes);
    } else {
      // Must follow the assignment of reply.text above, which would otherwise wipe out the
      // appended notes.
      AppendNotes(reply, std::move(list.notes));
    }
    return reply;
  });
}

// `option` stays empty, which makes the input an operand, and it is marked as required; a default
// is added by the caller where one is wanted.
InputSpec DateInput(std::string_view id, std::u16string_view label, std::string_view valueEn,
                    std::string_view valueJa, std::string_view helpEn, std::u16string_view helpJa) {
  InputSpec in;
  in.id = id;
  in.kind = InputKind::Date;
  in.label = label;
  in.valueEn = valueEn;
  in.valueJa = valueJa;
  in.helpEn = helpEn;
  in.helpJa = helpJa;
  in.required = true;
  return in;
}

// The id doubles as the option name: "year-end" is both the --year-end of the command line and the
// key that Has looks up.
InputSpec FlagInput(std::string_view id, std::u16string_view label, std::string_view helpEn,
                    std::u16string_view helpJa) {
  InputSpec in;
  in.id = id;
  in.kind = InputKind::Flag;
  in.label = label;
  in.option = id;
  in.helpEn = helpEn;
  in.helpJa = helpJa;
  return in;
}

constexpr std::u16string_view kYearEndLabel = u"年末年始（12月29日～1月3日）も休み";

}  // namespace

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] std::vector<Question> DateQuestions() {
  std::vector<Question> questions;
  {
    // The texts are views of string literals, which live as long as the program; a text built at
    // run time would be left dangling once this function returns.
    Question q;
    q.id = kDaysId;
    q.title = u"日数";
    q.command = "days";
    q.synopsisJa = u"ある日からある日までの日数（週と日、年・ヶ月・日でも）";
    q.synopsisEn =
        "days from one date to another (also in weeks and days, and years, months, days)";
    InputSpec from = DateInput("from", u"開始日", "FROM", "開始日",
                               "the first date, in any form the birth-date box reads",
                               u"開始日（生年月日の欄と同じ書き方）");
    // A function rather than a fixed text, so the default follows the day of each answer. The end
    // date has none and reaches the use case as typed.
    from.defaultText = TodayText;
    InputSpec to = DateInput("to", u"終了日", "TO", "終了日", "the last date", u"終了日");
    q.inputs = {from, to,
                FlagInput("inclusive", u"初日も数える", "count the first day too",
                          u"初日（開始日）も数える")};
    q.answer = DaysAnswer;
    q.helpEn =
        "  days FROM TO [--inclusive]   days from one date to another, also as weeks and\n"
        "                               days and as years, months and days (page 日数)\n";
    q.helpJa =
        "  days 開始日 終了日 [--inclusive]\n"
        "                              ある日からある日までの日数（週と日、年・ヶ月・日でも）\n"
        "                              （ページ「日数」）\n";
    q.commandOrder = 100;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = kAddId;
    q.title = u"日付の加算";
    q.command = "add";
    q.synopsisJa = u"日付の N日・週・ヶ月・年 後（前）の日付";
    q.synopsisEn = "the date N days, weeks, months or years after (or before) a date";
    InputSpec date =
        DateInput("date", u"基準日", "DATE", "日付", "the date to count from", u"基準にする日付");
    date.defaultText = TodayText;
    InputSpec amount;
    amount.id = "amount";
    // Text, not Number, because a unit follows the digits (-3週, 6m); the catalog's number bounds
    // do not apply and DateStepAnswer reads the whole text.
    amount.kind = InputKind::Text;
    amount.label = u"加える量（例：100日、-3週、6ヶ月、2年）";
    amount.valueEn = "AMOUNT";
    amount.valueJa = "量";
    amount.helpEn = "100日, -3週, 6ヶ月, 2年, or 100d, -3w, 6m, 2y (minus: before)";
    amount.helpJa = u"100日、-3週、6ヶ月、2年、100d、-3w、6m、2y（マイナスは前）";
    amount.required = true;
    q.inputs = {date, amount};
    q.answer = AddAnswer;
    q.helpEn =
        "  add DATE AMOUNT              the date 100日, -3週, 6ヶ月, 2年 (100d, 3w, 6m, 2y)\n"
        "                               after or before DATE (page 日付の加算)\n";
    q.helpJa =
        "  add 日付 量                 日付の 100日・-3週・6ヶ月・2年（100d・3w・6m・2y）\n"
        "                              後（前）の日付（ページ「日付の加算」）\n";
    q.commandOrder = 101;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = kWorkdaysId;
    q.title = u"営業日";
    q.command = "workdays";
    q.synopsisJa = u"N営業日後（前）の日付、または2つの日付の間の営業日数（土日・祝日を除く）";
    q.synopsisEn =
        "the date N business days after (or before) a date, or the business days from one date "
        "to another (Saturdays, Sundays and holidays off)";
    InputSpec date = DateInput("date", u"開始日", "DATE", "日付", "the date to count from",
                               u"基準にする日付・開始日");
    date.defaultText = TodayText;
    InputSpec second;
    second.id = "second";
    second.kind = InputKind::Text;
    second.label = u"営業日数（例：10、-5）または終了日";
    second.valueEn = "N|TO";
    second.valueJa = "日数|終了日";
    second.helpEn = "N business days after DATE (-N: before), or the last date of the span";
    second.helpJa = u"N営業日後（-N は前）、または期間の終了日";
    second.required = true;
    q.inputs = {date, second,
                FlagInput("year-end", kYearEndLabel, "29 December to 3 January off too",
                          u"年末年始（12月29日～1月3日）も休みにする")};
    q.answer = WorkdaysReply;
    q.helpEn =
        "  workdays DATE N [--year-end]\n"
        "                               the date N business days after DATE (-N: before)\n"
        "  workdays FROM TO [--year-end]\n"
        "                               the business days from FROM to TO, both counted;\n"
        "                               Saturdays, Sundays and holidays off (page 営業日)\n";
    q.helpJa =
        "  workdays 日付 N [--year-end]\n"
        "                              N営業日後（-N は前）の日付\n"
        "  workdays 開始日 終了日 [--year-end]\n"
        "                              期間の営業日数（両端を含む。土日・祝日は休み）\n"
        "                              （ページ「営業日」）\n";
    q.commandOrder = 102;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = kHolidaysId;
    q.title = u"祝日一覧";
    q.command = "holidays";
    q.synopsisJa = u"その年の祝日・休日（1948年～9999年。将来の春分・秋分は予測）";
    q.synopsisEn = "the national holidays of a year, 1948 to 9999 (future equinoxes predicted)";
    InputSpec year;
    year.id = "year";
    year.kind = InputKind::Number;
    year.label = u"年（西暦）";
    year.valueEn = "YEAR";
    year.valueJa = "年";
    year.helpEn = "a year from 1948 to 9999";
    year.helpJa = u"1948～9999 の年";
    year.required = true;
    year.defaultText = ThisYearText;
    // Digits outside these bounds are refused with boundsText before HolidaysAnswer runs.
    // digitsOnly is left false, so a text that is no number still reaches HolidayListAnswer.
    year.min = kHolidayLawStart.year;
    year.max = detail::kLastYear;
    year.boundsText = kHolidayYearText;
    InputSpec csv = FlagInput("csv", u"CSV", "one line per holiday: 2025-01-01,元日",
                              u"1行に1つ: 2025-01-01,元日");
    // Forms need no such flag, since Reply.csv is filled for every answer.
    csv.faces = InputFaces::CommandLineOnly;
    q.inputs = {year, csv};
    q.answer = HolidaysAnswer;
    q.helpEn =
        "  holidays YEAR [--csv]        the national holidays of YEAR, 1948 to 9999\n"
        "                               (equinoxes not yet announced: （予測）) (page 祝日一覧)\n";
    q.helpJa =
        "  holidays 年 [--csv]         その年の祝日・休日（1948～9999年。公表前の春分・秋分は\n"
        "                              （予測））（ページ「祝日一覧」）\n";
    // The orders 100 to 103 keep the four commands in this sequence in the command line's lists.
    q.commandOrder = 103;
    questions.push_back(std::move(q));
  }
  // The four are parts of one page.
  for (Question& q : questions) {
    // Both values must be the same for all four, and the questions must stay next to each other in
    // the catalog, for them to share the page.
    q.page = u"日付の計算";
    q.pageId = "dates";
  }
  return questions;
}

}  // namespace nenrix
