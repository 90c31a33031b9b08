// Code page 932 comes from glibc's iconv module "CP932", Microsoft's table:
// it gives 81 63 for U+2026, 81 60 for U+FF5E, 81 69 / 81 6A for U+FF08 /
// U+FF09, and it also carries the one-way fits of that table (U+301C and
// U+FF5E both to 81 60, U+2212 to 81 7C, NEC and IBM extensions). Qt's
// ICU-backed encoder maps every CP932 alias to ICU's Shift_JIS, which lacks
// those fits and substitutes FC FC; so the file is encoded through iconv.
//
// The locale's character set is read with newlocale() and nl_langinfo_l()
// rather than from the process's locale: Qt may have switched LC_CTYPE to a
// UTF-8 locale on its own (and QStringConverter::System is UTF-8 on every
// Unix), which would hide a C or EUC-JP locale that the user runs.
#include "platform/text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "calc/nenrix_calc.h"
#include "calc/unicode.h"
#include "platform/file_write_seam.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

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

// "UTF-8", "utf8", "UTF8" and the like.
bool IsUtf8Name(std::string_view charset) {
  std::string folded;
  for (const char c : charset) {
    if (c == '-' || c == '_') continue;
    folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return folded == "utf8";
}

// The locale name that setlocale(LC_CTYPE, "") would take.
std::string_view EnvironmentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// The character set part of a locale name: "UTF-8" of "ja_JP.UTF-8@variant".
std::string_view CharsetOfName(std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view rest = name.substr(dot + 1);
  return rest.substr(0, rest.find('@'));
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

[[noreturn]] void FailNotRegular(const QString& path) {
  throw Failure(
      FromQ(u"ファイル \"%1\" は通常のファイルではないため保存できません"_s.arg(NativePath(path))));
}

// Gives the new file `fd`, which this process created, the permission bits
// of the file it replaces and, where the system allows it, its owner and
// group: root may give a file to anyone, another user only to a group of
// their own. The owner goes first, as a change of owner clears the
// set-user-ID and set-group-ID bits.
void TakeOverOwnerAndMode(int fd, const struct stat& old) {
  if (old.st_uid != geteuid() || old.st_gid != getegid()) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Not permitted: the new file stays this user's, as any new file would.
    }
  }
  if (fchmod(fd, old.st_mode & 07777) != 0) {
    // Only a file system without modes refuses; it keeps the mode QSaveFile gave.
  }
}

// A file with other names (hard links) is written in place, so that every
// name sees the new text: replacing it by a new file would leave the others
// on the old one. The space it may grow by is reserved first, so that a full
// disk fails before a byte of the old text has changed.
void WriteInPlace(const QString& path, const QByteArray& bytes, const struct stat& old) {
  const std::optional<qint64> space = DiskSpaceLimit();
  const qint64 growth = bytes.size() - static_cast<qint64>(old.st_size);
  if (space && growth > *space) FailWrite(path, QString::fromLocal8Bit(std::strerror(ENOSPC)));

  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) FailCreate(path, QString::fromLocal8Bit(std::strerror(errno)));
  const auto fail = [&](int error) {
    ::close(fd);
    FailWrite(path, QString::fromLocal8Bit(std::strerror(error)));
  };
  struct stat now {};
  // The name must still be the file that was looked at, and a regular one.
  if (::fstat(fd, &now) != 0) fail(errno);
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode)) fail(EAGAIN);
  if (growth > 0) {
    if (const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size())); error != 0)
      fail(error);
  }
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::pwrite(fd, bytes.constData() + done,
                                     static_cast<std::size_t>(bytes.size() - done), done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail(written < 0 ? errno : EIO);
    done += written;
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) fail(errno);
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) FailWrite(path, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

TextEncoding SystemTextEncoding() {
  bool utf8 = false;
  if (const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{}); locale != locale_t{}) {
    utf8 = IsUtf8Name(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
  } else {
    // Not installed: the programs of the session run in the C locale, but the
    // name says which encoding the user's terminal and editors expect.
    utf8 = IsUtf8Name(CharsetOfName(EnvironmentLocaleName()));
  }
  return utf8 ? TextEncoding::kUtf8WithByteOrderMark : TextEncoding::kCodePage932;
}

std::optional<QByteArray> EncodeCodePage932(std::u16string_view text) {
  constexpr const char* kFrom =
      std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  Iconv cd("CP932", kFrom);
  if (!cd.valid()) throw Failure(u"文字コード CP932 への変換を開始できません。");

  QByteArray out;
  out.reserve(static_cast<qsizetype>(text.size() * 2));
  char buffer[256];
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Converts from `pos` on until the output buffer is full, the input ends
    // or the converter meets a character (or lone surrogate) it cannot map.
    auto* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data() + pos));
    std::size_t inLeft = (text.size() - pos) * sizeof(char16_t);
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
    pos = text.size() - inLeft / sizeof(char16_t);
    if (result != static_cast<std::size_t>(-1)) break;
    if (error != E2BIG) return std::nullopt;  // EILSEQ or EINVAL
  }
  return out;
}

// The byte order mark, then the text by the core's one UTF-8 encoder (a lone
// surrogate written as U+FFFD).
QByteArray EncodeUtf8WithByteOrderMark(std::u16string_view text) {
  const std::string utf8 = ToUtf8(text);
  QByteArray out("\xEF\xBB\xBF");
  out.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return out;
}

QByteArray EncodeTextFile(std::u16string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kCodePage932) {
    if (std::optional<QByteArray> bytes = EncodeCodePage932(text)) return *std::move(bytes);
  }
  return EncodeUtf8WithByteOrderMark(text);
}

QByteArray EncodeSystemTextFile(std::u16string_view text) {
  return EncodeTextFile(text, SystemTextEncoding());
}

void SetDiskSpaceForTesting(std::optional<qint64> bytes) { DiskSpaceLimit() = bytes; }

void WriteSystemTextFile(const QString& path, std::u16string_view text) {
  const QByteArray bytes = EncodeSystemTextFile(text);

  // What the name stands for now, through symbolic links as QSaveFile follows
  // them. Replacing a FIFO or a device by a regular file would break whatever
  // uses it; a directory QSaveFile refuses itself.
  // A symbolic link that loops names no file at all: refused like the others
  // rather than replaced by one.
  struct stat old {};
  const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
  if (!replacing && errno == ELOOP) FailNotRegular(path);
  if (replacing && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) FailNotRegular(path);
  if (replacing && S_ISREG(old.st_mode) && old.st_nlink > 1) {
    WriteInPlace(path, bytes, old);
    return;
  }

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
  // The temporary file is a new inode: without this it would be the saving
  // user's with the default mode.
  if (replacing && file.handle() >= 0) TakeOverOwnerAndMode(file.handle(), old);
  if (!file.commit()) FailWrite(path, file.errorString());
}

}  // namespace nenrix::platform
