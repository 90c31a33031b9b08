// The page 早見表 and the age table window: the page built from its row of
// the page table, the reference year and its warning, the rows of the table,
// the row of the birth year, copying and saving, and what a screen reader and
// the keyboard reach.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>

#include "platform/text_file.h"
#include "tests/platform/file_bytes.h"
#include "tests/platform/locale_environment.h"
#include "ui/age_table_window.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// This is the page's place in the page stack, which need not match its place in the navigation
// column: the fourth row, reached by Ctrl+4, shows stack index 5. Here both happen to be 6 when
// counted from zero, and the tests check them separately.
constexpr int kPageIndex = 6;
// The tests compare the whole text of the warning box with this, so a change of wording or of
// either limit in the program has to be made here too.
const QString kYearWarning = u"基準年には1868から9999までの年を入力してください。"_s;

// The inputs sit in the main window (Edit5 the reference year, Edit3 the birth date) and the
// results in the separate age table window. ShowTable drives the first, while Model, RowTexts and
// SelectedBirthYear read the second, so they tell about the last table shown, even after a call
// that ended in a warning.
class AgeTableTest : public WindowsTest {
 protected:
  // Types the reference year and the birth date and presses "早見表を表示(&H)".
  void ShowTable(const QString& referenceYear, const QString& birth = ui::EntryExampleText) {
    // Both boxes are set on every call, so a birth date from an earlier call in the same test
    // cannot select a row in this one. The default birth text is the box's example text, which
    // names no date and so selects nothing.
    Find<QLineEdit>(Main(), u"Edit5")->setText(referenceYear);
    Find<QLineEdit>(Main(), u"Edit3")->setText(birth);
    Click(Find<QAbstractButton>(Main(), u"Button5"));
  }

  // Asks the grid for its model on each call instead of keeping a pointer, so a caller gets the
  // model in use even after another table has been shown.
  QAbstractItemModel* Model() { return Find<QTableView>(AgeTable(), u"StringGrid1")->model(); }

  // The texts of the grid's row for a birth year, as the grid shows them.
  QStringList RowTexts(int birthYear) {
    // Rows are found by the text of their first column, "1980年" for 1980. The texts of each
    // matching row are appended, so a birth year listed twice gives 20 texts instead of 10 and
    // fails the comparison, and a year not in the table gives an empty list.
    QStringList texts;
    for (int row = 0; row < Model()->rowCount(); ++row) {
      if (Model()->index(row, 0).data().toString() != u"%1年"_s.arg(birthYear)) continue;
      for (int column = 0; column < Model()->columnCount(); ++column)
        texts << Model()->index(row, column).data().toString();
    }
    return texts;
  }

  // The birth year of the selected row, or 0 when no row is selected.
  int SelectedBirthYear() {
    const QModelIndexList rows =
        Find<QTableView>(AgeTable(), u"StringGrid1")->selectionModel()->selectedRows();
    // Several selected rows give 0 as well, so a test that expects a year also proves that its row
    // is the only one selected.
    if (rows.size() != 1) return 0;
    // The first column reads "1980年"; dropping the last character leaves "1980" for toInt.
    return Model()->index(rows[0].row(), 0).data().toString().chopped(1).toInt();
  }
};

