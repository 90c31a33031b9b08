// The page 在籍年 and the school list window: filling the grid, its failures,
// the window's layout and quit option, and saving the list as a file.
#include <sys/stat.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <array>
#include <string_view>

#include "platform/file_write_seam.h"
#include "tests/platform/file_bytes.h"
#include "tests/platform/locale_environment.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// The tests compare the whole text of the warning with this one, line break included. It is
// expected both for a birth date that cannot be read and for one whose school years run past 9999.
const QString kCannotCompute =
    u"計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。"_s;

TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

// Expected texts of one grid row, column 0 and then column 1. The UTF-8 save test also joins the
// two with … to get a line of the file.
struct Row {
  QString grade;
  QString period;
};

// The table of a birth on 10 February 1990 (early: school from April 1996).
const std::array<Row, 12> kTable1990 = {{
    {u"小学1年"_s, u"1996年（平成8年）4月～1997年（平成9年）3月"_s},
    {u"小学2年"_s, u"1997年（平成9年）4月～1998年（平成10年）3月"_s},
    {u"小学3年"_s, u"1998年（平成10年）4月～1999年（平成11年）3月"_s},
    {u"小学4年"_s, u"1999年（平成11年）4月～2000年（平成12年）3月"_s},
    {u"小学5年"_s, u"2000年（平成12年）4月～2001年（平成13年）3月"_s},
    {u"小学6年"_s, u"2001年（平成13年）4月～2002年（平成14年）3月"_s},
    {u"中学1年"_s, u"2002年（平成14年）4月～2003年（平成15年）3月"_s},
    {u"中学2年"_s, u"2003年（平成15年）4月～2004年（平成16年）3月"_s},
    {u"中学3年"_s, u"2004年（平成16年）4月～2005年（平成17年）3月"_s},
    {u"高校1年"_s, u"2005年（平成17年）4月～2006年（平成18年）3月"_s},
    {u"高校2年"_s, u"2006年（平成18年）4月～2007年（平成19年）3月"_s},
    {u"高校3年"_s, u"2007年（平成19年）4月～2008年（平成20年）3月"_s},
}};

// The 26 cells of the grid, row by row.
using GridTexts = std::array<std::array<QString, 2>, 13>;

// Services that note whether the list window was showing when the warning came.
class WarningProbe final : public platform::Services {
 public:
  // The list window is only observed, not owned, so it has to outlive the probe.
  explicit WarningProbe(const QWidget* list) : list_(list) {}
  // Visibility is sampled inside the call because the window is hidden again by the time the click
  // returns; a check made afterwards could not tell that it had been shown.
  void WarningBox(const QString& text) override {
    warnings.push_back(text);
    listShownAtWarning.push_back(list_->isVisible());
  }
  // A box of another kind marks the test as failed but lets it run on, so the later checks still
  // report.
  void MessageBox(QWidget*, const QString&, const QString&, platform::BoxIcon) override {
    ADD_FAILURE() << "unexpected message box";
  }
  void ErrorBox(const QString&, const QString& text) override {
    ADD_FAILURE() << "unexpected error box: " << text.toStdString();
  }
  // An empty answer stands for a cancelled dialog.
  std::optional<platform::SaveChoice> SaveFileName(QWidget*,
                                                   const platform::SaveRequest&) override {
    return std::nullopt;
  }
  bool OpenAddress(const QUrl&) override { return false; }

  // The two vectors grow together, one entry for each warning, so equal indexes belong to the same
  // warning.
  std::vector<QString> warnings;
  std::vector<bool> listShownAtWarning;

 private:
  const QWidget* list_;
};

