// Qt's Japanese catalogue and the application id, as the running program sees them.
#include "platform/desktop_integration.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <ostream>

using namespace Qt::StringLiterals;

// Lets GoogleTest show texts as texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// SetUpTestSuite is static and takes no arguments, so main leaves the application object here for
// it before the tests run.
QApplication* g_app = nullptr;

class DesktopIntegration : public ::testing::Test {
 protected:
  // Runs once, ahead of the first test of the suite, so the tests share one set-up and none of
  // them may undo it.
  static void SetUpTestSuite() { nenrix::platform::SetUpDesktopIntegration(*g_app); }
};

TEST_F(DesktopIntegration, StandardButtonsSpeakJapanese) {
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), u"キャンセル"_s);

  QMessageBox message(QMessageBox::Warning, u"警告"_s, u"本文"_s,
                      QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(message.button(QMessageBox::Yes)->text(), u"はい(&Y)"_s);
}

TEST_F(DesktopIntegration, SaveDialogSpeaksJapanese) {
  QFileDialog dialog;
  // Only Qt's own dialog takes its title from Qt's catalogue; a native one would bring the
  // desktop's words.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.windowTitle(), u"名前を付けて保存"_s);
}

TEST_F(DesktopIntegration, DesktopFileNameIsTheApplicationId) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1StringView(NENRIX_APP_ID));
}

TEST_F(DesktopIntegration, WindowIconIsTheProgramIcon) {
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage small = icon.pixmap(16, 16).toImage();
  // Stops here on another size, since the pixel reads below are valid only inside the image.
  ASSERT_EQ(small.size(), QSize(16, 16));
  // The icon is opaque in its middle and transparent in its top-left corner.
  EXPECT_EQ(qAlpha(small.pixel(8, 8)), 255);
  EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Must come before RUN_ALL_TESTS, because SetUpTestSuite dereferences the pointer.
  g_app = &app;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