TEST_F(AgeTableTest, PageAndNavigationButtonComeFromOneRowOfThePageTable) {
  const ui::PageRow* page = ui::FindPageRow(kPageIndex);
  ASSERT_NE(page, nullptr);
  // Found first: finding makes the page, which then takes its place in the stack.
  QWidget* const sheet = Find(Main(), u"TabSheet7");
  EXPECT_EQ(Pages()->widget(page->index), sheet);
  EXPECT_EQ(NavigationButton(page->index), Find(Main(), u"SpeedButton7"));
  EXPECT_EQ(Find(Main(), u"TabSheet7")->objectName(), u"TabSheet7"_s);
  EXPECT_EQ(Find<QAbstractButton>(Main(), u"SpeedButton7")->objectName(), u"SpeedButton7"_s);
  EXPECT_EQ(Pages()->widget(kPageIndex), Find(Main(), u"TabSheet7"));
  EXPECT_FALSE(PageHeaderShown(kPageIndex));
  // The seventh button of the navigation column (the pages added later come
  // below it), with its own picture.
  EXPECT_EQ(&ui::PageRows()[6], page);
  // Only the start is compared, which leaves open what follows the page's name on the button.
  EXPECT_TRUE(Find<QAbstractButton>(Main(), u"SpeedButton7")->text().startsWith(u"年齢早見表"_s));
  EXPECT_FALSE(Find<QAbstractButton>(Main(), u"SpeedButton7")->icon().isNull());
  // The column's buttons are children of Panel1, so their geometry is in the panel's coordinates
  // and the bottom edge can be held against its height: the seventh button must not be cut off.
  EXPECT_LE(Find<QAbstractButton>(Main(), u"SpeedButton7")->geometry().bottom(),
            Find(Main(), u"Panel1")->height());

  // The page's controls.
  EXPECT_EQ(Find<QLabel>(Main(), u"Label19")->text(), u"基準年"_s);
  // Besides moving the focus for an accelerator, the buddy gives the box its accessible name.
  // TabOrderAndSpokenNames relies on this when it expects Edit5 to be spoken as "基準年".
  EXPECT_EQ(Find<QLabel>(Main(), u"Label19")->buddy(), Find<QLineEdit>(Main(), u"Edit5"));
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit5")->inputMethodHints(), Qt::ImhDigitsOnly);
  EXPECT_EQ(Find<QAbstractButton>(Main(), u"Button5")->text(), u"早見表を表示(&H)"_s);
  for (QWidget* control : std::initializer_list<QWidget*>{
           Find<QLabel>(Main(), u"Label18"), Find<QLabel>(Main(), u"Label19"),
           Find<QLineEdit>(Main(), u"Edit5"), Find<QAbstractButton>(Main(), u"Button5"),
           Find<QLabel>(Main(), u"Label20")}) {
    EXPECT_EQ(control->parentWidget(), Find(Main(), u"TabSheet7"))
        << control->objectName().toStdString();
  }
  // The focus chain also holds widgets that take no focus, so this asks for the button directly
  // after the box, with no other widget in between.
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit5")->nextInFocusChain(),
            Find<QAbstractButton>(Main(), u"Button5"));
}

TEST_F(AgeTableTest, NavigationButtonShowsThePage) {
  // isVisible() is true only when every ancestor is shown too, so without this the last check
  // would fail although the page was chosen.
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"SpeedButton7"));
  EXPECT_EQ(Pages()->currentIndex(), kPageIndex);
  EXPECT_TRUE(Find<QAbstractButton>(Main(), u"SpeedButton7")->isChecked());
  EXPECT_TRUE(Find(Main(), u"TabSheet7")->isVisible());
}

// Ctrl+7: the seventh place in the navigation column.
TEST_F(AgeTableTest, Ctrl7ChoosesThePage) {
  ShowMainWindow();
  // Starting from another page makes sure that it is the key that brings the page up. The key goes
  // to the window itself, so no control on a page has a part in it.
  ASSERT_EQ(Pages()->currentIndex(), 0);
  QTest::keyClick(&Main(), Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(Pages()->currentIndex(), kPageIndex);
  EXPECT_TRUE(Find<QAbstractButton>(Main(), u"SpeedButton7")->isChecked());
  EXPECT_FALSE(Find<QAbstractButton>(Main(), u"SpeedButton1")->isChecked());
}

// The reference year starts as this year of the clock; "today" is fixed at
// 17 November 2012 here, and another "today" gives another year.
TEST_F(AgeTableTest, ReferenceYearStartsAsThisYear) {
  // The order matters: this box is read while the clock still says 2012, and the second set of
  // windows is created only after the clock says 2031.
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit5")->text(), u"2012"_s);
  SetToday({2031, 1, 1});
  const QWidget* first = &Main();
  ui::ProgramWindows later;  // created on the new "today"; the fixture's windows stay apart
  QWidget* laterMain = nullptr;
  // Both main windows are named Form1, so the new one is told apart by not being the fixture's. It
  // belongs to `later` and is valid until the end of the test.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == u"Form1"_s && w != first) laterMain = w;
  }
  ASSERT_NE(laterMain, nullptr);
  EXPECT_EQ(Find<QLineEdit>(laterMain, u"Edit5")->text(), u"2031"_s);
}

