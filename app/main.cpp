// Nenrix: start the application, create its five windows, run until told to end.
#include <QApplication>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/platform_start.h"
#include "platform/application.h"
#include "platform/desktop_integration.h"
#include "platform/focus_marks.h"
#include "platform/fonts.h"
#include "ui/main_window.h"
#include "ui/windows.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
  // --help, --version and a missing display end here, before Qt would need one.
  if (const std::optional<int> status =
          nenrix::app::HandleCommandLine(argc, argv, NENRIX_VERSION)) {
    return *status;
  }
  // A display that is named but cannot be reached ends here with one line.
  auto startGuard = std::make_unique<nenrix::app::PlatformStartGuard>();
  QApplication app(argc, argv);
  startGuard.reset();
  QApplication::setApplicationName(u"nenrix"_s);
  QApplication::setApplicationVersion(QStringLiteral(NENRIX_VERSION));
  nenrix::platform::SetUpDesktopIntegration(app);
  // The windows end the program themselves (quit button, main window closed,
  // quit option); hiding the last one is no end.
  QApplication::setQuitOnLastWindowClosed(false);
  nenrix::platform::SetUpFonts();
  nenrix::platform::SetUpFocusMarks();
  nenrix::platform::SetApplicationTitle(u"Nenrix"_s);

  int exitCode = 0;
  {
    const nenrix::ui::ProgramWindows windows;
    windows.Main().ShowForm();
    exitCode = QApplication::exec();
  }  // the windows are destroyed here
  return exitCode;
}
