// Test main for Qt widget tests: one QApplication on the offscreen platform
// (unless a display was asked for), the program's fonts and title.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/application.h"
#include "platform/focus_marks.h"
#include "platform/fonts.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  nenrix::platform::SetUpFonts();
  nenrix::platform::SetUpFocusMarks();
  nenrix::platform::SetApplicationTitle(u"Nenrix"_s);
  return RUN_ALL_TESTS();
}