// The box holds digits only; the warning covers the years outside the range
// and the empty box. It comes before anything changes: no window before the
// first table, the last table as it was after one.
TEST_F(AgeTableTest, YearsOutside1868To9999WarnAndShowNoTable) {
  // The arguments are the state that a refused year must leave untouched: whether the table window
  // is visible and how many rows it holds. The lambda returns nothing because ASSERT_EQ needs
  // that, and a failed ASSERT_EQ leaves only the lambda, not the test.
  const auto expectWarnings = [this](bool shown, std::size_t rows) {
    // 1867 and 10000 lie just outside the limits. "01867" shows that a leading zero does not help
    // a year that is too early, and the twenty nines exceed even a 64-bit integer, so an
    // overflowing number must be refused and not wrapped into the range.
    for (const QString& year :
         {u"1867"_s, u"10000"_s, QString(), u"0"_s, u"01867"_s, u"99999999999999999999"_s}) {
      SCOPED_TRACE(year.toStdString());
      // Each round expects exactly one box, so the box of the round before has to go first.
      Boxes().clear();
      ShowTable(year);
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Warning);
      EXPECT_EQ(Boxes()[0].caption, u"警告"_s);
      EXPECT_EQ(Boxes()[0].text, kYearWarning);
      EXPECT_EQ(AgeTable().isVisible(), shown);
      EXPECT_EQ(AgeTable().Rows().size(), rows);
    }
  };
  expectWarnings(false, 0);
  // The last refused year left its warning in the list, which would make the check after the valid
  // year fail.
  Boxes().clear();
  ShowTable(u"2000"_s);
  ASSERT_TRUE(Boxes().empty());
  // The same years again, now with the table of 2000 open: it must stay visible with its 2000 -
  // 1868 + 1 = 133 rows.
  expectWarnings(true, 133);
  EXPECT_EQ(Model()->rowCount(), 133);
}