// Drives the list as a user would: SetUp opens the page, ShowList types a birth date and presses
// the button, and Cell reads back what the grid then holds. One window serves a whole test, so its
// texts carry over from one ShowList to the next, and several tests depend on that.
class SchoolListTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
    Click(Find<QAbstractButton>(Main(), u"SpeedButton4"));
  }
  void TearDown() override {
    // Cleared before the base class tears down, so that a simulated disk size set by a test cannot
    // outlast it.
    platform::SetDiskSpaceForTesting(std::nullopt);
    WindowsTest::TearDown();
  }
  // The text of a cell of the list's grid.
  QString Cell(int column, int row) {
    // Row 0 is the heading and rows 1 to 12 are the school years. The table widget keeps the
    // heading in its header, so Cell(0, 1) is the widget's item(0, 0).
    return Find<platform::TStringGrid>(SchoolList(), u"StringGrid1")->Cell(column, row);
  }
  // Takes a copy for comparing before and after. The array is indexed by row first, while Cell
  // takes the column first.
  GridTexts Grid() {
    GridTexts texts;
    for (int row = 0; row < 13; ++row)
      for (int column = 0; column < 2; ++column)
        texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = Cell(column, row);
    return texts;
  }
  // Goes through the edit box and the button, so reading the text, filling the grid and showing or
  // hiding the window are all exercised. The text may be unreadable on purpose.
  void ShowList(const QString& birth) {
    Find<QLineEdit>(Main(), u"Edit3")->setText(birth);
    Click(Find<QAbstractButton>(Main(), u"Button4"));
  }
  // Checks the heading and all twelve years; grid row k is table entry k - 1, as the table has no
  // heading.
  void ExpectTable1990() {
    EXPECT_EQ(Cell(0, 0), u"学年"_s);
    EXPECT_EQ(Cell(1, 0), u"開始年月～修了年月"_s);
    for (int k = 1; k <= 12; ++k) {
      const Row& row = kTable1990[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(Cell(0, k), row.grade) << "row " << k;
      EXPECT_EQ(Cell(1, k), row.period) << "row " << k;
    }
  }
};

TEST_F(SchoolListTest, ShowsTheTwelveSchoolYearsOfTheBirthDate) {
  ShowList(u"1990/02/10"_s);
  EXPECT_TRUE(SchoolList().isVisible());
  ExpectTable1990();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1990/02/10"_s);
  EXPECT_FALSE(Result().isVisible());
}

// A birth from 1 January to 1 April starts school in April six years after the birth year, and one
// from 2 April on in April seven years after. So 1 April 1989 gives 1995 and 2 April 1989 gives
// 1996, the same year as 1 April 1990.
TEST_F(SchoolListTest, EarlyBirthLimitsDecideTheFirstSchoolYear) {
  struct Case {
    const char* name;
    QString birth;
    QString firstRow;
  };
  const Case cases[] = {
      {"1 April is early", u"1989年4月1日"_s, u"1995年（平成7年）4月～1996年（平成8年）3月"_s},
      {"2 April is regular", u"1989年4月2日"_s, u"1996年（平成8年）4月～1997年（平成9年）3月"_s},
      {"31 December is regular", u"1989/12/31"_s, u"1996年（平成8年）4月～1997年（平成9年）3月"_s},
      {"1 January is early", u"1990/1/1"_s, u"1996年（平成8年）4月～1997年（平成9年）3月"_s},
      {"1 April again", u"1990/04/01"_s, u"1996年（平成8年）4月～1997年（平成9年）3月"_s},
      {"next cohort", u"1990/04/02"_s, u"1997年（平成9年）4月～1998年（平成10年）3月"_s},
      {"29 February is early", u"1988/02/29"_s, u"1994年（平成6年）4月～1995年（平成7年）3月"_s},
  };
  for (const auto& c : cases) {
    ShowList(c.birth);
    EXPECT_EQ(Cell(1, 1), c.firstRow) << c.name;
    EXPECT_EQ(Cell(0, 1), u"小学1年"_s) << c.name;
  }
  EXPECT_TRUE(Boxes().empty());
}

