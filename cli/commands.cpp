#include "cli/commands.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "calc/core.h"
#include "cli/help.h"
#include "cli/text.h"
#include "files/list_text.h"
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

// The reasons of the system (strerror, in the C locale here) as the system's
// Japanese catalog words them, for messages under a Japanese locale.
struct Reason {
  int error;
  std::u16string_view japanese;
};
constexpr std::array<Reason, 22> kJapaneseReasons = {{
    {EACCES, u"許可がありません"},
    {EPERM, u"許可されていない操作です"},
    {ENOENT, u"そのようなファイルやディレクトリはありません"},
    {ENOTDIR, u"ディレクトリではありません"},
    {EISDIR, u"ディレクトリです"},
    {EROFS, u"読み込み専用ファイルシステムです"},
    {ENOSPC, u"デバイスに空き領域がありません"},
    {EDQUOT, u"ディスク使用量制限を超過しました"},
    {EIO, u"入力/出力エラーです"},
    {ENAMETOOLONG, u"ファイル名が長すぎます"},
    {ELOOP, u"シンボリックリンクの階層が多すぎます"},
    {EEXIST, u"ファイルが存在します"},
    {EFBIG, u"ファイルが大きすぎます"},
    {EMFILE, u"ファイルを開きすぎです"},
    {ENFILE, u"システム中のファイルを開きすぎです"},
    {ETXTBSY, u"テキストファイルがビジー状態です"},
    {EBUSY, u"デバイスもしくはリソースがビジー状態です"},
    {EINVAL, u"無効な引数です"},
    {ENOMEM, u"メモリを確保できません"},
    {EXDEV, u"無効なクロスデバイスリンクです"},
    {EMLINK, u"リンクが多すぎます"},
    {ENXIO, u"そのようなデバイスやアドレスはありません"},
}};

std::u16string Translated(std::u16string text) {
  for (const Reason& reason : kJapaneseReasons) {
    const std::u16string english = FromUtf8(std::strerror(reason.error));
    for (std::size_t at = text.find(english); at != std::u16string::npos;
         at = text.find(english, at + reason.japanese.size())) {
      text.replace(at, english.size(), reason.japanese);
    }
  }
  return text;
}

// A box's text on standard error: terminal line ends and a final line end.
Printout StandardError(std::u16string_view text) {
  return {{}, ToUtf8(TerminalLines(text)) + "\n", kExitWarning};
}

// --output FILE: the text saved as the window's 保存 saves it (the system's
// text encoding, whole or not at all).
void Save(const std::string& path, std::u16string_view text) {
  files::WriteFileAtomically(path, files::EncodeTextFile(text, files::SystemTextEncoding()));
}

constexpr std::size_t kChunk = 1 << 16;

// A streamed input read in chunks and decoded to UTF-8 at this edge.
class Source {
 public:
  Source(std::FILE* file, bool owned, files::InputEncoding encoding)
      : file_(file), owned_(owned), decoder_(encoding), buffer_(kChunk, '\0') {}
  ~Source() {
    if (owned_) std::fclose(file_);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  std::string Next() {
    std::string out;
    while (out.empty() && !done_) {
      const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
      if (got > 0) decoder_.Feed(std::string_view(buffer_.data(), got), out);
      if (got < buffer_.size()) {
        if (std::ferror(file_)) {
          throw Failure(u"読み込めません。" + FromUtf8(std::strerror(errno)));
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

// A streaming question: its File operand (standard input for "-" or none) is
// read in chunks, decoded by its input "encoding" when it has one, and what
// the stream writes goes to standard output, or to the File option "output"
// as the windows save a text (whole or not at all, without growing memory).
// A Reply's text (a summary) goes to standard error, as the stream owns
// standard output. Exit status: 0 for a Reply; 1 for a Warning (the output
// is complete) or a failure to read or write; 2 for a usage error, an input
// that cannot be opened or an ErrorBox (the question could not start;
// nothing is written).
Printout Streamed(const Request& request, const Inputs& inputs, const ByteSink& standardOutput,
                  bool japanese) {
  const Question& q = *request.question;
  files::InputEncoding encoding = files::InputEncoding::kRecognised;
  if (const auto found = inputs.values.find("encoding"); found != inputs.values.end()) {
    if (!files::ParseInputEncoding(ToUtf8(found->second), encoding)) {
      throw UsageProblem{
          RefusedValue(*FindInput(q, "encoding"), u"", japanese).value_or("--encoding")};
    }
  }
  std::string path = "-";
  for (const InputSpec& input : q.inputs) {
    if (input.kind != InputKind::File || !input.option.empty()) continue;
    if (const auto found = request.files.find(input.id); found != request.files.end()) {
      path = found->second;
    }
  }
  std::FILE* file = stdin;
  if (!path.empty() && path != "-") {
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
      return {{}, "nenrix-cli: " + path + ": " + std::strerror(errno) + "\n", kExitUsage};
    }
  }
  Source source(file, file != stdin, encoding);
  std::unique_ptr<files::TextFileWriter> writer;
  if (request.outputPath) {
    writer =
        std::make_unique<files::TextFileWriter>(*request.outputPath, files::SystemTextEncoding());
  }
  const ByteSource read = [&source] { return source.Next(); };
  const ByteSink write = [&](std::string_view bytes) {
    if (writer) {
      writer->Append(bytes);
    } else {
      standardOutput(bytes);
    }
  };
  const Outcome<Reply> outcome = q.stream(inputs, read, write);
  if (const auto* box = std::get_if<ErrorBox>(&outcome)) {
    return {{}, "nenrix-cli: " + ToUtf8(box->message) + "\n", kExitUsage};
  }
  if (writer) writer->Commit();
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    return {{}, ToUtf8(TerminalLines(warning->text)) + "\n", kExitWarning};
  }
  return {{}, ToUtf8(TerminalLines(std::get<Reply>(outcome).text)) + "\n", kExitAnswer};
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

namespace {

// A message as shown: each long value of the request that it echoes cut
// short, and the system's reasons in Japanese under a Japanese locale.
Printout ReadableMessage(Printout printout, const Request& request, bool japanese) {
  if (printout.err.empty()) return printout;
  std::u16string text = FromUtf8(printout.err);
  // Bytes that are no UTF-8 (a file name as given) stay for TerminalSafe to show.
  if (ToUtf8(text) != printout.err) return printout;
  for (const auto& [id, value] : request.values) {
    const std::u16string cut = Shortened(value);
    if (cut.size() == value.size()) continue;
    for (std::size_t at = text.find(value); at != std::u16string::npos;
         at = text.find(value, at + cut.size())) {
      text.replace(at, value.size(), cut);
    }
  }
  if (japanese) text = Translated(std::move(text));
  printout.err = ToUtf8(text);
  return printout;
}

Printout Answered(const Request& request, bool japanese, const ByteSink& standardOutput);

}  // namespace

Printout Run(const Request& request, bool japanese, const ByteSink& standardOutput) {
  return ReadableMessage(Answered(request, japanese, standardOutput), request, japanese);
}

namespace {

Printout Answered(const Request& request, bool japanese, const ByteSink& standardOutput) {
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
      return Streamed(request, WithDefaults(*request.question, inputs), standardOutput, japanese);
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

}  // namespace

}  // namespace nenrix::cli
