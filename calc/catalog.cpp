/*
 * Builds one list of questions, each with its inputs, help texts and answer function, and answers
 * a question by its id. Answer finds the question, fills in default texts, drops inputs that
 * another input disables, refuses values that do not fit, and then calls the question's answer
 * function. Such a function reads texts from the Inputs map by id, hands them to a page function
 * and turns the outcome into a Reply; warnings and error boxes pass through unchanged. The list is
 * built once on first use and never changed afterwards, and the lookup functions hand out pointers
 * into it. Its order sets the order of the pages, while the command line has an order of its own.
 */
#include "calc/catalog.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <utility>
#include <variant>

#include "calc/age_table.h"
#include "calc/clock.h"
#include "calc/date_questions.h"
#include "calc/digit_box.h"
#include "calc/pages.h"
#include "calc/roster_question.h"
#include "calc/text_columns.h"
#include "calc/unicode.h"
#include "calc/use_cases/age_now.h"
#include "calc/use_cases/age_table_view.h"
#include "calc/use_cases/age_then.h"
#include "calc/use_cases/birth_year_range.h"
#include "calc/use_cases/birthday.h"
#include "calc/use_cases/dog_cat_age.h"
#include "calc/use_cases/education.h"
#include "calc/use_cases/era_convert.h"
#include "calc/use_cases/era_year.h"
#include "calc/use_cases/school_years.h"
#include "calc/use_cases/year_month_at_age.h"

namespace nenrix {
namespace {

// Shown by Answer when something is thrown that is neither a Failure nor a std::exception and so
// carries no message to read.
constexpr std::u16string_view kUnknownFailure = u"原因不明のエラーが発生しました";

// --- Reading the inputs --------------------------------------------------

std::u16string Value(const Inputs& inputs, std::string_view id) {
  // An absent entry and an entry with empty text look the same here; a caller that must tell them
  // apart asks Has first.
  const auto found = inputs.values.find(id);
  return found == inputs.values.end() ? std::u16string() : found->second;
}

// True for an entry with empty text too. For a flag such as csv the presence of the entry is what
// counts, whatever its text.
bool Has(const Inputs& inputs, std::string_view id) { return inputs.values.contains(id); }

// The birth box: its text from values["birth"] when the face gave it there.
BirthEntry BirthOf(const Inputs& inputs) {
  // A copy, because the inputs are const. Only the text is replaced, even by an empty one; the
  // other fields of the entry stay as the face gave them.
  BirthEntry birth = inputs.birth;
  if (const auto found = inputs.values.find("birth"); found != inputs.values.end()) {
    birth.text = found->second;
  }
  return birth;
}

// A date as a picker set to it holds it: the day at 00:00; absent, today.
TDateTime DateOr(const Inputs& inputs, std::string_view id, TDateTime absent) {
  // An entry with empty text counts as absent. Whatever ReadDateText throws for a text it cannot
  // read is not caught here and goes up to Answer.
  const std::u16string text = Value(inputs, id);
  return text.empty() ? absent : ReadDateText(text);
}

// Gives ShortDateText the shape that an input's defaultText needs: a function from today to the
// text.
std::u16string TodayText(TDateTime today) { return ShortDateText(today); }

// --- Building replies ----------------------------------------------------

template <class Answer, class Make>
Outcome<Reply> Mapped(Outcome<Answer> outcome, Make make) {
  // Tries the answer first, then the warning; what remains must be the error box. The outcome was
  // taken by value, so moving its parts out touches nothing of the caller's. `make` runs only for
  // an answer, and before this function returns, so it may capture the caller's locals by
  // reference.
  if (auto* answer = std::get_if<Answer>(&outcome)) return make(std::move(*answer));
  if (auto* warning = std::get_if<Warning>(&outcome)) return std::move(*warning);
  return std::get<ErrorBox>(std::move(outcome));
}

// The result dialog's texts; the command line prints the answer line.
Reply SentenceReply(ResultTexts texts) {
  Reply reply;
  reply.kind = ReplyKind::Sentence;
  // Read before the next line moves `texts` away. Without an answer sentence the text is a lone
  // line break.
  reply.text = texts.answer.value_or(std::u16string()) + u"\n";
  reply.texts = std::move(texts);
  return reply;
}

// Copies the views into strings of the reply's own, because the reply outlives the answer whose
// rows the cells may point into.
template <std::size_t N>
std::vector<std::u16string> Strings(const std::array<std::u16string_view, N>& cells) {
  return {cells.begin(), cells.end()};
}

// The table's lines as the command line prints them: the header and the
// rows in aligned columns.
std::u16string ColumnsText(const Reply& reply) {
  // The lines hold views into the reply, so its headers and rows must be filled before this is
  // called; the views are used up before the function returns.
  std::vector<std::vector<std::u16string_view>> lines;
  lines.reserve(reply.rows.size() + 1);
  lines.emplace_back(reply.headers.begin(), reply.headers.end());
  for (const auto& row : reply.rows) lines.emplace_back(row.begin(), row.end());
  return AlignedColumns(lines);
}

// --- The answers ---------------------------------------------------------

Outcome<Reply> AgeNowAnswer(const Inputs& in) {
  // The day is taken from the inputs instead of a clock, so the default texts and the answer are
  // reckoned from the same today.
  return Mapped(AgeNowPage({BirthOf(in), in.today}), SentenceReply);
}

// Through Answer an absent "on" has already been filled with the question's own default date, so
// the fallback to today is reached for an entry with empty text.
Outcome<Reply> AgeThenAnswer(const Inputs& in) {
  return Mapped(AgeThenPage({BirthOf(in), DateOr(in, "on", in.today)}), SentenceReply);
}

// Years and months go on as text. The months input has no default, so a missing one arrives as an
// empty text and is left to the page function.
Outcome<Reply> AtAgeAnswer(const Inputs& in) {
  return Mapped(YearMonthAtAgePage({BirthOf(in), Value(in, "years"), Value(in, "months")}),
                SentenceReply);
}

// The sentence ends の人 for today and だった人 for a chosen date: the
// reference chosen, or, when no choice is given, the date given.
Outcome<Reply> BornAnswer(const Inputs& in) {
  // An explicit choice wins over the date: reference "today" gives today even if a date is
  // present. Without a reference, as on the command line, a non-empty "on" alone means a chosen
  // date.
  const bool chosen =
      Has(in, "reference") ? Value(in, "reference") == u"date" : !Value(in, "on").empty();
  const RangeReference which = chosen ? RangeReference::ChosenDate : RangeReference::Today;
  // With "date" chosen but no date given, the day is today while the sentence keeps the form for a
  // chosen date.
  const TDateTime date = chosen ? DateOr(in, "on", in.today) : in.today;
  return Mapped(BirthYearRangePage({BirthOf(in), Value(in, "age"), which, in.today, date}),
                SentenceReply);
}

// SchoolYearsPage returns a struct with an optional warning and not an Outcome, so Mapped cannot
// be used and the warning is passed on by hand.
Outcome<Reply> SchoolAnswer(const Inputs& in) {
  SchoolYears years = SchoolYearsPage(BirthOf(in));
  if (years.warning) return *years.warning;
  Reply reply;
  reply.kind = ReplyKind::Table;
  for (std::size_t k = 0; k < years.rows.size(); ++k) {
    std::vector<std::u16string> cells{years.rows[k].grade,
                                      years.rows[k].period.value_or(std::u16string())};
    // The first row holds the column heads and becomes the header, the others become data rows. A
    // row without a period gets an empty second cell, so each row keeps two cells.
    if (k == 0) {
      reply.headers = std::move(cells);
    } else {
      reply.rows.push_back(std::move(cells));
    }
  }
  // Made from the list text before the next line moves that text into the csv field; swapping the
  // two would leave nothing to print.
  reply.text = TerminalLines(years.listText);
  reply.csv = std::move(years.listText);
  reply.fileName = u"在籍年一覧.txt";
  return reply;
}

// The 犬・猫 list's items as the command line names them: their texts
// without a trailing blank.
const std::vector<std::string>& DogCatKeys() {
  // Built on the first call and kept until the program ends. The choices of the dog-cat question
  // hold views of these strings, so the vector must not change once filled.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (std::u16string_view item : DogCatItems()) {
      while (!item.empty() && item.back() == u' ') item.remove_suffix(1);
      out.push_back(ToUtf8(item));
    }
    return out;
  }();
  return keys;
}

