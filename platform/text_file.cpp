// Saving through QSaveFile; the encodings are the Qt-free ones of
// files/plain_text_file.h, which nenrix-cli writes its files with.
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
#include "files/plain_text_file.h"
#include "platform/file_write_seam.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

std::optional<qint64>& DiskSpaceLimit() {
  static std::optional<qint64> limit;
  return limit;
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
    const ssize_t written =
        ::pwrite(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), done);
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
  return files::SystemTextEncoding() == files::TextEncoding::kCodePage932
             ? TextEncoding::kCodePage932
             : TextEncoding::kUtf8WithByteOrderMark;
}

std::optional<QByteArray> EncodeCodePage932(std::u16string_view text) {
  std::optional<std::string> bytes = files::EncodeCodePage932(text);
  if (!bytes) return std::nullopt;
  return QByteArray::fromStdString(*bytes);
}

QByteArray EncodeUtf8WithByteOrderMark(std::u16string_view text) {
  return QByteArray::fromStdString(files::EncodeUtf8WithByteOrderMark(text));
}

// The Qt-free encoder that nenrix-cli's --output uses too.
QByteArray EncodeTextFile(std::u16string_view text, TextEncoding encoding) {
  return QByteArray::fromStdString(files::EncodeTextFile(
      text, encoding == TextEncoding::kCodePage932 ? files::TextEncoding::kCodePage932
                                                   : files::TextEncoding::kUtf8WithByteOrderMark));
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
