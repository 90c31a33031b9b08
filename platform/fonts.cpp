#include "platform/fonts.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

constexpr int kProgramPixelSize = 12;

}  // namespace

QString ProgramFontFamily() { return u"ＭＳ Ｐゴシック"_s; }

void SetUpFonts() {
  // Tried in this order when the family itself is missing; when none exists,
  // Qt's own fallback picks a sans-serif face that covers Japanese.
  QFont::insertSubstitutions(ProgramFontFamily(), {u"IPAPGothic"_s, u"IPAGothic"_s, u"VL PGothic"_s,
                                                   u"Noto Sans CJK JP"_s, u"TakaoPGothic"_s});
  QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
  QApplication::setFont(ProgramFont(kProgramPixelSize));
}

QFont ProgramFont(int pixelSize, bool bold) {
  QFont font(ProgramFontFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace nenrix::platform