// The item that `value` names: its text (a trailing blank of the item may be
// left out), or a number of years as people say it ("3", "3歳" and "3年" are
// the item 3年); -1 for none.
int DogCatIndex(std::u16string_view value) {
  const std::span<const std::u16string_view> items = DogCatItems();
  std::u16string wanted(value);
  // 歳 is a single UTF-16 unit, so one pop_back removes it whole.
  if (wanted.ends_with(u"歳")) wanted.pop_back();
  // "3歳" has become "3" by now and turns into "3年"; "3年" itself is not digits alone and stays as
  // it is. The empty check keeps a bare 年 from being formed out of nothing.
  if (!wanted.empty() && IsDigitBoxText(wanted)) wanted = DigitBoxText(wanted) + u"年";
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::u16string_view item = items[i];
    // The full text is compared first, trailing blank included, since a face may send the item
    // just as the list shows it; the trimmed form is tried next.
    if (wanted == item) return static_cast<int>(i);
    while (!item.empty() && item.back() == u' ') item.remove_suffix(1);
    // An item made only of blanks would trim to the empty text, so an empty request must not match
    // here.
    if (!wanted.empty() && wanted == item) return static_cast<int>(i);
  }
  return -1;
}

// The item of the list's number N, 1 for the first; -1 for none.
int DogCatNumber(std::u16string_view number) {
  // "1" gives index 0 and "26" gives 25; "0" or a number past the end of the list gives -1. More
  // than two digits are refused by length before the number is read, which keeps the value under
  // 100.
  if (number.empty() || !IsDigitBoxText(number)) return -1;
  const std::u16string digits = DigitBoxText(number);
  if (digits.size() > 2) return -1;
  const int n = ReadInteger(digits);
  return n >= 1 && n <= static_cast<int>(DogCatItems().size()) ? n - 1 : -1;
}

// No item chosen gives the error heading and no answer: a face without the
// result dialog shows the heading as a warning.
Outcome<Reply> DogAnswer(const Inputs& in) {
  // The number is asked for first because "age" is present even when only a number was given:
  // WithDefaults has put the list's opening item there, and testing "age" first would answer for
  // that item.
  const int index =
      Has(in, "number") ? DogCatNumber(Value(in, "number")) : DogCatIndex(Value(in, "age"));
  const std::u16string_view itemText =
      index >= 0 ? DogCatItems()[static_cast<std::size_t>(index)] : std::u16string_view();
  // The page function is called for index -1 too, with an empty item text, because the heading
  // used for the warning comes from its result.
  Outcome<ResultTexts> outcome = DogCatPage({index, std::u16string(itemText)});
  if (const auto* texts = std::get_if<ResultTexts>(&outcome); texts && !texts->answer) {
    return Warning{{}, texts->heading};
  }
  return Mapped(std::move(outcome), SentenceReply);
}

// Kept for the life of the program for the same reason as DogCatKeys: the era choices hold views
// of these strings. Nothing is trimmed here, so a key is the era name as listed.
const std::vector<std::string>& EraKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (std::u16string_view era : EraItems()) out.push_back(ToUtf8(era));
    return out;
  }();
  return keys;
}

// The era year put into the picker's date (1 January of this year when none
// is given, so that no day is missing in the new year); the answer is the
// Western year of the new date. 元 is the era year 1.
Outcome<Reply> EraPanelAnswer(const Inputs& in) {
  const std::span<const std::u16string_view> eras = EraItems();
  const std::u16string eraText = Value(in, "era");
  // Through Answer an unlisted era is refused before this runs, so the search finds its item and
  // the index taken from it is within the list.
  const auto era = std::ranges::find(eras, eraText);
  const std::u16string year = Value(in, "year") == u"元" ? u"1" : Value(in, "year");
  // The fallback is the first day of this year, not today itself. With 29 February as the picker's
  // date, for example, the day would be missing in a new year that is no leap year.
  const TDateTime picker = DateOr(in, "date", EncodeDate(DecodeDate(in.today).year, 1, 1));
  // A year of the era past 9999 is the conversion page's warning, not the
  // failure of a date the user never typed.
  if (era != eras.end() && IsDigitBoxText(year) && !year.empty() &&
      DigitBoxText(year).size() <= 9) {
    // At most nine digits reach this point, so the value is no more than 999,999,999 and fits in
    // 32 bits. A longer number skips this block and goes to EraYearPanel as text.
    const int index = static_cast<int>(era - eras.begin());
    const std::int32_t eraYear = ReadInteger(DigitBoxText(year));
    // EraYearWarning is asked first, so a year it already objects to is left to EraYearPanel. Only
    // a year it accepts is turned into a Western year and held against 9999.
    if (!EraYearWarning(index, eraYear) && WesternYear(index, eraYear) > 9999) {
      return Warning{std::u16string(kPastLastYearCaption), std::u16string(kPastLastYearText)};
    }
  }
  // The answer type is written with its namespace because inside this function the bare name would
  // mean the function itself.
  return Mapped(EraYearPanel({static_cast<int>(era - eras.begin()), year, picker}),
                [](const nenrix::EraPanelAnswer& answer) {
                  Reply reply;
                  reply.kind = ReplyKind::Text;
                  // Without a new picker value the reply is still an answer, not a warning: its
                  // date is unset and its text empty.
                  if (answer.newPickerValue) {
                    reply.date = answer.newPickerValue;
                    reply.text = IntegerText(DecodeDate(*answer.newPickerValue).year) + u"\n";
                  }
                  return reply;
                });
}

