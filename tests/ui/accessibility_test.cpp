// What assistive technology sees of the four windows: every control carries a
// name a screen reader speaks, and the keyboard alone reaches every control
// that takes the focus.
#include <QAccessible>
#include <QSet>

#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Containers and pictures speak through what they hold.
bool IsContainerOrPicture(const QWidget* w) {
  return w->inherits("nenrix::platform::TTabSheet") || w->inherits("nenrix::platform::TPanel") ||
         w->inherits("nenrix::platform::TImage") || w->inherits("nenrix::platform::TPageControl");
}

std::vector<platform::TForm*> AllWindows() { return {ui::Form1, ui::Form2, ui::Form4, ui::Form5}; }

class AccessibilityTest : public WindowsTest {};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasASpokenName) {
  for (platform::TForm* window : AllWindows()) {
    int named = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s) ||
          IsContainerOrPicture(w)) {
        continue;
      }
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(accessible, nullptr) << w->objectName().toStdString();
      const QString name = accessible->text(QAccessible::Name);
      EXPECT_FALSE(name.trimmed().isEmpty())
          << window->objectName().toStdString() << "." << w->objectName().toStdString();
      EXPECT_FALSE(name.contains(u'&'))
          << "accelerator mark spoken: " << w->objectName().toStdString();
      ++named;
    }
    EXPECT_GT(named, 0) << window->objectName().toStdString();
  }
}

// Tab from the first control visits every visible control that takes the
// focus by Tab before it comes back round.
TEST_F(AccessibilityTest, TabReachesEveryFocusableControlOfEveryWindow) {
  for (platform::TForm* window : AllWindows()) {
    window->ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();

    QSet<QWidget*> expected;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
          !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s)) {
        expected.insert(w);
      }
    }
    ASSERT_FALSE(expected.isEmpty()) << window->objectName().toStdString();

    QSet<QWidget*> visited;
    QWidget* first = window->focusWidget();
    ASSERT_NE(first, nullptr) << window->objectName().toStdString();
    for (int step = 0; step < 200; ++step) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      // A compound control (the picker's inner line edit) counts as its owner.
      for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        if (expected.contains(w)) visited.insert(w);
      }
      QTest::keyClick(focus, Qt::Key_Tab);
      if (QApplication::focusWidget() == first) break;
    }
    for (QWidget* w : expected) {
      EXPECT_TRUE(visited.contains(w))
          << window->objectName().toStdString() << "." << w->objectName().toStdString();
    }
    window->HideForm();
  }
}

}  // namespace
}  // namespace nenrix::testing
