// The program's font and the substitutes for fonts that Linux lacks.
#pragma once

#include <QFont>
#include <QString>

namespace nenrix::platform {

// The family every window asks for.
QString ProgramFontFamily();

// Installs the substitutes and makes "ＭＳ Ｐゴシック" at 12 px the application font.
// Costs no font lookup of its own: Qt resolves the family when it first draws text.
void SetUpFonts();

// The program font at another pixel height (16 px boxes, 13 px picker).
QFont ProgramFont(int pixelSize, bool bold = false);

}  // namespace nenrix::platform