// SentenceReply does not fit here because the two faces get different texts: the full sentence
// goes to the dialog, the brief form to the command line.
Outcome<Reply> EraConvertAnswer(const Inputs& in) {
  return Mapped(ConvertEraText(Value(in, "text")), [](EraConversion conversion) {
    Reply reply;
    reply.kind = ReplyKind::Sentence;
    reply.texts.answer = std::move(conversion.sentence);
    reply.text = conversion.brief + u"\n";
    return reply;
  });
}

// Serves as the year input's default text and as the fallback in TableAnswer, so the two cannot
// differ.
std::u16string ThisYear(TDateTime today) { return FormatDate(YearPattern, today); }

Outcome<Reply> TableAnswer(const Inputs& in) {
  // Tests for presence, not for text: a year box that was emptied stays empty and is judged by
  // AgeTablePage instead of silently becoming this year.
  const std::u16string year = Has(in, "year") ? Value(in, "year") : ThisYear(in.today);
  return Mapped(AgeTablePage({year, BirthOf(in).text}), [&](const AgeTableAnswer& table) {
    Reply reply;
    reply.kind = ReplyKind::Table;
    reply.headers = Strings(kAgeTableHeaders);
    reply.rows.reserve(table.rows.size());
    for (const AgeTableRow& row : table.rows) reply.rows.push_back(Strings(AgeTableCells(row)));
    if (table.birthYear) {
      // The row index is the age reached in the reference year: 2024 with birth year 1990 selects
      // row 34. This holds as long as the rows start at the reference year and go back one year at
      // a time. The birth year must not be later than the reference year, since a negative
      // difference would wrap to a huge index.
      reply.selectedRow = static_cast<std::size_t>(table.referenceYear - *table.birthYear);
    }
    // The csv field is filled whether or not the flag is given, so the table can be saved in
    // either case; the flag only decides what is printed. ColumnsText reads the headers and rows,
    // so it has to come after both are filled.
    reply.csv = AgeTableCsv(table.rows);
    reply.text = Has(in, "csv") ? reply.csv : ColumnsText(reply);
    reply.fileName = u"年齢早見表_" + IntegerText(table.referenceYear) + u".csv";
    return reply;
  });
}

// --- 学歴 ----------------------------------------------------------------

struct AfterHighKey {
  // The word for a school as the command line takes it and as a choice carries it, in UTF-8.
  std::string_view key;
  AfterHighSchool value;
};
// Serves both ways: MakeQuestions builds the choices from it and AfterHighOf reads a key back. The
// empty key stands for no further school and matches the empty default text of the input, so it
// must stay in the table.
constexpr std::array<AfterHighKey, 7> kAfterHighKeys = {{
    {"", AfterHighSchool::None},
    {"university", AfterHighSchool::University},
    {"university6", AfterHighSchool::University6},
    {"junior-college", AfterHighSchool::JuniorCollege},
    {"vocational2", AfterHighSchool::Vocational2},
    {"vocational3", AfterHighSchool::Vocational3},
    {"kosen", AfterHighSchool::TechnicalCollege},
}};
// Paired by index with kGraduateSchoolChoices when the choices are built, so the two must keep the
// same order and length. EducationAnswer compares against the words "master" and "doctor"
// directly; a changed key has to be changed there too.
constexpr std::array<std::string_view, 3> kGraduateKeys = {"", "master", "doctor"};
// The position of a key is the count it stands for. The keys have one character because DigitOf
// reads just one, so a count list can hold at most ten items.
constexpr std::array<std::string_view, 10> kDigitKeys = {"0", "1", "2", "3", "4",
                                                         "5", "6", "7", "8", "9"};
// The 浪人 and 留年 lists: 0年 … 9年.
constexpr std::array<std::u16string_view, 10> kYearsLabels = {
    u"0年", u"1年", u"2年", u"3年", u"4年", u"5年", u"6年", u"7年", u"8年", u"9年"};

// An unlisted key falls back to no further school. Through Answer that case does not arise, since
// Refusal turns away a key that is not among the choices.
AfterHighSchool AfterHighOf(std::u16string_view key) {
  for (const AfterHighKey& k : kAfterHighKeys) {
    if (FromUtf8(k.key) == key) return k.value;
  }
  return AfterHighSchool::None;
}

// "7" gives 7; an empty text, a longer one such as "12" or a full-width digit gives 0.
int DigitOf(std::u16string_view key) {
  return key.size() == 1 && key[0] >= u'0' && key[0] <= u'9' ? key[0] - u'0' : 0;
}

// Takes the key's text because enabledWhen is given the controlling input's value. It applies the
// same test as EducationAnswer, so the input is enabled exactly when the answer would use it.
bool GraduateEnabled(std::u16string_view afterHigh) {
  return GraduateSchoolMayFollow(AfterHighOf(afterHigh));
}

Outcome<Reply> EducationAnswer(const Inputs& in) {
  EducationOptions options;
  options.kindergartenYears = DigitOf(Value(in, "kindergarten"));
  options.afterHigh = AfterHighOf(Value(in, "after-high"));
  // Answer has already removed a graduate value that cannot follow the chosen school. The test
  // here keeps the rule for a direct call as well, and the option then stays at its initial value.
  if (GraduateSchoolMayFollow(options.afterHigh)) {
    const std::u16string graduate = Value(in, "graduate");
    options.graduate = graduate == u"master"   ? GraduateSchool::Master
                       : graduate == u"doctor" ? GraduateSchool::Doctor
                                               : GraduateSchool::None;
  }
  options.roninYears = DigitOf(Value(in, "ronin"));
  options.repeatYears = DigitOf(Value(in, "repeat"));
  // Here too the namespace is needed, or the name would mean this function. The answer is taken by
  // value so that its heading can be moved out; its rows are still read below.
  return Mapped(EducationHistoryPage({BirthOf(in), options}), [&](nenrix::EducationAnswer answer) {
    Reply reply;
    reply.kind = ReplyKind::Table;
    reply.texts.heading = std::move(answer.heading);
    reply.headers = Strings(kEducationHeaders);
    for (const EducationRow& row : answer.rows) {
      reply.rows.push_back(Strings(EducationCells(row)));
    }
    reply.csv = EducationCsv(answer.rows);
    reply.text = Has(in, "csv") ? reply.csv : ColumnsText(reply);
    reply.fileName = u"学歴.csv";
    return reply;
  });
}

// --- 誕生日から分かること ------------------------------------------------

Outcome<Reply> BirthdayAnswer(const Inputs& in) {
  return Mapped(
      BirthdayFactsOf({BirthOf(in), DateOr(in, "on", in.today)}), [](const BirthdayFacts& facts) {
        Reply reply;
        reply.kind = ReplyKind::Facts;
        reply.headers = {u"項目", u"値"};
        // Label and value per line, the values in one column two
        // blanks after the widest label.
        int width = 0;
        // A first pass finds the widest label, because the padding of the first line already
        // depends on all of them. Widths are counted in display columns, not characters, as
        // Japanese letters take two columns in a terminal.
        for (const BirthdayRow& row : facts.rows) {
          width = std::max(width, DisplayWidth(row.label));
        }
        for (const BirthdayRow& row : facts.rows) {
          reply.rows.push_back({row.label, row.value});
          reply.text += row.label;
          // If the widest label takes 10 columns and this one 6, then 10 - 6 + 2 = 6 blanks follow
          // and the value starts in column 13, as on the other lines.
          reply.text.append(static_cast<std::size_t>(width - DisplayWidth(row.label) + 2), u' ');
          reply.text += row.value;
          reply.text += u'\n';
        }
        return reply;
      });
}