// The box ends up holding the date in its long form, and the list is computed from that date. The
// second pass empties the box again, so the date has to be taken anew and not left from the first
// pass.
TEST_F(SchoolListTest, ExampleTextOrEmptyBoxTakesThePickersDateFirst) {
  const TDateTime today = Day(2012, 11, 17);
  const TDateTime entry = SchoolEntryDate(today);
  for (const QString& start : {ui::EntryExampleText, QString()}) {
    ShowList(start);
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"2012年11月17日"_s);
    // The expected texts come from the core's own functions, so this checks that the page agrees
    // with them; the literal texts are checked by the tests with fixed dates.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(Cell(1, k), Q(SchoolYearRow(entry, k).periodText));
  }
  EXPECT_TRUE(Boxes().empty());
}

// A birth on 10 May 1990 starts school in 1997, a year later than one on 10 February. Every period
// therefore differs between the two lists, and a cell that was not rewritten would show.
TEST_F(SchoolListTest, AnotherBirthDateOverwritesEveryCellOfTheOpenWindow) {
  ShowList(u"1990/05/10"_s);
  ASSERT_TRUE(SchoolList().isVisible());
  ShowList(u"1990/02/10"_s);
  EXPECT_TRUE(SchoolList().isVisible());
  ExpectTable1990();
}

TEST_F(SchoolListTest, UnreadableBirthDateWarnsAfterShowingAndLeavesTheGridAsItWas) {
  auto probe = std::make_unique<WarningProbe>(&SchoolList());
  // Ownership of the probe moves into SetServices, so a plain pointer is kept for reading its
  // notes later.
  WarningProbe* seen = probe.get();
  auto fake = platform::SetServices(std::move(probe));

  // The first failure is tried on a grid that was never filled, the later ones on a filled grid:
  // neither may change a cell.
  const GridTexts fresh = Grid();
  ShowList(u"abc"_s);
  EXPECT_EQ(Grid(), fresh);

  ShowList(u"1990/02/10"_s);
  const GridTexts filled = Grid();
  // 30 February has the right form but is no day of the calendar. Blanks do not count as an empty
  // box: they are left in place and warned about, while an empty box takes the picker's date.
  for (const QString& text : {u"abc"_s, u"1990/02/30"_s, u"  "_s}) {
    ShowList(text);
    EXPECT_EQ(Grid(), filled) << text.toStdString();
    EXPECT_FALSE(SchoolList().isVisible()) << text.toStdString();
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), text);
  }
  // Four warnings: one on the fresh grid and three in the loop. The readable date between them
  // adds none.
  EXPECT_EQ(seen->warnings, std::vector<QString>(4, kCannotCompute));
  EXPECT_EQ(seen->listShownAtWarning, std::vector<bool>(4, true));
  // The fixture's services go back in last, after the final use of seen, which does not keep the
  // probe alive.
  platform::SetServices(std::move(fake));
}

