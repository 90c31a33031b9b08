// The program's font and the substitutes for fonts that Linux lacks.
#pragma once

#include <QFont>
#include <QString>

namespace nenrix::platform {

// The family every window asks for.
QString ProgramFontFamily();

// Installs the substitutes and makes the program font at 12 px the
// application font: "ＭＳ Ｐゴシック" when installed, else the face standing in
// for it, found once from the font list (no fallback search).
void SetUpFonts();

// The program font at a pixel height (12 px windows, 16 px boxes, 13 px
// picker), with every attribute set: given to a window, it leaves nothing for
// a desktop's font (set by a platform theme, before or after the windows are
// built) to change in its controls.
QFont ProgramFont(int pixelSize, bool bold = false);

// A font asking for `family` by name (such as Arial), which Qt substitutes
// when it is missing; the face is looked up when the font is first measured.
QFont SubstitutedFont(const QString& family, int pixelSize);

}  // namespace nenrix::platform