// --- The declarations ----------------------------------------------------

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] InputSpec BirthInput() {
  // No option name is set, as the help shows the birth date by its position after the command, and
  // there is no default text: a birth date is never made up for the user.
  InputSpec in;
  in.id = "birth";
  in.kind = InputKind::Birth;
  in.label = u"生年月日";
  in.valueEn = "BIRTH";
  in.valueJa = "生年月日";
  in.helpEn = "the birth date, in any form the birth-date box reads";
  in.helpJa = u"生年月日（直接入力欄と同じ書き方）";
  in.required = true;
  return in;
}

// --on DATE: the date to answer for; its lines of the global help stand on
// the first command that takes it.
InputSpec OnInput(std::u16string_view label, std::string_view helpEn, std::u16string_view helpJa) {
  // Returned by value, so a question can change its copy: age-then puts in another default date,
  // and born takes the default away.
  InputSpec in;
  in.id = "on";
  in.kind = InputKind::Date;
  in.label = label;
  in.option = "on";
  in.valueEn = "DATE";
  in.valueJa = "日付";
  in.helpEn = helpEn;
  in.helpJa = helpJa;
  in.defaultText = TodayText;
  return in;
}

InputSpec OutputInput() {
  // No answer function here reads this input, so the reply is the same with or without it; the csv
  // and fileName fields of the reply carry the contents and a name for saving.
  InputSpec in;
  in.id = "output";
  in.kind = InputKind::File;
  in.label = u"保存先";
  in.option = "output";
  in.valueEn = "FILE";
  in.valueJa = "ファイル";
  in.helpEn = "write FILE as the window's 保存 writes it";
  in.helpJa = u"ウィンドウの「保存」と同じファイルに書く";
  in.faces = InputFaces::CommandLineOnly;
  return in;
}

InputSpec CsvInput() {
  // Has no value name, because the answer functions only ask whether the entry exists. Used by the
  // table and education questions.
  InputSpec in;
  in.id = "csv";
  in.kind = InputKind::Flag;
  in.label = u"CSV";
  in.option = "csv";
  in.helpEn = "comma-separated values with a header line";
  in.helpJa = u"見出し行付きの CSV で表示する";
  in.faces = InputFaces::CommandLineOnly;
  return in;
}