// Rows whose dates lie after 9999 fail; the rows before keep their new texts.
TEST_F(SchoolListTest, LateBirthYearsFailAfterSomeRows) {
  // Row k ends in March of the entry year plus k, and that year may not pass 9999. Entry in 9987
  // ends row 12 in March 9999 and fits; entry in 9988 would need 10000 for row 12, and entry in
  // 9996 needs it already for row 4.
  struct Case {
    const char* name;
    QString birth;
    TDateTime entry;
    int failingRow;  // 13: no row fails
  };
  const Case cases[] = {
      {"early 9981 still fits", u"9981/04/01"_s, Day(9987, 4, 1), 13},
      {"regular 9980 still fits", u"9980/04/02"_s, Day(9987, 4, 2), 13},
      {"early 9982 fails in the last row", u"9982/01/01"_s, Day(9988, 1, 1), 12},
      {"regular 9981 fails in the last row", u"9981/05/01"_s, Day(9988, 5, 1), 12},
      {"early 9990 fails in row 4", u"9990/01/01"_s, Day(9996, 1, 1), 4},
  };
  for (const auto& c : cases) {
    // Each case starts from the 1990 list, so that rows left untouched can be recognised by their
    // old periods. The boxes are cleared after this fill, so that only those of the case itself
    // are counted.
    ShowList(u"1990/02/10"_s);
    Boxes().clear();
    ShowList(c.birth);
    for (int k = 1; k < c.failingRow; ++k) {
      EXPECT_EQ(Cell(1, k), Q(SchoolYearRow(c.entry, k).periodText)) << c.name << ", row " << k;
    }
    // The failing row and those after it still show the 1990 periods. With 13 the loop does not
    // run.
    for (int k = c.failingRow; k <= 12; ++k) {
      EXPECT_EQ(Cell(1, k), kTable1990[static_cast<std::size_t>(k - 1)].period)
          << c.name << ", row " << k;
    }
    const bool fails = c.failingRow <= 12;
    EXPECT_EQ(SchoolList().isVisible(), !fails) << c.name;
    // Must stop the test on a mismatch, since the first box is read next.
    ASSERT_EQ(Boxes().size(), fails ? 1u : 0u) << c.name;
    if (fails) {
      EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Warning);
      EXPECT_EQ(Boxes()[0].text, kCannotCompute);
    }
  }
}

// Starts from an empty grid, which shows exactly how far the filling came: headings, three full
// rows, the label of row 4, then nothing. On a refilled grid the label could not be told apart, as
// the grades are the same for every birth.
TEST_F(SchoolListTest, FailingRowGetsItsGradeLabelBeforeItsDatesFail) {
  ShowList(u"9990/01/01"_s);
  EXPECT_EQ(Cell(0, 0), u"学年"_s);
  EXPECT_EQ(Cell(1, 0), u"開始年月～修了年月"_s);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Cell(1, k).isEmpty()) << k;
  EXPECT_EQ(Cell(0, 4), u"小学4年"_s);
  EXPECT_EQ(Cell(1, 4), QString());
  for (int k = 5; k <= 12; ++k) {
    EXPECT_EQ(Cell(0, k), QString()) << k;
    EXPECT_EQ(Cell(1, k), QString()) << k;
  }
}

// The quit option acts when the list is closed by its button, not when it is shown.
TEST_F(SchoolListTest, ShowingTheListNeverEndsTheProgram) {
  Find<QCheckBox>(Main(), u"CheckBox1")->setChecked(true);
  ShowList(u"1990/02/10"_s);
  EXPECT_FALSE(platform::TerminateRequested());
  EXPECT_TRUE(SchoolList().isVisible());
}

TEST_F(SchoolListTest, CloseButtonEndsTheProgramOnlyWithTheQuitOptionAndTheCloseBoxNever) {
  struct Case {
    const char* name;
    bool quitOption;
    bool closeBox;
    bool ends;
  };
  const Case cases[] = {
      {"close button", false, false, false},
      {"close button with the quit option", true, false, true},
      {"close box", false, true, false},
      {"close box with the quit option", true, true, false},
      {"Esc, as the close box", true, false, false},
  };
  for (const auto& c : cases) {
    // The second case leaves a request to end the program behind, which would make the following
    // cases fail.
    platform::ResetTerminateRequest();
    ShowList(u"1990/02/10"_s);
    ASSERT_TRUE(SchoolList().isVisible());
    Find<QCheckBox>(Main(), u"CheckBox1")->setChecked(c.quitOption);
    if (c.closeBox) {
      SchoolList().close();
    } else if (std::string_view(c.name).starts_with("Esc")) {
      // The Esc case is picked by its name because its closeBox is false; renamed, it would fall
      // through to the button click and, with the quit option on, end the program.
      QTest::keyClick(Find<QAbstractButton>(SchoolList(), u"Button1"), Qt::Key_Escape);
    } else {
      Click(Find<QAbstractButton>(SchoolList(), u"Button1"));
    }
    EXPECT_FALSE(SchoolList().isVisible()) << c.name;
    EXPECT_EQ(platform::TerminateRequested(), c.ends) << c.name;
    ExpectTable1990();  // hiding keeps the texts
  }
}

