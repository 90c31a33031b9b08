/*
 * Turns the arguments into a CommandLine: a runnable Request, a call for help or the version, or a
 * usage error with its reason in one language. ParseCommandLine first sorts the arguments into
 * words and options, looking each option up across the questions of all commands, because the
 * command may stand after its options. It then narrows the questions sharing the command word by
 * operand count and options, takes the first that fits, and files the texts under that question's
 * input ids. The helpers read the same catalog, so suggestions and refusals follow its entries.
 * Nothing is kept between calls.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "calc/unicode.h"

namespace nenrix::cli {
namespace {

constexpr CliMessage kNoCommand = {"no command given", "コマンドがありません"};
constexpr CliMessage kUnknownCommand = {"unknown command '%s'", "コマンド '%s' はありません"};
constexpr CliMessage kUnknownOption = {"unknown option '%s'", "オプション '%s' はありません"};
constexpr CliMessage kDidYouMean = {"did you mean: %s", "もしかして: %s"};
constexpr CliMessage kMissingDate = {"option '%s' needs a date",
                                     "オプション '%s' には日付が必要です"};
constexpr CliMessage kMissingNumber = {"option '%s' needs a number",
                                       "オプション '%s' には番号が必要です"};
constexpr CliMessage kMissingFile = {"option '%s' needs a file name",
                                     "オプション '%s' にはファイル名が必要です"};
constexpr CliMessage kMissingValue = {"option '%s' needs a value",
                                      "オプション '%s' には値が必要です"};
constexpr CliMessage kRepeatedOption = {"option '%s' given twice",
                                        "オプション '%s' が二度あります"};
constexpr CliMessage kOptionNotFor = {"'%s' takes no such option",
                                      "'%s' には使えないオプションです"};
constexpr CliMessage kOperandCount = {"wrong number of arguments for '%s'",
                                      "'%s' の引数の数が違います"};

// Not looked up in the catalog: the parser handles this name itself and puts its value in
// Request::today instead of among the question's inputs.
constexpr std::string_view kTodayOption = "today";

// Leaves the request at its defaults, so its question is null; check the kind before using the
// request.
CommandLine Usage(std::string reason) {
  CommandLine line;
  line.kind = CommandLine::Kind::UsageError;
  line.reason = std::move(reason);
  return line;
}

bool OnCommandLine(const InputSpec& input) { return input.faces != InputFaces::FormOnly; }
// An input without an option name is filled by position, one with a name by "--name".
bool IsOperand(const InputSpec& input) { return OnCommandLine(input) && input.option.empty(); }

// The first input of the command line's questions that the option names.
const InputSpec* OptionInput(std::string_view option) {
  for (const Question* q : CommandLineQuestions()) {
    for (const InputSpec& input : q->inputs) {
      if (OnCommandLine(input) && input.option == option) return &input;
    }
  }
  return nullptr;
}

// The input "encoding" of a streaming question: the decoder at the edge reads it.
bool StreamEncoding(const InputSpec& input) {
  // Compares addresses, not ids, so the argument must be the catalog's own input, as OptionInput
  // returns it; a copy would never match.
  for (const Question* q : CommandLineQuestions()) {
    if (q->stream == nullptr) continue;
    for (const InputSpec& i : q->inputs) {
      if (&i == &input) return input.id == "encoding";
    }
  }
  return false;
}

bool Takes(const Question& q, std::string_view option) {
  return std::ranges::any_of(q.inputs, [&](const InputSpec& input) {
    return OnCommandLine(input) && input.option == option;
  });
}

// The fewest and the most operands a question takes; an option that stands
// for an operand counts as one.
std::pair<std::size_t, std::size_t> OperandRange(const Question& q) {
  // One required and one optional operand give {1, 2}; both ends are allowed counts.
  std::size_t fewest = 0;
  std::size_t most = 0;
  for (const InputSpec& input : q.inputs) {
    if (!IsOperand(input)) continue;
    ++most;
    if (input.required) ++fewest;
  }
  return {fewest, most};
}

// Keys a, b and c with ", " and " or " give "a, b or c"; with two keys just the last separator
// appears. Choices with an empty key are left out.
std::string JoinKeys(const InputSpec& input, std::string_view separator,
                     std::string_view lastSeparator) {
  std::vector<std::string_view> keys;
  for (const ChoiceItem& choice : input.choices) {
    if (!choice.key.empty()) keys.push_back(choice.key);
  }
  std::string out;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k > 0) out += k + 1 == keys.size() ? lastSeparator : separator;
    out += keys[k];
  }
  return out;
}

// Whether the keys are the numbers first to last, in order.
bool NumberKeys(const InputSpec& input, int& first, int& last) {
  // Keys "1", "2", "3" give first 1 and last 3, while "1", "3" fail for the gap. On false, first
  // and last are left untouched.
  std::vector<int> numbers;
  for (const ChoiceItem& choice : input.choices) {
    if (choice.key.empty()) continue;
    int n = 0;
    for (const char c : choice.key) {
      // The bound is tested before the multiplication, so n stays at or below 1000009 and a long
      // row of digits cannot overflow the int.
      if (c < '0' || c > '9' || n > 100000) return false;
      n = n * 10 + (c - '0');
    }
    numbers.push_back(n);
  }
  if (numbers.empty()) return false;
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    if (numbers[k] != numbers[k - 1] + 1) return false;
  }
  first = numbers.front();
  last = numbers.back();
  return true;
}

// The reason for a value that is none of a choice's keys: the input's own,
// or one made from its keys.
std::string ChoiceRefusal(const InputSpec& input, bool japanese) {
  if (!input.refusal.empty()) return Say(japanese, input.refusal);
  const std::string name = input.option.empty()
                               ? std::string(japanese ? input.valueJa : input.valueEn)
                               : "--" + std::string(input.option);
  int first = 0;
  int last = 0;
  std::string text = "'" + name + "' ";
  if (NumberKeys(input, first, last)) {
    text += japanese
                ? "には" + std::to_string(first) + "から" + std::to_string(last) +
                      "までの数を指定します"
                : "takes a number from " + std::to_string(first) + " to " + std::to_string(last);
  } else if (std::ranges::count_if(input.choices,
                                   [](const ChoiceItem& c) { return !c.key.empty(); }) == 2) {
    // With exactly two keys the ordinary separator is never used, hence the empty one.
    text += japanese ? "には " + JoinKeys(input, "", " か ") + " を指定します"
                     : "takes " + JoinKeys(input, "", " or ");
  } else {
    text += japanese ? "には " + JoinKeys(input, " ", " ") + " のどれかを指定します"
                     : "takes " + JoinKeys(input, ", ", " or ");
  }
  return text;
}

// The distance of two words in edits (a letter added, left out, changed, or
// two neighbours swapped).
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i bytes of a and the first j bytes of b; the answer
  // is the last cell. Bytes are compared, so a changed Japanese character can count as several
  // edits.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  // Against an empty word, each letter costs one edit; these borders are what the recurrence
  // starts from.
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // Two swapped neighbours cost one edit instead of two changes: "ear" and "era" are 1 apart.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The reason for a mistyped name, with the nearest name when there is one.
std::string Unknown(bool japanese, const CliMessage& message, std::string_view word,
                    std::span<const std::string_view> names) {
  std::string reason = Say(japanese, message, word);
  if (const auto nearest = NearestName(word, names)) {
    reason += "\n" + Say(japanese, kDidYouMean, *nearest);
  }
  return reason;
}

std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (const Question* q : CommandLineQuestions()) {
    // Questions may share a command, so a name is added just once, at its first place in the
    // catalog.
    if (std::ranges::find(names, q->command) == names.end()) names.push_back(q->command);
  }
  return names;
}

// Returns owned strings because the "--" is added here; views of them must not outlive the vector.
std::vector<std::string> OptionNames() {
  std::vector<std::string> names{"--today", "--help", "--version"};
  for (const Question* q : CommandLineQuestions()) {
    for (const InputSpec& input : q->inputs) {
      if (!OnCommandLine(input) || input.option.empty()) continue;
      const std::string name = "--" + std::string(input.option);
      if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

const CliMessage& MissingValue(InputKind kind) {
  switch (kind) {
    case InputKind::Birth:
    case InputKind::Date:
      return kMissingDate;
    case InputKind::Number:
      return kMissingNumber;
    case InputKind::File:
      return kMissingFile;
    default:
      return kMissingValue;
  }
}

}  // namespace

// Counted in code points, not in bytes or UTF-16 units.
constexpr std::size_t kLongestEcho = 64;

std::u16string Shortened(std::u16string_view text) {
  std::size_t end = 0;
  for (std::size_t n = 0; end < text.size() && n < kLongestEcho; ++n) {
    // A high surrogate is taken together with the unit after it, so the cut does not fall inside a
    // pair; 64 characters may thus span up to 128 units.
    const bool pair = text[end] >= 0xD800 && text[end] <= 0xDBFF && end + 1 < text.size();
    end += pair ? 2 : 1;
  }
  // A text of exactly 64 characters ends here too and comes back whole, without the ellipsis.
  if (end >= text.size()) return std::u16string(text);
  return std::u16string(text.substr(0, end)) + u"…";
}

std::string Shortened(std::string_view utf8) {
  std::size_t end = 0;
  for (std::size_t n = 0; end < utf8.size() && n < kLongestEcho; ++n) {
    // Steps over the lead byte, then over its continuation bytes (10xxxxxx), so a multi-byte
    // character counts once and is not split.
    ++end;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  }
  if (end >= utf8.size()) return std::string(utf8);
  return std::string(utf8.substr(0, end)) + "…";
}

std::string Say(bool japanese, const CliMessage& message, std::string_view detail) {
  std::string text(japanese ? message.ja : message.en);
  // Replaces just the first "%s", so a "%s" typed by the user inside the detail stays as text. A
  // message without one ignores the detail.
  if (const auto at = text.find("%s"); at != std::string::npos) {
    text.replace(at, 2, Shortened(detail));
  }
  return text;
}

std::optional<std::string> RefusedValue(const InputSpec& input, std::u16string_view value,
                                        bool japanese) {
  // An input's own wording for an empty value comes first and applies to every kind, not just
  // choices. The parser calls this for options; operands are checked in Answered, once the
  // question is known.
  if (value.empty() && !input.emptyRefusal.empty()) return Say(japanese, input.emptyRefusal);
  // A loose choice accepts values outside its keys, so it passes here unchecked.
  if (input.kind == InputKind::Choice && !input.looseChoice &&
      (value.empty() || FindChoice(input, value) == nullptr)) {
    return ChoiceRefusal(input, japanese);
  }
  return std::nullopt;
}

std::optional<std::string_view> NearestName(std::string_view word,
                                            std::span<const std::string_view> names) {
  // On a tie the earlier name stays, so the order of the list matters. "birthdya" is one swap from
  // "birthday", within that name's limit of 8 / 3 = 2; names shorter than six letters allow one
  // edit.
  std::optional<std::string_view> best;
  std::size_t bestDistance = 0;
  for (const std::string_view name : names) {
    const std::size_t distance = EditDistance(word, name);
    // Near enough: at most a third of the name's letters, and at least one kept.
    if (distance == 0 || distance > std::max<std::size_t>(1, name.size() / 3)) continue;
    if (!best || distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments, bool japanese) {
  CommandLine line;
  std::vector<std::string_view> words;
  // Holds each option once, even a repeated flag, since its entries are counted as operands
  // further down.
  std::vector<std::string_view> given;  // the options given, without "--" (not --today)
  std::map<std::string, std::u16string, std::less<>> values;  // by option name
  std::optional<std::u16string> today;
  std::optional<std::string> outputPath;
  bool onlyOperands = false;
  bool help = false;
  bool version = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // "-1" and the like are operands (a number the command then refuses).
    const bool option = argument.size() >= 2 && argument[0] == '-' &&
                        (argument[1] == '-' || (argument[1] >= 'a' && argument[1] <= 'z') ||
                         (argument[1] >= 'A' && argument[1] <= 'Z'));
    // A lone "-" is too short to be an option, so it lands here as a word; a streaming question
    // reads it as standard input.
    if (onlyOperands || !option) {
      words.push_back(argument);
      continue;
    }
    if (argument == "--") {
      onlyOperands = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "--version") {
      version = true;
      continue;
    }
    // Without "=", find gives npos and substr then takes the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    // A single-dash name such as "-x" leaves this empty, which leads to the unknown-option error
    // below.
    const std::string_view bare = name.starts_with("--") ? name.substr(2) : std::string_view();
    const InputSpec* input = bare.empty() || bare == kTodayOption ? nullptr : OptionInput(bare);
    if (input == nullptr && bare != kTodayOption) {
      // The strings must live as long as the views made from them, so both are held until the
      // message is built.
      const std::vector<std::string> names = OptionNames();
      const std::vector<std::string_view> views(names.begin(), names.end());
      return Usage(Unknown(japanese, kUnknownOption, name, views));
    }
    if (input != nullptr && input->kind == InputKind::Flag) {
      // A flag takes no value and may stand more than once.
      if (equals != std::string_view::npos) {
        return Usage(Say(japanese, kUnknownOption, name));
      }
      // Tested before the value is stored; the other way round the flag would never enter the
      // list.
      if (!values.contains(bare)) given.push_back(bare);
      values[std::string(bare)] = u"1";
      continue;
    }
    // --today is not stored in values, so its own optional tells whether it was given.
    const bool repeated = bare == kTodayOption ? today.has_value() : values.contains(bare);
    if (repeated) return Usage(Say(japanese, kRepeatedOption, name));
    std::string_view value;
    if (equals != std::string_view::npos) {
      // "--name=" gives an empty value, which still counts as given.
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken as it stands, even if it begins with "-", and the increment
      // keeps it from being read again as a word or option.
      value = arguments[++i];
    } else {
      // A null input here can only mean --today, which therefore gets the wording for a date.
      return Usage(
          Say(japanese, MissingValue(input == nullptr ? InputKind::Date : input->kind), name));
    }
    if (bare == kTodayOption) {
      // Kept as text; it is read as a date when the request runs, so a bad date is not a usage
      // error here.
      today = FromUtf8(value);
      continue;
    }
    // A choice's value is checked where it stands (a streamed input's
    // encoding by the reader that decodes it, which knows more names).
    if (input->kind == InputKind::Choice && !StreamEncoding(*input)) {
      if (auto reason = RefusedValue(*input, FromUtf8(value), japanese)) {
        return Usage(std::move(*reason));
      }
    }
    // A file name keeps its bytes; the others are text.
    if (input->kind == InputKind::File && bare == "output") outputPath = std::string(value);
    given.push_back(bare);
    values[std::string(bare)] = FromUtf8(value);
  }
  // Help wins over --version and over a missing or unknown command, but an option error in the
  // loop above has already returned.
  if (help) {
    line.kind = CommandLine::Kind::Help;
    if (!words.empty()) {
      // A first word that is no command leaves helpCommand empty, which asks for the whole help.
      for (const std::string_view command : CommandNames()) {
        if (command == words.front()) line.helpCommand = std::string(command);
      }
    }
    return line;
  }
  if (version) {
    line.kind = CommandLine::Kind::Version;
    return line;
  }
  if (words.empty()) return Usage(Say(japanese, kNoCommand));

  const std::vector<std::string_view> commands = CommandNames();
  std::vector<const Question*> candidates;
  for (const Question* q : CommandLineQuestions()) {
    if (q->command == words.front()) candidates.push_back(q);
  }
  if (candidates.empty()) return Usage(Unknown(japanese, kUnknownCommand, words.front(), commands));
  const std::string_view command = words.front();

  // An option that stands for an operand (dog's --item) counts as one,
  // whichever command it is given to.
  std::size_t operands = words.size() - 1;
  // The lookup cannot be null: every name in the list was found by OptionInput when it was read.
  for (const std::string_view option : given) {
    if (const InputSpec* input = OptionInput(option); !input->alternativeTo.empty()) ++operands;
  }
  const auto fitsCount = [&](const Question& q) {
    const auto [fewest, most] = OperandRange(q);
    return operands >= fewest && operands <= most;
  };
  // This check and the next one look for any candidate that fits, so that a wrong count and a
  // foreign option each get their own message before one question is chosen.
  if (std::ranges::none_of(candidates, [&](const Question* q) { return fitsCount(*q); })) {
    return Usage(Say(japanese, kOperandCount, command));
  }
  for (const std::string_view option : given) {
    if (std::ranges::none_of(candidates, [&](const Question* q) { return Takes(*q, option); })) {
      return Usage(Say(japanese, kOptionNotFor, command));
    }
  }
  // The first fit in catalog order wins, so the order of questions sharing a command decides
  // between two that both fit.
  const Question* chosen = nullptr;
  for (const Question* q : candidates) {
    const bool takesAll =
        std::ranges::all_of(given, [&](std::string_view option) { return Takes(*q, option); });
    // Covers required options; required operands are already covered by the count.
    const bool hasRequired = std::ranges::all_of(q->inputs, [&](const InputSpec& input) {
      return !OnCommandLine(input) || input.option.empty() || !input.required ||
             values.contains(input.option);
    });
    if (fitsCount(*q) && takesAll && hasRequired) {
      chosen = q;
      break;
    }
  }
  // Reached when no single candidate fits everything at once, for instance when two options belong
  // to different questions or a required option is absent.
  if (chosen == nullptr) return Usage(Say(japanese, kOperandCount, command));

  // An option the other choices disable (大学院 without 大学).
  for (const InputSpec& input : chosen->inputs) {
    if (input.option.empty() || !values.contains(input.option) || input.enabledBy.empty() ||
        input.enabledWhen == nullptr) {
      continue;
    }
    // The enabling input as given, or its default; neither: the input applies.
    const InputSpec* by = FindInput(*chosen, input.enabledBy);
    std::optional<std::u16string> byValue;
    if (by != nullptr && OnCommandLine(*by) && values.contains(by->option)) {
      byValue = values.find(by->option)->second;
    } else if (by != nullptr && by->defaultText != nullptr) {
      byValue = by->defaultText(0);
    }
    // With no value known for the enabling input there is nothing to test, and the option is
    // accepted.
    if (byValue && !input.enabledWhen(*byValue)) return Usage(Say(japanese, input.notEnabled));
  }

  line.kind = CommandLine::Kind::Run;
  line.request.question = chosen;
  // Word 0 is the command, so operands start at 1.
  std::size_t next = 1;
  for (const InputSpec& input : chosen->inputs) {
    if (!OnCommandLine(input)) continue;
    if (input.option.empty()) {
      // An operand given through its option takes no word, so the words move on to the following
      // operands: with operands A and B and an option standing for A, a single word fills B.
      const bool standsElsewhere = std::ranges::any_of(chosen->inputs, [&](const InputSpec& o) {
        return o.alternativeTo == input.id && values.contains(o.option);
      });
      // An optional operand that was left out gets no entry, which readers of the request see as
      // not given.
      if (!standsElsewhere && next < words.size()) {
        // Must come before the next line, which advances the index; it keeps the raw bytes that
        // the conversion to UTF-16 might not preserve.
        if (input.kind == InputKind::File) line.request.files[std::string(input.id)] = words[next];
        line.request.values[std::string(input.id)] = FromUtf8(words[next++]);
      }
    } else if (const auto found = values.find(input.option); found != values.end()) {
      line.request.values[std::string(input.id)] = found->second;
      if (input.kind == InputKind::File && input.option == "output" && outputPath) {
        line.request.files[std::string(input.id)] = *outputPath;
      }
    }
  }
  line.request.today = std::move(today);
  // Moved from only now, because the loop above still copies it into files.
  if (values.contains("output")) line.request.outputPath = std::move(outputPath);
  return line;
}

bool JapaneseMessages() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset and the next is tried, but the first non-empty one
    // decides: LC_ALL=C with LANG=ja_JP.UTF-8 gives English.
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
  }
  return false;
}

}  // namespace nenrix::cli