// A Choice of a count 0 to `most` with the given labels.
// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] InputSpec CountChoice(std::string_view id, std::u16string_view label,
                                   std::span<const std::u16string_view> labels) {
  // The id doubles as the option name. Each label takes the digit key at its own position, so four
  // labels give the keys "0" to "3", and more than ten labels would run past the end of
  // kDigitKeys.
  InputSpec in;
  in.id = id;
  in.kind = InputKind::Choice;
  in.label = label;
  in.option = id;
  in.valueEn = "N";
  in.valueJa = "年数";
  for (std::size_t k = 0; k < labels.size(); ++k) in.choices.push_back({kDigitKeys[k], labels[k]});
  in.defaultText = [](TDateTime) { return std::u16string(u"0"); };
  return in;
}

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] std::vector<Question> MakeQuestions() {
  // The order of the blocks is the order in which Pages lists them; commandOrder sorts the command
  // line separately. Ids must differ, because FindQuestion returns the first match. Each block has
  // its own scope, so the names of its inputs can be used again in the next.
  std::vector<Question> questions;

  {
    Question q;
    q.id = "age-now";
    q.title = u"現在";
    q.command = "age";
    q.synopsisJa = u"現在の年齢";
    q.synopsisEn = "age today";
    q.inputs = {BirthInput()};
    q.handMadePage = true;
    q.answer = AgeNowAnswer;
    q.helpEn = "  age BIRTH                    age today (page 現在)\n";
    q.helpJa = "  age 生年月日                現在の年齢（ページ「現在」）\n";
    q.commandOrder = 10;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "age-then";
    q.title = u"あのとき";
    // The same command as age-now; the help tells the two apart by the --on option.
    q.command = "age";
    q.synopsisJa = u"日付の0時の時点での年齢";
    q.synopsisEn = "age on DATE at 00:00";
    InputSpec on = OnInput(u"日付", "the date, not after today", u"日付（今日まで）");
    on.required = true;
    on.notAfterToday = true;
    // Replaces the default of OnInput. WithDefaults stores this text when no date is given, so the
    // answer function finds a date either way.
    on.defaultText = [](TDateTime today) { return ShortDateText(AgeThenStartDate(today)); };
    // Option orders run on across the blocks of this function: --on 1, --item 2, --output 3, --csv
    // 4, then 5 to 9 for the education options. Only the first question that takes an option sets
    // its order and help lines; later ones that share it leave them out.
    on.optionOrder = 1;
    on.optionHelpEn = "  --on DATE      (%s) answer for DATE (age: up to today)\n";
    on.optionHelpJa = "  --on 日付      （%s）この日付の時点で求める（age は今日まで）\n";
    q.inputs = {BirthInput(), on};
    q.handMadePage = true;
    q.answer = AgeThenAnswer;
    q.helpEn = "  age BIRTH --on DATE          age on DATE at 00:00 (page あのとき)\n";
    q.helpJa = "  age 生年月日 --on 日付      日付の0時の時点での年齢（ページ「あのとき」）\n";
    q.commandOrder = 11;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "at-age";
    q.title = u"○歳";
    q.command = "at-age";
    q.synopsisJa = u"その年齢のときの年・月";
    q.synopsisEn = "year and month at that age";
    InputSpec years;
    years.id = "years";
    years.kind = InputKind::Number;
    years.label = u"歳";
    years.valueEn = "YEARS";
    years.valueJa = "歳";
    years.helpEn = "the age in years, digits";
    years.helpJa = u"歳（数字）";
    // Required together with digitsOnly makes Answer stop its checks when the years are empty, so
    // the page's own warning for that comes first. The months are not required, and an empty
    // months text passes Refusal.
    years.required = true;
    years.digitsOnly = true;
    InputSpec months;
    months.id = "months";
    months.kind = InputKind::Number;
    months.label = u"ヶ月";
    months.valueEn = "MONTHS";
    months.valueJa = "ヶ月";
    months.helpEn = "and months, digits (default 0)";
    months.helpJa = u"ヶ月（数字、既定 0）";
    months.digitsOnly = true;
    months.boxText = MonthsBoxText;
    q.inputs = {BirthInput(), years, months};
    q.handMadePage = true;
    q.answer = AtAgeAnswer;
    q.helpEn = "  at-age BIRTH YEARS [MONTHS]  year and month at that age (page ○歳)\n";
    q.helpJa = "  at-age 生年月日 歳 [ヶ月]   その年齢のときの年・月（ページ「○歳」）\n";
    q.commandOrder = 20;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "born";
    q.title = u"誕生年";
    q.command = "born";
    q.synopsisJa = u"今日または日付にその年齢の人の生まれた期間";
    q.synopsisEn = "birth dates of a person of AGE today or on DATE";
    InputSpec age;
    age.id = "age";
    age.kind = InputKind::Number;
    age.label = u"年齢";
    age.valueEn = "AGE";
    age.valueJa = "年齢";
    age.helpEn = "the age in years, digits";
    age.helpJa = u"年齢（数字）";
    age.required = true;
    InputSpec reference;
    reference.id = "reference";
    reference.kind = InputKind::Choice;
    reference.label = u"基準";
    // Has no default on purpose of the rule in BornAnswer: absent, it lets --on decide. A default
    // of "today" would disable the date input below, and Answer would then erase a date given with
    // --on.
    reference.choices = {{"today", u"今日", kRangeSentenceToday},
                         {"date", u"指定日", kRangeSentenceChosen}};
    reference.faces = InputFaces::FormOnly;
    InputSpec on = OnInput(u"指定日", "the date to answer for (default: today)",
                           u"この日付の時点で求める（既定は今日）");
    // Absent, the answer is for today (the sentence then ends の人).
    on.defaultText = nullptr;
    // With reference "today" Answer removes the date. With no reference at all the input counts as
    // enabled, which is what lets --on work by itself on the command line.
    on.enabledBy = "reference";
    on.enabledWhen = [](std::u16string_view value) { return value == u"date"; };
    q.inputs = {age, reference, on};
    q.handMadePage = true;
    q.answer = BornAnswer;
    q.helpEn =
        "  born AGE [--on DATE]         birth dates of a person of AGE today or on DATE\n"
        "                               (page 誕生年)\n";
    q.helpJa =
        "  born 年齢 [--on 日付]       今日または日付にその年齢の人の生まれた期間"
        "（ページ「誕生年」）\n";
    q.commandOrder = 30;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "school";
    q.title = u"在籍年";
    q.command = "school";
    q.synopsisJa = u"小・中・高校在籍年一覧の12行";
    q.synopsisEn = "the twelve lines of the school years";
    InputSpec output = OutputInput();
    output.optionOrder = 3;
    output.optionHelpEn = "  --output FILE  (%s) write FILE as the window's 保存 writes it\n";
    output.optionHelpJa = "  --output ファイル （%s）ウィンドウの「保存」と同じファイルに書く\n";
    q.inputs = {BirthInput(), output};
    q.handMadePage = true;
    q.answer = SchoolAnswer;
    q.helpEn =
        "  school BIRTH [--output FILE]  the twelve lines of the school years (page 在籍年)\n";
    q.helpJa =
        "  school 生年月日 [--output ファイル]\n"
        "                              小・中・高校在籍年一覧の12行（ページ「在籍年」）\n";
    q.commandOrder = 40;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "dog-cat";
    q.title = u"犬猫";
    q.command = "dog";
    q.synopsisJa = u"犬・猫の年齢をヒトの年齢に";
    q.synopsisEn = "human age of a dog's or cat's age";
    InputSpec age;
    age.id = "age";
    age.kind = InputKind::Choice;
    age.label = u"犬・猫の年齢";
    age.valueEn = "ITEM";
    age.valueJa = "項目";
    age.helpEn = "the item: 1ヶ月 ... 20年; 3 and 3歳 mean 3年";
    age.helpJa = u"項目: 1ヶ月 … 20年、3 や 3歳 は 3年";
    age.required = true;
    // Turns off the check against the choice keys in Refusal, which would reject "3" or "3歳";
    // DogCatIndex works out the item instead.
    age.looseChoice = true;
    const std::span<const std::u16string_view> items = DogCatItems();
    // Key and label come from the same index: the key is the item without its trailing blank in
    // UTF-8, the label the item as listed. The default below is the sixth item, so the list must
    // not become shorter than that.
    for (std::size_t k = 0; k < items.size(); ++k) {
      age.choices.push_back({DogCatKeys()[k], items[k]});
    }
    // The list shows 1年 when the page opens.
    age.defaultText = [](TDateTime) { return std::u16string(DogCatItems()[5]); };
    InputSpec number;
    number.id = "number";
    number.kind = InputKind::Number;
    number.label = u"番号";
    number.option = "item";
    number.valueEn = "N";
    number.valueJa = "番号";
    number.helpEn = "the item of number N (1 to 26) of the list";
    number.helpJa = u"一覧の番号 1～26 の項目";
    // Stands in for the required item text. It has no min or max, because DogCatNumber checks the
    // number against the length of the list itself.
    number.alternativeTo = "age";
    number.faces = InputFaces::CommandLineOnly;
    number.optionOrder = 2;
    number.optionHelpEn = "  --item N       (%s) choose the item by its number in the list\n";
    number.optionHelpJa = "  --item 番号    （%s）一覧の番号で項目を選ぶ\n";
    q.inputs = {age, number};
    q.handMadePage = true;
    q.answer = DogAnswer;
    q.helpEn =
        "  dog ITEM                     human age of a dog's or cat's age: 1ヶ月 ... 20年;\n"
        "                               3 and 3歳 mean 3年 (page 犬猫)\n"
        "  dog --item N                 the item of number N (1 to 26) of the list\n";
    q.helpJa =
        "  dog 項目                    犬・猫の年齢をヒトの年齢に: 1ヶ月 … 20年、"
        "3 や 3歳 は 3年（ページ「犬猫」）\n"
        "  dog --item 番号             一覧の番号 1～26 の項目で\n";
    q.commandOrder = 50;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "age-table";
    q.title = u"年齢早見表";
    q.command = "table";
    q.synopsisJa = u"年齢早見表（基準年の既定は今年）";
    q.synopsisEn = "the 年齢早見表 of YEAR (default: this year)";
    InputSpec year;
    year.id = "year";
    year.kind = InputKind::Number;
    year.label = u"基準年";
    year.valueEn = "YEAR";
    year.valueJa = "基準年";
    year.helpEn = "the reference year, 1868 to 9999 (default: this year)";
    year.helpJa = u"基準年 1868～9999（既定は今年）";
    year.defaultText = ThisYear;
    // Refusal applies these bounds to digit text only: 10000 is turned away with boundsText, while
    // a text that is no number goes on to AgeTablePage.
    year.min = kAgeTableFirstYear;
    year.max = 9999;
    year.boundsText = kAgeTableYearWarning;
    InputSpec csv = CsvInput();
    csv.optionOrder = 4;
    // The global help's line of --csv, true of every command it lists:
    // holidays writes its rows alone.
    csv.optionHelpEn =
        "  --csv          (%s) comma-separated values with a\n"
        "                 header line (holidays: no header line, one line per holiday)\n";
    csv.optionHelpJa =
        "  --csv          （%s）見出し行付きの CSV で表示する\n"
        "                 （holidays は見出し行なし、1行に1つの祝日）\n";
    q.inputs = {year, csv, OutputInput()};
    q.handMadePage = true;
    q.answer = TableAnswer;
    q.helpEn =
        "  table [YEAR] [--csv] [--output FILE]\n"
        "                               the 年齢早見表 of YEAR (default: this year)\n";
    q.helpJa =
        "  table [基準年] [--csv] [--output ファイル]\n"
        "                              年齢早見表（基準年の既定は今年）\n";
    q.commandOrder = 70;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "education";
    q.title = u"学歴（履歴書用）";
    q.command = "education";
    q.synopsisJa = u"履歴書用の学歴: 幼稚園から大学院までの入学・卒業の年（西暦・和暦）と月";
    q.synopsisEn = "the 学歴 lines of a 履歴書, from 幼稚園 to 大学院, in 西暦 and 和暦";

    // The array is gone when this block ends, but the choices copy the views and not the
    // characters, so KindergartenChoiceText has to return views of text that stays.
    std::array<std::u16string_view, kMaxKindergartenYears + 1> kindergartenLabels;
    for (std::size_t k = 0; k < kindergartenLabels.size(); ++k) {
      kindergartenLabels[k] = KindergartenChoiceText(static_cast<int>(k));
    }
    InputSpec kindergarten = CountChoice("kindergarten", u"幼稚園", kindergartenLabels);
    kindergarten.helpEn = "N years of 幼稚園, 0 to 3 (default 0: none)";
    kindergarten.helpJa = u"幼稚園 0～3年保育（既定 0: なし）";
    kindergarten.optionOrder = 5;
    kindergarten.optionHelpEn =
        "  --kindergarten N      (%s) N years of 幼稚園, 0 to 3 (default 0: none)\n";
    kindergarten.optionHelpJa = "  --kindergarten 年数   （%s）幼稚園 0～3年保育（既定 0: なし）\n";

    InputSpec afterHigh;
    afterHigh.id = "after-high";
    afterHigh.kind = InputKind::Choice;
    afterHigh.label = u"進学";
    afterHigh.option = "after-high";
    afterHigh.valueEn = "SCHOOL";
    afterHigh.valueJa = "進学先";
    // Built from the table that AfterHighOf reads, so a school added there can be both chosen and
    // understood.
    for (const AfterHighKey& k : kAfterHighKeys) {
      afterHigh.choices.push_back({k.key, AfterHighChoiceText(k.value)});
    }
    // The empty text is the key of the first choice, so the default passes the choice check in
    // Refusal.
    afterHigh.defaultText = [](TDateTime) { return std::u16string(); };
    afterHigh.helpEn = "after high school (default: none)";
    afterHigh.helpJa = u"高校の後の進学先（既定は高校まで）";
    afterHigh.optionOrder = 6;
    afterHigh.optionHelpEn =
        "  --after-high SCHOOL   (%s) after high school: university (4 years),\n"
        "                 university6 (6 years), junior-college, vocational2,\n"
        "                 vocational3 (専門学校), kosen (高等専門学校, in place of\n"
        "                 high school); default: none\n";
    afterHigh.optionHelpJa =
        "  --after-high 進学先   （%s）高校の後: university（大学4年）、\n"
        "                 university6（大学6年）、junior-college（短期大学）、\n"
        "                 vocational2・vocational3（専門学校2年・3年）、\n"
        "                 kosen（高等専門学校、高校の代わり）。既定は高校まで\n";

    InputSpec graduate;
    graduate.id = "graduate";
    graduate.kind = InputKind::Choice;
    graduate.label = u"大学院";
    graduate.option = "graduate";
    graduate.valueEn = "COURSE";
    graduate.valueJa = "課程";
    for (std::size_t k = 0; k < kGraduateKeys.size(); ++k) {
      // Key and label are matched by position, so both arrays must list the courses in the same
      // order.
      graduate.choices.push_back({kGraduateKeys[k], GraduateChoiceText(kGraduateSchoolChoices[k])});
    }
    graduate.defaultText = [](TDateTime) { return std::u16string(); };
    graduate.enabledBy = "after-high";
    graduate.enabledWhen = GraduateEnabled;
    // The English text comes first, then the Japanese one. Answer itself shows neither: it drops a
    // graduate value that is not enabled and goes on.
    graduate.notEnabled = {
        "'--graduate' needs --after-high university or university6",
        "'--graduate' は --after-high university か university6 と一緒に使います"};
    graduate.helpEn = "after university only: master, or doctor (master then doctor)";
    graduate.helpJa = u"大学の後のみ: master（修士）、doctor（修士と博士）";
    graduate.optionOrder = 7;
    graduate.optionHelpEn =
        "  --graduate COURSE     (%s, university only) master, or doctor\n"
        "                 (master then doctor)\n";
    graduate.optionHelpJa =
        "  --graduate 課程       （%s, 大学のみ）master（修士）、doctor（修士と博士）\n";

    // Shares its ten labels with the repeat input below; ten is also the most that one-digit keys
    // allow.
    InputSpec ronin = CountChoice("ronin", u"浪人", kYearsLabels);
    ronin.helpEn = "years between high school and the next school, 0 to 9";
    ronin.helpJa = u"浪人 0～9年";
    ronin.optionOrder = 8;
    ronin.optionHelpEn =
        "  --ronin N             (%s) years between high school and the next\n"
        "                 school, 0 to 9\n";
    ronin.optionHelpJa = "  --ronin 年数          （%s）浪人 0～9年\n";
    InputSpec repeat = CountChoice("repeat", u"留年", kYearsLabels);
    repeat.helpEn = "years added to the last school, 0 to 9";
    repeat.helpJa = u"留年 0～9年（最後の学校の年数に足す）";
    repeat.optionOrder = 9;
    repeat.optionHelpEn = "  --repeat N            (%s) years added to the last school, 0 to 9\n";
    repeat.optionHelpJa = "  --repeat 年数         （%s）留年 0～9年（最後の学校の年数に足す）\n";

    // Answer checks the inputs in this order. With after-high ahead of graduate, an unlisted
    // school is refused before it is used to decide whether graduate is enabled.
    q.inputs = {BirthInput(), CsvInput(), kindergarten, afterHigh,
                graduate,     ronin,      repeat,       OutputInput()};
    q.answer = EducationAnswer;
    q.helpEn =
        "  education BIRTH [--csv] [--output FILE]\n"
        "                               the 学歴 lines of a 履歴書: every entry and\n"
        "                               graduation from 幼稚園 to 大学院, in 西暦 and 和暦\n"
        "                               (page 学歴（履歴書用）)\n";
    q.helpJa =
        "  education 生年月日 [--csv] [--output ファイル]\n"
        "                              履歴書用の学歴: 幼稚園から大学院までの入学・卒業の\n"
        "                              年（西暦・和暦）と月（ページ「学歴（履歴書用）」）\n";
    q.commandOrder = 80;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "birthday";
    q.title = u"誕生日から分かること";
    q.command = "birthday";
    q.synopsisJa =
        u"誕生日から分かること: 和暦・干支・星座・満年齢・数え年・次の誕生日・厄年・長寿祝い・学年";
    q.synopsisEn =
        "what a birth date tells: 和暦, 干支, sign, ages, next birthday, 厄年, 長寿祝い, school "
        "grade";
    // Keeps the default of OnInput, so the box opens with today. It sets no help lines for the
    // option, as age-then already carries them.
    q.inputs = {BirthInput(), OnInput(u"基準日", "the date to answer for (default: today)",
                                      u"この日付の時点で求める（既定は今日）")};
    q.answer = BirthdayAnswer;
    q.helpEn =
        "  birthday BIRTH [--on DATE]   what a birth date tells: 和暦, 干支, sign, ages,\n"
        "                               next birthday, 厄年, 長寿祝い, school grade\n"
        "                               (page 誕生日から分かること)\n";
    q.helpJa =
        "  birthday 生年月日 [--on 日付]\n"
        "                              誕生日から分かること: "
        "和暦・干支・星座・満年齢・数え年・\n"
        "                              次の誕生日・厄年・長寿祝い・学年"
        "（ページ「誕生日から分かること」）\n";
    q.commandOrder = 90;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    q.id = "era-convert";
    q.title = u"和暦・西暦の変換";
    q.command = "era";
    q.synopsisJa =
        u"和暦・西暦の変換: 1980 → 昭和55年、昭和55・S55 → 1980、1980/5/3 → 昭和55年5月3日";
    q.synopsisEn =
        "和暦 and 西暦 both ways: 1980 → 昭和55年, 昭和55 or S55 → 1980, 1980/5/3 → 昭和55年5月3日";
    InputSpec text;
    text.id = "text";
    // Refusal has no check for the Text kind, so whatever was typed reaches ConvertEraText, which
    // alone decides what can be read.
    text.kind = InputKind::Text;
    text.label = u"和暦・西暦";
    text.valueEn = "TEXT";
    text.valueJa = "年・和暦の年・日付";
    text.helpEn = "a Western year, an era year or a date";
    text.helpJa = u"西暦の年、和暦の年、または日付";
    text.required = true;
    q.inputs = {text};
    q.answer = EraConvertAnswer;
    q.helpEn =
        "  era TEXT                     和暦 and 西暦 both ways: 1980 → 昭和55年,\n"
        "                               昭和55 or S55 → 1980, 1980/5/3 → 昭和55年5月3日\n"
        "                               (page 和暦・西暦の変換)\n";
    q.helpJa =
        "  era 年・和暦の年・日付      和暦・西暦の変換: 1980 → 昭和55年、昭和55・S55 → 1980、\n"
        "                              1980/5/3 → 昭和55年5月3日"
        "（ページ「和暦・西暦の変換」）\n";
    // One more than the era panel's 60, so on the command line this question follows it although
    // it is declared earlier.
    q.commandOrder = 61;
    questions.push_back(std::move(q));
  }
  {
    Question q;
    // Pages leaves out the question with this id, so it gets no page of its own; it can still be
    // answered by id and used on the command line.
    q.id = kEraPanelId;
    q.title = u"和暦から西暦へ";
    q.command = "era";
    q.synopsisJa = u"和暦の年の西暦";
    q.synopsisEn = "Western year of an era year";
    InputSpec era;
    era.id = "era";
    era.kind = InputKind::Choice;
    era.label = u"元号";
    era.valueEn = "ERA";
    era.valueJa = "元号";
    era.helpEn = "one of 明治 大正 昭和 平成 令和";
    era.helpJa = u"明治 大正 昭和 平成 令和 のどれか";
    era.required = true;
    const std::span<const std::u16string_view> eras = EraItems();
    // The key is the era name in UTF-8 and the label the same name in UTF-16; the value that
    // passes the choice check is therefore found again by EraPanelAnswer.
    for (std::size_t k = 0; k < eras.size(); ++k) era.choices.push_back({EraKeys()[k], eras[k]});
    era.defaultText = [](TDateTime) { return std::u16string(EraItems()[kDefaultEraIndex]); };
    era.refusal = {"ERA is one of 明治 大正 昭和 平成 令和",
                   "元号は 明治 大正 昭和 平成 令和 のどれかです"};
    InputSpec year;
    year.id = "year";
    year.kind = InputKind::Text;
    year.label = u"年";
    year.valueEn = "YEAR";
    year.valueJa = "年";
    year.helpEn = "the era year: digits or 元";
    year.helpJa = u"年: 数字か 元";
    year.required = true;
    year.emptyRefusal = {"no era year given", "年がありません"};
    InputSpec date;
    date.id = "date";
    date.kind = InputKind::Date;
    date.label = u"生年月日";
    // The command line cannot give this date. It has no default text either, so EraPanelAnswer
    // then starts from 1 January of this year.
    date.faces = InputFaces::FormOnly;
    q.inputs = {era, year, date};
    q.answer = EraPanelAnswer;
    q.helpEn =
        "  era ERA YEAR                 Western year of an era year; ERA is one of\n"
        "                               明治 大正 昭和 平成 令和, YEAR digits or 元\n";
    q.helpJa =
        "  era 元号 年                 和暦の年の西暦: 元号は 明治 大正 昭和 平成 令和、"
        "年は数字か 元\n";
    q.commandOrder = 60;
    questions.push_back(std::move(q));
  }
  // These questions and the roster question are put last, so their pages follow those declared
  // above.
  for (Question& q : DateQuestions()) questions.push_back(std::move(q));
  questions.push_back(RosterQuestion());
  return questions;
}

