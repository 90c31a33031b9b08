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

// Writes `bytes` as the whole file `path` through a new file beside it that
// replaces the old one only when everything was written (a file with other
// hard links is written in place, so that every name keeps it). A replaced
// file keeps its permission bits; a symbolic link stays a link and its
// target is replaced. A name that is neither a regular file nor a new name
// is refused. Throws nenrix::Failure with the message the windows show.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace nenrix::files
