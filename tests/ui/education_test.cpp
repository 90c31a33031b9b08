// The page 学歴（履歴書用） and the window 学歴: the page from its row of the
// page table, its choices, the lines in the grid, the warnings, copying and
// saving, and what the keyboard and a screen reader reach.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include "calc/use_cases/education.h"
#include "platform/text_file.h"
#include "tests/platform/file_bytes.h"
#include "tests/platform/locale_environment.h"
#include "ui/education_window.h"
#include "ui/pages/education_page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Counted from 0, while the object names and the shortcut count from 1: this page is TabSheet8,
// its button SpeedButton8 and its key Ctrl+8.
constexpr int kPageIndex = 7;

// The tests set the five lists on the page, press the button through ShowLines, and then read the
// grid in the separate window. The page gives the options it read and the window the answer it
// shows, so a test can check each stage apart.
class EducationTest : public WindowsTest {
 protected:
  // A cast to a reference throws when another kind of page sits at this index, so a wrong table
  // row cannot go unnoticed.
  ui::EducationPage& Page() { return dynamic_cast<ui::EducationPage&>(Main().PageAt(kPageIndex)); }
  QComboBox* List(QStringView name) { return Find<QComboBox>(Main(), name); }
  QComboBox* Kindergarten() { return List(u"ComboBox3"); }
  QComboBox* AfterHigh() { return List(u"ComboBox4"); }
  QComboBox* Graduate() { return List(u"ComboBox5"); }
  QComboBox* Ronin() { return List(u"ComboBox6"); }
  QComboBox* Repeat() { return List(u"ComboBox7"); }

  // Types the birth date and presses "学歴を表示(&G)".
  void ShowLines(const QString& birth) {
    // setText replaces the whole content at once, so an empty string gives an empty box.
    Find<QLineEdit>(Main(), u"Edit3")->setText(birth);
    Click(Find<QAbstractButton>(Main(), u"Button6"));
  }

  // Null until a press has produced lines. Grid() searches inside this window, so it may be used
  // only after a successful ShowLines.
  ui::EducationWindow* Window() { return Page().Window(); }
  QTableWidget* Grid() { return Find<QTableWidget>(Window(), u"StringGrid1"); }

  // The grid's lines, cells joined by blanks.
  QStringList GridLines() {
    // Reads every cell, so each one must hold an item: item() gives null for a cell that was never
    // filled. The last column has blanks of its own, as in 高等学校 卒業, so a joined line cannot be
    // split back into cells.
    QStringList lines;
    for (int row = 0; row < Grid()->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < Grid()->columnCount(); ++column)
        cells << Grid()->item(row, column)->text();
      lines << cells.join(u' ');
    }
    return lines;
  }
};

TEST_F(EducationTest, PageAndNavigationButtonComeFromOneRowOfThePageTable) {
  // The lookup points into the table itself, which is why the address can be compared with that of
  // the eighth row below.
  const ui::PageRow* row = ui::FindPageRow(kPageIndex);
  ASSERT_NE(row, nullptr);
  // The eighth row of the navigation column, below 年齢早見表, with its own picture.
  EXPECT_EQ(&ui::PageRows()[7], row);
  EXPECT_EQ(row->picture, u"nav-education");
  auto* button = Find<QAbstractButton>(Main(), u"SpeedButton8");
  EXPECT_EQ(NavigationButton(kPageIndex), button);
  // Only the start is compared, which leaves room for anything the button shows after the caption.
  EXPECT_TRUE(button->text().startsWith(u"学歴（履歴書用）"_s));
  EXPECT_FALSE(button->icon().isNull());
  // The button's lower edge must lie within the panel's height, or the eighth button would be cut
  // off.
  EXPECT_LE(button->geometry().bottom(), Find(Main(), u"Panel1")->height());
  // Found first: finding makes the page, which then takes its place in the stack.
  QWidget* const sheet = Find(Main(), u"TabSheet8");
  EXPECT_EQ(Pages()->widget(kPageIndex), sheet);
}