const std::vector<Question>& AllQuestions() {
  // The language guarantees that a function's static is set up once, even if two threads call at
  // the same time. Pointers to the questions stay valid because the vector is never changed after
  // that.
  static const std::vector<Question> questions = MakeQuestions();
  return questions;
}

// The value of a digit text, or nothing for more digits than a bound needs.
std::optional<std::int64_t> DigitsValue(std::u16string_view text) {
  if (text.empty() || !IsDigitBoxText(text)) return std::nullopt;
  const std::u16string digits = DigitBoxText(text);
  // Leading zeros do not count towards the length: "0012" starts at position 2. For a text of
  // zeros alone the search finds nothing, so the start is set to the end, the loop below does not
  // run and the value is 0.
  const std::size_t first = std::min(digits.find_first_not_of(u'0'), digits.size());
  // 2 to the power of 48 is about 281 million million, more than any number of twelve digits. An
  // over-long text therefore still exceeds an upper bound of that size, without the loop
  // overflowing.
  if (digits.size() - first > 12) return std::int64_t{1} << 48;
  std::int64_t value = 0;
  for (std::size_t i = first; i < digits.size(); ++i) value = value * 10 + (digits[i] - u'0');
  return value;
}

// A refusal before answering, or nothing.
std::optional<Outcome<Reply>> Refusal(const InputSpec& input, const Inputs& inputs) {
  // An absent input is not refused, not even a required one; that is left to the page functions.
  const auto found = inputs.values.find(input.id);
  if (found == inputs.values.end()) return std::nullopt;
  const std::u16string& value = found->second;
  // An empty value is refused as well, unless one of the choices has the empty key, as after-high
  // and graduate do. FindChoice matches the whole key exactly.
  if (input.kind == InputKind::Choice && !input.looseChoice && !input.choices.empty() &&
      FindChoice(input, value) == nullptr) {
    return Warning{{}, std::u16string(input.label) + u"に「" + value + u"」は選べません。"};
  }
  // A number that is no digits, named by its own label (not blamed on the
  // birth date).
  if (input.kind == InputKind::Number && input.digitsOnly && !value.empty() &&
      !IsDigitBoxText(value)) {
    return Warning{{}, std::u16string(input.label) + u"は数字で正しく入力してください。"};
  }
  // Only a value that DigitsValue can read is compared, and either bound may be missing. The
  // bounds themselves are allowed values.
  if (input.kind == InputKind::Number && (input.min || input.max)) {
    if (const auto number = DigitsValue(value);
        number && ((input.min && *number < *input.min) || (input.max && *number > *input.max))) {
      return Warning{{}, std::u16string(input.boundsText)};
    }
  }
  // An empty date is let through. The reference may be today itself, only a later one is refused.
  // ReadDateText may throw here, which is why Answer calls this function inside its try block.
  if (input.kind == InputKind::Date && input.notAfterToday && !value.empty()) {
    if (ReadDateText(value) > inputs.today) {
      return Warning{{}, std::u16string(kReferenceAfterTodayText)};
    }
  }
  return std::nullopt;
}

}  // namespace

