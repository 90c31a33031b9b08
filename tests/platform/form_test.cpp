// Forms: fixed size, centred first showing, hidden on close, the default
// button, controls built at the first showing or with their page; and the
// digits-only edit box.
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

class FormTest : public ::testing::Test {
 protected:
  TForm form{u"Form9"_s, u"題"_s, QSize(300, 100), FormBorder::Single};
  TButton* ok = new TButton(u"Ok"_s, u"OK"_s, &form);
  TButton* other = new TButton(u"Other"_s, u"他(&O)"_s, &form);
  platform::TEdit* edit = new platform::TEdit(u"Edit"_s, &form);
  QSignalSpy okClicks{ok, &QPushButton::clicked};
  QSignalSpy otherClicks{other, &QPushButton::clicked};

  void SetUp() override {
    form.SetDefaultButton(ok);
    form.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
};

TEST_F(FormTest, FirstShowingIsCentredAndAMovedWindowStaysPut) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(form.pos(),
            QPoint(area.x() + (area.width() - 300) / 2, area.y() + (area.height() - 100) / 2));
  EXPECT_EQ(form.size(), QSize(300, 100));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  form.move(10, 20);
  form.HideForm();
  form.ShowForm();
  EXPECT_EQ(form.pos(), QPoint(10, 20));
}

TEST_F(FormTest, TheCloseBoxAndHideFormOnlyHide) {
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
  ok->setEnabled(true);
  ok->hide();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(FormTest, DigitsOnlyBoxesFilterWhatAnInputMethodCommits) {
  edit->SetDigitsOnly(true);
  edit->setFocus();
  const std::pair<QString, QString> cases[] = {
      {u"１２"_s, u"12"_s},
      {u"3歳"_s, u"123"_s},
      {u"あ"_s, u"123"_s},
  };
  for (const auto& [committed, kept] : cases) {
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(edit, &event);
    EXPECT_EQ(edit->text(), kept) << committed.toStdString();
  }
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
  platform::Part<TButton> Button1{this};
  int builds = 0;

 protected:
  void Build() override {
    ++builds;
    Button1 = new TButton(u"Button1"_s, u"OK"_s, this);
    Button1->setGeometry(10, 10, 80, 25);
  }
};

TEST(LateBuiltFormTest, ControlsAreBuiltOnceAtTheFirstShowingAndShowWithTheWindow) {
  LateWindow window;
  EXPECT_EQ(window.builds, 0);
  EXPECT_EQ(window.findChild<TButton*>(u"Button1"_s), nullptr) << "nothing built before";
  window.ShowForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.builds, 1);
  ASSERT_NE(window.findChild<TButton*>(u"Button1"_s), nullptr);
  EXPECT_TRUE(window.Button1->isVisible()) << "a control built while showing shows too";
  window.HideForm();
  window.ShowForm();
  EXPECT_EQ(window.builds, 1);
}

TEST(LateBuiltFormTest, ReachingAControlBuildsTheHiddenWindowsControls) {
  LateWindow window;
  TButton* button = window.Button1;  // through the part, as another window or a test would
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(window.builds, 1);
  EXPECT_EQ(button->text(), u"OK"_s);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Button1.get(), button);
  window.EnsureBuilt();
  EXPECT_EQ(window.builds, 1);
}

// A window with a page of controls made when the page first shows.
class PagedWindow : public TForm {
 public:
  PagedWindow() : TForm(u"Form7"_s, u"頁"_s, QSize(200, 120), FormBorder::Single) {
    page = new QWidget(this);
    page->setGeometry(0, 0, 200, 100);
    page->hide();
    pageControls.BuildOnFirstShow(page, [this] {
      ++builds;
      Button2 = new TButton(u"Button2"_s, u"計算"_s, page);
      Button2->setGeometry(10, 10, 80, 25);
      hiddenName = new platform::TLabel(u"Label1"_s, u"名"_s, page);
      hiddenName->hide();
    });
  }
  platform::ControlGroup pageControls{this};
  platform::Part<TButton, platform::ControlGroup> Button2{&pageControls};
  QWidget* page = nullptr;
  platform::TLabel* hiddenName = nullptr;
  int builds = 0;
};

TEST(ControlGroupTest, ControlsAreMadeWhenTheirHostFirstShowsAndShowWithIt) {
  PagedWindow window;
  window.ShowForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.builds, 0) << "a hidden page makes nothing";
  EXPECT_EQ(window.page->findChild<TButton*>(), nullptr);
  window.page->show();
  ASSERT_EQ(window.builds, 1);
  TButton* button = window.page->findChild<TButton*>(u"Button2"_s);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible()) << "made while its page shows, it shows too";
  EXPECT_FALSE(window.hiddenName->isVisible()) << "what the build hid stays hidden";
  window.page->hide();
  window.page->show();
  window.pageControls.EnsureBuilt();
  EXPECT_EQ(window.builds, 1);
}

TEST(ControlGroupTest, ReachingAControlOrBuildingAllMakesThemOnceWhileTheHostIsHidden) {
  {
    PagedWindow window;
    TButton* button = window.Button2;  // through the part
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(window.builds, 1);
    EXPECT_EQ(button->text(), u"計算"_s);
    EXPECT_FALSE(button->isVisible());
    window.ShowForm();
    window.page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(button->isVisible()) << "it shows with its page";
    EXPECT_FALSE(window.hiddenName->isVisible());
    EXPECT_EQ(window.builds, 1);
  }
  PagedWindow window;
  window.EnsureAllBuilt();
  EXPECT_EQ(window.builds, 1);
  EXPECT_NE(window.page->findChild<TButton*>(u"Button2"_s), nullptr);
  window.EnsureAllBuilt();
  EXPECT_EQ(window.builds, 1);
}

}  // namespace
}  // namespace nenrix::testing