TEST_F(AgeTableTest, YearsFrom1868To9999ShowOneRowPerBirthYear) {
  struct Case {
    QString text;
    int rows;
    QString top;
  };
  // The number of rows is the year - 1868 + 1, so 1868 gives 1, 2012 gives 145 and 9999 gives
  // 8132. The newest birth year is on top and 1868 at the bottom. A leading zero and full-width
  // digits are read as the same year 2012.
  const Case cases[] = {
      {u"1868"_s, 1, u"1868年"_s},    {u"2012"_s, 145, u"2012年"_s},
      {u"02012"_s, 145, u"2012年"_s}, {u"２０１２"_s, 145, u"2012年"_s},
      {u"9999"_s, 8132, u"9999年"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ShowTable(c.text);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(AgeTable().isVisible());
    ASSERT_EQ(Model()->rowCount(), c.rows);
    EXPECT_EQ(Model()->index(0, 0).data().toString(), c.top);
    EXPECT_EQ(Model()->index(c.rows - 1, 0).data().toString(), u"1868年"_s);
    EXPECT_EQ(AgeTable().Rows().size(), static_cast<std::size_t>(c.rows));
  }
}

TEST_F(AgeTableTest, RowsOf2012AreTheTableOfTheReferenceYear) {
  ShowTable(u"2012"_s);
  EXPECT_EQ(AgeTable().windowTitle(), u"年齢早見表"_s);
  EXPECT_EQ(Find<QLabel>(AgeTable(), u"Label1")->text(),
            u"2012年の年齢早見表です。学年は2012年4月に始まる年度のものです。"_s);

  const QStringList headers = {u"西暦"_s,
                               u"和暦"_s,
                               u"干支"_s,
                               u"誕生日前"_s,
                               u"誕生日後"_s,
                               u"数え年"_s,
                               u"学年（4月2日〜12月31日生まれ）"_s,
                               u"学年（早生まれ）"_s,
                               u"厄年"_s,
                               u"長寿祝い"_s};
  ASSERT_EQ(Model()->columnCount(), headers.size());
  QHeaderView* header = Find<QTableView>(AgeTable(), u"StringGrid1")->horizontalHeader();
  EXPECT_FALSE(header->isHidden());
  for (int column = 0; column < headers.size(); ++column) {
    EXPECT_EQ(Model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    // Wide enough for its header.
    EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(headers[column]))
        << column;
  }

  // Each row covers a special case. Someone born in 2012 has no age before the birthday, so that
  // cell is empty. In 2008 and 2005 those born early in the year are one school grade ahead. 1989
  // carries two era names. 1980 gives the counted age 2012 - 1980 + 1 = 33, a 大厄 for women, and
  // 1952 gives 61, where 還暦 and a 本厄 for both men and women meet.
  const std::array<QStringList, 6> rows = {{
      {u"2012年"_s, u"平成24年"_s, u"辰（壬辰）"_s, u""_s, u"0歳"_s, u"1歳"_s, u""_s, u""_s, u""_s,
       u""_s},
      {u"2008年"_s, u"平成20年"_s, u"子（戊子）"_s, u"3歳"_s, u"4歳"_s, u"5歳"_s, u"年少"_s,
       u"年中"_s, u""_s, u""_s},
      {u"2005年"_s, u"平成17年"_s, u"酉（乙酉）"_s, u"6歳"_s, u"7歳"_s, u"8歳"_s, u"小1"_s,
       u"小2"_s, u""_s, u""_s},
      {u"1989年"_s, u"昭和64年／平成元年"_s, u"巳（己巳）"_s, u"22歳"_s, u"23歳"_s, u"24歳"_s,
       u""_s, u""_s, u"男 前厄"_s, u""_s},
      {u"1980年"_s, u"昭和55年"_s, u"申（庚申）"_s, u"31歳"_s, u"32歳"_s, u"33歳"_s, u""_s, u""_s,
       u"女 本厄（大厄）"_s, u""_s},
      {u"1952年"_s, u"昭和27年"_s, u"辰（壬辰）"_s, u"59歳"_s, u"60歳"_s, u"61歳"_s, u""_s, u""_s,
       u"男 本厄・女 本厄"_s, u"還暦"_s},
  }};
  for (const QStringList& row : rows) {
    SCOPED_TRACE(row[0].toStdString());
    EXPECT_EQ(RowTexts(row[0].chopped(1).toInt()), row);
  }
  // The grid only shows: no cell can be edited.
  const QModelIndex cell = Model()->index(0, 0);
  EXPECT_FALSE(Model()->flags(cell) & Qt::ItemIsEditable);
  EXPECT_EQ(Find<QTableView>(AgeTable(), u"StringGrid1")->editTriggers(),
            QAbstractItemView::NoEditTriggers);
}

TEST_F(AgeTableTest, RowOfTheBirthYearIsSelectedAndInView) {
  struct Case {
    const char* name;
    QString reference;
    QString birth;
    int selected;  // birth year of the selected row; 0: none
  };
  // The window stays open from one case to the next, so the order of the cases counts: the row of
  // 1868 leaves the grid scrolled to the bottom just before 2012 has to appear at the top, and the
  // row of 1900 leaves it far down before a case that selects nothing.
  const Case cases[] = {
      {"example text names no date", u"2012"_s, ui::EntryExampleText, 0},
      {"empty box names no date", u"2012"_s, QString(), 0},
      {"unreadable text names no date", u"2012"_s, u"abc"_s, 0},
      {"a date in 1980", u"2012"_s, u"1980/5/3"_s, 1980},
      {"the last day of 昭和", u"2012"_s, u"1989年1月7日"_s, 1989},
      {"the first year of 明治, at the bottom", u"2012"_s, u"1868/1/1"_s, 1868},
      {"the reference year itself, at the top", u"2012"_s, u"2012/12/31"_s, 2012},
      {"far down a large table", u"9999"_s, u"1900/1/1"_s, 1900},
      {"born after the reference year", u"2000"_s, u"2005/4/2"_s, 0},
      {"born before 1868", u"2012"_s, u"1867/12/31"_s, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTable(c.reference, c.birth);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(SelectedBirthYear(), c.selected);
    // The birth-date box is read, never filled in.
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), c.birth);
    QTableView* grid = Find<QTableView>(AgeTable(), u"StringGrid1");
    if (c.selected != 0) {
      const QModelIndex current = grid->currentIndex();
      // Rows run downwards from the reference year, so the row number is the difference of the
      // years: 2012 - 1980 = 32, and 9999 - 1900 = 8099 in the large table.
      EXPECT_EQ(current.row(), c.reference.toInt() - c.selected);
      EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(current)));
    } else {
      // With nothing to select, the first row has to be in view. After the case of 1900 this means
      // the grid has gone back to the top and not kept its old scroll position.
      EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(Model()->index(0, 0))));
    }
  }
}

// The page's answer comes from its own button, and "OK" and Enter in 基準年
// give the same: the table, with the birth-date box read and never filled in.
TEST_F(AgeTableTest, EnterInTheReferenceYearAndOkShowTheTable) {
  ShowMainWindow();
  Click(NavigationButton(kPageIndex));
  auto* year = Find<QLineEdit>(Main(), u"Edit5");
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Enter in 基準年",
       [&] {
         year->setFocus();
         QTest::keyClick(year, Qt::Key_Return);
       }},
      {"OK", [&] { Click(Find<QAbstractButton>(Main(), u"Button1")); }},
  };
  for (const auto& [name, press] : ways) {
    SCOPED_TRACE(name);
    AgeTable().hide();
    year->setText(u"2000"_s);
    press();
    EXPECT_TRUE(AgeTable().isVisible());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Model()->index(0, 0).data().toString(), u"2000年"_s);
    EXPECT_EQ(SelectedBirthYear(), 0);
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), ui::EntryExampleText);
  }
  // A year out of range warns as the page's button does.
  year->setText(u"1867"_s);
  Click(Find<QAbstractButton>(Main(), u"Button1"));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kYearWarning);
}

