// The result dialog: texts, placement, keys and the quit option.
#include <QGuiApplication>
#include <QScreen>

#include "text_fits.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Drives the result dialog through the fixture's Result() and checks what a user meets: its texts,
// its place on the screen, Enter and Esc, and a layout that grows with long texts. SetUp shows the
// main window before each test. Within a test, repeated ShowResult calls act on the same dialog,
// so later expectations build on the texts and position that earlier calls left behind.
class ResultDialogTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
  }
  // Uses 607 by 95, the dialog's size with short texts, so it fits a showing whose texts do not
  // wrap. The area's own x and y are added because a work area need not begin at 0. Integer
  // division cuts the halves: a 1920 by 1040 area at the origin gives (656, 472).
  static QPoint CentreOfWorkArea() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return {area.x() + (area.width() - 607) / 2, area.y() + (area.height() - 95) / 2};
  }
};

TEST_F(ResultDialogTest, ShowsTheThreeTextsInOneDialogInFront) {
  Result().ShowResult({u"一つ目", u"見出し1", u"答え1"});
  Result().ShowResult({u"二つ目", u"見出し2", u"答え2"});
  EXPECT_TRUE(Result().isVisible());
  EXPECT_EQ(Result().windowTitle(), u"二つ目"_s);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), u"見出し2"_s);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"答え2"_s);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&Result()));
  // topLevelWidgets() lists hidden windows too, so a second dialog would be counted even if it
  // never appeared.
  int dialogs = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    dialogs += qobject_cast<ui::ResultDialog*>(w) ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
  // An absent answer keeps the one shown.
  Result().ShowResult({u"三つ目", u"見出し3", std::nullopt});
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), u"見出し3"_s);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"答え2"_s);
}

TEST_F(ResultDialogTest, FirstShowingIsCentredLaterOnesKeepAMovedPosition) {
  Result().ShowResult({u"a", u"b", u"c"});
  EXPECT_EQ(Result().pos(), CentreOfWorkArea());
  // A place away from the centre, so that centring again on the next showing would be noticed.
  // Button and close box get different positions, as each is a separate way of hiding.
  Result().move(40, 50);
  Click(Find<QAbstractButton>(Result(), u"Button1"));
  EXPECT_FALSE(Result().isVisible());
  Result().ShowResult({u"d", u"e", u"f"});
  EXPECT_EQ(Result().pos(), QPoint(40, 50));
  Result().move(60, 70);
  Result().close();  // the close box
  EXPECT_FALSE(Result().isVisible());
  Result().ShowResult({u"g", u"h", u"i"});
  EXPECT_EQ(Result().pos(), QPoint(60, 70));
}

TEST_F(ResultDialogTest, EnterAcknowledgesEscDoesNothing) {
  Result().ShowResult({u"a", u"b", u"c"});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Result()));
  EXPECT_EQ(QApplication::focusWidget(), Find<QAbstractButton>(Result(), u"Button1"));
  QTest::keyClick(Find<QAbstractButton>(Result(), u"Button1"), Qt::Key_Escape);
  EXPECT_TRUE(Result().isVisible());
  QTest::keyClick(Find<QAbstractButton>(Result(), u"Button1"), Qt::Key_Return);
  EXPECT_FALSE(Result().isVisible());
  EXPECT_FALSE(platform::TerminateRequested());
  // Hiding keeps the texts.
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"c"_s);
}

// No text is cut: one too long for its line wraps, and the answer, the OK
// button and the dialog's bottom edge move down by the lines added; short
// texts bring back the stored layout.
TEST_F(ResultDialogTest, LongTextsWrapAndTheDialogGrowsDownwards) {
  const std::u16string longHeading(60, u'見');
  const std::u16string longAnswer = std::u16string(70, u'長') + u"。";
  struct Case {
    const char* name;
    std::u16string heading, answer;
    bool headingWraps, answerWraps;
  };
  // The order matters: one dialog serves all cases, and the last repeats the first to prove that
  // wrapping and added height are undone. The digits offer no word boundary, yet the label must
  // keep the exact text with no break inserted.
  const Case cases[] = {
      {"short", u"見出し", u"答え。", false, false},
      {"long answer", u"見出し", longAnswer, false, true},
      {"long heading and answer", longHeading, longAnswer, true, true},
      {"a run of digits with no place to break", u"見出し",
       u"答えは" + std::u16string(120, u'0') + u"1歳です。", false, true},
      {"short again", u"見出し", u"答え。", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result().ShowResult({u"結果", c.heading, c.answer});
    EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), Q(c.heading));
    EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), Q(c.answer));
    EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->wordWrap(), c.headingWraps);
    EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->wordWrap(), c.answerWraps);
    EXPECT_TRUE(LabelShowsWholeText(Find<QLabel>(Result(), u"Label1")));
    EXPECT_TRUE(LabelShowsWholeText(Find<QLabel>(Result(), u"Label2")));
    EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->pos(), QPoint(72, 8));
    // The answer starts no lower than its stored y of 32 plus the heading's height, and no higher
    // than the heading's last pixel row, as QRect::bottom() is y + height - 1. A heading at y 8
    // and 12 high thus allows 19 to 44.
    EXPECT_LE(Find<QLabel>(Result(), u"Label2")->y(),
              32 + Find<QLabel>(Result(), u"Label1")->height());
    EXPECT_GE(Find<QLabel>(Result(), u"Label2")->y(),
              Find<QLabel>(Result(), u"Label1")->geometry().bottom());
    EXPECT_GE(Find<QAbstractButton>(Result(), u"Button1")->y(),
              Find<QLabel>(Result(), u"Label2")->geometry().bottom())
        << "OK below the answer";
    EXPECT_EQ(Find<QAbstractButton>(Result(), u"Button1")->x(), 243);
    EXPECT_EQ(Result().width(), 607);
    EXPECT_EQ(Result().minimumSize(), Result().maximumSize()) << "still of fixed size";
    // The margin under the button stays 95 - (60 + 23) = 12 however far the button has moved.
    EXPECT_EQ(Result().height() - (Find<QAbstractButton>(Result(), u"Button1")->y() +
                                   Find<QAbstractButton>(Result(), u"Button1")->height()),
              95 - 83);
    if (!c.headingWraps && !c.answerWraps) {
      EXPECT_EQ(Result().size(), QSize(607, 95));
      EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->pos(), QPoint(72, 32));
      EXPECT_EQ(Find<QAbstractButton>(Result(), u"Button1")->geometry(), QRect(243, 60, 121, 23));
    }
  }
}

}  // namespace
}  // namespace nenrix::testing
