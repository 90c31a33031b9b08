// Code page 932 comes from glibc's iconv module "CP932", Microsoft's table:
// it gives 81 63 for U+2026, 81 60 for U+FF5E, 81 69 / 81 6A for U+FF08 /
// U+FF09, and it also carries the one-way fits of that table (U+301C and
// U+FF5E both to 81 60, U+2212 to 81 7C, NEC and IBM extensions). Qt's
// ICU-backed encoder maps every CP932 alias to ICU's Shift_JIS, which lacks
// those fits and substitutes FC FC; so the file is encoded through iconv.
//
// The locale's character set is read with newlocale() and nl_langinfo_l()
// rather than from the process's locale: Qt may have switched LC_CTYPE to a
// UTF-8 locale on its own, which would hide a C or EUC-JP locale that the
// user runs.
#include "files/plain_text_file.h"

#include "files/file_body.h"

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include "calc/nenrix_calc.h"
#include "calc/unicode.h"

namespace nenrix::files {
namespace {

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

// The path as the messages show it: absolute.
std::u16string ShownPath(const std::string& path) {
  std::string shown = path;
  if (!path.starts_with('/')) {
    if (char* cwd = ::getcwd(nullptr, 0)) {
      shown = std::string(cwd) + (std::string_view(cwd) == "/" ? "" : "/") + path;
      std::free(cwd);
    }
  }
  return FromUtf8(shown);
}

std::u16string Reason(int error) { return FromUtf8(std::strerror(error)); }

[[noreturn]] void FailCreate(const std::string& path, int error) {
  throw Failure(u"ファイル \"" + ShownPath(path) + u"\" を作成できません。" + Reason(error));
}

[[noreturn]] void FailWrite(const std::string& path, int error) {
  throw Failure(u"ファイル \"" + ShownPath(path) + u"\" に書き込めません。" + Reason(error));
}

[[noreturn]] void FailNotRegular(const std::string& path) {
  throw Failure(u"ファイル \"" + ShownPath(path) +
                u"\" は通常のファイルではないため保存できません");
}

// Writes all bytes to `fd` at `offset` (pwrite) or at its position.
int WriteAll(int fd, std::string_view bytes, bool positioned, off_t offset = 0) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written =
        positioned ? ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                              offset + static_cast<off_t>(done))
                   : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// A file with other names (hard links) is written in place.
void WriteInPlace(const std::string& path, const detail::FileBody& body, std::optional<std::size_t> size,
                  const struct stat& old) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) FailCreate(path, errno);
  const auto fail = [&](int error) {
    ::close(fd);
    FailWrite(path, error);
  };
  struct stat now {};
  if (::fstat(fd, &now) != 0) fail(errno);
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode)) fail(EAGAIN);
  if (size && *size > static_cast<std::size_t>(old.st_size)) {
    if (const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(*size)); error != 0)
      fail(error);
  }
  off_t offset = 0;
  const int error = body([&](std::string_view bytes) {
    const int e = WriteAll(fd, bytes, true, offset);
    offset += static_cast<off_t>(bytes.size());
    return e;
  });
  if (error != 0) fail(error);
  if (::ftruncate(fd, offset) != 0) fail(errno);
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) FailWrite(path, errno);
}

// The file a name stands for through its symbolic links (the link itself
// stays): the name when it is no link.
std::string LinkTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
      ::realpath(path.c_str(), resolved) != nullptr) {
    return resolved;
  }
  return path;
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

std::optional<std::string> EncodeCodePage932(std::u16string_view text) {
  constexpr const char* kFrom =
      std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  Iconv cd("CP932", kFrom);
  if (!cd.valid()) throw Failure(u"文字コード CP932 への変換を開始できません。");

  std::string out;
  out.reserve(text.size() * 2);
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
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    pos = text.size() - inLeft / sizeof(char16_t);
    if (result != static_cast<std::size_t>(-1)) break;
    if (error != E2BIG) return std::nullopt;  // EILSEQ or EINVAL
  }
  return out;
}

// The byte order mark, then the text by the core's one UTF-8 encoder (a lone
// surrogate written as U+FFFD).
std::string EncodeUtf8WithByteOrderMark(std::u16string_view text) {
  return "\xEF\xBB\xBF" + ToUtf8(text);
}

std::string EncodeTextFile(std::u16string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kCodePage932) {
    if (std::optional<std::string> bytes = EncodeCodePage932(text)) return *std::move(bytes);
  }
  return EncodeUtf8WithByteOrderMark(text);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  detail::WriteFileAtomicallyFrom(
      path, [bytes](const detail::ByteSink& sink) { return sink(bytes); }, bytes.size());
}

namespace detail {

void WriteFileAtomicallyFrom(const std::string& path, const FileBody& body,
                             std::optional<std::size_t> size) {
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (!replacing && errno == ELOOP) FailNotRegular(path);
  if (replacing && !S_ISREG(old.st_mode)) FailNotRegular(path);
  if (replacing && old.st_nlink > 1) {
    WriteInPlace(path, body, size, old);
    return;
  }
  // A new file beside the target replaces it only once it is complete.
  const std::string target = LinkTarget(path);
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) FailCreate(path, errno);
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    FailWrite(path, error);
  };
  if (replacing) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not permitted: the new file stays this user's, as any new file would.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) fail(errno);
  }
  if (const int error = body([fd](std::string_view bytes) { return WriteAll(fd, bytes, false); });
      error != 0) {
    fail(error);
  }
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    FailWrite(path, error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    FailWrite(path, error);
  }
}

[[noreturn]] void FailCreating(const std::string& path, int error) { FailCreate(path, error); }
[[noreturn]] void FailWriting(const std::string& path, int error) { FailWrite(path, error); }

}  // namespace detail

}  // namespace nenrix::files