TEST_F(AgeTableTest, PickedBirthDateSelectsItsYear) {
  // ShowTable would also set the birth-date box, so the year is typed and the button clicked here:
  // the birth date must come from the picker alone. 31 March belongs to the school year before,
  // yet the row of the calendar year 1975 is expected.
  Find<QLineEdit>(Main(), u"Edit5")->setText(u"2012"_s);
  auto* picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  picker->SetDateKeepingTime(EncodeDate(1975, 3, 31));
  emit picker->Change();  // as the user's change in the picker reports it
  Click(Find<QAbstractButton>(Main(), u"Button5"));
  EXPECT_EQ(SelectedBirthYear(), 1975);
}

TEST_F(AgeTableTest, CopyPutsTheWholeTableOnTheClipboard) {
  ShowTable(u"2012"_s);
  // A known text on the clipboard beforehand means that a copy which does nothing cannot pass on
  // what was left there earlier.
  QApplication::clipboard()->setText(u"before"_s);
  Click(Find<QAbstractButton>(AgeTable(), u"Button2"));
  const QString copied = QApplication::clipboard()->text();
  // The namespace is needed: inside the fixture the plain name AgeTable is the method that returns
  // the window, which hides the function that computes the rows.
  EXPECT_EQ(copied, Q(AgeTableTsv(nenrix::AgeTable(2012))));
  const QStringList lines = copied.split(u'\n');
  ASSERT_EQ(lines.size(), 147);  // header, 145 rows, and nothing after the last LF
  EXPECT_EQ(lines[0],
            u"西暦\t和暦\t干支\t誕生日前\t誕生日後\t数え年\t学年（4月2日〜12月31日生まれ）\t"
            u"学年（早生まれ）\t厄年\t長寿祝い"_s);
  EXPECT_EQ(lines[1 + 2012 - 1980],
            u"1980年\t昭和55年\t申（庚申）\t31歳\t32歳\t33歳\t\t\t女 本厄（大厄）\t"_s);
  EXPECT_EQ(lines.back(), QString());
  EXPECT_TRUE(Boxes().empty());
  // The window says in one line what it did, inside the window.
  auto* status = Find<QLabel>(AgeTable(), u"Label2");
  // The count includes the header line: 1 + 145 rows.
  EXPECT_EQ(status->text(), u"コピーしました（146行）"_s);
  EXPECT_TRUE(status->isVisible());
  EXPECT_FALSE(
      status->geometry().intersects(Find<QAbstractButton>(AgeTable(), u"Button2")->geometry()));
  ShowTable(u"2013"_s);
  EXPECT_EQ(status->text(), QString()) << "a new table clears it";
}

class SaveAgeTableTest : public AgeTableTest {
 protected:
  QTemporaryDir dir_;
  // Queues what the save dialog is to answer, so it has to come before Save. A test that cancels
  // the dialog queues std::nullopt instead.
  void Answer(const QString& path, int filterIndex = 0) {
    services->saveAnswers.push_back(platform::SaveChoice{path, filterIndex});
  }
  void Save() { Click(Find<QAbstractButton>(AgeTable(), u"Button3")); }
};

// Header line and first row of the table of 2012 as code page 932 bytes.
const QByteArray kCp932Header = QByteArray::fromHex(
    "90bc97ef2c986197ef2c8ab18e782c926190b693fa914f2c926190b693fa8ce32c909482a6944e2c8a77944e81"
    "69348c8e3293fa816031328c8e333193fa90b682dc82ea816a2c8a77944e8169918190b682dc82ea816a2c96ef"
    "944e2c92b78ef58f6a82a20d0a");
const QByteArray kCp932Row1980 = QByteArray::fromHex(
    "31393830944e2c8fba98613535944e2c905c81698d4d905c816a2c33318dce2c33328dce2c33338dce2c2c2c8f"
    "9720967b96ef816991e596ef816a2c0d0a");

