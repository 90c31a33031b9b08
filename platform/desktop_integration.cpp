#include "platform/desktop_integration.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {

void SetUpDesktopIntegration(QApplication& app) {
  // NENRIX_APP_ID comes from the build, which names the desktop entry after it.
  QGuiApplication::setDesktopFileName(QLatin1StringView(NENRIX_APP_ID));
  QApplication::setWindowIcon(ProgramIcon());

  auto qtTexts = std::make_unique<QTranslator>(&app);
  if (qtTexts->load(QLocale(QLocale::Japanese, QLocale::Japan), u"qtbase"_s, u"_"_s,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts.release());  // the application owns it
  }
}

}  // namespace nenrix::platform
