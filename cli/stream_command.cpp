/*
 * Runs a question that turns one stream of bytes into another, such as a list file into its
 * answered copy on standard output or in a file. RunStreamCommand picks the question by its
 * command. Run then reads the arguments into Inputs, fixes today, fills in defaults, opens input
 * and output and hands the question a source and a sink. Trouble travels as exceptions up to
 * RunStreamCommand, which turns it into a message on standard error and an exit status.
 */
#include "cli/stream_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/catalog.h"
#include "calc/clock.h"
#include "calc/unicode.h"
#include "cli/text.h"
#include "files/list_text.h"

namespace nenrix::cli {
namespace {

constexpr std::size_t kChunk = 1 << 16;

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

std::string HelpOf(const Question& q, bool japanese) {
  std::string text = japanese ? "使い方: nenrix-cli\n" : "Usage: nenrix-cli\n";
  text += japanese ? q.helpJa : q.helpEn;
  for (const InputSpec& input : q.inputs) {
    if (input.faces == InputFaces::FormOnly) continue;
    std::string name = input.option.empty() ? std::string(japanese ? input.valueJa : input.valueEn)
                                            : "--" + std::string(input.option);
    if (!input.option.empty() && input.kind != InputKind::Flag) {
      name += " " + std::string(japanese ? input.valueJa : input.valueEn);
    }
    text += "  " + name + "\n      " +
            (japanese ? ToUtf8(input.helpJa) : std::string(input.helpEn)) + "\n";
  }
  return text;
}

// Thrown while Run reads the arguments and caught in RunStreamCommand, which adds the question's
// help and returns status 2.
struct Usage {
  std::string reason;
};

const InputSpec* OptionOf(const Question& q, std::string_view name) {
  for (const InputSpec& input : q.inputs) {
    // Operands have an empty option, so without the emptiness test an argument like --=x, whose
    // name is empty, would match one.
    if (input.faces != InputFaces::FormOnly && !input.option.empty() && input.option == name) {
      return &input;
    }
  }
  return nullptr;
}

// A file of lines read in chunks, decoded to UTF-8.
class Source {
 public:
  Source(std::FILE* file, bool owned, files::InputEncoding encoding)
      : file_(file), owned_(owned), decoder_(encoding), buffer_(kChunk, '\0') {}
  ~Source() {
    if (owned_) std::fclose(file_);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // Returns the next decoded text; an empty string means that the input has ended. The loop is
  // needed because a chunk may decode to no text yet, and returning that would look like the end.
  std::string Next() {
    std::string out;
    while (out.empty() && !done_) {
      const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
      if (got > 0) decoder_.Feed(std::string_view(buffer_.data(), got), out);
      // A short read means the end or an error. A file of 70000 bytes is read as 65536 and 4464;
      // one of exactly 65536 ends with a read of 0.
      if (got < buffer_.size()) {
        if (std::ferror(file_)) {
          throw Failure(u"名簿を読めません。" + FromUtf8(std::strerror(errno)));
        }
        decoder_.Finish(out);
        done_ = true;
      }
    }
    return out;
  }

 private:
  std::FILE* file_;
  bool owned_;
  files::TextDecoder decoder_;
  std::string buffer_;
  bool done_ = false;
};

int Run(const Question& q, std::span<const std::string_view> arguments, bool japanese) {
  Inputs inputs;
  std::optional<std::u16string> today;
  std::vector<const InputSpec*> operands;
  for (const InputSpec& input : q.inputs) {
    if (input.faces != InputFaces::FormOnly && input.option.empty()) operands.push_back(&input);
  }
  std::size_t operand = 0;
  bool onlyOperands = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!onlyOperands && argument == "--") {
      onlyOperands = true;
      continue;
    }
    if (!onlyOperands && (argument == "--help" || argument == "-h")) {
      Print(stdout, HelpOf(q, japanese));
      return 0;
    }
    // A single minus does not start an option here, so a lone - goes on as an operand and later
    // stands for standard input.
    if (!onlyOperands && argument.starts_with("--")) {
      std::string_view name = argument.substr(2);
      std::optional<std::string_view> value;
      // Split at the first =, so a value may hold more of them: --output=a=b gives the name output
      // and the value a=b.
      if (const auto equals = name.find('='); equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
      const InputSpec* input = OptionOf(q, name);
      if (name != "today" && input == nullptr) {
        throw Usage{(japanese ? "知らないオプション: " : "unknown option: ") + std::string(argument)};
      }
      const bool flag = input != nullptr && input->kind == InputKind::Flag;
      if (flag && value) {
        throw Usage{(japanese ? "値をとらないオプション: " : "option takes no value: ") + std::string(name)};
      }
      if (!flag && !value) {
        if (i + 1 >= arguments.size()) {
          throw Usage{(japanese ? "値がありません: --" : "no value for --") + std::string(name)};
        }
        value = arguments[++i];
      }
      if (name == "today") {
        today = FromUtf8(*value);
        continue;
      }
      if (input->kind == InputKind::Choice) {
        files::InputEncoding ignored;
        // For the encoding, names that ParseInputEncoding knows are accepted besides the catalog's
        // choices; the parsed value itself is worked out again further down.
        const bool known = FindChoice(*input, FromUtf8(*value)) != nullptr ||
                           (input->id == "encoding" && files::ParseInputEncoding(*value, ignored));
        if (!known) {
          throw Usage{(japanese ? "知らない値: --" : "unknown value for --") + std::string(name) +
                      " " + std::string(*value)};
        }
      }
      // A repeated option overwrites its earlier value, so the last one counts.
      inputs.values[std::string(input->id)] = flag ? u"1" : FromUtf8(*value);
      continue;
    }
    if (operand >= operands.size()) {
      throw Usage{(japanese ? "余分な引数: " : "extra argument: ") + std::string(argument)};
    }
    inputs.values[std::string(operands[operand++]->id)] = FromUtf8(argument);
  }