TEST_F(SchoolListTest, WindowLayout) {
  EXPECT_EQ(SchoolList().windowTitle(), u"小・中・高校在籍年一覧"_s);
  EXPECT_EQ(SchoolList().size(), QSize(386, 350));  // a status line under the buttons
  EXPECT_EQ(Find<QLabel>(SchoolList(), u"Label2")->geometry(), QRect(8, 330, 370, 14));
  // Equal limits mean the user cannot resize the window.
  EXPECT_EQ(SchoolList().minimumSize(), SchoolList().maximumSize());
  // Qt::Tool includes the bits of other window types, so the whole type is compared under the mask
  // instead of testing a single flag.
  EXPECT_EQ(SchoolList().windowFlags() & Qt::WindowType_Mask, Qt::Tool);

  EXPECT_EQ(Find<QLabel>(SchoolList(), u"Label1")->text(),
            u"日本の学校における標準的な在籍期間を表示しています。"_s);
  EXPECT_EQ(Find<QLabel>(SchoolList(), u"Label1")->pos(), QPoint(8, 12));
  EXPECT_EQ(Find<QAbstractButton>(SchoolList(), u"Button1")->text(), u"閉じる(&C)"_s);
  EXPECT_EQ(Find<QAbstractButton>(SchoolList(), u"Button1")->geometry(), QRect(100, 298, 75, 25));
  EXPECT_EQ(Find<QAbstractButton>(SchoolList(), u"Button2")->text(), u"リストを保存(&S)"_s);
  EXPECT_EQ(Find<QAbstractButton>(SchoolList(), u"Button2")->geometry(), QRect(188, 298, 97, 25));

  QTableWidget* grid = Find<QTableWidget>(SchoolList(), u"StringGrid1");
  EXPECT_EQ(grid->geometry(), QRect(8, 36, 370, 255));
  EXPECT_EQ(grid->columnCount(), 2);
  // The heading is the grid's header, one row high, above the twelve years.
  EXPECT_EQ(grid->rowCount(), 12);
  // The list has not been shown in this test, so isVisible() would be false for everything;
  // isVisibleTo asks whether the header would show along with its grid.
  EXPECT_TRUE(grid->horizontalHeader()->isVisibleTo(grid));
  EXPECT_EQ(grid->horizontalHeader()->height(), 18);
  EXPECT_FALSE(grid->verticalHeader()->isVisibleTo(grid));
  EXPECT_EQ(grid->columnWidth(0), 60);
  EXPECT_EQ(grid->columnWidth(1), 300);
  // Heading and years take 13 × 18 = 234 of the grid's 255 pixels in height.
  for (int row = 0; row < 12; ++row) EXPECT_EQ(grid->rowHeight(row), 18) << row;
  EXPECT_EQ(grid->rowViewportPosition(0), 0) << "the first year right under the heading";
  EXPECT_TRUE(grid->showGrid());
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 2; ++column) {
      EXPECT_EQ(Cell(column, row), QString()) << "a new window's cells are empty";
      // The heading belongs to the header and has no item in the table body, so only rows 1 to 12
      // are looked up, one lower.
      if (row == 0) continue;
      const Qt::ItemFlags flags = grid->item(row - 1, column)->flags();
      EXPECT_FALSE(flags.testFlag(Qt::ItemIsEditable)) << row << "," << column;
      EXPECT_TRUE(flags.testFlag(Qt::ItemIsSelectable)) << row << "," << column;
    }
  }
}

