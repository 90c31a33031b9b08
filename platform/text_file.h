// Text files in the system's ANSI code page (932 on a Japanese system).
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace nenrix::platform {

// The text in code page 932: best fit where the converter has one, else '?'.
QByteArray EncodeAnsi(std::u16string_view text);

// Writes the text as a whole new file in code page 932, without a byte-order
// mark. The old file is replaced only when everything was written; on any
// failure it stays as it was and nothing partial is left behind. Throws
// nenrix::Failure with the message to show.
void WriteAnsiTextFile(const QString& path, std::u16string_view text);

}  // namespace nenrix::platform
