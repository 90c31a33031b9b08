// Code page 932 is read and written through glibc's iconv module "CP932",
// the table plain_text_file.cpp writes with, so that a list saved and read
// again gives its characters back.
#include "files/list_text.h"

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "calc/nenrix_calc.h"
#include "files/file_body.h"

namespace nenrix::files {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::size_t kChunk = 1 << 16;
// The bytes from the first non-ASCII one on that recognition judges.
constexpr std::size_t kJudgedBytes = 64;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The length of the well-formed UTF-8 sequence at `at`: 0 when the bytes
// there are not one, and -1 when they are the start of one cut by the end.
int SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  if (b0 < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    const std::size_t pos = at + static_cast<std::size_t>(i);
    if (pos >= text.size()) return -1;
    const unsigned char b = byte(pos);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  [[nodiscard]] bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

enum class Converted { kAll, kCut, kUnmapped };

// Converts `in` from its start; appends what was converted and tells where
// it stopped (the whole, a character cut at the end, or a character the
// target has no bytes for) through `used`.
Converted Convert(Iconv& cd, std::string_view in, std::string& out, std::size_t& used) {
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  std::array<char, 4096> buffer;
  for (;;) {
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t result = iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
    used = in.size() - inLeft;
    if (result != static_cast<std::size_t>(-1)) return Converted::kAll;
    if (error == E2BIG) continue;
    return error == EINVAL ? Converted::kCut : Converted::kUnmapped;
  }
}

}  // namespace

bool ParseInputEncoding(std::string_view name, InputEncoding& encoding) {
  const std::string key = Lower(name);
  if (key == "auto") {
    encoding = InputEncoding::kRecognised;
  } else if (key == "utf-8" || key == "utf8") {
    encoding = InputEncoding::kUtf8;
  } else if (key == "cp932" || key == "shift_jis" || key == "shift-jis" || key == "sjis" ||
             key == "windows-31j" || key == "ms932") {
    encoding = InputEncoding::kCodePage932;
  } else {
    return false;
  }
  return true;
}

struct TextDecoder::Converter {
  Iconv cd{"UTF-8", "CP932"};
};

TextDecoder::TextDecoder(InputEncoding encoding) : encoding_(encoding) {}
TextDecoder::~TextDecoder() = default;

void TextDecoder::Decide(std::string_view bytes) {
  const auto first = std::find_if(bytes.begin(), bytes.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (first == bytes.end()) return;
  if (bytes.starts_with(kByteOrderMark)) {
    encoding_ = InputEncoding::kUtf8;
    return;
  }
  for (auto at = static_cast<std::size_t>(first - bytes.begin()); at < bytes.size();) {
    const int length = SequenceLength(bytes, at);
    if (length == 0) {
      encoding_ = InputEncoding::kCodePage932;
      return;
    }
    if (length < 0) break;
    at += static_cast<std::size_t>(length);
  }
  encoding_ = InputEncoding::kUtf8;
}

void TextDecoder::Feed(std::string_view bytes, std::string& out) {
  std::string joined;
  if (!held_.empty()) {
    joined = std::move(held_) + std::string(bytes);
    held_.clear();
    bytes = joined;
  }
  if (encoding_ == InputEncoding::kRecognised) {
    const auto first = std::find_if(bytes.begin(), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const auto ascii = static_cast<std::size_t>(first - bytes.begin());
    // ASCII is the same in both; the first non-ASCII bytes are judged with
    // enough after them, or the end of the text, to tell.
    if (bytes.size() - ascii < kJudgedBytes && !finishing_) {
      out.append(bytes.substr(0, ascii));
      held_ = std::string(bytes.substr(ascii));
      return;
    }
    Decide(bytes);
    if (encoding_ == InputEncoding::kRecognised) {
      out.append(bytes);
      return;
    }
  }
  if (encoding_ == InputEncoding::kUtf8) {
    FeedUtf8(bytes, out);
  } else {
    FeedCodePage932(bytes, out);
  }
}

void TextDecoder::FeedUtf8(std::string_view bytes, std::string& out) {
  std::size_t at = 0;
  std::size_t runStart = 0;
  while (at < bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const int length = SequenceLength(bytes, at);
    if (length > 0) {
      at += static_cast<std::size_t>(length);
      continue;
    }
    out.append(bytes.substr(runStart, at - runStart));
    if (length < 0) {
      held_ = std::string(bytes.substr(at));
      return;
    }
    out.append(kReplacement);
    runStart = ++at;
  }
  out.append(bytes.substr(runStart));
}

void TextDecoder::FeedCodePage932(std::string_view bytes, std::string& out) {
  if (!converter_) {
    converter_ = std::make_unique<Converter>();
    if (!converter_->cd.valid()) throw Failure(u"文字コード CP932 からの変換を開始できません。");
  }
  while (!bytes.empty()) {
    std::size_t used = 0;
    const Converted result = Convert(converter_->cd, bytes, out, used);
    bytes.remove_prefix(used);
    if (result == Converted::kAll) return;
    if (result == Converted::kCut) {
      held_ = std::string(bytes);
      return;
    }
    out.append(kReplacement);
    bytes.remove_prefix(1);
  }
}

void TextDecoder::Finish(std::string& out) {
  if (held_.empty()) return;
  const std::string rest = std::move(held_);
  held_.clear();
  finishing_ = true;
  std::string decoded;
  Feed(rest, decoded);
  out += decoded;
  for (std::size_t i = 0; i < held_.size(); ++i) out.append(kReplacement);
  held_.clear();
}

TextFileWriter::TextFileWriter(std::string path, TextEncoding encoding)
    : path_(std::move(path)), encoding_(encoding) {
  // The pieces wait in a nameless file in the target's directory: one that
  // never has a name where the file system allows it (O_TMPFILE), else one
  // made under a short name, so that a target name of any length can be
  // written, and unlinked at once.
  const auto slash = path_.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string(".") : path_.substr(0, slash == 0 ? 1 : slash);
  spool_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (spool_ < 0) {
    spoolPath_ = (slash == std::string::npos ? std::string() : path_.substr(0, slash + 1)) +
                 ".nenrix-XXXXXX";
    spool_ = ::mkostemp(spoolPath_.data(), O_CLOEXEC);
    if (spool_ < 0) detail::FailCreating(path_, errno);
    ::unlink(spoolPath_.c_str());
  }
  buffer_.reserve(kChunk);
}

TextFileWriter::~TextFileWriter() {
  if (spool_ >= 0) ::close(spool_);
}

namespace {

int WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Calls `take` with the spool's bytes from its start, a chunk at a time;
// 0, or the errno of a failed read or of `take`.
template <typename Take>
int ReadSpool(int fd, Take take) {
  std::string chunk(kChunk, '\0');
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    offset += got;
    if (const int error = take(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
        error != 0) {
      return error;
    }
  }
}

}  // namespace

void TextFileWriter::Append(std::string_view utf8) {
  buffer_.append(utf8);
  if (buffer_.size() >= kChunk) {
    if (const int error = WriteAllTo(spool_, buffer_); error != 0)
      detail::FailWriting(path_, error);
    buffer_.clear();
  }
}

void TextFileWriter::Commit() {
  if (const int error = WriteAllTo(spool_, buffer_); error != 0) detail::FailWriting(path_, error);
  buffer_.clear();
  const int fd = spool_;

  // Code page 932 when every character has bytes in it.
  bool codePage932 = false;
  if (encoding_ == TextEncoding::kCodePage932) {
    Iconv cd("CP932", "UTF-8");
    if (!cd.valid()) throw Failure(u"文字コード CP932 への変換を開始できません。");
    std::string held;
    std::string discarded;
    bool fits = true;
    const int error = ReadSpool(fd, [&](std::string_view bytes) {
      const std::string joined = held + std::string(bytes);
      std::size_t used = 0;
      discarded.clear();
      const Converted result = Convert(cd, joined, discarded, used);
      held = joined.substr(used);
      if (result == Converted::kUnmapped) fits = false;
      return fits ? 0 : -1;
    });
    if (error > 0) detail::FailWriting(path_, error);
    codePage932 = fits && held.empty();
  }

  const auto body = [&](const detail::ByteSink& sink) -> int {
    if (!codePage932) {
      if (const int error = sink(kByteOrderMark); error != 0) return error;
      return ReadSpool(fd, [&](std::string_view bytes) { return sink(bytes); });
    }
    Iconv cd("CP932", "UTF-8");
    std::string held;
    std::string converted;
    return ReadSpool(fd, [&](std::string_view bytes) {
      const std::string joined = held + std::string(bytes);
      std::size_t used = 0;
      converted.clear();
      Convert(cd, joined, converted, used);
      held = joined.substr(used);
      return sink(converted);
    });
  };
  detail::WriteFileAtomicallyFrom(path_, body, std::nullopt);
}

}  // namespace nenrix::files
