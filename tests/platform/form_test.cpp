// Forms: fixed size, centred first showing, hidden on close, the default
// button, controls built at the first showing; and the digits-only edit box.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

using platform::FormBorder;
using platform::TButton;
using platform::TForm;

// Drives real top-level windows through their own calls and Qt events, then reads back position,
// visibility, click counts and text. The fixture shows one form with two buttons and an edit box
// before each of its test bodies, so those tests start from a shown, active window. The large and
// late-built windows are made inside their own tests, which need other sizes or the state before a
// first showing.
class FormTest : public ::testing::Test {
 protected:
  // Declared ahead of the controls and spies because each takes the address of an earlier member;
  // destruction runs backwards, so the spies go before the form.
  TForm form{u"Form9"_s, u"題"_s, QSize(300, 100), FormBorder::Single};
  TButton* ok = new TButton(u"Ok"_s, u"OK"_s, &form);
  TButton* other = new TButton(u"Other"_s, u"他(&O)"_s, &form);
  platform::TEdit* edit = new platform::TEdit(u"Edit"_s, &form);
  // Neither spy is cleared during a test, so counts are running totals.
  QSignalSpy okClicks{ok, &QPushButton::clicked};
  QSignalSpy otherClicks{other, &QPushButton::clicked};

  void SetUp() override {
    form.SetDefaultButton(ok);
    form.ShowForm();
    // Keyboard focus needs an active window; a failed assertion here also keeps the test body from
    // running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
};

TEST_F(FormTest, FirstShowingIsCentredAndAMovedWindowStaysPut) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // On an 800 by 600 area at (0, 0) this is (250, 250): (800 - 300) / 2 and (600 - 100) / 2.
  EXPECT_EQ(form.pos(),
            QPoint(area.x() + (area.width() - 300) / 2, area.y() + (area.height() - 100) / 2));
  EXPECT_EQ(form.size(), QSize(300, 100));
  // Equal limits leave the user no size to drag to.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  form.move(10, 20);
  form.HideForm();
  form.ShowForm();
  EXPECT_EQ(form.pos(), QPoint(10, 20));
}