TEST_F(SaveAgeTableTest, SavesTheCsvInTheSystemsTextEncoding) {
  ShowTable(u"2012"_s, u"1980/5/3"_s);
  const std::u16string csv = AgeTableCsv(nenrix::AgeTable(2012));
  {
    // The locale decides the encoding when the file is saved and holds until the end of the block,
    // so each block saves the same table under its own setting: code page 932 under "C", UTF-8
    // with a byte order mark under the UTF-8 locale.
    const ScopedLocaleEnvironment locale("C");
    const QString path = dir_.filePath(u"cp932.csv"_s);
    Answer(path);
    Save();
    const QByteArray saved = ReadAll(path);
    // The fixed bytes check the encoding without using the encoder. The comparison with
    // EncodeCodePage932 below then covers the rest of the file; if the encoder returns nothing,
    // the substitute text makes that comparison fail instead of throwing.
    EXPECT_TRUE(saved.startsWith(kCp932Header));
    EXPECT_TRUE(saved.contains("\r\n" + kCp932Row1980));
    EXPECT_EQ(saved, platform::EncodeCodePage932(csv).value_or("<no code page 932>"));
    // One line end for the header and one for each of the 145 rows, the last row included.
    EXPECT_EQ(saved.count("\r\n"), 146);
  }
  {
    const ScopedLocaleEnvironment locale("ja_JP.UTF-8");
    const QString path = dir_.filePath(u"utf8.csv"_s);
    Answer(path);
    Save();
    const QByteArray saved = ReadAll(path);
    EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF" + Q(kAgeTableHeaders[0]).toUtf8() + ","));
    EXPECT_EQ(saved, "\xEF\xBB\xBF" + Q(csv).toUtf8());
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(AgeTable().isVisible());
  EXPECT_EQ(SelectedBirthYear(), 1980);  // saving changes nothing in the window
}

TEST_F(SaveAgeTableTest, AsksForACsvFileAndOffersTheLastOneNextTime) {
  ShowTable(u"2012"_s);
  const QString path = dir_.filePath(u"table.csv"_s);
  Answer(path, 1);
  Save();
  services->saveAnswers.push_back(std::nullopt);
  Save();
  ASSERT_EQ(services->saveRequests.size(), 2u);
  const platform::SaveRequest& first = services->saveRequests[0];
  EXPECT_EQ(first.nameFilters,
            (QStringList{u"CSVファイル（*.csv） (*.csv)"_s, u"すべてのファイル（*.*） (*)"_s}));
  EXPECT_EQ(first.filterIndex, 0);
  EXPECT_EQ(first.fileName, u"年齢早見表_2012.csv"_s) << "named after the reference year";
  EXPECT_EQ(first.defaultSuffix, u"csv"_s);
  EXPECT_EQ(services->saveOwners[0], &AgeTable());
  EXPECT_EQ(services->saveRequests[1].fileName, path) << "the last confirmed name";
  EXPECT_EQ(Find<QLabel>(AgeTable(), u"Label2")->text(), u"保存しました: table.csv"_s);
  EXPECT_EQ(services->saveRequests[1].filterIndex, 1);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{u"table.csv"_s});
}

TEST_F(SaveAgeTableTest, CancelWritesNothingAndAFailureKeepsTheOldFile) {
  ShowTable(u"2012"_s);
  const QString path = dir_.filePath(u"table.csv"_s);
  WriteBytes(path, "old");
  services->saveAnswers.push_back(std::nullopt);
  Save();
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
  EXPECT_TRUE(Boxes().empty());

  // A folder in place of the file: the default error box, and nothing written.
  const QString folder = dir_.filePath(u"folder"_s);
  // A directory can never be opened as a file for writing, so the failure comes about whatever
  // rights the test runs with.
  ASSERT_TRUE(QDir().mkdir(folder));
  Answer(folder);
  Save();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Error);
  // Only the start is compared, since the reason that may follow depends on the system.
  EXPECT_TRUE(Boxes()[0].text.startsWith(
      u"ファイル \"%1\" を作成できません。"_s.arg(QDir::toNativeSeparators(folder))))
      << Boxes()[0].text.toStdString();
  EXPECT_TRUE(QDir(folder).isEmpty());
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
  EXPECT_TRUE(AgeTable().isVisible());
}