TEST_F(SchoolListTest, TabOrderAndAccessibleNames) {
  EXPECT_EQ(Find<QAbstractButton>(SchoolList(), u"Button1")->nextInFocusChain(),
            Find<QTableWidget>(SchoolList(), u"StringGrid1"));
  // The focus chain also runs through the grid's inner widgets, such as its viewport. These are
  // skipped until a direct child of the window comes.
  QWidget* afterGrid = Find<QTableWidget>(SchoolList(), u"StringGrid1")->nextInFocusChain();
  while (afterGrid && afterGrid->parentWidget() != &SchoolList())
    afterGrid = afterGrid->nextInFocusChain();
  EXPECT_EQ(afterGrid, Find<QAbstractButton>(SchoolList(), u"Button2"));

  struct Case {
    QWidget* control;
    QString name;
  };
  // The accessible name drops the & that marks the shortcut letter. The grid has no caption of its
  // own, so its name has to be given separately.
  const Case cases[] = {
      {Find<QLabel>(SchoolList(), u"Label1"),
       u"日本の学校における標準的な在籍期間を表示しています。"_s},
      {Find<QTableWidget>(SchoolList(), u"StringGrid1"), u"在籍年一覧"_s},
      {Find<QAbstractButton>(SchoolList(), u"Button1"), u"閉じる(C)"_s},
      {Find<QAbstractButton>(SchoolList(), u"Button2"), u"リストを保存(S)"_s},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.control);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), c.name) << c.control->objectName().toStdString();
  }
}

// Bytes of the saved list, put together from the code page 932 bytes of its pieces.
QByteArray Cp932(const char* hex) { return QByteArray::fromHex(hex); }
// Derives the era year by subtracting 1988, so 1996 gives 8. The callers pass years from 1996 to
// 2008.
QByteArray HeiseiYearText(int year) {
  return QByteArray::number(year) + Cp932("944e 8169 95bd90ac") + QByteArray::number(year - 1988) +
         Cp932("944e 816a");
}
// Builds the file without using the program's encoder, so that a mistake there cannot hide in the
// expected bytes.
QByteArray ExpectedFile1990() {
  const QByteArray stages[] = {Cp932("8fac8a77"), Cp932("92868a77"), Cp932("8d828d5a")};
  const int grades[] = {6, 3, 3};
  QByteArray file;
  int year = 1996;
  for (int stage = 0; stage < 3; ++stage) {
    // The grade starts again at 1 in each stage while the year runs on: the stages begin in 1996,
    // 2002 and 2005, and 6 + 3 + 3 grades make the twelve lines.
    for (int grade = 1; grade <= grades[stage]; ++grade, ++year) {
      file += stages[stage] + QByteArray::number(grade) + Cp932("944e") + Cp932("8163") +
              HeiseiYearText(year) + "4" + Cp932("8c8e 8160") + HeiseiYearText(year + 1) + "3" +
              Cp932("8c8e") + "\r\n";
    }
  }
  return file;
}

// The file is in the encoding of the user's locale: these tests save under
// the C locale (code page 932) unless they say otherwise.
class SaveListTest : public SchoolListTest {
 protected:
  // As a member it is set before SetUp opens the window and lasts until the fixture is destroyed.
  ScopedLocaleEnvironment locale_{"C"};
  QTemporaryDir dir_;
  // Queues the answer that the next file dialog takes, so it has to be called before Save().
  void Answer(const QString& path, int filterIndex = 0) {
    services->saveAnswers.push_back(platform::SaveChoice{path, filterIndex});
  }
  void Cancel() { services->saveAnswers.push_back(std::nullopt); }
  void Save() { Click(Find<QAbstractButton>(SchoolList(), u"Button2")); }
};