// A window that cannot fit the work area (a fixed window at a large scale
// on a small screen) opens with its top-left corner, and so its title bar,
// on the area; one that fits only one way is centred the other way.
TEST(LargeFormTest, AWindowThatCannotFitKeepsItsTopLeftCornerOnTheWorkArea) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QSize size;
    QPoint expected;
  };
  // Sizes derive from the screen, so each case overflows on any display. With an 800 by 600 area
  // at (0, 0), "taller only" is 300 by 700: plain centring would put its top at -50, but (250, 0)
  // is expected.
  const Case cases[] = {
      {"taller and wider", area.size() + QSize(200, 150), area.topLeft()},
      {"taller only", QSize(300, area.height() + 100),
       QPoint(area.x() + (area.width() - 300) / 2, area.y())},
      {"wider only", QSize(area.width() + 100, 200),
       QPoint(area.x(), area.y() + (area.height() - 200) / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm large(u"Form8"_s, u"大"_s, c.size, FormBorder::Single);
    large.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_EQ(large.pos(), c.expected);
    EXPECT_TRUE(area.contains(large.frameGeometry().topLeft()));
  }
}

TEST_F(FormTest, TheCloseBoxAndHideFormOnlyHide) {
  // A QPointer turns null when its object is destroyed, which tells a hidden form from a deleted
  // one.
  QPointer<TForm> alive(&form);
  form.ShowForm();
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(form.isHidden());
  QCoreApplication::processEvents();
  EXPECT_FALSE(alive.isNull());
  form.ShowForm();
  form.HideForm();
  EXPECT_TRUE(form.isHidden());
  QCoreApplication::processEvents();
  EXPECT_FALSE(alive.isNull());
}

TEST_F(FormTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  struct Case {
    const char* name;
    QWidget* focus;
    Qt::Key key;
    int okCount, otherCount;
  };
  // Counts carry over from row to row. The third row goes from 2 to 3, not 4: Return on the
  // default button itself must not press it twice.
  const Case cases[] = {
      {"Return in a box", edit, Qt::Key_Return, 1, 0},
      {"keypad Enter in a box", edit, Qt::Key_Enter, 2, 0},
      {"Return on the default button", ok, Qt::Key_Return, 3, 0},
      {"Return on another button", other, Qt::Key_Return, 3, 1},
      {"Esc does nothing", edit, Qt::Key_Escape, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key);
    EXPECT_EQ(okClicks.count(), c.okCount);
    EXPECT_EQ(otherClicks.count(), c.otherCount);
    EXPECT_TRUE(form.isVisible());
  }
}

TEST_F(FormTest, AHiddenOrDisabledDefaultButtonIsNotPressed) {
  ok->setEnabled(false);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  // Enabled again before it is hidden, so that being hidden is the only reason left not to press
  // it.
  ok->setEnabled(true);
  ok->hide();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(FormTest, DigitsOnlyBoxesFilterWhatAnInputMethodCommits) {
  edit->SetDigitsOnly(true);
  edit->setFocus();
  // The box is not emptied between rows, so the second column is the whole text so far: full-width
  // digits turn into 12, then 3 is added without its suffix, then nothing.
  const std::pair<QString, QString> cases[] = {
      {u"１２"_s, u"12"_s},
      {u"3歳"_s, u"123"_s},
      {u"あ"_s, u"123"_s},
  };
  for (const auto& [committed, kept] : cases) {
    // Input methods deliver text in this event and not as key presses, so a filter on keys alone
    // would miss it.
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(edit, &event);
    EXPECT_EQ(edit->text(), kept) << committed.toStdString();
  }
  // Lifting the filter keeps the text already there.
  edit->SetDigitsOnly(false);
  QInputMethodEvent event;
  event.setCommitString(u"歳"_s);
  QCoreApplication::sendEvent(edit, &event);
  EXPECT_EQ(edit->text(), u"123歳"_s);
}

// A window that leaves its controls for its first showing.
class LateWindow : public TForm {
 public:
  LateWindow() : TForm(u"Form8"_s, u"後"_s, QSize(200, 80), FormBorder::Dialog) {}
  int builds = 0;

 protected:
  void Build() override {
    ++builds;
    // The window is the parent, so findChild can reach the button.
    auto* button = new TButton(u"Button1"_s, u"OK"_s, this);
    button->setGeometry(10, 10, 80, 25);
  }
};

TEST(LateBuiltFormTest, ControlsAreBuiltOnceAtTheFirstShowingAndShowWithTheWindow) {
  LateWindow window;
  EXPECT_EQ(window.builds, 0);
  EXPECT_EQ(window.findChild<TButton*>(u"Button1"_s), nullptr) << "nothing built before";
  window.ShowForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.builds, 1);
  const TButton* button = window.findChild<TButton*>(u"Button1"_s);
  ASSERT_NE(button, nullptr);
  // Qt leaves a child hidden when it is added to an already visible parent, so this fails if the
  // build comes too late in the showing.
  EXPECT_TRUE(button->isVisible()) << "a control built while showing shows too";
  window.HideForm();
  window.ShowForm();
  EXPECT_EQ(window.builds, 1);
}

TEST(LateBuiltFormTest, EnsureBuiltBuildsTheHiddenWindowsControlsOnce) {
  LateWindow window;
  window.EnsureBuilt();  // as a window does before it fills a control
  EXPECT_EQ(window.builds, 1);
  const TButton* button = window.findChild<TButton*>(u"Button1"_s);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), u"OK"_s);
  EXPECT_FALSE(window.isVisible());
  // Neither a second call nor the first showing may build again; the button found earlier must be
  // the one that shows.
  window.EnsureBuilt();
  window.ShowForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.builds, 1);
  EXPECT_TRUE(button->isVisible());
}

}  // namespace
}  // namespace nenrix::testing
