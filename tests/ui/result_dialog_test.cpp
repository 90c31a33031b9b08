// The result dialog: texts, placement, keys and the quit option.
#include <QGuiApplication>
#include <QScreen>

#include "text_fits.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

using ui::Form4;

class ResultDialogTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
  }
  static QPoint CentreOfWorkArea() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return {area.x() + (area.width() - 607) / 2, area.y() + (area.height() - 95) / 2};
  }
};

TEST_F(ResultDialogTest, ShowsTheThreeTextsInOneDialogInFront) {
  Form4->ShowResult({u"一つ目", u"見出し1", u"答え1"});
  Form4->ShowResult({u"二つ目", u"見出し2", u"答え2"});
  EXPECT_TRUE(Form4->isVisible());
  EXPECT_EQ(Form4->windowTitle(), u"二つ目"_s);
  EXPECT_EQ(Form4->Label1->text(), u"見出し2"_s);
  EXPECT_EQ(Form4->Label2->text(), u"答え2"_s);
  EXPECT_TRUE(QTest::qWaitForWindowActive(Form4));
  int dialogs = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    dialogs += qobject_cast<ui::ResultDialog*>(w) ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
  // An absent answer keeps the one shown.
  Form4->ShowResult({u"三つ目", u"見出し3", std::nullopt});
  EXPECT_EQ(Form4->Label1->text(), u"見出し3"_s);
  EXPECT_EQ(Form4->Label2->text(), u"答え2"_s);
}

TEST_F(ResultDialogTest, FirstShowingIsCentredLaterOnesKeepAMovedPosition) {
  Form4->ShowResult({u"a", u"b", u"c"});
  EXPECT_EQ(Form4->pos(), CentreOfWorkArea());
  Form4->move(40, 50);
  Click(Form4->Button1);
  EXPECT_FALSE(Form4->isVisible());
  Form4->ShowResult({u"d", u"e", u"f"});
  EXPECT_EQ(Form4->pos(), QPoint(40, 50));
  Form4->move(60, 70);
  Form4->close();  // the close box
  EXPECT_FALSE(Form4->isVisible());
  Form4->ShowResult({u"g", u"h", u"i"});
  EXPECT_EQ(Form4->pos(), QPoint(60, 70));
}

TEST_F(ResultDialogTest, EnterAcknowledgesEscDoesNothing) {
  Form4->ShowResult({u"a", u"b", u"c"});
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form4));
  EXPECT_EQ(QApplication::focusWidget(), Form4->Button1);
  QTest::keyClick(Form4->Button1, Qt::Key_Escape);
  EXPECT_TRUE(Form4->isVisible());
  QTest::keyClick(Form4->Button1, Qt::Key_Return);
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_FALSE(platform::TerminateRequested());
  // Hiding keeps the texts.
  EXPECT_EQ(Form4->Label2->text(), u"c"_s);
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
    Form4->ShowResult({u"結果", c.heading, c.answer});
    EXPECT_EQ(Form4->Label1->text(), Q(c.heading));
    EXPECT_EQ(Form4->Label2->text(), Q(c.answer));
    EXPECT_EQ(Form4->Label1->wordWrap(), c.headingWraps);
    EXPECT_EQ(Form4->Label2->wordWrap(), c.answerWraps);
    EXPECT_TRUE(LabelShowsWholeText(Form4->Label1));
    EXPECT_TRUE(LabelShowsWholeText(Form4->Label2));
    EXPECT_EQ(Form4->Label1->pos(), QPoint(72, 8));
    EXPECT_LE(Form4->Label2->y(), 32 + Form4->Label1->height());
    EXPECT_GE(Form4->Label2->y(), Form4->Label1->geometry().bottom());
    EXPECT_GE(Form4->Button1->y(), Form4->Label2->geometry().bottom()) << "OK below the answer";
    EXPECT_EQ(Form4->Button1->x(), 243);
    EXPECT_EQ(Form4->width(), 607);
    EXPECT_EQ(Form4->minimumSize(), Form4->maximumSize()) << "still of fixed size";
    EXPECT_EQ(Form4->height() - (Form4->Button1->y() + Form4->Button1->height()), 95 - 83);
    if (!c.headingWraps && !c.answerWraps) {
      EXPECT_EQ(Form4->size(), QSize(607, 95));
      EXPECT_EQ(Form4->Label2->pos(), QPoint(72, 32));
      EXPECT_EQ(Form4->Button1->geometry(), QRect(243, 60, 121, 23));
    }
  }
}

}  // namespace
}  // namespace nenrix::testing
