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
#include "files/file_write_seam.h"

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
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

std::optional<std::int64_t>& DiskSpaceLimit() {
  static std::optional<std::int64_t> limit;
  return limit;
}

// The messages of one write: the path as shown and the reasons' words.
class Messages {
 public:
  Messages(const std::string& path, ReasonWording reason) : path_(path), reason_(reason) {}

  [[noreturn]] void FailCreate(int error) const {
    throw Failure(u"ファイル \"" + ShownPath(path_) + u"\" を作成できません。" + Reason(error));
  }
  [[noreturn]] void FailWrite(int error) const {
    throw Failure(u"ファイル \"" + ShownPath(path_) + u"\" に書き込めません。" + Reason(error));
  }
  // Part of the new text may have replaced the old one and the old bytes
  // could not be put back.
  [[noreturn]] void FailDamaged(int error) const {
    throw Failure(u"ファイル \"" + ShownPath(path_) + u"\" に書き込めません。" + Reason(error) +
                  u"（ファイルの内容が壊れている可能性があります）");
  }
  [[noreturn]] void FailNotRegular() const {
    throw Failure(u"ファイル \"" + ShownPath(path_) +
                  u"\" は通常のファイルではないため保存できません");
  }

 private:
  std::u16string Reason(int error) const {
    return reason_ != nullptr ? reason_(error) : FromUtf8(std::strerror(error));
  }
  const std::string& path_;
  ReasonWording reason_;
};

// Holds SIGTERM, SIGHUP and SIGINT back while it lives, where their action is
// the default one (ending the process): one that arrives meanwhile is raised
// again when it ends, after the write is done or undone. A program with
// handlers of its own keeps them.
class HeldSignals {
 public:
  HeldSignals() {
    struct sigaction hold {};
    hold.sa_handler = &Note;
    hold.sa_flags = SA_RESTART;
    sigfillset(&hold.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction old {};
      held_[i] = ::sigaction(kSignals[i], nullptr, &old) == 0 && !(old.sa_flags & SA_SIGINFO) &&
                 old.sa_handler == SIG_DFL && ::sigaction(kSignals[i], &hold, nullptr) == 0;
    }
  }
  ~HeldSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (held_[i]) ::signal(kSignals[i], SIG_DFL);
    }
    if (const int signal = arrived_; signal != 0) {
      arrived_ = 0;
      ::raise(signal);
    }
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
  static void Note(int signal) { arrived_ = signal; }
  static inline volatile std::sig_atomic_t arrived_ = 0;
  bool held_[std::size(kSignals)] = {};
};

// Writes all bytes to `fd` at `offset` (pwrite) or at its position, which is
// `offset`, as far as the disk space of the testing seam goes; `done` counts
// the bytes written.
int WriteAll(int fd, std::string_view bytes, bool positioned, off_t offset, std::size_t& done) {
  done = 0;
  const std::optional<std::int64_t> space = DiskSpaceLimit();
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    if (space) {
      const std::int64_t at = static_cast<std::int64_t>(offset) + static_cast<std::int64_t>(done);
      if (at >= *space) return ENOSPC;
      chunk = std::min(chunk, static_cast<std::size_t>(*space - at));
    }
    const ssize_t written =
        positioned ? ::pwrite(fd, bytes.data() + done, chunk, offset + static_cast<off_t>(done))
                   : ::write(fd, bytes.data() + done, chunk);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// The whole content of `fd`, read from offset 0; nothing on a read error.
std::optional<std::string> ReadAll(int fd, off_t size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

// Makes `fd` hold the bytes of `body` and syncs it: 0, or the first error
// and whether the file had changed by then.
struct Overwritten {
  int error = 0;
  bool changed = true;
};
Overwritten Overwrite(int fd, const detail::FileBody& body) {
  off_t offset = 0;
  bool changed = false;
  const int error = body([&](std::string_view bytes) {
    std::size_t done = 0;
    const int failed = WriteAll(fd, bytes, true, offset, done);
    offset += static_cast<off_t>(done);
    changed = changed || done > 0;
    return failed;
  });
  if (error != 0) return {error, changed};
  if (::ftruncate(fd, offset) != 0) return {errno};
  if (::fsync(fd) != 0) return {errno};
  return {};
}

// A file with other names (hard links) is written in place. What could fail
// is tried before the first byte changes: the space the file grows by is
// reserved, a truncation and a sync are tried on the file as it is. A failure
// after that writes the old bytes back.
void WriteInPlace(const std::string& path, const detail::FileBody& body,
                  std::optional<std::size_t> size, const struct stat& old,
                  const Messages& messages) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) messages.FailCreate(errno);
  const auto fail = [&](int error) {
    ::close(fd);
    messages.FailWrite(error);
  };
  struct stat now {};
  if (::fstat(fd, &now) != 0) fail(errno);
  // The name must still be the file that was looked at, and a regular one.
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode)) fail(EAGAIN);
  const std::optional<std::string> before = ReadAll(fd, now.st_size);
  if (!before) fail(errno);
  const std::int64_t growth =
      size ? static_cast<std::int64_t>(*size) - static_cast<std::int64_t>(now.st_size) : 0;
  if (const std::optional<std::int64_t> space = DiskSpaceLimit(); space && growth > *space)
    fail(ENOSPC);
  if (growth > 0) {
    // Blocks for the whole new length, the file's length left as it is. A
    // file system that cannot reserve without writing goes on unreserved; a
    // failure to write then puts the old bytes back.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(*size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
      fail(errno);
  }
  if (::ftruncate(fd, now.st_size) != 0) fail(errno);
  if (::fsync(fd) != 0) fail(errno);

  if (const Overwritten wrote = Overwrite(fd, body); wrote.error != 0) {
    const auto oldBytes = [&](const detail::ByteSink& sink) { return sink(*before); };
    const bool restored = !wrote.changed || Overwrite(fd, oldBytes).error == 0;
    ::close(fd);
    if (restored) messages.FailWrite(wrote.error);
    messages.FailDamaged(wrote.error);
  }
  // Synced: an error of close() can no longer be about these bytes.
  ::close(fd);
}

