// Text files in the system's text encoding: the encoding of the user's locale,
// UTF-8 with a byte-order mark under a UTF-8 locale, code page 932 (Shift_JIS
// as Windows writes it) under any other.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace nenrix::platform {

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
// character (or a lone surrogate) has no bytes in code page 932.
std::optional<QByteArray> EncodeCodePage932(std::u16string_view text);

// EF BB BF followed by the text in UTF-8; a lone surrogate becomes U+FFFD.
QByteArray EncodeUtf8WithByteOrderMark(std::u16string_view text);

// The bytes of a whole text file holding `text` in `encoding`. A text that
// code page 932 cannot hold entirely is written as UTF-8 with the byte-order
// mark instead, so that no character is lost or replaced by '?'.
QByteArray EncodeTextFile(std::u16string_view text, TextEncoding encoding);

// EncodeTextFile in the system's text encoding.
QByteArray EncodeSystemTextFile(std::u16string_view text);

// Writes the text as a whole new file in the system's text encoding
// (EncodeSystemTextFile). The old file is replaced only when everything was
// written; on any failure it stays as it was and nothing partial is left
// behind. A replaced file keeps its permission bits and, where the system
// allows, its owner and group; a symbolic link stays a link and its target is
// replaced. A name that is neither a regular file nor a new name (a FIFO, a
// device, a directory) is refused. Throws nenrix::Failure with the message
// to show.
void WriteSystemTextFile(const QString& path, std::u16string_view text);

}  // namespace nenrix::platform