TEST_F(EducationTest, TheWindowAndThePageAreMadeOnlyWhenNeeded) {
  ShowMainWindow();
  // findChild does not make the page, unlike the fixture's Find, so null here means that the lists
  // do not exist yet.
  EXPECT_EQ(Main().findChild<QWidget*>(u"ComboBox3"_s), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), u"Form7"_s);
  QTest::keyClick(&Main(), Qt::Key_8, Qt::ControlModifier);
  EXPECT_EQ(Pages()->currentIndex(), kPageIndex);
  EXPECT_TRUE(Find(Main(), u"TabSheet8")->isVisible());
  // Showing the page is not enough to make the window; the first press that gives lines does.
  EXPECT_EQ(Page().Window(), nullptr);
  ShowLines(u"1990/2/10"_s);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->objectName(), u"Form7"_s);
  EXPECT_EQ(Window()->windowTitle(), u"学歴"_s);
  EXPECT_TRUE(Window()->isVisible());
  // Qt::Tool is made of several bits and testFlag asks for all of them, so an ordinary window or
  // dialog would not pass.
  EXPECT_TRUE(Window()->windowFlags().testFlag(Qt::Tool));
}

TEST_F(EducationTest, ChoicesWithTheirLabelsAndSpokenNames) {
  // The label is given by object name. The caption carries the accelerator mark, while the spoken
  // name is the same text without it.
  struct Case {
    QComboBox* list;
    const char16_t* label;
    QString caption;
    QString spoken;
    QStringList items;
  };
  // The order of the items matters as much as their text: other tests choose by position, so 1 in
  // the second list has to remain 大学（4年）.
  const Case kCases[] = {
      {Kindergarten(),
       u"Label22",
       u"幼稚園(&K)"_s,
       u"幼稚園"_s,
       {u"なし"_s, u"1年保育"_s, u"2年保育"_s, u"3年保育"_s}},
      {AfterHigh(),
       u"Label23",
       u"進学(&N)"_s,
       u"進学"_s,
       {u"高校まで"_s, u"大学（4年）"_s, u"大学（6年）"_s, u"短期大学"_s, u"専門学校（2年）"_s,
        u"専門学校（3年）"_s, u"高等専門学校"_s}},
      {Graduate(),
       u"Label24",
       u"大学院(&D)"_s,
       u"大学院"_s,
       {u"なし"_s, u"修士"_s, u"修士と博士"_s}},
      {Ronin(),
       u"Label25",
       u"浪人(&R)"_s,
       u"浪人"_s,
       {u"0年"_s, u"1年"_s, u"2年"_s, u"3年"_s, u"4年"_s, u"5年"_s, u"6年"_s, u"7年"_s, u"8年"_s,
        u"9年"_s}},
      {Repeat(),
       u"Label26",
       u"留年(&Y)"_s,
       u"留年"_s,
       {u"0年"_s, u"1年"_s, u"2年"_s, u"3年"_s, u"4年"_s, u"5年"_s, u"6年"_s, u"7年"_s, u"8年"_s,
        u"9年"_s}},
  };
  for (const Case& c : kCases) {
    QStringList items;
    for (int i = 0; i < c.list->count(); ++i) items << c.list->itemText(i);
    EXPECT_EQ(items, c.items) << c.spoken.toStdString();
    EXPECT_EQ(c.list->currentIndex(), 0) << c.spoken.toStdString();
    auto* label = Find<QLabel>(Main(), c.label);
    EXPECT_EQ(label->text(), c.caption);
    // The buddy is what lets Alt and the label's letter move the focus to the list.
    EXPECT_EQ(label->buddy(), c.list);
    EXPECT_EQ(c.list->accessibleName(), c.spoken);
    // A screen reader names the list by its label.
    const auto labels =
        QAccessible::queryAccessibleInterface(c.list)->relations(QAccessible::Label);
    // Exactly one label may be tied to a list. Its accessible name can carry the accelerator
    // letter after the caption, as 幼稚園(&K) does, so only the start is compared.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0].first->text(QAccessible::Name).startsWith(c.spoken));
    EXPECT_EQ(c.list->parentWidget(), Find(Main(), u"TabSheet8"));
  }
  EXPECT_EQ(Find<QAbstractButton>(Main(), u"Button6")->text(), u"学歴を表示(&G)"_s);
}