// The file a name stands for through its symbolic links, each followed by its
// text even when it names no file yet (the links themselves stay); the name
// when it is no link.
std::string LinkTarget(const std::string& path) {
  std::string name = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(name.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return name;
    text.resize(static_cast<std::size_t>(length));
    if (text.starts_with('/')) {
      name = text;
    } else {
      const auto slash = name.rfind('/');
      name = slash == std::string::npos ? text : name.substr(0, slash + 1) + text;
    }
  }
  return name;
}

// Gives the new file `fd` the permission bits of the file it replaces and,
// where the system allows it, its owner and group: root may give a file to
// anyone, another user only to a group of their own. The owner goes first,
// as a change of owner clears the set-user-ID and set-group-ID bits.
int TakeOverOwnerAndMode(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Not permitted: the new file stays this user's, as any new file would.
    }
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// A new file of a short name in the folder `folder`: its name, and its
// descriptor or -1 with errno set.
std::pair<std::string, int> CreateTemporary(int folder) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uint64_t seed = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u;
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  seed ^= static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 32);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".nenrix-";
    for (int i = 0; i < 8; ++i) {
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      name += kLetters[(seed >> 33) % (sizeof kLetters - 1)];
    }
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return {name, fd};
  }
  return {{}, -1};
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

void SetDiskSpaceForTesting(std::optional<std::int64_t> bytes) { DiskSpaceLimit() = bytes; }

void WriteFileAtomically(const std::string& path, std::string_view bytes, ReasonWording reason) {
  detail::WriteFileAtomicallyFrom(
      path, [bytes](const detail::ByteSink& sink) { return sink(bytes); }, bytes.size(), reason);
}

namespace detail {

void WriteFileAtomicallyFrom(const std::string& path, const FileBody& body,
                             std::optional<std::size_t> size, ReasonWording reason) {
  const Messages messages(path, reason);
  const HeldSignals held;
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (!replacing && errno == ELOOP) messages.FailNotRegular();
  if (replacing && !S_ISREG(old.st_mode)) messages.FailNotRegular();
  // A file this user may not write is not replaced behind its back.
  if (replacing && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
    messages.FailCreate(errno);
  if (replacing && old.st_nlink > 1) {
    WriteInPlace(path, body, size, old, messages);
    return;
  }

  // A new file in the target's folder replaces the target only once it is
  // complete. The folder is opened once and the names are taken relative to
  // it, so that a path as long as the system allows can be written.
  const std::string target = LinkTarget(path);
  const auto slash = target.rfind('/');
  const std::string folderName =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const int folder = ::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) messages.FailCreate(errno);
  const std::pair<std::string, int> created = CreateTemporary(folder);
  const std::string& temporary = created.first;
  const int fd = created.second;
  if (fd < 0) {
    const int error = errno;
    ::close(folder);
    messages.FailCreate(error);
  }
  const auto fail = [&](int error) {
    ::unlinkat(folder, temporary.c_str(), 0);
    ::close(folder);
    messages.FailWrite(error);
  };
  int error = 0;
  if (replacing) {
    error = TakeOverOwnerAndMode(fd, old);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) error = errno;
  }
  if (error == 0) {
    off_t offset = 0;
    error = body([&](std::string_view bytes) {
      std::size_t done = 0;
      const int failed = WriteAll(fd, bytes, false, offset, done);
      offset += static_cast<off_t>(done);
      return failed;
    });
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) fail(error);
  if (::renameat(folder, temporary.c_str(), folder, base.c_str()) != 0) fail(errno);
  ::close(folder);
}

[[noreturn]] void FailCreating(const std::string& path, int error) {
  Messages(path, nullptr).FailCreate(error);
}
[[noreturn]] void FailWriting(const std::string& path, int error) {
  Messages(path, nullptr).FailWrite(error);
}

}  // namespace detail

}  // namespace nenrix::files
