// The catalog of questions: one declaration per question the program answers
// (each page of the main window, the era panel, every question to come).
//
// API in brief. Questions() lists every Question in page order; FindQuestion(id)
// finds one; Pages() gives the pages the forms show them on (a question has a
// page of its own unless it names a shared one, `page`). A Question carries
// its id, title, the command-line command that
// asks it, a one-line synopsis in Japanese and English, its inputs as data
// (InputSpec: kind, label, option name or operand, choices, default, bounds,
// which input enables it) and `answer`, which wraps the question's use case.
// Answer(id, Inputs) is what every face calls: it applies the defaults, checks
// the bounds (a refusal is a Warning with the core's own text) and answers
// with an Outcome<Reply>. Reply.text is what the command line prints for the
// answer and what コピー copies; Reply.csv is the text a save (保存, --output)
// writes, with Reply.fileName its suggested name. A Question whose answer is
// read from and written to a stream of bytes (a whole file of lines) sets
// `stream` instead of, or beside, `answer`: the command line then feeds it
// the input file (or standard input) and writes what it yields to the output
// file (or standard output); see StreamQuestion below. A face needs nothing
// else to offer a question: a new catalog entry gives its command, --help,
// completion words and man-page entry, and its web form.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

enum class InputKind {
  Birth,   // the birth-date box and its picker (Inputs::birth); its text in values
  Date,    // a date as users type it (ReadDateText), a picker on a form
  Number,  // a whole number in digits (full-width digits count)
  Choice,  // one of `choices`, given by its key
  Text,    // free text
  Flag,    // present or not (a value of "1" when present); the command line's --csv
  File,    // a file name: the command line's --output, or a streamed input file
};

// The kind's name as the web page's forms and bindings carry it: birth,
// date, number, choice, text, flag or file.
std::string_view InputKindName(InputKind kind);

struct ChoiceItem {
  std::string_view key;       // the command line's value (UTF-8); empty: not offered there
  std::u16string_view label;  // the text a list shows
  // The end of the form's sentence while this choice is chosen (誕生年:
  // "の人の誕生年を表示。" for 今日); empty: the form shows none.
  std::u16string_view sentence;

  constexpr ChoiceItem() = default;
  constexpr ChoiceItem(std::string_view k, std::u16string_view l, std::u16string_view s = {})
      : key(k), label(l), sentence(s) {}
};

// A message of the command line in both languages.
struct CliMessage {
  std::string_view en;
  std::string_view ja;
  bool empty() const { return en.empty(); }
};

// Where an input is offered.
enum class InputFaces : std::uint8_t { All, FormOnly, CommandLineOnly };

struct InputSpec {
  std::string_view id;  // key in Inputs::values; the web form field's name
  InputKind kind = InputKind::Text;
  std::u16string_view label;  // the label a form shows (Japanese, no accelerator)
  std::string_view option;    // the command line's option name without "--"; empty: an operand
  // The placeholder of its value in --help (DATE / 日付); empty for a flag.
  std::string_view valueEn;
  std::string_view valueJa;
  std::string_view helpEn;  // one line each, for the command's own --help
  std::u16string_view helpJa;
  bool required = false;            // an operand that must be given / an option that must be given
  std::vector<ChoiceItem> choices;  // Choice
  // The default as the text the input then holds; nullptr: none (empty).
  std::u16string (*defaultText)(TDateTime today) = nullptr;
  std::optional<std::int32_t> min, max;  // Number bounds (checked on digits only)
  std::u16string_view boundsText;        // the warning for a number outside them
  // Number: a text that is no digits is refused, naming the label
  // ("歳は数字で正しく入力してください。"), before the answer.
  bool digitsOnly = false;
  bool notAfterToday = false;  // Date: refused with kReferenceAfterTodayText
  // The text a form's box shows once a question is answered, from what was
  // typed (an empty ヶ月 box becomes 0); nullptr: the box keeps its text.
  std::u16string (*boxText)(std::u16string_view typed) = nullptr;
  // Ignored while the input `enabledBy` holds a value for which enabledWhen
  // is false (大学院 only after 大学); the command line then refuses it with
  // `notEnabled`. While `enabledBy` holds no value, the input applies.
  std::string_view enabledBy;
  bool (*enabledWhen)(std::u16string_view value) = nullptr;
  CliMessage notEnabled;
  // A Choice whose value may be any text: the answer matches it loosely (the
  // 犬・猫 item "3歳"), nothing is refused before answering.
  bool looseChoice = false;
  // An option that gives the operand `alternativeTo` in another form (dog's
  // --item N for its ITEM): exactly one of the two is given.
  std::string_view alternativeTo;
  InputFaces faces = InputFaces::All;
  // The command line's usage errors for this input: a value that is none of
  // the choices (default: derived from the keys or the bounds), an empty one
  // (default: an empty value is a value).
  CliMessage refusal;
  CliMessage emptyRefusal;
  // The lines of the global --help's option list for this option, as they
  // stand (each "  --name VALUE   …\n"; %s: the commands that take it);
  // empty: made from helpEn/helpJa. One input of an option carries them.
  std::string_view optionHelpEn;
  std::string_view optionHelpJa;
  // The place of the option in the global --help's option list (ties: the
  // command line's order of the questions).
  int optionOrder = 1000;
};

enum class ReplyKind { Sentence, Table, Facts, Text };