// 大学院 can be chosen only after 大学; it keeps its item meanwhile.
TEST_F(EducationTest, GraduateSchoolOnlyAfterUniversity) {
  // By position in the list 進学: only the two 大学 items, at 1 and 2, allow 大学院.
  const bool kEnabled[] = {false, true, true, false, false, false, false};
  Page();
  // Set once before the loop and never again. 高校まで is still chosen, so the list is disabled at
  // this point, but setCurrentIndex works on a disabled list too.
  Graduate()->setCurrentIndex(2);
  for (int i = 0; i < AfterHigh()->count(); ++i) {
    AfterHigh()->setCurrentIndex(i);
    EXPECT_EQ(Graduate()->isEnabled(), kEnabled[i]) << i;
    // While the list is disabled its item does not count: with 短期大学 it still stands on 修士と博士, yet
    // the options say None.
    EXPECT_EQ(Page().Options().graduate,
              kEnabled[i] ? GraduateSchool::Doctor : GraduateSchool::None)
        << i;
  }
  EXPECT_EQ(Graduate()->currentIndex(), 2);
}

// Each list sets its choice of the use case; the grid shows the core's lines.
TEST_F(EducationTest, TheGridShowsTheLinesOfTheChoices) {
  // The first five numbers are positions in the lists, and options is what the page must make of
  // them.
  struct Case {
    int kindergarten, afterHigh, graduate, ronin, repeat;
    EducationOptions options;
  };
  using A = AfterHighSchool;
  using G = GraduateSchool;
  // Every item of 進学 occurs once, from 0 to 6. Row two reads as 2年保育, 大学（4年）, 修士, one year of 浪人
  // and none of 留年. 大学院 stays at 0 wherever the choice before it disables the list.
  const Case kCases[] = {
      {0, 0, 0, 0, 0, {}},
      {2, 1, 1, 1, 0, {2, A::University, G::Master, 1, 0}},
      {3, 2, 2, 0, 3, {3, A::University6, G::Doctor, 0, 3}},
      {1, 3, 0, 2, 1, {1, A::JuniorCollege, G::None, 2, 1}},
      {0, 4, 0, 9, 9, {0, A::Vocational2, G::None, 9, 9}},
      {0, 5, 0, 0, 0, {0, A::Vocational3, G::None, 0, 0}},
      {0, 6, 0, 0, 4, {0, A::TechnicalCollege, G::None, 0, 4}},
  };
  const TDateTime birth = ReadDateText(u"2000/6/15");
  Page();
  for (const Case& c : kCases) {
    Kindergarten()->setCurrentIndex(c.kindergarten);
    AfterHigh()->setCurrentIndex(c.afterHigh);
    Graduate()->setCurrentIndex(c.graduate);
    Ronin()->setCurrentIndex(c.ronin);
    Repeat()->setCurrentIndex(c.repeat);
    // Checked before the button is pressed, so a wrongly read list shows up apart from a wrongly
    // filled grid.
    EXPECT_EQ(Page().Options(), c.options) << c.afterHigh;
    ShowLines(u"2000/6/15"_s);
    // The expected lines come from the use case, joined in the order of the grid's columns with
    // the same blanks as GridLines.
    const EducationAnswer expected = EducationOf(birth, c.options);
    QStringList lines;
    for (const EducationRow& row : expected.rows) {
      lines << Q(row.western) + u' ' + Q(row.era) + u' ' + Q(row.month) + u' ' + Q(row.text);
    }
    EXPECT_EQ(GridLines(), lines) << c.afterHigh;
    EXPECT_EQ(Find<QLabel>(Window(), u"Label1")->text(), Q(expected.heading));
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EducationTest, WorkedExampleWithHeaderAndHeading) {
  Page();
  AfterHigh()->setCurrentIndex(1);
  Graduate()->setCurrentIndex(1);
  ShowLines(u"2000/6/15"_s);
  QStringList headers;
  for (int column = 0; column < Grid()->columnCount(); ++column)
    headers << Grid()->horizontalHeaderItem(column)->text();
  EXPECT_EQ(headers, (QStringList{u"西暦"_s, u"和暦"_s, u"月"_s, u"学歴"_s}));
  const QStringList lines = GridLines();
  // Five schools with two lines each: 小学校, 中学校, 高等学校, 大学 and 大学院. The child is six by April 2007
  // and enters 小学校 then; 6 + 3 + 3 years lead to March 2019, four more to March 2023 and two more
  // to March 2025.
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines[5], u"2019年 平成31年 3月 高等学校 卒業"_s);
  EXPECT_EQ(lines[6], u"2019年 平成31年 4月 大学 入学"_s);
  EXPECT_EQ(lines[7], u"2023年 令和5年 3月 大学 卒業"_s);
  EXPECT_EQ(lines[9], u"2025年 令和7年 3月 大学院修士課程 修了"_s);
  EXPECT_EQ(Find<QLabel>(Window(), u"Label1")->text(),
            u"生年月日 2000年06月15日(木)　幼稚園 なし　進学 大学（4年）　大学院 修士　浪人 0年　"
            u"留年 0年"_s);
  // Read-only, and every column within the grid.
  EXPECT_EQ(Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
  // All columns together fit the visible width, so the grid needs no sideways scrolling.
  EXPECT_LE(Grid()->horizontalHeader()->length(), Grid()->viewport()->width());
}

// An empty birth-date box takes the picker's date and shows it, as for the
// school list.
TEST_F(EducationTest, AnEmptyBoxTakesThePickersDate) {
  Page();
  ShowLines(QString());
  // The box was empty, so the date now in it came from the picker. A child born in November 2012
  // turns six in November 2018 and starts school in April 2019, as the first line says.
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"2012年11月17日"_s);
  EXPECT_EQ(GridLines().first(), u"2019年 平成31年 4月 小学校 入学"_s);
}