TEST_F(SaveListTest, SavesTheTwelveRowsByteForByte) {
  ShowList(u"1990/02/10"_s);
  const QString path = dir_.filePath(u"在籍年.txt"_s);
  Answer(path);
  Save();

  const QByteArray saved = ReadAll(path);
  // The first line has 53 bytes with two one-digit era years, the second 54 with one, and the
  // other ten 55 each: 53 + 54 + 550 = 657.
  EXPECT_EQ(saved.size(), 657);
  // The first line is also compared with bytes written out in full, which does not depend on the
  // helpers above.
  EXPECT_EQ(saved.left(53).toHex(' '),
            QByteArray("8f ac 8a 77 31 94 4e 81 63 31 39 39 36 94 4e 81 69 95 bd 90 ac 38 94 4e "
                       "81 6a 34 8c 8e 81 60 31 39 39 37 94 4e 81 69 95 bd 90 ac 39 94 4e 81 6a "
                       "33 8c 8e 0d 0a"));
  EXPECT_EQ(saved, ExpectedFile1990());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(SchoolList().isVisible());
  ExpectTable1990();  // saving changes nothing in the window
}

TEST_F(SaveListTest, UnderAUtf8LocaleSavesUtf8WithByteOrderMark) {
  // Overrides the fixture's C locale for this test; it has to be in force when the list is saved.
  const ScopedLocaleEnvironment utf8("C.UTF-8");
  ShowList(u"1990/02/10"_s);
  const QString path = dir_.filePath(u"在籍年.txt"_s);
  Answer(path);
  Save();

  QByteArray expected("\xEF\xBB\xBF");
  for (const Row& row : kTable1990) expected += (row.grade + u"…"_s + row.period).toUtf8() + "\r\n";
  const QByteArray saved = ReadAll(path);
  EXPECT_EQ(saved.size(), 888);
  EXPECT_EQ(saved.left(16).toHex(' '),
            QByteArray("ef bb bf e5 b0 8f e5 ad a6 31 e5 b9 b4 e2 80 a6"));  // mark, 小学1年…
  EXPECT_EQ(saved, expected);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveListTest, AsksForTheFileWithTheTwoFiltersAndTheDefaultExtension) {
  const QString path = dir_.filePath(u"list.txt"_s);
  Answer(path);
  Save();
  ASSERT_EQ(services->saveRequests.size(), 1u);
  const platform::SaveRequest& request = services->saveRequests[0];
  EXPECT_EQ(request.nameFilters, (QStringList{u"テキストファイル（*.txt） (*.txt)"_s,
                                              u"すべてのファイル（*.*） (*)"_s}));
  EXPECT_EQ(request.filterIndex, 0);
  EXPECT_EQ(request.fileName, u"在籍年一覧.txt"_s) << "a suggested name";
  EXPECT_EQ(request.defaultSuffix, u"txt"_s);
  EXPECT_EQ(services->saveOwners[0], &SchoolList());
  // The window says in one line what it did; no box.
  EXPECT_EQ(Find<QLabel>(SchoolList(), u"Label2")->text(), u"保存しました: list.txt"_s);
  EXPECT_TRUE(Find<QLabel>(SchoolList(), u"Label2")->isVisibleTo(&SchoolList()));
  EXPECT_TRUE(Boxes().empty());
}

// Rows are written even when their cells are empty, and the heading is not saved: twelve lines of
// a two-byte separator and a two-byte line end make 48 bytes.
TEST_F(SaveListTest, EmptyGridGivesTwelveSeparators) {
  const QString path = dir_.filePath(u"empty.txt"_s);
  Answer(path);
  Save();
  QByteArray expected;
  for (int i = 0; i < 12; ++i) expected += Cp932("8163 0d0a");
  EXPECT_EQ(ReadAll(path), expected);
  EXPECT_EQ(expected.size(), 48);
}

TEST_F(SaveListTest, ReplacesALongerFileWithoutAsking) {
  ShowList(u"1990/02/10"_s);
  const QString path = dir_.filePath(u"list.txt"_s);
  // Longer than the 657 bytes of the list, so a file written over but not cut short would keep a
  // tail of x.
  WriteBytes(path, QByteArray(4000, 'x'));
  Answer(path);
  Save();
  EXPECT_EQ(ReadAll(path), ExpectedFile1990());
  EXPECT_TRUE(Boxes().empty());
}

