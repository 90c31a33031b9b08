// What assistive technology sees of the windows: every control carries a
// name a screen reader speaks, the drop-down lists tell their items and their
// changes, the keyboard alone reaches every control that takes the focus and
// every page, and the chosen page's button is spoken as pressed.
#include <QAccessible>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "ui/age_table_window.h"
#include "ui/page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Containers and pictures speak through what they hold.
bool IsContainerOrPicture(const QWidget* w) {
  return w->objectName().startsWith(u"TabSheet"_s) || w->inherits("nenrix::platform::TPanel") ||
         w->inherits("nenrix::platform::TImage") || w->objectName() == u"PageControl1"_s;
}

class AccessibilityTest : public WindowsTest {
 protected:
  std::vector<QWidget*> AllWindows() {
    return {&Main(), &About(), &Result(), &SchoolList(), &AgeTable()};
  }

  // The buttons of the navigation column, from its top to its bottom.
  std::vector<QAbstractButton*> ColumnButtons() {
    std::vector<QAbstractButton*> buttons;
    for (const ui::PageRow& page : ui::PageRows()) {
      buttons.push_back(NavigationButton(page.index));
    }
    return buttons;
  }

  // Checked and checkable in the accessible tree: a screen reader speaks the
  // chosen button as pressed and the others as not pressed.
  void ExpectOnlyChosenSpokenAsPressed(const QAbstractButton* chosen) {
    for (QAbstractButton* button : ColumnButtons()) {
      const QAccessible::State state = QAccessible::queryAccessibleInterface(button)->state();
      EXPECT_TRUE(state.checkable) << button->objectName().toStdString();
      EXPECT_EQ(bool(state.checked), button == chosen) << button->objectName().toStdString();
    }
  }
};

// The texts of an accessible's children.
QStringList ChildNames(QAccessibleInterface* parent) {
  QStringList names;
  for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->text(QAccessible::Name);
  return names;
}

// A drop-down list tells a screen reader its purpose (through the label that
// names it), its chosen item and every item to walk through.
TEST_F(AccessibilityTest, DropDownListsTellTheirPurposeItemsChosenItemAndChanges) {
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"Button3"));  // the era panel
  struct Case {
    QComboBox* box;
    QString purpose;
    QString chosen;
    QStringList items;
    QString next;  // chosen by one press of Down
  };
  QStringList dogCatItems = {u"1ヶ月"_s,  u"2ヶ月 "_s, u"3ヶ月"_s, u"6ヶ月 "_s,
                             u"9ヶ月 "_s, u"1年"_s,    u"1年半"_s};
  for (int years = 2; years <= 20; ++years) dogCatItems << u"%1年"_s.arg(years);
  const Case cases[] = {
      {Find<QComboBox>(Main(), u"ComboBox1"),
       u"元号"_s,
       u"昭和"_s,
       {u"明治"_s, u"大正"_s, u"昭和"_s, u"平成"_s, u"令和"_s},
       u"平成"_s},
      {Find<QComboBox>(Main(), u"ComboBox2"),
       u"犬・猫の年齢を選択し、「OK」をクリックしてください。"_s, u"1年"_s, dogCatItems,
       u"1年半"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    if (c.box == Find<QComboBox>(Main(), u"ComboBox2"))
      Click(Find<QAbstractButton>(Main(), u"SpeedButton5"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::ComboBox);
    EXPECT_EQ(box->text(QAccessible::Value), c.chosen);

    // The purpose: the label that names the box.
    const auto labels = box->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), c.purpose);

    // The list of items, Qt's own child of the box.
    ASSERT_GE(box->childCount(), 1);
    QAccessibleInterface* list = box->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(ChildNames(list), c.items);

    // A change by the keyboard is the box's new value (its announcement is
    // tested where a screen reader listens: accessibility_bus_test).
    c.box->setFocus();
    QTest::keyClick(c.box, Qt::Key_Down);
    EXPECT_EQ(c.box->currentText(), c.next);
    EXPECT_EQ(box->text(QAccessible::Value), c.next);
  }
}

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasASpokenName) {
  AgeTable().ShowTable(2012, 1980);  // the age table's heading names the year it shows
  for (QWidget* window : AllWindows()) {
    // A window not shown yet builds its controls when it first shows, a page
    // when it first shows: all of them, here.
    MakeLaterControls(window);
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
  for (QWidget* window : AllWindows()) {
    window->show();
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
    window->hide();
  }
}

// Ctrl with the row's number chooses the page, wherever the focus is in the
// main window, and puts the focus into the page's first input (a page
// without one leaves it where it was).
TEST_F(AccessibilityTest, CtrlWithTheRowNumberChoosesThePageFromAnywhere) {
  ShowMainWindow();
  const auto pages = ui::PageRows();
  ASSERT_GE(pages.size(), 6u);
  QWidget* const focusPlaces[] = {
      Find<QDateTimeEdit>(Main(), u"DateTimePicker1"), Find<QLineEdit>(Main(), u"Edit3"),
      Find<QCheckBox>(Main(), u"CheckBox1"), Find<QAbstractButton>(Main(), u"Button1")};
  // Ctrl+1 to Ctrl+9 and Ctrl+0: the first ten rows.
  for (std::size_t row = 0; row < pages.size() && row < 10; ++row) {
    QWidget* focus = focusPlaces[row % std::size(focusPlaces)];
    SCOPED_TRACE(::testing::Message()
                 << "Ctrl+" << (row + 1) % 10 << " from " << focus->objectName().toStdString());
    focus->setFocus();
    // Ctrl+1 to Ctrl+9, then Ctrl+0 for the tenth row.
    const Qt::Key key = row < 9 ? Qt::Key(Qt::Key_1 + int(row)) : Qt::Key_0;
    QTest::keyClick(focus, key, Qt::ControlModifier);
    EXPECT_EQ(Pages()->currentIndex(), pages[row].index);
    EXPECT_TRUE(NavigationButton(pages[row].index)->isChecked());
    const auto* page = qobject_cast<const ui::Page*>(Pages()->currentWidget());
    ASSERT_NE(page, nullptr);
    QWidget* const first = page->FirstInput();
    EXPECT_EQ(QApplication::focusWidget(), first ? first : focus);
    ExpectOnlyChosenSpokenAsPressed(NavigationButton(pages[row].index));
  }
  // From a box on a page, too: Ctrl+4 shows page 誕生年 (the fourth row).
  QTest::keyClick(&Main(), Qt::Key_3, Qt::ControlModifier);
  Find<QLineEdit>(Main(), u"Edit1")->setFocus();
  QTest::keyClick(Find<QLineEdit>(Main(), u"Edit1"), Qt::Key_4, Qt::ControlModifier);
  EXPECT_EQ(Pages()->currentIndex(), 5);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit1")->text(), QString()) << "the digit is no input";
  EXPECT_TRUE(Boxes().empty());
}

// The column is one stop of Tab: the chosen button. Up and Down move along
// it without choosing; Space and Enter choose.
TEST_F(AccessibilityTest, TabReachesTheColumnArrowsMoveSpaceAndEnterChoose) {
  ShowMainWindow();
  const std::vector<QAbstractButton*> column = ColumnButtons();
  Click(column[2]);
  Find<QAbstractButton>(Main(), u"Button1")->setFocus();
  QWidget* focus = nullptr;
  int stopsInColumn = 0;
  for (int press = 0; press < 40; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget()->parentWidget() == Find(Main(), u"Panel1")) {
      ++stopsInColumn;
      if (!focus) focus = QApplication::focusWidget();
    }
    if (QApplication::focusWidget() == Find<QAbstractButton>(Main(), u"Button1"))
      break;  // once round
  }
  EXPECT_EQ(stopsInColumn, 1);
  ASSERT_EQ(focus, column[2]) << "the chosen button is the column's stop";

  focus->setFocus();
  QTest::keyClick(focus, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), column[3]);
  EXPECT_TRUE(column[2]->isChecked()) << "moving chooses nothing";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // stays at the top
  EXPECT_EQ(QApplication::focusWidget(), column[0]);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Pages()->currentIndex(), ui::PageRows()[0].index);
  ExpectOnlyChosenSpokenAsPressed(column[0]);

  for (std::size_t i = 1; i < column.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // stays at the bottom
  EXPECT_EQ(QApplication::focusWidget(), column.back());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Pages()->currentIndex(), ui::PageRows().back().index);
  ExpectOnlyChosenSpokenAsPressed(column.back());
  EXPECT_FALSE(Result().isVisible()) << "Enter on the column is not OK";
  EXPECT_TRUE(Boxes().empty());
}