// Created with the others at start, but its controls only at its first showing.
TEST_F(AgeTableTest, WindowIsCreatedAtStartAndBuiltWhenFirstShown) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  ASSERT_TRUE(std::any_of(windows.begin(), windows.end(),
                          [](const QWidget* w) { return w->objectName() == u"Form6"_s; }));
  EXPECT_EQ(AgeTable().objectName(), u"Form6"_s);
  EXPECT_FALSE(AgeTable().isVisible());
  // Uses Qt's own findChildren, not the fixture's Find, because a lookup with Find can itself make
  // controls and would hide whether they were there before the first showing.
  EXPECT_TRUE(AgeTable().findChildren<QWidget*>().isEmpty());
  EXPECT_TRUE(AgeTable().Rows().empty());

  ShowTable(u"2012"_s);
  EXPECT_NE(AgeTable().findChild<QTableView*>(u"StringGrid1"_s), nullptr);
  for (const char* name : {"Label1", "Button1", "Button2", "Button3"})
    EXPECT_NE(AgeTable().findChild<QWidget*>(QLatin1StringView(name)), nullptr) << name;
  EXPECT_TRUE(AgeTable().windowFlags().testFlag(Qt::Tool));
  // At its full size (the screen may have made it smaller) every column fits.
  AgeTable().resize(896, 474);
  const std::pair<QAbstractButton*, QString> buttons[] = {
      {Find<QAbstractButton>(AgeTable(), u"Button1"), u"閉じる"_s},
      {Find<QAbstractButton>(AgeTable(), u"Button2"), u"コピー(&C)"_s},
      {Find<QAbstractButton>(AgeTable(), u"Button3"), u"保存(&S)"_s}};
  for (const auto& [button, caption] : buttons) {
    EXPECT_EQ(button->text(), caption);
    EXPECT_TRUE(AgeTable().rect().contains(button->geometry())) << caption.toStdString();
    EXPECT_FALSE(
        button->geometry().intersects(Find<QTableView>(AgeTable(), u"StringGrid1")->geometry()));
  }
  // Every column fits beside the others without a horizontal scroll bar.
  EXPECT_LE(Find<QTableView>(AgeTable(), u"StringGrid1")->horizontalHeader()->length(),
            Find<QTableView>(AgeTable(), u"StringGrid1")->viewport()->width());
}

TEST_F(AgeTableTest, KeepsTheTableAndItsPlaceWhileHidden) {
  ShowTable(u"2012"_s);
  // Moves the window relative to where it was first placed, so the new place surely differs and a
  // window placed afresh on the second showing would be noticed.
  const QPoint moved = AgeTable().pos() + QPoint(40, 30);
  AgeTable().move(moved);
  AgeTable().HideForm();
  EXPECT_FALSE(AgeTable().isVisible());
  EXPECT_EQ(Model()->rowCount(), 145);
  ShowTable(u"2000"_s);
  EXPECT_EQ(AgeTable().pos(), moved);
  EXPECT_EQ(Model()->rowCount(), 133);
}

TEST_F(AgeTableTest, CloseButtonEndsTheProgramOnlyWithTheQuitOption) {
  struct Case {
    const char* name;
    bool quitOption;
    std::function<void()> close;
    bool ends;
  };
  // Only the window's own close button heeds the quit option. The close box and Esc hide the
  // window and leave the program running even with the option set.
  const Case cases[] = {
      {"close button", false, [this] { Click(Find<QAbstractButton>(AgeTable(), u"Button1")); },
       false},
      {"close button with the quit option", true,
       [this] { Click(Find<QAbstractButton>(AgeTable(), u"Button1")); }, true},
      {"close box with the quit option", true, [this] { AgeTable().close(); }, false},
      {"Esc with the quit option", true,
       [this] { QTest::keyClick(Find<QTableView>(AgeTable(), u"StringGrid1"), Qt::Key_Escape); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The request outlives a case: the second one ends the program, and without the reset the
    // close box after it would seem to do so too.
    platform::ResetTerminateRequest();
    Find<QCheckBox>(Main(), u"CheckBox1")->setChecked(c.quitOption);
    ShowTable(u"2012"_s);
    ASSERT_TRUE(AgeTable().isVisible());
    c.close();
    EXPECT_FALSE(AgeTable().isVisible());
    EXPECT_EQ(platform::TerminateRequested(), c.ends);
  }
}

// The window can be resized: the grid takes the room, the buttons keep the
// bottom right. It never opens larger than the screen's work area.
TEST_F(AgeTableTest, ResizableAndNeverLargerThanTheWorkArea) {
  ShowTable(u"2012"_s);
  const QRect area = AgeTable().screen()->availableGeometry();
  EXPECT_LE(AgeTable().frameGeometry().width(), area.width());
  EXPECT_LE(AgeTable().frameGeometry().height(), area.height());
  EXPECT_TRUE(area.contains(AgeTable().geometry()))
      << "left columns, scroll bar and 閉じる on screen";
  EXPECT_LT(AgeTable().minimumWidth(), AgeTable().maximumWidth());
  EXPECT_LT(AgeTable().minimumHeight(), AgeTable().maximumHeight());

  auto* grid = Find<QTableView>(AgeTable(), u"StringGrid1");
  // Both sizes have to be no smaller than the window's minimum, or Qt would enlarge them and the
  // size check would fail.
  for (const QSize size : {QSize(700, 500), QSize(450, 260)}) {
    AgeTable().resize(size);
    EXPECT_EQ(AgeTable().size(), size);
    for (const char* name : {"Button1", "Button2", "Button3"}) {
      const QRect button = Find<QAbstractButton>(AgeTable(), QString::fromLatin1(name))->geometry();
      EXPECT_TRUE(AgeTable().rect().contains(button)) << name << " at " << size.width();
      EXPECT_FALSE(button.intersects(grid->geometry())) << name;
    }
    // right() is the last pixel inside the button, so width - 9 leaves a margin of 8 pixels: in a
    // window 700 wide the button ends at 691 and 692 to 699 stay free. The grid is 16 narrower
    // than the window, here 684.
    EXPECT_EQ(Find<QAbstractButton>(AgeTable(), u"Button1")->geometry().right(), size.width() - 9);
    EXPECT_EQ(grid->width(), size.width() - 16);
  }
  // Hidden and shown again on a smaller work area: it fits again.
  AgeTable().HideForm();
  AgeTable().resize(3000, 2000);
  ShowTable(u"2012"_s);
  EXPECT_LE(AgeTable().width(), area.width());
  EXPECT_LE(AgeTable().height(), area.height());
}

TEST_F(AgeTableTest, TabOrderAndSpokenNames) {
  ShowTable(u"2012"_s, u"1980/5/3"_s);
  // No widget of the window has the keyboard focus before the window is active, so the focus
  // checks have to wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&AgeTable()));
  EXPECT_EQ(QApplication::focusWidget(), Find<QTableView>(AgeTable(), u"StringGrid1"));
  // The list begins and ends with the grid to prove that the round closes. A QTableView by default
  // uses Tab to move between its cells, so this also needs a grid that lets Tab pass to the next
  // control.
  const QWidget* order[] = {
      Find<QTableView>(AgeTable(), u"StringGrid1"), Find<QAbstractButton>(AgeTable(), u"Button2"),
      Find<QAbstractButton>(AgeTable(), u"Button3"), Find<QAbstractButton>(AgeTable(), u"Button1"),
      Find<QTableView>(AgeTable(), u"StringGrid1")};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
  }

  for (QWidget* w : AgeTable().findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) continue;
    const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(name.contains(u'&')) << w->objectName().toStdString();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QTableView>(AgeTable(), u"StringGrid1"))
                ->text(QAccessible::Name),
            u"年齢早見表"_s);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QLineEdit>(Main(), u"Edit5"))
                ->text(QAccessible::Name),
            u"基準年"_s);
}