  // Fixed only after the arguments are read, as --today may stand anywhere among them, and before
  // the defaults, which are worked out from it.
  try {
    inputs.today = today ? ReadDateText(*today) : TodayDate();
  } catch (const Failure&) {
    throw Usage{(japanese ? "今日の日付が日付ではありません: " : "--today is no date: ") + ToUtf8(*today)};
  }
  for (const InputSpec& input : q.inputs) {
    if (!inputs.values.contains(input.id) && input.defaultText != nullptr) {
      inputs.values.emplace(std::string(input.id), input.defaultText(inputs.today));
    }
  }

  files::InputEncoding encoding = files::InputEncoding::kRecognised;
  if (const auto found = inputs.values.find("encoding"); found != inputs.values.end()) {
    files::ParseInputEncoding(ToUtf8(found->second), encoding);
  }
  std::string inputPath;
  // The first file operand names the input; left out, or given as -, it means standard input.
  for (const InputSpec* input : operands) {
    if (input->kind != InputKind::File) continue;
    if (const auto found = inputs.values.find(input->id); found != inputs.values.end()) {
      inputPath = ToUtf8(found->second);
    }
    break;
  }
  std::FILE* file = stdin;
  if (!inputPath.empty() && inputPath != "-") {
    file = std::fopen(inputPath.c_str(), "rb");
    if (file == nullptr) {
      Print(stderr, TerminalSafe("nenrix-cli: " + inputPath + ": " + std::strerror(errno) + "\n"));
      return 2;
    }
  }
  // Closes the file on each way out from here, exceptions included, but leaves standard input
  // open.
  Source source(file, file != stdin, encoding);

  std::unique_ptr<files::TextFileWriter> writer;
  // Set up only after the input could be opened. Without an output value the writer stays null and
  // the bytes go to standard output.
  if (const auto found = inputs.values.find("output"); found != inputs.values.end()) {
    writer = std::make_unique<files::TextFileWriter>(ToUtf8(found->second),
                                                     files::SystemTextEncoding());
  }
  const ByteSource read = [&source] { return source.Next(); };
  const ByteSink write = [&writer](std::string_view bytes) {
    if (writer) {
      writer->Append(bytes);
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
      throw Failure(u"標準出力に書き込めません。");
    }
  };
  // Bytes go out while the question runs, so part of them may already be on standard output when
  // the outcome is an error.
  const Outcome<Reply> outcome = q.stream(inputs, read, write);
  if (const auto* box = std::get_if<ErrorBox>(&outcome)) {
    Print(stderr, TerminalSafe("nenrix-cli: " + ToUtf8(box->message) + "\n"));
    return 2;
  }
  // An error box or an exception leaves before this, so the file is committed only for a reply or
  // a warning.
  if (writer) writer->Commit();
  // fwrite may have done no more than fill the buffer; a full disk can first show up at this
  // flush.
  if (std::fflush(stdout) != 0) throw Failure(u"標準出力に書き込めません。");
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    Print(stderr, TerminalSafe(ToUtf8(warning->text) + "\n"));
    return 1;
  }
  // The reply's text goes to standard error because standard output may be carrying the stream.
  Print(stderr, TerminalSafe(ToUtf8(std::get<Reply>(outcome).text) + "\n"));
  return 0;
}

}  // namespace

// Gives nothing when the first argument is not the command of a streaming question, so the caller
// can tell that no run took place; otherwise the exit status of the run.
std::optional<int> RunStreamCommand(std::span<const std::string_view> arguments, bool japanese) {
  if (arguments.empty()) return std::nullopt;
  const Question* question = nullptr;
  for (const Question* q : CommandLineQuestions()) {
    if (q->stream != nullptr && q->command == arguments[0]) question = q;
  }
  if (question == nullptr) return std::nullopt;
  try {
    return Run(*question, arguments.subspan(1), japanese);
  } catch (const Usage& usage) {
    Print(stderr, TerminalSafe("nenrix-cli: " + usage.reason + "\n" + HelpOf(*question, japanese)));
    return 2;
  } catch (const Failure& failure) {
    Print(stderr, TerminalSafe("nenrix-cli: " + ToUtf8(failure.message()) + "\n"));
    return 1;
  } catch (const std::exception& e) {
    Print(stderr, TerminalSafe(std::string("nenrix-cli: ") + e.what() + "\n"));
    return 1;
  }
}

}  // namespace nenrix::cli