TEST_F(EducationTest, WarningsShowNoWindow) {
  struct Case {
    QString birth;
    std::u16string_view warning;
  };
  // Text that is no date, a day that February does not have, and a real date whose schooling would
  // run past the year 9999, which has a warning of its own.
  const Case kCases[] = {
      {u"abc"_s, kCannotComputeText},
      {u"1990/2/30"_s, kCannotComputeText},
      {u"9999/1/1"_s, kEducationPast9999Text},
  };
  Page();
  for (const Case& c : kCases) {
    Boxes().clear();
    ShowLines(c.birth);
    ASSERT_EQ(Boxes().size(), 1u) << c.birth.toStdString();
    EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Warning);
    EXPECT_EQ(Boxes()[0].text, Q(c.warning));
    // A refused press must not make the window. This can only be tested before the first good
    // press, because the window stays in being once made.
    EXPECT_EQ(Page().Window(), nullptr);
  }
  // A shown window keeps its lines when a later press warns.
  ShowLines(u"1990/2/10"_s);
  const QStringList shown = GridLines();
  ShowLines(u"abc"_s);
  EXPECT_EQ(GridLines(), shown);
}

TEST_F(EducationTest, CopyPutsTheLinesWithTheirHeaderOnTheClipboard) {
  Page();
  // 2年保育. Born in February 1990, the child enters 小学校 in April 1996, so kindergarten runs from
  // April 1994 to March 1996, the dates in the copied text below.
  Kindergarten()->setCurrentIndex(2);
  ShowLines(u"1990/2/10"_s);
  // A known text on the clipboard, so that a button that copied nothing would be found out.
  QApplication::clipboard()->setText(u"before"_s);
  Click(Find<QAbstractButton>(Window(), u"Button2"));
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied, Q(EducationTsv(Window()->Answer().rows)));
  EXPECT_TRUE(
      copied.startsWith(u"西暦\t和暦\t月\t学歴\n1994年\t平成6年\t4月\t幼稚園 入園\n"
                        u"1996年\t平成8年\t3月\t幼稚園 卒園\n"_s))
      << copied.toStdString();
  // One line break for each line and one for the header, so the last line ends with a break too.
  EXPECT_EQ(copied.count(u'\n'), GridLines().size() + 1);
}

