// Saving and the encodings are the Qt-free ones of files/plain_text_file.h,
// which nenrix-cli writes its files with.
#include "platform/text_file.h"

#include <errno.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>
#include <string>

#include "calc/nenrix_calc.h"
#include "calc/unicode.h"
#include "files/file_write_seam.h"
#include "files/plain_text_file.h"
#include "platform/file_write_seam.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

QString NativePath(const QString& path) {
  return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

[[noreturn]] void FailCreate(const QString& path, const QString& reason) {
  throw Failure(FromQ(u"ファイル \"%1\" を作成できません。%2"_s.arg(NativePath(path), reason)));
}

// A system error in the words Qt's file classes give it, translated where Qt
// translates it.
std::u16string QtReason(int error) {
  const char* text = nullptr;
  switch (error) {
    case EACCES:
      text = "Permission denied";
      break;
    case EMFILE:
      text = "Too many open files";
      break;
    case ENOENT:
      text = "No such file or directory";
      break;
    case ENOSPC:
      text = "No space left on device";
      break;
    default:
      return FromQ(QString::fromLocal8Bit(std::strerror(error)));
  }
  return FromQ(QCoreApplication::translate("QIODevice", text));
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

void SetDiskSpaceForTesting(std::optional<qint64> bytes) { files::SetDiskSpaceForTesting(bytes); }

// The Qt-free writer that nenrix-cli's --output uses too; only a folder is
// refused here first, in the words of Qt's save file.
void WriteSystemTextFile(const QString& path, std::u16string_view text) {
  const QByteArray bytes = EncodeSystemTextFile(text);
  const QByteArray native = QFile::encodeName(path);
  struct stat old {};
  if (::stat(native.constData(), &old) == 0 && S_ISDIR(old.st_mode))
    FailCreate(path, QCoreApplication::translate("QSaveFile", "Filename refers to a directory"));
  files::WriteFileAtomically(
      native.toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &QtReason);
}

}  // namespace nenrix::platform
