#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

constexpr int kProgramPixelSize = 12;

// Faces that stand in for the program's family, best first.
const QStringList& Substitutes() {
  static const QStringList substitutes{u"IPAPGothic"_s, u"IPAGothic"_s, u"VL PGothic"_s,
                                       u"Noto Sans CJK JP"_s, u"TakaoPGothic"_s};
  return substitutes;
}

// The face every window gets, looked up once: the family itself when it is
// installed, else its first installed substitute, else a Japanese gothic
// (sans-serif) face. Asking Qt for a missing family instead would make it
// search fontconfig's fallbacks anew for every font and script.
QString FindProgramFace() {
  // The installed families, each under its name in the session's language
  // ("IPAPGothic" is "IPA Pゴシック" in a Japanese session). hasFamily also
  // knows a face by its other names, but for a name no installed face has it
  // runs fontconfig's whole substitution, which costs as much as matching a
  // font: it is asked only about names the list lacks, and never about the
  // program's own family, which fontconfig does not know by another name.
  const QStringList installed = QFontDatabase::families();
  const auto listed = [&installed](const QString& family) {
    return installed.contains(family, Qt::CaseInsensitive);
  };
  if (listed(ProgramFontFamily()) || listed(u"MS PGothic"_s)) return ProgramFontFamily();
  for (const QString& family : Substitutes()) {
    if (listed(family)) return family;
  }
  for (const QString& family : Substitutes()) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& family : japanese) {
    if (!QFontDatabase::isFixedPitch(family) &&
        (family.contains(u"Gothic"_s) || family.contains(u"ゴシック"_s) ||
         family.contains(u"Sans"_s))) {
      return family;
    }
  }
  if (japanese.isEmpty()) {
    // Every text would be an empty box. Said in English: a terminal on this
    // system may have no Japanese glyphs either.
    std::fputs(
        "nenrix: no installed font covers Japanese, so the window's texts cannot be shown; "
        "install a Japanese font such as fonts-ipafont-gothic\n",
        stderr);
    return ProgramFontFamily();
  }
  // Nothing better: Qt's own fallback picks a face that covers Japanese.
  return japanese.first();
}

const QString& ProgramFace() {
  static const QString face = FindProgramFace();
  return face;
}

}  // namespace

QString ProgramFontFamily() { return u"ＭＳ Ｐゴシック"_s; }

void SetUpFonts() {
  // For fonts that ask for these families by name; the program's own fonts
  // use the face found once.
  QFont::insertSubstitutions(ProgramFontFamily(), Substitutes());
  QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
  QApplication::setFont(ProgramFont(kProgramPixelSize));
}

QFont ProgramFont(int pixelSize, bool bold) {
  QFont font(ProgramFace());
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Every attribute set, so that none comes from a desktop's font.
  font.setStyle(QFont::StyleNormal);
  font.setUnderline(false);
  font.setOverline(false);
  font.setStrikeOut(false);
  font.setStretch(QFont::Unstretched);
  font.setCapitalization(QFont::MixedCase);
  font.setLetterSpacing(QFont::PercentageSpacing, 100);
  font.setWordSpacing(0);
  font.setFixedPitch(false);
  font.setKerning(true);
  font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
  font.setHintingPreference(QFont::PreferDefaultHinting);
  return font;
}

QFont SubstitutedFont(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace nenrix::platform
