// The result dialog: texts, placement, keys and the quit option.
#include <QGuiApplication>
#include <QScreen>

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

TEST_F(ResultDialogTest, ALongAnswerIsCutOffAtTheRightEdge) {
  const std::u16string longAnswer(80, u'長');
  Form4->ShowResult({u"a", u"b", longAnswer});
  EXPECT_EQ(Form4->size(), QSize(607, 95));
  EXPECT_EQ(Form4->Label2->text(), Q(longAnswer));
  EXPECT_GT(Form4->Label2->geometry().right(), Form4->width());
  EXPECT_EQ(Form4->Label2->pos(), QPoint(72, 32));
}

}  // namespace
}  // namespace nenrix::testing