struct Reply {
  ReplyKind kind = ReplyKind::Sentence;
  ResultTexts texts;                              // Sentence: the result dialog's texts
  std::vector<std::u16string> headers;            // Table (Facts: label, value)
  std::vector<std::vector<std::u16string>> rows;  // Table rows; Facts: {label, value}
  std::optional<std::size_t> selectedRow;
  std::u16string text;                // what the command line prints and コピー copies
  std::u16string csv;                 // the saved file's text (保存, --output); --csv prints it
  std::u16string fileName;            // the suggested name to save under
  std::vector<std::u16string> notes;  // lines under the answer (a rule, 予測 marks)
  std::optional<TDateTime> date;      // a date the answer sets (the era panel's picker)
};

struct Inputs {
  // Input id -> text as typed, or a choice's key; a Flag is present when set.
  std::map<std::string, std::u16string, std::less<>> values;
  BirthEntry birth;  // the birth box and its picker; values["birth"], when set, is its text
  TDateTime today = 0;
};

// The streaming hook: a question that reads a whole input (a file of lines)
// and writes its answer piece by piece, in memory that does not grow with
// the input. `read` gives the next UTF-8 text of the input, empty at its end
// (it may throw Failure for a read error); `write` takes UTF-8 text of the
// output (throws Failure for a write error). The result is the outcome of the
// whole run: a Reply whose text is a summary; a Warning when the output is
// complete but something was wrong (rows not read); an ErrorBox when the run
// could not start (nothing written). The defaults are applied before
// (WithDefaults). The command line opens the InputKind::File operand
// (standard input for "-" or none), decodes it by the question's Choice
// input "encoding" when it has one (auto, utf-8, cp932), writes to standard
// output or to the File option "output" (saved as the windows save a text,
// whole or not at all), prints the summary or the warning on standard error
// and exits 0 (Reply), 1 (Warning) or 2 (ErrorBox).
using ByteSource = std::function<std::string()>;
using ByteSink = std::function<void(std::string_view)>;
using StreamQuestion = Outcome<Reply> (*)(const Inputs& inputs, const ByteSource& read,
                                          const ByteSink& write);

struct Question {
  std::string_view id;        // "age-now", "age-then", ..., "era-panel"
  std::u16string_view title;  // the page's navigation caption / heading
  // The command line's command; several questions may share one (age, era):
  // the dispatcher picks by the options and the number of operands given.
  std::string_view command;
  std::u16string_view synopsisJa;
  std::string_view synopsisEn;
  std::vector<InputSpec> inputs;
  bool handMadePage = false;  // the desktop keeps a hand-made layout for it
  Outcome<Reply> (*answer)(const Inputs&) = nullptr;
  StreamQuestion stream = nullptr;
  // The command's lines in the global --help, as they stand (each "  cmd
  // ARGS   synopsis\n"); empty: made from the operands and the synopsis.
  std::string_view helpEn;
  std::string_view helpJa;
  // The place of the command in the command line's lists (help, usage,
  // completion, man page); questions of one command stand together. Ties
  // keep the catalog's order.
  int commandOrder = 1000;
  // Whether the command line offers it (the era panel's command is `era ERA YEAR`).
  bool onCommandLine = true;
  // The page that shows it with other questions, on the web page and the
  // desktop: its title (the navigation's caption and heading; 日付の計算) and
  // its id (the web page's address of it, the desktop's object name). Empty:
  // the question has a page of its own, named by its id and title. The
  // questions of one page stand together in the catalog; the page stands
  // where its first question does, and shows them in the catalog's order,
  // each under its own title.
  std::u16string_view page;
  std::string_view pageId;
};

std::span<const Question> Questions();
const Question* FindQuestion(std::string_view id);

// A page of the forms: one question, or the questions that name one `page`.
struct QuestionPage {
  std::string_view id;                     // the question's id, or the shared page's pageId
  std::u16string_view title;               // the question's title, or the shared page's title
  std::vector<const Question*> questions;  // in the catalog's order
  bool shared() const { return questions.size() > 1 || !questions.front()->page.empty(); }
};

// The pages in the catalog's order, the era panel's question left out (it
// belongs to the birth-date entry).
std::vector<QuestionPage> Pages();

// The questions in the command line's order (commandOrder, then catalog order),
// only those the command line offers.
std::vector<const Question*> CommandLineQuestions();

// The input of a question by id, or nullptr.
const InputSpec* FindInput(const Question& question, std::string_view id);

// The choice of a Choice input whose key is `key`, or nullptr.
const ChoiceItem* FindChoice(const InputSpec& input, std::u16string_view key);

// Whether `input` applies given the other values (its enabledBy; see InputSpec).
bool InputEnabled(const InputSpec& input, const Inputs& inputs);

// The inputs with the default of every input that has none, as Answer
// applies them (a streaming question's runner applies them the same way).
Inputs WithDefaults(const Question& question, Inputs inputs);

// Applies defaults, checks bounds (each refusal a Warning with the core's
// text), then answers. An unknown id or a choice that is none of an input's
// keys is a Warning too. Throws nothing (out of memory aside).
Outcome<Reply> Answer(std::string_view id, const Inputs& inputs);

// The era panel's question (the birth-date entry's, not a page's).
inline constexpr std::string_view kEraPanelId = "era-panel";

}  // namespace nenrix
