// Keyboard accelerators: within a window, no letter is the accelerator of two
// controls that show at the same time (the main window with each of its pages
// and with the era panel open, and each of the other windows); Alt with the
// letter then reaches exactly one control.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <map>

#include "ui/catalog_page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// The letter after a single "&" of a caption, upper-cased; none without one.
std::optional<QChar> AcceleratorOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return std::nullopt;
}

// The accelerators of the controls of `window` that show now, by letter.
std::map<QChar, QStringList> Accelerators(QWidget* window) {
  std::map<QChar, QStringList> letters;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      caption = button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) {
      caption = label->text();
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      caption = box->title();
    }
    if (const auto letter = AcceleratorOf(caption)) {
      letters[*letter] << (w->objectName().isEmpty() ? caption : w->objectName());
    }
  }
  return letters;
}

::testing::AssertionResult NoClash(QWidget* window, const std::string& where) {
  std::string clashes;
  for (const auto& [letter, names] : Accelerators(window)) {
    if (names.size() > 1) {
      clashes +=
          " Alt+" + QString(letter).toStdString() + ": " + names.join(u", "_s).toStdString() + ";";
    }
  }
  if (clashes.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << where << clashes;
}

using AcceleratorsTest = WindowsTest;

TEST(AcceleratorOfTest, TakesTheLetterAfterASingleAmpersand) {
  EXPECT_EQ(AcceleratorOf(u"コピー(&P)"_s), QChar(u'P'));
  EXPECT_EQ(AcceleratorOf(u"幼稚園(&k)"_s), QChar(u'K'));
  EXPECT_EQ(AcceleratorOf(u"A && B"_s), std::nullopt);
  EXPECT_EQ(AcceleratorOf(u"OK"_s), std::nullopt);
}

// Every page of the main window, each with the era panel shut and open.
TEST_F(AcceleratorsTest, NoLetterServesTwoControlsOfTheMainWindow) {
  ShowMainWindow();
  QWidget* panel = Find(Main(), u"Panel2");
  for (const ui::PageRow& row : ui::PageRows()) {
    Click(NavigationButton(row.index));
    const std::string page = row.navigationCaption.toStdString();
    panel->hide();
    EXPECT_TRUE(NoClash(&Main(), page));
    Click(Find<QAbstractButton>(Main(), u"Button3"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(NoClash(&Main(), page + " with the era panel open"));
    // Alt and each letter reaches the one control that holds it.
    for (const auto& [letter, names] : Accelerators(&Main())) {
      EXPECT_EQ(names.size(), 1) << page << " Alt+" << QString(letter).toStdString();
    }
  }
}

// The other windows as they show with their contents.
TEST_F(AcceleratorsTest, NoLetterServesTwoControlsOfTheOtherWindows) {
  ShowMainWindow();
  Find<QLineEdit>(Main(), u"Edit3")->setText(u"1990/2/10"_s);
  // 在籍年: the school list; 年齢早見表: the age table.
  Click(NavigationButton(3));
  Click(Find<QAbstractButton>(Main(), u"Button4"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&SchoolList()));
  EXPECT_TRUE(NoClash(&SchoolList(), "在籍年一覧"));
  Click(NavigationButton(6));
  Click(Find<QAbstractButton>(Main(), u"Button5"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&AgeTable()));
  EXPECT_TRUE(NoClash(&AgeTable(), "年齢早見表"));
  // Alt+C closes each list window, as it closes the school list.
  EXPECT_EQ(Accelerators(&AgeTable())[u'C'], QStringList{u"Button1"_s});
  EXPECT_EQ(Accelerators(&SchoolList())[u'C'], QStringList{u"Button1"_s});
  About().ShowForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&About()));
  EXPECT_TRUE(NoClash(&About(), "about box"));
  Click(NavigationButton(0));
  Click(Find<QAbstractButton>(Main(), u"Button1"));
  ASSERT_TRUE(Result().isVisible());
  EXPECT_TRUE(NoClash(&Result(), "result dialog"));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace nenrix::testing