// Without a default case a compiler can warn when a new kind is missing from the switch; the
// return after it serves a value outside the named kinds.
std::string_view InputKindName(InputKind kind) {
  switch (kind) {
    case InputKind::Birth:
      return "birth";
    case InputKind::Date:
      return "date";
    case InputKind::Number:
      return "number";
    case InputKind::Choice:
      return "choice";
    case InputKind::Text:
      return "text";
    case InputKind::Flag:
      return "flag";
    case InputKind::File:
      return "file";
  }
  return "text";
}

std::span<const Question> Questions() { return AllQuestions(); }

// Returns a pointer into the lasting list, which the caller must not free, or null for an unknown
// id.
const Question* FindQuestion(std::string_view id) {
  for (const Question& question : AllQuestions()) {
    if (question.id == id) return &question;
  }
  return nullptr;
}

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] std::vector<QuestionPage> Pages() {
  std::vector<QuestionPage> pages;
  for (const Question& question : AllQuestions()) {
    // Skipped without touching the page before it, so the questions on either side can still join
    // one page.
    if (question.id == kEraPanelId) continue;
    // Only neighbours are joined: questions with page ids a, a, b give two pages, but a, b, a
    // would give three. Questions meant for one page must therefore stand next to each other in
    // the list.
    if (!question.page.empty() && !pages.empty() && pages.back().id == question.pageId) {
      pages.back().questions.push_back(&question);
      continue;
    }
    // A question that names no shared page gets one of its own, under its own id and title.
    if (question.page.empty()) {
      pages.push_back({question.id, question.title, {&question}});
    } else {
      pages.push_back({question.pageId, question.page, {&question}});
    }
  }
  return pages;
}

