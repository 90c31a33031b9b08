// Text files without Qt, for nenrix-cli and the windows alike: the bytes of a
// saved text in the system's text encoding, and a whole-file write that
// leaves the old file as it was on any failure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nenrix::files {

enum class TextEncoding {
  kCodePage932,
  kUtf8WithByteOrderMark,
};

// The encoding of the locale that the environment names (LC_ALL, else
// LC_CTYPE, else LANG, as setlocale(LC_ALL, "") reads them): UTF-8 when its
// character set is UTF-8, code page 932 otherwise (C and POSIX included). A
// locale that is not installed is judged by the character set in its name.
// Read anew on every call; the process's own locale is neither used nor changed.
TextEncoding SystemTextEncoding();

// The code page 932 bytes of the text, best fits included; nothing when a
// character (or a lone surrogate) has no bytes in code page 932. Throws
// nenrix::Failure when the system has no converter to code page 932.
std::optional<std::string> EncodeCodePage932(std::u16string_view text);

// EF BB BF followed by the text in UTF-8; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8WithByteOrderMark(std::u16string_view text);

// The bytes of a whole text file holding `text` in `encoding`. A text that
// code page 932 cannot hold entirely is written as UTF-8 with the byte-order
// mark instead, so that no character is lost or replaced by '?'.
std::string EncodeTextFile(std::u16string_view text, TextEncoding encoding);

// The words of a system error (errno) in a failure's message.
using ReasonWording = std::u16string (*)(int error);

// Writes `bytes` as the whole file `path` through a new file beside it (of a
// short name of its own, so that any name that may exist can be written) that
// replaces the old one only when everything was written and synced. A file
// with other hard links is written in place, so that every name keeps it:
// its space is reserved and the file's truncation and sync are tried before
// its first byte changes, and a failure after that puts the old bytes back;
// only when that fails too does the message say the file may be damaged.
// A replaced file keeps its permission bits and, where the system allows, its
// owner and group; a file this user may not write is refused, as a save
// dialog refuses it; a symbolic link stays a link and its target is replaced
// or, for a link to no file yet, created. A name that is neither a regular
// file nor a new name is refused. SIGTERM, SIGHUP and SIGINT that arrive
// during the write take effect once it is done or undone, so that no
// temporary file is left behind. Throws nenrix::Failure with the message the
// windows show, its reasons worded by `reason` (strerror when null).
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         ReasonWording reason = nullptr);

}  // namespace nenrix::files