// No real save dialog appears: a test queues the choice with Answer, then Save presses the
// window's button, which uses it up. ShowLines has to come first because that button is in the
// window. The files go into a temporary directory that is removed with the test object.
class SaveEducationTest : public EducationTest {
 protected:
  QTemporaryDir dir_;
  void Answer(const QString& path, int filterIndex = 0) {
    services->saveAnswers.push_back(platform::SaveChoice{path, filterIndex});
  }
  void Save() { Click(Find<QAbstractButton>(Window(), u"Button3")); }
};

TEST_F(SaveEducationTest, SavesTheCsvInTheSystemsTextEncoding) {
  Page();
  AfterHigh()->setCurrentIndex(1);
  ShowLines(u"1990/2/10"_s);
  const std::u16string csv = EducationCsv(Window()->Answer().rows);
  // The file is separated by commas and ends its lines with CR LF, unlike the clipboard text with
  // its tabs and single line feeds.
  ASSERT_TRUE(Q(csv).startsWith(u"西暦,和暦,月,学歴\r\n1996年,平成8年,4月,小学校 入学\r\n"_s));
  {
    // The locale holds only to the end of this block, so the second save starts under its own.
    // With "C" the file is expected in code page 932.
    const ScopedLocaleEnvironment locale("C");
    const QString path = dir_.filePath(u"cp932.csv"_s);
    Answer(path);
    Save();
    // The encoder may give no value. The substitute text then differs from the file, so the test
    // fails with a readable message instead of an exception.
    EXPECT_EQ(ReadAll(path), platform::EncodeCodePage932(csv).value_or("<no code page 932>"));
    // Compared with fixed bytes as well, so the check does not rest on the encoder alone.
    EXPECT_TRUE(ReadAll(path).startsWith(QByteArray::fromHex("90bc97ef2c")));  // 西暦,
  }
  {
    const ScopedLocaleEnvironment locale("ja_JP.UTF-8");
    const QString path = dir_.filePath(u"utf8.csv"_s);
    Answer(path);
    Save();
    // Under a UTF-8 locale the same text is written as UTF-8 with a byte order mark in front.
    EXPECT_EQ(ReadAll(path), "\xEF\xBB\xBF" + Q(csv).toUtf8());
  }
  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(services->saveRequests.size(), 2u);
  const platform::SaveRequest& first = services->saveRequests[0];
  EXPECT_EQ(first.fileName, u"学歴.csv"_s);
  EXPECT_EQ(first.defaultSuffix, u"csv"_s);
  EXPECT_EQ(services->saveOwners[0], Window());
  // The second request starts from the path chosen in the first, where the first offered only the
  // plain name 学歴.csv.
  EXPECT_EQ(services->saveRequests[1].fileName, dir_.filePath(u"cp932.csv"_s));
}

TEST_F(SaveEducationTest, CancelWritesNothing) {
  Page();
  ShowLines(u"1990/2/10"_s);
  const QString path = dir_.filePath(u"学歴.csv"_s);
  // An existing file with known content, so that any write to this path would show.
  WriteBytes(path, "old");
  // An empty optional is the answer of a user who cancels the dialog.
  services->saveAnswers.push_back(std::nullopt);
  Save();
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EducationTest, KeepsItsPlaceAndClosesLikeTheOtherLists) {
  // ends tells whether closing this way must ask the program to quit. Only the window's own button
  // does so, and only with the option checked; the close box and Esc just hide the window.
  struct Case {
    const char* name;
    bool quitOption;
    std::function<void(ui::EducationWindow*)> close;
    bool ends;
  };
  const Case cases[] = {
      {"close button", false, [](auto* w) { Click(Find<QAbstractButton>(w, u"Button1")); }, false},
      {"close button with the quit option", true,
       [](auto* w) { Click(Find<QAbstractButton>(w, u"Button1")); }, true},
      {"close box with the quit option", true, [](auto* w) { w->close(); }, false},
      {"Esc with the quit option", true,
       [](auto* w) { QTest::keyClick(Find(w, u"StringGrid1"), Qt::Key_Escape); }, false},
  };
  Page();
  ShowLines(u"1990/2/10"_s);
  // Moved once, before the loop. Every later showing must come up at this same place, so the
  // position has to survive each way of closing.
  const QPoint moved = Window()->pos() + QPoint(40, 30);
  Window()->move(moved);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The request outlasts a round: without the reset, the one made in the second case would still
    // be there in the third.
    platform::ResetTerminateRequest();
    Find<QCheckBox>(Main(), u"CheckBox1")->setChecked(c.quitOption);
    ShowLines(u"1990/2/10"_s);
    ASSERT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->pos(), moved);
    c.close(Window());
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(platform::TerminateRequested(), c.ends);
  }
}