// A screen reader finds a table whose header row names the columns and whose
// cells speak their texts.
TEST_F(AgeTableTest, ScreenReaderReadsHeadersAndCells) {
  ShowTable(u"2012"_s, u"1980/5/3"_s);
  QAccessibleInterface* grid =
      QAccessible::queryAccessibleInterface(Find<QTableView>(AgeTable(), u"StringGrid1"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 145);
  EXPECT_EQ(table->columnCount(), 10);

  // The header row is the grid's first row of children. (The cells' own
  // columnHeaderCells() hands out interfaces that Qt 6.4 never frees, so the
  // headers are read where a reader walking the table meets them.)
  QStringList headerNames;
  // Goes one past the number of columns, because a table can have a corner child before its column
  // headers. The role, not the position, decides what counts as a header.
  for (int i = 0; i <= table->columnCount(); ++i) {
    QAccessibleInterface* child = grid->child(i);
    if (child != nullptr && child->role() == QAccessible::ColumnHeader) {
      headerNames << child->text(QAccessible::Name);
    }
  }
  QStringList expectedHeaders;
  for (int column = 0; column < 10; ++column) {
    expectedHeaders << Model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(table->columnDescription(column), expectedHeaders.back()) << column;
  }
  EXPECT_EQ(headerNames, expectedHeaders);
  // value() gives an empty string when no header was found, where an index would be out of range,
  // so the test fails here and does not crash.
  EXPECT_EQ(headerNames.value(0), u"西暦"_s);

  const QStringList row1980 = RowTexts(1980);
  for (int column = 0; column < 10; ++column) {
    // cellAt counts the data rows without the header, so 2012 - 1980 = 32 is the same row number
    // as in the model.
    QAccessibleInterface* cell = table->cellAt(2012 - 1980, column);
    ASSERT_NE(cell, nullptr) << column;
    EXPECT_EQ(cell->text(QAccessible::Name), row1980[column]) << column;
  }
  EXPECT_TRUE(table->cellAt(2012 - 1980, 0)->tableCellInterface()->isSelected());
  EXPECT_EQ(table->selectedRows(), QList<int>{2012 - 1980});
}

}  // namespace
}  // namespace nenrix::testing