// A user without a mouse: from the start, through the column to page 在籍年,
// its button, the school list window and its saving.
TEST_F(AccessibilityTest, KeyboardAloneReachesTheSchoolListAndSavesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(u"在籍年.txt"_s);
  services->saveAnswers.push_back(platform::SaveChoice{path, 0});
  ShowMainWindow();
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };

  // Tab to the column.
  for (int i = 0; i < 40 && QApplication::focusWidget()->parentWidget() != Find(Main(), u"Panel1");
       ++i) {
    press(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), Find<QAbstractButton>(Main(), u"SpeedButton1"));
  // Down to 小・中・高校在籍年一覧を生成 and choose it.
  while (QApplication::focusWidget() != Find<QAbstractButton>(Main(), u"SpeedButton4")) {
    const QWidget* before = QApplication::focusWidget();
    press(Qt::Key_Down);
    ASSERT_NE(QApplication::focusWidget(), before) << "Down stopped before SpeedButton4";
  }
  press(Qt::Key_Space);
  ASSERT_EQ(Pages()->currentIndex(), 3);
  ExpectOnlyChosenSpokenAsPressed(Find<QAbstractButton>(Main(), u"SpeedButton4"));

  // Back to the page's button, which shows the list.
  press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), Find<QAbstractButton>(Main(), u"Button4"))
      << QApplication::focusWidget()->objectName().toStdString();
  press(Qt::Key_Space);
  ASSERT_TRUE(SchoolList().isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&SchoolList()));
  EXPECT_EQ(Find<platform::TStringGrid>(SchoolList(), u"StringGrid1")->Cell(0, 1), u"小学1年"_s);

  // In the list window, Tab to "リストを保存(&S)" and press it.
  for (int i = 0;
       i < 10 && QApplication::focusWidget() != Find<QAbstractButton>(SchoolList(), u"Button2");
       ++i) {
    press(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), Find<QAbstractButton>(SchoolList(), u"Button2"));
  press(Qt::Key_Space);
  ASSERT_EQ(services->saveRequests.size(), 1u);
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_GT(QFileInfo(path).size(), 0);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace nenrix::testing