TEST_F(EducationTest, KeyboardReachesEveryChoiceAndTheWindowsButtons) {
  ShowMainWindow();
  QTest::keyClick(&Main(), Qt::Key_8, Qt::ControlModifier);
  // Alt and a label's letter: the list beside it.
  const std::pair<Qt::Key, const char16_t*> kLetters[] = {{Qt::Key_K, u"ComboBox3"},
                                                          {Qt::Key_N, u"ComboBox4"},
                                                          {Qt::Key_R, u"ComboBox6"},
                                                          {Qt::Key_Y, u"ComboBox7"}};
  // The letter D of 大学院 is left out because 進学 still stands on 高校まで: the list is disabled then and
  // cannot take the focus.
  for (const auto& [key, name] : kLetters) {
    QTest::keyClick(&Main(), key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), List(name))
        << QStringView(name).toString().toStdString();
  }
  // The page's tab order: the lists from the top, then the button.
  AfterHigh()->setCurrentIndex(1);
  Kindergarten()->setFocus();
  // 大学 was chosen just before, so that 大学院 is enabled and Tab stops at it instead of passing over
  // it.
  const QWidget* order[] = {Kindergarten(), AfterHigh(), Graduate(),
                            Ronin(),        Repeat(),    Find(Main(), u"Button6")};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
  }
  QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier);
  // Qt presses a button by its accelerator with a short animation.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Window() != nullptr; }));
  // QApplication::focusWidget only reports on the active window, so the check of the grid's focus
  // has to wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  EXPECT_EQ(QApplication::focusWidget(), Grid());
  // The grid stands at both ends because the order wraps around. A table widget uses Tab to move
  // between cells by default, so the first step succeeds only if that is turned off.
  const QWidget* windowOrder[] = {Grid(), Find(Window(), u"Button2"), Find(Window(), u"Button3"),
                                  Find(Window(), u"Button1"), Grid()};
  for (std::size_t i = 1; i < std::size(windowOrder); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), windowOrder[i]) << i;
  }
  for (QWidget* w : Window()->findChildren<QWidget*>()) {
    // Skips unnamed widgets and those that Qt makes for itself, such as the viewport and headers
    // of the grid, since they are not controls of this window.
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) continue;
    const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Grid())->text(QAccessible::Name), u"学歴"_s);
}

// On a dark palette the texts stay readable: the page and the window take
// the palette's own colours.
TEST_F(EducationTest, ReadableInADarkPalette) {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(20, 20, 20));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(45, 45, 45));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  // The palette belongs to the whole application and would carry over into later tests, so it is
  // put back at the end. The checks between are EXPECTs, so a poor contrast does not return before
  // that.
  const QPalette previous = QApplication::palette();
  QApplication::setPalette(dark);
  Page();
  ShowLines(u"1990/2/10"_s);
  for (QWidget* w : std::initializer_list<QWidget*>{Find(Main(), u"Label22"), AfterHigh(),
                                                    Find(Window(), u"Label1"), Grid()}) {
    const QPalette& p = w->palette();
    const QColor fore = p.color(w->foregroundRole());
    const QColor back = p.color(w->backgroundRole());
    // Lightness runs from 0 to 255. The palette's own pairs pass easily, as 230 on 30 differs by
    // 200, while light text left on a fixed white ground would differ by only 25.
    EXPECT_GT(std::abs(fore.lightness() - back.lightness()), 128) << w->objectName().toStdString();
  }
  QApplication::setPalette(previous);
}

}  // namespace
}  // namespace nenrix::testing
