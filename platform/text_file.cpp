// Code page 932 comes from glibc's iconv module "CP932", Microsoft's table:
// it gives 81 63 for U+2026, 81 60 for U+FF5E, 81 69 / 81 6A for U+FF08 /
// U+FF09, and it also carries the one-way fits of that table (U+301C and
// U+FF5E both to 81 60, U+2212 to 81 7C, NEC and IBM extensions). Qt's
// ICU-backed encoder maps every CP932 alias to ICU's Shift_JIS, which lacks
// those fits and substitutes FC FC; so the file is encoded through iconv.
#include "platform/text_file.h"

#include <errno.h>
#include <iconv.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "calc/nenrix_calc.h"
#include "platform/file_write_seam.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

constexpr char kDefaultCharacter = '?';

std::optional<qint64>& DiskSpaceLimit() {
  static std::optional<qint64> limit;
  return limit;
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

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Code units of the character at `pos`: 2 for a well-formed surrogate pair, else 1.
std::size_t CharacterLength(std::u16string_view text, std::size_t pos) {
  if (IsHighSurrogate(text[pos]) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1]))
    return 2;
  return 1;
}

QString NativePath(const QString& path) {
  return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

[[noreturn]] void FailCreate(const QString& path, const QString& reason) {
  throw Failure(FromQ(u"ファイル \"%1\" を作成できません。%2"_s.arg(NativePath(path), reason)));
}

[[noreturn]] void FailWrite(const QString& path, const QString& reason) {
  throw Failure(FromQ(u"ファイル \"%1\" に書き込めません。%2"_s.arg(NativePath(path), reason)));
}

}  // namespace

QByteArray EncodeAnsi(std::u16string_view text) {
  constexpr const char* kFrom =
      std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  Iconv cd("CP932", kFrom);
  if (!cd.valid()) throw Failure(u"文字コード CP932 への変換を開始できません。");

  QByteArray out;
  out.reserve(static_cast<qsizetype>(text.size() * 2));
  char buffer[256];
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Converts from `pos` on until the converter stops at an unmappable
    // character (or a lone surrogate) or the input ends.
    auto* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data() + pos));
    std::size_t inLeft = (text.size() - pos) * sizeof(char16_t);
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
    pos = text.size() - inLeft / sizeof(char16_t);
    if (result != static_cast<std::size_t>(-1)) break;
    if (error == E2BIG) continue;
    // EILSEQ or EINVAL: the character at `pos` has no byte sequence in CP932.
    out.append(kDefaultCharacter);
    pos += CharacterLength(text, pos);
  }
  return out;
}

void SetDiskSpaceForTesting(std::optional<qint64> bytes) { DiskSpaceLimit() = bytes; }

void WriteAnsiTextFile(const QString& path, std::u16string_view text) {
  const QByteArray bytes = EncodeAnsi(text);

  // Written to a temporary file beside the target, which replaces the target
  // only in commit(); never written in place, so a failure leaves the old file.
  // Unbuffered, because a buffered QSaveFile loses the error of a short write
  // in its final flush and then commits the truncated file.
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    FailCreate(path, file.errorString());

  std::optional<qint64> space = DiskSpaceLimit();
  qint64 done = 0;
  while (done < bytes.size()) {
    qint64 chunk = bytes.size() - done;
    if (space) {
      if (*space <= 0) FailWrite(path, QString::fromLocal8Bit(std::strerror(ENOSPC)));
      chunk = std::min(chunk, *space);
    }
    // A short write is retried with the rest; the retry reports the system's reason.
    const qint64 written = file.write(bytes.constData() + done, chunk);
    if (written <= 0) FailWrite(path, file.errorString());
    done += written;
    if (space) *space -= written;
  }
  if (!file.commit()) FailWrite(path, file.errorString());
}

}  // namespace nenrix::platform
