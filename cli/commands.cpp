#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include "calc/core.h"
#include "cli/help.h"
#include "cli/text.h"
#include "files/plain_text_file.h"

namespace nenrix::cli {
namespace {

constexpr std::u16string_view kUnknownFailure = u"原因不明のエラーが発生しました";

// A value the command line refuses, found once the question is known.
struct UsageProblem {
  std::string reason;
};

// Fixes "today" to --today for the lifetime of the object. The date is read
// while the machine's clock is in force.
class FixedToday {
 public:
  explicit FixedToday(const std::optional<std::u16string>& text) {
    if (!text) return;
    const CivilDate date = DecodeDate(ReadDateText(*text));
    previous_ = SetLocalDateSource([date] { return date; });
    active_ = true;
  }
  ~FixedToday() {
    if (active_) SetLocalDateSource(std::move(previous_));
  }
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;

 private:
  LocalDateSource previous_;
  bool active_ = false;
};

// A box's text on standard error: terminal line ends and a final line end.
Printout StandardError(std::u16string_view text) {
  return {{}, ToUtf8(TerminalLines(text)) + "\n", kExitWarning};
}

// --output FILE: the text saved as the window's 保存 saves it (the system's
// text encoding, whole or not at all).
void Save(const std::string& path, std::u16string_view text) {
  files::WriteFileAtomically(path, files::EncodeTextFile(text, files::SystemTextEncoding()));
}

// The streamed input: the File operand's file, or standard input for "-".
ByteSource OpenSource(const std::string& path, std::FILE*& file) {
  file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    throw Failure(FromUtf8(path) + u" を開けません。" + FromUtf8(std::strerror(errno)));
  }
  return [file] {
    std::string chunk(64 * 1024, '\0');
    const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file);
    if (n == 0 && std::ferror(file)) throw Failure(u"読み込めませんでした。");
    chunk.resize(n);
    return chunk;
  };
}

Outcome<Reply> Streamed(const Request& request, const Inputs& inputs,
                        const ByteSink& standardOutput) {
  std::string path = "-";
  for (const InputSpec& input : request.question->inputs) {
    if (input.kind == InputKind::File && input.option.empty()) {
      if (const auto found = request.files.find(input.id); found != request.files.end()) {
        path = found->second;
      }
    }
  }
  std::FILE* file = nullptr;
  const ByteSource source = OpenSource(path, file);
  struct Closer {
    std::FILE* file;
    ~Closer() {
      if (file != nullptr && file != stdin) std::fclose(file);
    }
  } closer{file};
  if (!request.outputPath) return request.question->stream(inputs, source, standardOutput);
  // A file is written whole, once the stream is complete.
  std::string bytes;
  Outcome<Reply> outcome = request.question->stream(
      inputs, source, [&bytes](std::string_view piece) { bytes += piece; });
  if (std::holds_alternative<Reply>(outcome))
    files::WriteFileAtomically(*request.outputPath, bytes);
  return outcome;
}

}  // namespace

Printout Printed(const Outcome<Reply>& outcome) {
  if (const auto* reply = std::get_if<Reply>(&outcome))
    return {ToUtf8(reply->text), {}, kExitAnswer};
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    return StandardError(warning->caption.empty() ? warning->text
                                                  : warning->caption + u"\n" + warning->text);
  }
  return StandardError(std::get<ErrorBox>(outcome).message);
}

Printout Run(const Request& request, bool japanese, const ByteSink& standardOutput) {
  try {
    const FixedToday fixed(request.today);
    Inputs inputs;
    inputs.values = request.values;
    inputs.today = TodayDate();
    // The birth-date box holds BIRTH; its picker shows today, as when the
    // window opens, and a two-digit year there is a birth year not after today.
    inputs.birth = BirthEntry{u"", inputs.today, inputs.today};
    for (const InputSpec& input : request.question->inputs) {
      const auto found = inputs.values.find(input.id);
      if (found == inputs.values.end() || !input.option.empty()) continue;
      if (auto reason = RefusedValue(input, found->second, japanese)) throw UsageProblem{*reason};
    }
    if (request.question->stream != nullptr) {
      Printout printout = Printed(Streamed(request, inputs, standardOutput));
      return printout;
    }
    const Outcome<Reply> outcome = Answer(request.question->id, inputs);
    if (const auto* reply = std::get_if<Reply>(&outcome); reply && request.outputPath) {
      Save(*request.outputPath, reply->csv);
      return {};
    }
    return Printed(outcome);
  } catch (const UsageProblem& problem) {
    return {{}, "nenrix-cli: " + problem.reason + "\n" + UsageText(japanese), kExitUsage};
  } catch (const Failure& failure) {
    return StandardError(ErrorBoxText(failure.message()));
  } catch (const std::exception& e) {
    return StandardError(ErrorBoxText(FromUtf8(e.what())));
  } catch (...) {
    return StandardError(kUnknownFailure);
  }
}

}  // namespace nenrix::cli