std::vector<const Question*> CommandLineQuestions() {
  std::vector<const Question*> out;
  for (const Question& question : AllQuestions()) {
    if (question.onCommandLine && !question.command.empty()) out.push_back(&question);
  }
  // Questions with the same commandOrder keep the order of the list because the sort is stable.
  // The vector holds pointers, so the list itself is not reordered.
  std::ranges::stable_sort(out, {}, &Question::commandOrder);
  return out;
}

const InputSpec* FindInput(const Question& question, std::string_view id) {
  for (const InputSpec& input : question.inputs) {
    if (input.id == id) return &input;
  }
  return nullptr;
}

const ChoiceItem* FindChoice(const InputSpec& input, std::u16string_view key) {
  // The keys are stored in UTF-8 and converted for the comparison; nothing is trimmed, so "3" does
  // not find 3年 here.
  for (const ChoiceItem& choice : input.choices) {
    if (FromUtf8(choice.key) == key) return &choice;
  }
  return nullptr;
}

bool InputEnabled(const InputSpec& input, const Inputs& inputs) {
  // An input that names no controlling input, or has no test for it, is enabled in each case.
  if (input.enabledBy.empty() || input.enabledWhen == nullptr) return true;
  // A controlling input that is absent leaves this one enabled; the test runs only on a value that
  // is there, even an empty one.
  const auto found = inputs.values.find(input.enabledBy);
  return found == inputs.values.end() || input.enabledWhen(found->second);
}

Inputs WithDefaults(const Question& question, Inputs inputs) {
  for (const InputSpec& input : question.inputs) {
    // An entry that is present but empty is kept, so a box the user cleared is not filled again.
    // The birth input is left out because its text may be in inputs.birth, and BirthOf would
    // prefer an entry made here.
    if (!inputs.values.contains(input.id) && input.defaultText != nullptr &&
        input.kind != InputKind::Birth) {
      inputs.values.emplace(std::string(input.id), input.defaultText(inputs.today));
    }
  }
  return inputs;
}

Outcome<Reply> Answer(std::string_view id, const Inputs& inputs) {
  const Question* question = FindQuestion(id);
  // An unknown id ends in a warning as well, so a caller need not look the question up first.
  if (question == nullptr || question->answer == nullptr) {
    return Warning{{}, u"この質問には答えられません。"};
  }
  try {
    // Defaults go in before the loop, because whether an input is enabled may depend on another
    // input's default value. The caller's inputs stay unchanged; defaults and removals affect only
    // this copy.
    Inputs given = WithDefaults(*question, inputs);
    for (const InputSpec& input : question->inputs) {
      if (!InputEnabled(input, given)) {
        // Removed so that the answer function cannot pick up a value left in a disabled box. The
        // loop runs over the question's inputs and not over the map, so erasing does not disturb
        // it.
        given.values.erase(std::string(input.id));
        continue;
      }
      // An empty number the question needs is its own warning first.
      if (input.digitsOnly && input.required && Value(given, input.id).empty()) {
        // Ends the checks for the later inputs too. For at-age with no years and "x" as months,
        // the refusal of the months would otherwise hide the warning about the missing years.
        break;
      }
      // The first refusal ends the request, so the order of a question's inputs decides which
      // warning the user sees when several values do not fit.
      if (auto refused = Refusal(input, given)) return std::move(*refused);
    }
    return question->answer(given);
  } catch (const Failure& failure) {
    // A Failure's message is passed on as it is, while the what() text of other exceptions is read
    // as UTF-8 first. The handlers go from the special to the general, since the first one that
    // matches is taken.
    return ErrorBox{ErrorBoxText(failure.message())};
  } catch (const std::exception& e) {
    return ErrorBox{ErrorBoxText(FromUtf8(e.what()))};
  } catch (...) {
    return ErrorBox{std::u16string(kUnknownFailure)};
  }
}

}  // namespace nenrix