// Only a confirmed dialog changes what is offered next: after the cancelled second one, the third
// still offers the first path and filter. Request 0 is left out of the loop because it was made
// before any name was confirmed.
TEST_F(SaveListTest, NextDialogOffersTheLastConfirmedNameAndFilter) {
  const QString first = dir_.filePath(u"first.txt"_s);
  Answer(first, 1);
  Save();
  Cancel();
  Save();
  Save();  // no answer scripted: cancelled too
  ASSERT_EQ(services->saveRequests.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(services->saveRequests[i].fileName, first) << i;
    EXPECT_EQ(services->saveRequests[i].filterIndex, 1) << i;
  }
}

TEST_F(SaveListTest, CancelledDialogWritesNothing) {
  ShowList(u"1990/02/10"_s);
  const QString path = dir_.filePath(u"list.txt"_s);
  WriteBytes(path, "old");
  Cancel();
  Save();
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
  // The exact listing also shows that the cancelled save left no second file in the folder.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{u"list.txt"_s});
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveListTest, FailedSaveShowsTheErrorBoxAndKeepsTheOldFile) {
  ShowList(u"1990/02/10"_s);
  const QString folder = dir_.filePath(u"folder"_s);
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = dir_.filePath(u"list.txt"_s);
  const QByteArray old("old list\r\n");
  WriteBytes(path, old);
  const QString fifo = dir_.filePath(u"fifo.txt"_s);
  // Opening a FIFO for writing normally waits for a reader, and there is none here, so a save that
  // simply opened it would hang.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

  struct Case {
    const char* name;
    QString target;
    // Without a value no disk limit is simulated. The 100 bytes of the disk full case are too few
    // for the 657 of the list.
    std::optional<qint64> diskSpace;
    QString message;
  };
  const Case cases[] = {
      {"path is a directory", folder, std::nullopt,
       u"ファイル \"%1\" を作成できません。"_s.arg(QDir::toNativeSeparators(folder))},
      {"disk full", path, 100,
       u"ファイル \"%1\" に書き込めません。"_s.arg(QDir::toNativeSeparators(path))},
      {"path is a FIFO", fifo, std::nullopt,
       u"ファイル \"%1\" は通常のファイルではないため保存できません."_s.arg(
           QDir::toNativeSeparators(fifo))},
  };
  for (const auto& c : cases) {
    Boxes().clear();
    platform::SetDiskSpaceForTesting(c.diskSpace);
    Answer(c.target);
    Save();
    // Lifted right after the save and before the checks, which may leave the test early.
    platform::SetDiskSpaceForTesting(std::nullopt);
    ASSERT_EQ(Boxes().size(), 1u) << c.name;
    EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Error) << c.name;
    EXPECT_EQ(Boxes()[0].caption, u"Nenrix"_s) << c.name;
    // Only the start of the message and its final full stop are compared; what stands between them
    // is left open.
    EXPECT_TRUE(Boxes()[0].text.startsWith(c.message)) << Boxes()[0].text.toStdString();
    EXPECT_TRUE(Boxes()[0].text.endsWith(u'.')) << c.name;
    // Checked in every case, including those that aim at another path.
    EXPECT_EQ(ReadAll(path), old) << c.name;
    // QDir::System is needed for the FIFO to be listed. The exact listing would also show a partly
    // written file left beside the target.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{u"fifo.txt"_s, u"folder"_s, u"list.txt"_s}))
        << c.name;
    EXPECT_TRUE(QDir(folder).isEmpty()) << c.name;
    EXPECT_EQ(QFileInfo(fifo).size(), 0) << c.name;
    EXPECT_FALSE(QFileInfo(fifo).isFile()) << c.name;  // still the FIFO
    EXPECT_TRUE(SchoolList().isVisible()) << c.name;
  }
}

}  // namespace
}  // namespace nenrix::testing
