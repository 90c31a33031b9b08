// The main window driven through its real widgets: start state, navigation,
// the birth-date box and its picker, the answers and warnings of the pages
// 現在, あのとき, ○歳 and 誕生年, and the ways the program ends.
#include <QAccessible>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>

#include <QInputMethodEvent>
#include "text_fits.h"

#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Drives the main window as a user would, by clicks, keys and texts, and checks the page, focus,
// colours, answer dialog, message boxes and request to end that follow. Today is 17 November 2012
// unless a test calls SetToday. Many tests run a table of cases in one window, so their loops hide
// the dialog, clear the recorded boxes or reset the end request between cases. What a loop does
// not reset carries over, which makes the order of some cases matter.
const QString kCannotCompute =
    u"計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。"_s;
const QString kNoYears = u"年齡が入力されていません。"_s;
const QString kBirthAfterReference = u"生年月日が基準日より後の日付です。"_s;

// The stored time of day of DateTimePicker1 and DateTimePicker2.
const double kPickerTimeOfDay = 41158.95499986111 - 41158;

// Gives midnight of the day as a whole number. Tests add kPickerTimeOfDay, about 0.955 of a day or
// 22:55, where a picker's stored time is expected.
TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

// The message a failed reading of `text` carries.
QString ReadingMessage(std::u16string_view text) {
  // Runs the real reader, so the expected text follows its wording and is not a second copy here.
  try {
    ReadDateText(text);
  } catch (const Failure& failure) {
    return Q(failure.message());
  }
  // ASSERT macros return nothing and cannot be used in a function with a result, so the failure is
  // added by hand and an empty text returned.
  ADD_FAILURE() << "the text was readable";
  return {};
}

class MainWindowTest : public WindowsTest {
 protected:
  void ShowPage(int index) { Click(NavigationButton(index)); }
  // The result dialog has a Button1 as well; looking in Main() picks the one that computes.
  void PressOk() { Click(Find<QAbstractButton>(Main(), u"Button1")); }
  // Sets the text without keys and without moving the focus. Tests about typing or leaving the box
  // use Type and real key presses instead.
  void SetBirth(const QString& text) { Find<QLineEdit>(Main(), u"Edit3")->setText(text); }
  QString ResultCaption() { return Result().windowTitle(); }
};

TEST_F(MainWindowTest, StartsOnPageNowWithTheExampleTextAndTheStoredValues) {
  ShowMainWindow();
  const TDateTime today = Day(2012, 11, 17);

  EXPECT_EQ(Pages()->currentIndex(), 0);
  EXPECT_TRUE(Find(Main(), u"TabSheet1")->isVisible());
  // The page control must look like a plain area: no header row as a whole and, in the loop below,
  // no single header.
  EXPECT_FALSE(PageHeadersShown());
  for (int page = 0; page < Pages()->count(); ++page) {
    EXPECT_FALSE(PageHeaderShown(page)) << page;
  }
  EXPECT_TRUE(Find<QAbstractButton>(Main(), u"SpeedButton1")->isChecked());
  for (const ui::PageRow& page : ui::PageRows()) {
    const QAbstractButton* button = NavigationButton(page.index);
    EXPECT_EQ(button->isChecked(), page.index == 0) << button->objectName().toStdString();
  }

  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), ui::EntryExampleText);
  EXPECT_EQ(ui::EntryExampleText, u"入力例：2012年10月1日 または 2012/10/1"_s);
  EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(), QColor(128, 128, 128));
  // The start focus must not be on Edit3, because focusing that box clears its example text.
  EXPECT_EQ(QApplication::focusWidget(), Find<QDateTimeEdit>(Main(), u"DateTimePicker1"));

  // The first picker starts today and the second yesterday, both with the stored time of day.
  EXPECT_DOUBLE_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(),
                   today + kPickerTimeOfDay);
  EXPECT_DOUBLE_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2")->Value(),
                   today - 1 + kPickerTimeOfDay);
  // This start value is a stored number and not counted from today: day 41213 is 31 October 2012,
  // as its text below shows. Nothing is added to it, so it can be compared exactly.
  EXPECT_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker3")->Value(), 41213.7046277662);
  EXPECT_EQ(Find<QDateTimeEdit>(Main(), u"DateTimePicker1")->text(), u"2012年11月17日"_s);
  EXPECT_EQ(Find<QDateTimeEdit>(Main(), u"DateTimePicker3")->text(), u"2012年10月31日"_s);

  EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox1")->count(), 5);
  EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox1")->currentText(), u"昭和"_s);
  EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox1")->itemText(4), u"令和"_s);
  EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox2")->count(), 26);
  EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox2")->currentIndex(), 5);
  EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox2")->currentText(), u"1年"_s);
  EXPECT_TRUE(Find<QRadioButton>(Main(), u"RadioButton1")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>(Main(), u"RadioButton2")->isChecked());
  EXPECT_EQ(Find<QLabel>(Main(), u"Label14")->text(), u"の人の誕生年を表示。"_s);
  EXPECT_FALSE(Find<QCheckBox>(Main(), u"CheckBox1")->isChecked());
  EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());

  EXPECT_FALSE(About().isVisible());
  EXPECT_FALSE(Result().isVisible());
  EXPECT_FALSE(SchoolList().isVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, PickersOfferNoDateAfterTheirLatest) {
  const TDateTime today = Day(2012, 11, 17);
  struct Case {
    platform::TDateTimePicker* picker;
    std::optional<TDateTime> latest;
  };
  const Case cases[] = {
      {Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1"), today + 1},
      {Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2"), today},
      {Find<platform::TDateTimePicker>(Main(), u"DateTimePicker3"), std::nullopt},
  };
  // The birth picker goes up to tomorrow, the second picker up to today, and the third has no
  // limit and skips the rest of the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picker->objectName().toStdString());
    EXPECT_EQ(c.picker->MaxDate(), c.latest);
    if (!c.latest) continue;
    EXPECT_EQ(c.picker->calendarWidget()->maximumDate(),
              c.picker->maximumDate());  // the drop-down calendar stops there too
    const TDateTime before = c.picker->Value();
    // A program change past the limit throws and must leave the old value whole, both date and
    // time.
    EXPECT_THROW(c.picker->SetDateKeepingTime(*c.latest + 1), Failure);
    EXPECT_EQ(c.picker->Value(), before);
    c.picker->SetDateKeepingTime(*c.latest);
    // The limit counts days, not moments: the last day is accepted with its time of about 22:55,
    // although that lies after the limit's midnight.
    EXPECT_DOUBLE_EQ(c.picker->Value(), *c.latest + kPickerTimeOfDay);
    // The arrow key cannot step past the latest date.
    c.picker->setFocus();
    // The arrow key changes the current section, so the day must be chosen for Up to mean one day
    // later.
    c.picker->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(c.picker, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(c.picker->Value(), *c.latest + kPickerTimeOfDay);
  }
}

TEST_F(MainWindowTest, EachSpeedButtonShowsThePageOfItsNumberMinusOne) {
  ShowMainWindow();
  // These texts are read again after the loop: changing pages must not make the boxes anew or
  // empty them.
  Find<QLineEdit>(Main(), u"Edit1")->setText(u"12"_s);
  Find<QLineEdit>(Main(), u"Edit4")->setText(u"30"_s);
  struct Case {
    QAbstractButton* button;
    int page;
    QWidget* sheet;
  };
  // In the column's order from the top: the fourth button is SpeedButton6.
  const Case cases[] = {
      {Find<QAbstractButton>(Main(), u"SpeedButton1"), 0, Find(Main(), u"TabSheet1")},
      {Find<QAbstractButton>(Main(), u"SpeedButton2"), 1, Find(Main(), u"TabSheet2")},
      {Find<QAbstractButton>(Main(), u"SpeedButton3"), 2, Find(Main(), u"TabSheet3")},
      {Find<QAbstractButton>(Main(), u"SpeedButton6"), 5, Find(Main(), u"TabSheet6")},
      {Find<QAbstractButton>(Main(), u"SpeedButton4"), 3, Find(Main(), u"TabSheet4")},
      {Find<QAbstractButton>(Main(), u"SpeedButton5"), 4, Find(Main(), u"TabSheet5")},
      {Find<QAbstractButton>(Main(), u"SpeedButton5"), 4, Find(Main(), u"TabSheet5")},
      {Find<QAbstractButton>(Main(), u"SpeedButton1"), 0, Find(Main(), u"TabSheet1")},
  };
  // SpeedButton5 comes twice in a row, because a second click on the chosen button must leave it
  // chosen and its page open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    Click(c.button);
    EXPECT_EQ(Pages()->currentIndex(), c.page);
    EXPECT_TRUE(c.sheet->isVisible());
    // Goes over all buttons of the column, so a second one left checked is noticed.
    const auto buttons = Find(Main(), u"Panel1")->findChildren<QAbstractButton*>();
    for (auto* b : buttons)
      EXPECT_EQ(b->isChecked(), b == c.button) << b->objectName().toStdString();
    EXPECT_FALSE(PageHeadersShown());
  }
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit1")->text(), u"12"_s);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit4")->text(), u"30"_s);
  EXPECT_TRUE(Boxes().empty());
}

// Only the first page is made with the window; each other page is made with
// its controls when it first shows, shown and measured in that same showing,
// the era panel's controls when it first opens. Today's limits are those of
// the day the window was made, as if the page had been there from the start.
TEST_F(MainWindowTest, PagesMakeTheirControlsWhenTheyFirstShow) {
  const auto controlsOf = [](QWidget* parent) {
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
  };
  // A page not made yet is not there (Find would make it).
  const auto made = [this](const QString& name) {
    return Main().findChild<QWidget*>(name) != nullptr;
  };
  EXPECT_GT(controlsOf(Find(Main(), u"TabSheet1")), 0);
  for (int page = 2; page <= 7; ++page) {
    EXPECT_FALSE(made(u"TabSheet%1"_s.arg(page))) << page;
  }
  EXPECT_EQ(Find(Main(), u"Panel2")->findChildren<QAbstractButton*>().size(), 0);

  SetToday({2012, 11, 20});
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"SpeedButton2"));
  ASSERT_EQ(controlsOf(Find(Main(), u"TabSheet2")), 3);
  EXPECT_TRUE(Find<QDateTimeEdit>(Main(), u"DateTimePicker2")->isVisible());
  EXPECT_TRUE(Find<QLabel>(Main(), u"Label8")->isVisible());
  EXPECT_EQ(Find<QLabel>(Main(), u"Label8")->size(), Find<QLabel>(Main(), u"Label8")->sizeHint())
      << "measured as it shows";
  // Made after the day moved on: it starts at the new day, as made ones move.
  EXPECT_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2")->MaxDate(),
            Day(2012, 11, 20));
  EXPECT_DOUBLE_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2")->Value(),
                   Day(2012, 11, 19) + kPickerTimeOfDay);
  Click(Find<QAbstractButton>(Main(), u"SpeedButton7"));
  EXPECT_TRUE(Find<QLineEdit>(Main(), u"Edit5")->isVisible());
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit5")->text(), u"2012"_s);
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  EXPECT_TRUE(Find<QLineEdit>(Main(), u"Wareki")->isVisible());
  EXPECT_EQ(Find<QLabel>(Main(), u"Label6")->size(), Find<QLabel>(Main(), u"Label6")->sizeHint());
  EXPECT_FALSE(made(u"TabSheet3"_s)) << "pages not shown are still not made";
}

// The page table names each page of the page control once; its rows run
// down the navigation column in their order.
TEST_F(MainWindowTest, ThePageTableHasOneRowPerPageInTheColumnsOrder) {
  const auto pages = ui::PageRows();
  // Stops here if the counts differ, since the loops below take each index for a page that has a
  // row.
  ASSERT_EQ(static_cast<int>(pages.size()), Pages()->count());
  for (int index = 0; index < Pages()->count(); ++index) {
    SCOPED_TRACE(index);
    const ui::PageRow* page = ui::FindPageRow(index);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->index, index);
    // Sheet names count from 1 and page indexes from 0, so index 5 belongs to TabSheet6.
    QWidget* const sheet = Find(Main(), QStringLiteral("TabSheet%1").arg(index + 1));
    EXPECT_EQ(sheet, Pages()->widget(index));
    EXPECT_TRUE(NavigationButton(index)->text().startsWith(page->navigationCaption));
    EXPECT_EQ(NavigationButton(index)->parentWidget(), Find(Main(), u"Panel1"));
  }
  // The first index past the end must give null and not the last row.
  EXPECT_EQ(ui::FindPageRow(Pages()->count()), nullptr);
  EXPECT_EQ(Main().findChild<QAbstractButton*>(u"SpeedButton0"_s), nullptr);
  // Each button must lie below the one of the row before, so the table's order is the order on
  // screen even where page numbers jump, as from 2 to 5.
  for (std::size_t i = 1; i < pages.size(); ++i) {
    EXPECT_LT(NavigationButton(pages[i - 1].index)->y(), NavigationButton(pages[i].index)->y())
        << i;
  }
}

TEST_F(MainWindowTest, SpeedButtonsSitInTheColumnOrderOfTheirPictures) {
  // Top to bottom: 1, 2, 3, 6, 4, 5.
  const std::pair<QToolButton*, int> tops[] = {
      {Find<QToolButton>(Main(), u"SpeedButton1"), 3},
      {Find<QToolButton>(Main(), u"SpeedButton2"), 39},
      {Find<QToolButton>(Main(), u"SpeedButton3"), 75},
      {Find<QToolButton>(Main(), u"SpeedButton6"), 111},
      {Find<QToolButton>(Main(), u"SpeedButton4"), 147},
      {Find<QToolButton>(Main(), u"SpeedButton5"), 183},
  };
  // The tops go up in steps of 36 while the buttons are 37 high, so neighbours share one row of
  // pixels.
  for (const auto& [button, top] : tops) {
    EXPECT_EQ(button->geometry(), QRect(4, top, 225, 37)) << button->objectName().toStdString();
    EXPECT_EQ(button->iconSize(), QSize(32, 32));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->autoRaise());
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
  }
}

// The bold captions are drawn bold, at the place and in the colour a
// regular caption has: more of the caption's navy ink, starting at the same
// column beside the picture.
TEST_F(MainWindowTest, NavigationCaptionsAreDrawnBold) {
  ShowMainWindow();
  for (const ui::PageRow& row : ui::PageRows()) {
    QAbstractButton* button = NavigationButton(row.index);
    SCOPED_TRACE(button->objectName().toStdString());
    const auto ink = [button](int& left) {
      const QImage image = button->grab().toImage();
      int count = 0;
      left = image.width();
      // Right of the picture: the caption's pixels, those near the navy.
      for (int y = 0; y < image.height(); ++y) {
        for (int x = button->iconSize().width() + 6; x < image.width() - 4; ++x) {
          const QColor c = image.pixelColor(x, y);
          if (c.blue() - c.red() > 60 && c.lightness() < 110) {
            ++count;
            left = std::min(left, x);
          }
        }
      }
      return count;
    };
    int boldLeft = 0;
    int regularLeft = 0;
    const int bold = ink(boldLeft);
    QFont regular = button->font();
    regular.setBold(false);
    button->setFont(regular);
    const int plain = ink(regularLeft);
    regular.setBold(true);
    button->setFont(regular);
    ASSERT_GT(plain, 30) << "the caption is drawn";
    EXPECT_GE(bold, plain * 5 / 4) << bold << " against " << plain;
    EXPECT_LE(std::abs(boldLeft - regularLeft), 1);
  }
}

// The picker has the focus at start. A date typed there in a form it cannot
// take as digits (an era date, slashes) goes whole into the birth-date box,
// the picker staying as it was, and OK answers for it; digits alone stay the
// picker's own.
TEST_F(MainWindowTest, TypingADateIntoThePickerAtStartGoesWholeToTheBox) {
  ShowMainWindow();
  auto* picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  auto* box = Find<QLineEdit>(Main(), u"Edit3");
  ASSERT_EQ(QApplication::focusWidget(), picker);
  struct Case {
    const char* name;
    QString typed;
    QString answer;  // the answer's start
  };
  const Case cases[] = {
      {"an era date, key by key", u"昭和55年5月3日"_s, u"1980年05月03日(土) 生まれの方は"_s},
      {"slashes after digits", u"1980/5/3"_s, u"1980年05月03日(土) 生まれの方は"_s},
      {"an era letter", u"S55.5.3"_s, u"1980年05月03日(土) 生まれの方は"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result().hide();
    box->setText(ui::EntryExampleText);
    picker->setFocus();
    const TDateTime before = picker->Value();
    for (const QChar ch : c.typed) {
      QWidget* focus = QApplication::focusWidget();
      if (ch.unicode() < 0x80) {
        QTest::keyClick(focus, char(ch.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
    EXPECT_EQ(box->text(), c.typed);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(picker->Value(), before) << "the picker stays as it was";
    PressOk();
    ASSERT_TRUE(Result().isVisible());
    EXPECT_TRUE(Find<QLabel>(Result(), u"Label2")->text().startsWith(c.answer));
    EXPECT_TRUE(Boxes().empty());
  }
  // An input method's text comes in one piece.
  Result().hide();
  box->setText(ui::EntryExampleText);
  picker->setFocus();
  const TDateTime before = picker->Value();
  QInputMethodEvent commit;
  commit.setCommitString(u"平成元年1月8日"_s);
  QApplication::sendEvent(picker, &commit);
  EXPECT_EQ(box->text(), u"平成元年1月8日"_s);
  EXPECT_EQ(picker->Value(), before);
  // Eight digits are the picker's whole date, as before.
  picker->setFocus();
  for (const char ch : std::string("19800503")) QTest::keyClick(picker, ch);
  EXPECT_EQ(DecodeDate(picker->Value()), (CivilDate{1980, 5, 3}));
  EXPECT_EQ(QApplication::focusWidget(), picker);
}

TEST_F(MainWindowTest, FocusingTheBoxClearsOnlyTheExampleText) {
  ShowMainWindow();
  const QColor buttonText = Main().palette().color(QPalette::ButtonText);

  Find<QLineEdit>(Main(), u"Edit3")->setFocus();
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), QString());
  EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(), buttonText);

  // The focus has to leave the box first, or the next setFocus would change nothing and the
  // clearing would not be tested.
  Find<QDateTimeEdit>(Main(), u"DateTimePicker1")->setFocus();
  SetBirth(u"1980年05月03日"_s);
  Find<QLineEdit>(Main(), u"Edit3")->setFocus();
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1980年05月03日"_s);

  // A typed text equal to the example counts as the example again.
  Find<QDateTimeEdit>(Main(), u"DateTimePicker1")->setFocus();
  SetBirth(ui::EntryExampleText);
  Find<QLineEdit>(Main(), u"Edit3")->setFocus();
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), QString());
}

TEST_F(MainWindowTest, TheBoxFollowsTheUsersPickerChangesButNotTheProgramsOrTheReverse) {
  ShowMainWindow();
  auto* picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");

  picker->SetDateKeepingTime(Day(1999, 1, 2));  // the program's change
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), ui::EntryExampleText);

  SetBirth(u"2001/2/3"_s);  // typed into the box: overwritten by the next picker change
  picker->setFocus();
  // With the year chosen, Down goes from 2 January 1999 to 2 January 1998 and keeps the time of
  // day.
  picker->setCurrentSection(QDateTimeEdit::YearSection);
  QTest::keyClick(picker, Qt::Key_Down);  // the arrow key: one year back
  EXPECT_DOUBLE_EQ(picker->Value(), Day(1998, 1, 2) + kPickerTimeOfDay);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1998年01月02日"_s);
  EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(),
            Main().palette().color(QPalette::ButtonText));

  // A choice in the drop-down calendar counts as the user's change, so the box follows it, unlike
  // the SetDateKeepingTime call above.
  picker->calendarWidget()->setSelectedDate(QDate(1980, 5, 3));  // the drop-down calendar
  EXPECT_DOUBLE_EQ(picker->Value(), Day(1980, 5, 3) + kPickerTimeOfDay);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1980年05月03日"_s);

  // The text alone does not move the picker; it follows when the box is left, on Enter or when a
  // page reads the date.
  SetBirth(u"2001/2/3"_s);
  EXPECT_DOUBLE_EQ(picker->Value(), Day(1980, 5, 3) + kPickerTimeOfDay);
}

// One birth date: a readable date in the box moves the picker to its day on
// leaving the box, on Enter and before a page reads it; a two-digit year is
// a birth year, written in full. An unreadable box leaves the picker.
TEST_F(MainWindowTest, ThePickerFollowsTheBoxsReadableDate) {
  ShowMainWindow();
  auto* picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  auto* box = Find<QLineEdit>(Main(), u"Edit3");
  // The cases run in this order and build on each other: the unreadable text and 2013/1/1 both
  // expect the picker still on 3 May 1955, the day set by the case before them. 2013/1/1 lies
  // after the picker's limit, 18 November 2012.
  const struct {
    const char* name;
    QString typed;
    std::function<void()> leave;
    QString shown;
    TDateTime day;
  } kCases[] = {
      {"Tab out", u"1980/5/3"_s, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
       u"1980/5/3"_s, Day(1980, 5, 3)},
      {"Enter", u"S55.5.4"_s, [&] { QTest::keyClick(box, Qt::Key_Return); }, u"S55.5.4"_s,
       Day(1980, 5, 4)},
      {"two-digit year", u"55/5/3"_s, [&] { QTest::keyClick(box, Qt::Key_Return); },
       u"1955年05月03日"_s, Day(1955, 5, 3)},
      {"unreadable", u"いつか"_s, [&] { QTest::keyClick(box, Qt::Key_Return); }, u"いつか"_s,
       Day(1955, 5, 3)},
      {"after tomorrow: the picker cannot hold it", u"2013/1/1"_s,
       [&] { QTest::keyClick(box, Qt::Key_Return); }, u"2013/1/1"_s, Day(1955, 5, 3)},
      {"OK on page 現在", u"12/11/17"_s, [&] { PressOk(); }, u"2012年11月17日"_s,
       Day(2012, 11, 17)},
  };
  for (const auto& c : kCases) {
    // Selecting the whole text first makes the typed text replace what the case before left in the
    // box.
    box->setFocus();
    box->selectAll();
    Type(box, c.typed);
    c.leave();
    EXPECT_EQ(box->text(), c.shown) << c.name;
    EXPECT_DOUBLE_EQ(picker->Value(), c.day + kPickerTimeOfDay) << c.name;
  }
  // The last case left the box by pressing OK, so an answer must be showing by now.
  EXPECT_TRUE(Result().isVisible()) << "OK answered from the box's date";
}

// Ctrl+number shows a page and puts the focus into its first input.
TEST_F(MainWindowTest, CtrlNumberFocusesThePagesFirstInput) {
  ShowMainWindow();
  // ○歳: the 歳 box; 誕生年: 年齢; 年齢早見表: 基準年; あのとき: its picker.
  for (const QString& name : {u"Edit1"_s, u"Edit4"_s, u"Edit5"_s, u"DateTimePicker2"_s}) {
    QWidget* control = Find(Main(), name);
    QWidget* page = control;
    while (page && page->parentWidget() != Pages()) page = page->parentWidget();
    ASSERT_NE(page, nullptr) << name.toStdString();
    const int index = Pages()->indexOf(page);
    // Ctrl+N is the N-th button of the navigation column.
    const auto rows = ui::PageRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [index](const ui::PageRow& r) { return r.index == index; });
    ASSERT_NE(row, rows.end());
    Find(Main(), u"DateTimePicker1")->setFocus();
    QTest::keyClick(&Main(), Qt::Key(Qt::Key_1 + (row - rows.begin())), Qt::ControlModifier);
    EXPECT_EQ(Pages()->currentIndex(), index) << name.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), control) << name.toStdString();
  }
}

// The example text of the birth box shows whole, in a smaller font of its
// own; what the user types is in the box's font.
TEST_F(MainWindowTest, TheBirthBoxsExampleTextShowsWhole) {
  ShowMainWindow();
  auto* box = Find<QLineEdit>(Main(), u"Edit3");
  // Measures the current text in the box's current font against the room left between frame and
  // text margins.
  const auto fits = [box] {
    const int room = box->contentsRect().width() - 2 * 2 /* the frame's text margins */ -
                     box->textMargins().left() - box->textMargins().right();
    return box->fontMetrics().horizontalAdvance(box->text()) <= room;
  };
  ASSERT_EQ(box->text(), ui::EntryExampleText);
  EXPECT_TRUE(fits()) << box->fontMetrics().horizontalAdvance(box->text()) << " px in "
                      << box->contentsRect().width();
  // Focusing empties the example, and what is typed then must come in the 16 pixel font, whose
  // line still has to fit the height of the box.
  box->setFocus();
  Type(box, u"1980/5/3"_s);
  EXPECT_EQ(box->font().pixelSize(), 16);
  EXPECT_LT(QFontMetrics(box->font()).height(), box->height());
}

// One press of "OK" on a page, from a set-up of the inputs to the answer.
struct AnswerCase {
  const char* name;
  int page;
  // Runs after the page is open and the example text is back in the box, just before OK is
  // pressed.
  std::function<void()> setUp;
  // The caption is the dialog's title, the heading its Label1 and the answer its Label2.
  QString caption, heading, answer;
};

TEST_F(MainWindowTest, OkShowsTheAnswerOfThePageShowing) {
  const QString b = u"1980年05月03日(土)"_s;
  const AnswerCase cases[] = {
      {"現在 right after start: the picker's date, today", 0, [] {},
       u"2012年11月17日(土) 生まれの方の現在の年齢"_s,
       u"2012年11月17日(土) 生まれの方の現在の年齢です。"_s,
       u"2012年11月17日(土) 生まれの方は、現在0歳0ヶ月です。"_s},
      {"現在 with a typed date", 0, [this] { SetBirth(u"1980年05月03日"_s); },
       b + u" 生まれの方の現在の年齢"_s, b + u" 生まれの方の現在の年齢です。"_s,
       b + u" 生まれの方は、現在32歳6ヶ月です。"_s},
      {"あのとき at the picker's date and time of day", 1,
       [this] {
         SetBirth(u"1980/5/3"_s);
         Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2")
             ->SetDateKeepingTime(Day(2012, 9, 5));
       },
       b + u" 生まれの方の2012年09月05日時点の年齢"_s,
       b + u" 生まれの方の2012年09月05日時点での年齢です。"_s,
       b + u" 生まれの方は、2012年09月05日時点で32歳4ヶ月でした。"_s},
      {"あのとき counts the picker's time of day", 1,
       [this] {
         // The text gives midnight, the picker about 22:55. From 3 May 2001 to 3 May 2002 that
         // makes 365.955 days, more than a year of 365.25, so the answer is one year. Without the
         // time of day it would be 365 days and eleven months.
         SetBirth(u"2001年05月03日"_s);
         Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2")
             ->SetDateKeepingTime(Day(2002, 5, 3));
       },
       u"2001年05月03日(木) 生まれの方の2002年05月03日時点の年齢"_s,
       u"2001年05月03日(木) 生まれの方の2002年05月03日時点での年齢です。"_s,
       u"2001年05月03日(木) 生まれの方は、2002年05月03日時点で1歳0ヶ月でした。"_s},
      {"現在 with eight digits typed, as forms write a date", 0,
       [this] {
         // Typed key by key and not set as a text, so the digits pass through whatever the box
         // does while a user types.
         Find<QLineEdit>(Main(), u"Edit3")->clear();
         Type(Find<QLineEdit>(Main(), u"Edit3"), u"19800503"_s);
       },
       b + u" 生まれの方の現在の年齢"_s, b + u" 生まれの方の現在の年齢です。"_s,
       b + u" 生まれの方は、現在32歳6ヶ月です。"_s},
      {"○歳 with the months box empty", 2,
       [this] {
         // Leaves the months box untouched, and the loop does not clear it. This case must
         // therefore stay ahead of the next one, which writes 25 there.
         SetBirth(u"1980年05月03日"_s);
         Find<QLineEdit>(Main(), u"Edit1")->setText(u"20"_s);
       },
       b + u" 生まれの方の20歳0ヶ月時点での年・月"_s,
       b + u" 生まれの方の20歳0ヶ月時点の年・月です。"_s,
       b + u" 生まれの方が、20歳0ヶ月のときの年・月は2000年05月です。"_s},
      {"○歳 echoes the texts as typed", 2,
       [this] {
         // The answer repeats "007" and "25" as typed but computes with their values: May 1980
         // plus 7 years is May 1987, and 25 months more give June 1989.
         SetBirth(u"1980年05月03日"_s);
         Find<QLineEdit>(Main(), u"Edit1")->setText(u"007"_s);
         Find<QLineEdit>(Main(), u"Edit2")->setText(u"25"_s);
       },
       b + u" 生まれの方の007歳25ヶ月時点での年・月"_s,
       b + u" 生まれの方の007歳25ヶ月時点の年・月です。"_s,
       b + u" 生まれの方が、007歳25ヶ月のときの年・月は1989年06月です。"_s},
      {"誕生年 today", 5, [this] { Find<QLineEdit>(Main(), u"Edit4")->setText(u"30"_s); },
       u"30歳の方の誕生年"_s, u"30歳の方の誕生年です。"_s,
       u"現在 30歳の方は1981年11月18日から1982年11月17日までの間に生まれました。"_s},
      {"誕生年 at the untouched picker's date", 5,
       [this] {
         // Age 10 on 31 October 2012 spans the births from 1 November 2001 to 31 October 2002. The
         // radio button stays chosen for the following case, so the case that asks about today has
         // to come before this one.
         Find<QLineEdit>(Main(), u"Edit4")->setText(u"010"_s);
         Click(Find<QRadioButton>(Main(), u"RadioButton2"));
       },
       u"010歳の方の誕生年"_s, u"010歳の方の誕生年です。"_s,
       u"2012年10月31日に 010歳だった方は2001年11月01日から2002年10月31日までの間に生まれました。"_s},
      {"誕生年 at a chosen date and age 100: the longest answer, whole", 5,
       [this] {
         Find<QLineEdit>(Main(), u"Edit4")->setText(u"100"_s);
         Click(Find<QRadioButton>(Main(), u"RadioButton2"));
       },
       u"100歳の方の誕生年"_s, u"100歳の方の誕生年です。"_s,
       u"2012年10月31日に 100歳だった方は1911年11月01日から1912年10月31日までの間に生まれました。"_s},
  };
  ShowMainWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the last answer, so that a visible dialog below can only come from this press.
    Result().hide();
    ShowPage(c.page);
    // The example text counts as no date, so a case without a birth date of its own works from the
    // picker.
    SetBirth(ui::EntryExampleText);
    c.setUp();
    PressOk();
    EXPECT_TRUE(Boxes().empty());
    // Drops any boxes left over, so that one failing case does not make the following ones fail as
    // well.
    Boxes().clear();
    EXPECT_TRUE(Result().isVisible());
    EXPECT_EQ(ResultCaption(), c.caption);
    EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), c.heading);
    EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), c.answer);
    // Shown whole: nothing cut at the dialog's edge, nothing under the OK button.
    EXPECT_TRUE(LabelShowsWholeText(Find<QLabel>(Result(), u"Label1")));
    EXPECT_TRUE(LabelShowsWholeText(Find<QLabel>(Result(), u"Label2")));
    // The button may begin no higher than the last row of the answer text, so a long answer that
    // wraps must push it down.
    EXPECT_GE(Find<QAbstractButton>(Result(), u"Button1")->y(),
              Find<QLabel>(Result(), u"Label2")->geometry().bottom());
  }
}

TEST_F(MainWindowTest, OkFillsAnEmptyBoxFromThePickerBeforeComputing) {
  ShowMainWindow();
  // A program change to the picker does not reach the box, so the box can still be empty when OK
  // is pressed.
  Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->SetDateKeepingTime(Day(1980, 5, 3));
  Find<QLineEdit>(Main(), u"Edit3")->setFocus();  // empties the example text
  ASSERT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), QString());
  PressOk();
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1980年05月03日"_s);
  EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(),
            Main().palette().color(QPalette::ButtonText));
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(),
            u"1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。"_s);

  // A box of blanks is not empty: it is read, and fails.
  SetBirth(u"  "_s);
  PressOk();
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"  "_s);
  // OK fills only a truly empty box: the two blanks stay, and the press ends in the usual warning.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kCannotCompute);
}

// A press of "OK" that ends in a box and shows no answer.
struct WarningCase {
  const char* name;
  int page;
  QString birth;
  // Runs after the three number boxes are cleared and the birth text is set, so it can fill in
  // what its case needs.
  std::function<void()> setUp;
  ShownBox::Kind kind;
  QString text;              // empty: the reading's own message with the full stop
  QString monthsAfter = {};  // page ○歳: the months box afterwards
};

TEST_F(MainWindowTest, FailuresEndInOneBoxAndNoAnswer) {
  const WarningCase cases[] = {
      {"現在 with no date in the box", 0, u"abc"_s, [] {}, ShownBox::Kind::Warning, kCannotCompute},
      {"あのとき with no date in the box", 1, u"abc"_s, [] {}, ShownBox::Kind::Warning,
       kCannotCompute},
      // No mirrored age for a birth after the reference date.
      {"現在 born after today", 0, u"2030/1/1"_s, [] {}, ShownBox::Kind::Warning,
       kBirthAfterReference},
      {"現在 born tomorrow", 0, u"2012年11月18日"_s, [] {}, ShownBox::Kind::Warning,
       kBirthAfterReference},
      {"あのとき born after the chosen date", 1, u"2012/11/17"_s, [] {}, ShownBox::Kind::Warning,
       kBirthAfterReference},
      {"あのとき born years after the chosen date", 1, u"20300101"_s,
       [this] {
         // The case before uses the picker's start day, 16 November 2012, one day before its birth
         // date. This one moves the reference back to 2000, so the birth lies thirty years after
         // it.
         Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2")
             ->SetDateKeepingTime(Day(2000, 1, 1));
       },
       ShownBox::Kind::Warning, kBirthAfterReference},
      {"○歳 without years", 2, u"1980/5/3"_s, [] {}, ShownBox::Kind::Warning, kNoYears, u"0"_s},
      {"○歳 without years wins over an unreadable date", 2, u"abc"_s, [] {},
       ShownBox::Kind::Warning, kNoYears, u"0"_s},
      {"○歳 with no date in the box", 2, u"abc"_s,
       [this] { Find<QLineEdit>(Main(), u"Edit1")->setText(u"3"_s); }, ShownBox::Kind::Warning,
       kCannotCompute, u"0"_s},
      {"○歳 beyond the year 9999", 2, u"1980/5/3"_s,
       [this] {
         // May 1980 plus 8019 years is May 9999, and 8 months more lead to January 10000, the
         // first month past the limit. With 7 months it would still be December 9999.
         Find<QLineEdit>(Main(), u"Edit1")->setText(u"8019"_s);
         Find<QLineEdit>(Main(), u"Edit2")->setText(u"8"_s);
       },
       ShownBox::Kind::Warning, kCannotCompute, u"8"_s},
      {"○歳 with years beyond 32 bits", 2, u"1980/5/3"_s,
       [this] { Find<QLineEdit>(Main(), u"Edit1")->setText(u"99999999999"_s); },
       ShownBox::Kind::Warning, kCannotCompute, u"0"_s},
      {"誕生年 without an age", 5, u"1980/5/3"_s, [] {}, ShownBox::Kind::Warning,
       u"年齢を入力してください。"_s},
      {"誕生年 with an age before the year 1", 5, u"1980/5/3"_s,
       [this] { Find<QLineEdit>(Main(), u"Edit4")->setText(u"2011"_s); }, ShownBox::Kind::Warning,
       kCannotCompute},
      // Unguarded: the birth text is read after the computing step.
      {"誕生年 with an age but no date in the box",
       5,
       u"abc"_s,
       [this] { Find<QLineEdit>(Main(), u"Edit4")->setText(u"30"_s); },
       ShownBox::Kind::Error,
       {}},
      {"在籍年 with no date in the box", 3, u"abc"_s, [] {}, ShownBox::Kind::Error, {}},
      {"犬猫 with no date in the box", 4, u"abc"_s, [] {}, ShownBox::Kind::Error, {}},
  };
  ShowMainWindow();
  // Puts a known answer on the screen, so the checks below can tell that a failed press neither
  // replaces nor hides it.
  Result().ShowResult({u"前の結果", u"前の見出し", u"前の答え"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes().clear();
    // Clears what earlier cases typed; a leftover age would let the cases without years or age
    // reach a different message.
    Find<QLineEdit>(Main(), u"Edit1")->clear();
    Find<QLineEdit>(Main(), u"Edit2")->clear();
    Find<QLineEdit>(Main(), u"Edit4")->clear();
    ShowPage(c.page);
    SetBirth(c.birth);
    c.setUp();
    PressOk();
    ASSERT_EQ(Boxes().size(), 1u);
    const ShownBox& box = Boxes()[0];
    EXPECT_EQ(box.kind, c.kind);
    if (c.kind == ShownBox::Kind::Warning) {
      EXPECT_EQ(box.caption, u"警告"_s);
      EXPECT_EQ(box.text, c.text);
    } else {
      EXPECT_EQ(box.caption, u"Nenrix"_s);
      // The expected text comes from reading the same birth text again, with the full stop the box
      // adds.
      EXPECT_EQ(box.text, ReadingMessage(c.birth.toStdU16String()) + u'.');
    }
    // Nothing else changed: the old answer stays, the box keeps its text.
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), c.birth);
    EXPECT_TRUE(Result().isVisible());
    EXPECT_EQ(Result().windowTitle(), u"前の結果"_s);
    EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"前の答え"_s);
    // On this page a press writes "0" into an empty months box even when it fails, while a typed
    // "8" stays.
    if (c.page == 2) {
      EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit2")->text(), c.monthsAfter);
    }
  }
}

TEST_F(MainWindowTest, OkOnTheSchoolAndDogCatPagesShowsNothing) {
  ShowMainWindow();
  for (auto* button : {Find<QAbstractButton>(Main(), u"SpeedButton4"),
                       Find<QAbstractButton>(Main(), u"SpeedButton5")}) {
    SCOPED_TRACE(button->objectName().toStdString());
    Click(button);
    // With a readable date OK is silent on these two pages; the failure test above shows that an
    // unreadable one still ends in an error box.
    SetBirth(u"1980/5/3"_s);
    PressOk();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Result().isVisible());
    EXPECT_FALSE(SchoolList().isVisible());
  }
}

TEST_F(MainWindowTest, TheRadioButtonsChangeTheWordingAndTheReference) {
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"SpeedButton6"));
  Find<QLineEdit>(Main(), u"Edit4")->setText(u"10"_s);

  Click(Find<QRadioButton>(Main(), u"RadioButton2"));
  EXPECT_EQ(Find<QLabel>(Main(), u"Label14")->text(), u"だった人の誕生年を表示。"_s);
  // The new wording is longer than the old one, so the label must have grown with it or the text
  // would be cut.
  EXPECT_GE(Find<QLabel>(Main(), u"Label14")->width(),
            Find<QLabel>(Main(), u"Label14")->sizeHint().width());
  PressOk();
  EXPECT_TRUE(Find<QLabel>(Result(), u"Label2")->text().startsWith(u"2012年10月31日に 10歳"_s));

  // A screen reader toggles the button without a click.
  Find<QRadioButton>(Main(), u"RadioButton1")->toggle();
  // The wording must follow the button's state and not the click, because toggle() sends no click.
  EXPECT_EQ(Find<QLabel>(Main(), u"Label14")->text(), u"の人の誕生年を表示。"_s);
  PressOk();
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(),
            u"現在 10歳の方は2001年11月18日から2002年11月17日までの間に生まれました。"_s);
  // The date picker stays usable while "現在" is chosen; it is not greyed out.
  EXPECT_TRUE(Find<QDateTimeEdit>(Main(), u"DateTimePicker3")->isEnabled());
}

TEST_F(MainWindowTest, TodayIsReadAtEachPress) {
  ShowMainWindow();
  SetBirth(u"2001/5/3"_s);
  // 365 days after the birth is still short of 365.25, so the age is eleven months. One day later
  // it is 366 days and a full year, although the birthday was the day before.
  SetToday({2002, 5, 3});
  PressOk();
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(),
            u"2001年05月03日(木) 生まれの方は、現在0歳11ヶ月です。"_s);
  SetToday({2002, 5, 4});
  PressOk();
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(),
            u"2001年05月03日(木) 生まれの方は、現在1歳0ヶ月です。"_s);
}

// At midnight every value that started at today moves with it unless the
// user changed it; the latest day a picker offers moves in any case. A page
// first made after midnight starts at the new day.
TEST_F(MainWindowTest, TodayMovesAtMidnightUnlessTheUserChangedTheValue) {
  struct Shown {
    TDateTime birth, birthLatest, then, thenLatest;
    QString year;
  };
  const auto shown = [this] {
    auto* birth = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
    auto* then = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2");
    return Shown{std::floor(birth->Value()), birth->MaxDate().value_or(-1),
                 std::floor(then->Value()), then->MaxDate().value_or(-1),
                 Find<QLineEdit>(Main(), u"Edit5")->text()};
  };
  const auto expectShown = [&](const Shown& expected) {
    const Shown now = shown();
    EXPECT_EQ(now.birth, expected.birth);
    EXPECT_EQ(now.birthLatest, expected.birthLatest);
    EXPECT_EQ(now.then, expected.then);
    EXPECT_EQ(now.thenLatest, expected.thenLatest);
    EXPECT_EQ(now.year, expected.year);
  };
  const TDateTime newYear = Day(2013, 1, 1);
  for (const bool madeFirst : {true, false}) {
    SCOPED_TRACE(madeFirst ? "pages made before midnight" : "pages made after midnight");
    SetToday({2012, 12, 31});
    TearDown();
    SetUp();
    ShowMainWindow();
    if (madeFirst) {
      MakeLaterControls(&Main());
      expectShown(
          {Day(2012, 12, 31), Day(2013, 1, 1), Day(2012, 12, 30), Day(2012, 12, 31), u"2012"_s});
    }
    SetToday({2013, 1, 1});
    Main().FollowToday();
    expectShown({newYear, newYear + 1, newYear - 1, newYear, u"2013"_s});
  }

  // Values the user changed stay; the latest days still move.
  auto* birth = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  auto* then = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker2");
  auto* year = Find<QLineEdit>(Main(), u"Edit5");
  ShowPage(1);
  for (QWidget* picker : {static_cast<QWidget*>(birth), static_cast<QWidget*>(then)}) {
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
  }
  year->setFocus();
  year->selectAll();
  Type(year, u"2000"_s);
  const Shown chosen = shown();
  ASSERT_NE(chosen.birth, newYear);
  ASSERT_NE(chosen.then, newYear - 1);
  SetToday({2013, 1, 2});
  Main().FollowToday();
  expectShown({chosen.birth, newYear + 2, chosen.then, newYear + 1, u"2000"_s});

  // A birth date given in the box holds the picker there too.
  SetToday(kFixedToday);
  TearDown();
  SetUp();
  ShowMainWindow();
  SetBirth(u"1980/5/3"_s);
  PressOk();
  SetToday({2012, 11, 18});
  Main().FollowToday();
  birth = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  EXPECT_EQ(std::floor(birth->Value()), Day(1980, 5, 3));
}

TEST_F(MainWindowTest, EnterPressesOkUnlessTheFocusIsOnAnotherButton) {
  ShowMainWindow();
  SetBirth(u"1980/5/3"_s);
  struct Case {
    const char* name;
    QWidget* focus;
    bool answered;
  };
  const Case cases[] = {
      {"in the birth-date box", Find<QLineEdit>(Main(), u"Edit3"), true},
      {"on the picker", Find<QDateTimeEdit>(Main(), u"DateTimePicker1"), true},
      {"on the check box", Find<QCheckBox>(Main(), u"CheckBox1"), true},
      {"on OK itself", Find<QAbstractButton>(Main(), u"Button1"), true},
      {"on the era button", Find<QAbstractButton>(Main(), u"Button3"),
       false},  // presses the era button instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both are hidden before each case, so whatever shows afterwards comes from this one key
    // press.
    Result().hide();
    Find(Main(), u"Panel2")->hide();
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_Return);
    // For the era button no answer may show, because Enter belongs to the focused button there.
    EXPECT_EQ(Result().isVisible(), c.answered);
  }

  // On page 犬猫 Enter still presses OK, not the page's own button.
  Click(Find<QAbstractButton>(Main(), u"SpeedButton5"));
  Result().hide();
  Find<QComboBox>(Main(), u"ComboBox2")->setFocus();
  // Key_Enter is the key of the number pad, while the loop above used Key_Return. OK shows no
  // answer on this page, so neither a dialog nor a box may appear.
  QTest::keyClick(Find<QComboBox>(Main(), u"ComboBox2"), Qt::Key_Enter);
  EXPECT_FALSE(Result().isVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, AltWithTheUnderlinedLetterPressesTheButton) {
  ShowMainWindow();
  // The letter comes from the "&X" in the caption of BitBtn3.
  QTest::keyClick(&Main(), Qt::Key_X, Qt::AltModifier);
  // Qt presses a button by its accelerator with a short animation.
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::TerminateRequested(); }));
}

TEST_F(MainWindowTest, QuitButtonAndCloseBoxEndTheProgram) {
  ShowMainWindow();
  Result().ShowResult({u"a", u"b", u"c"});
  Click(Find<QAbstractButton>(Main(), u"BitBtn3"));
  EXPECT_TRUE(platform::TerminateRequested());

  // Forgets the first request, so the second check speaks for closing the window alone.
  platform::ResetTerminateRequest();
  Main().close();
  EXPECT_TRUE(platform::TerminateRequested());
}

TEST_F(MainWindowTest, AcknowledgingAResultEndsTheProgramOnlyWithTheQuitOption) {
  ShowMainWindow();
  struct Case {
    const char* name;
    bool ticked;
    bool byOk;
    bool ends;
  };
  const Case cases[] = {
      {"OK without the option", false, true, false},
      {"OK with the option", true, true, true},
      {"close box with the option", true, false, false},
  };
  // The option works only together with the dialog's OK: closing the dialog by its close box
  // leaves the program running even when the option is ticked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ResetTerminateRequest();
    Find<QCheckBox>(Main(), u"CheckBox1")->setChecked(c.ticked);
    PressOk();
    ASSERT_TRUE(Result().isVisible());
    if (c.byOk) {
      Click(Find<QAbstractButton>(Result(), u"Button1"));
    } else {
      Result().close();
    }
    EXPECT_FALSE(Result().isVisible());
    // Acknowledging hides the dialog only; the main window stays even where the end of the program
    // has been requested.
    EXPECT_FALSE(Main().isHidden());
    EXPECT_EQ(platform::TerminateRequested(), c.ends);
  }
}

TEST_F(MainWindowTest, DigitBoxesTakeOnlyDigits) {
  struct Case {
    const char* name;
    QLineEdit* edit;
    QString typed;
    QString kept;
  };
  const Case cases[] = {
      {"years", Find<QLineEdit>(Main(), u"Edit1"), u"1a2-3 "_s, u"123"_s},
      {"months", Find<QLineEdit>(Main(), u"Edit2"), u"０７x"_s, u"07"_s},
      {"age", Find<QLineEdit>(Main(), u"Edit4"), u"三4.5"_s, u"45"_s},
      {"era year takes anything", Find<QLineEdit>(Main(), u"Wareki"), u"元a1"_s, u"元a1"_s},
  };
  // Full-width "０７" is kept as ASCII "07", while the kanji "三" is no digit and is dropped, so
  // "三4.5" leaves "45". Wareki has no such filter and keeps its text whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(c.edit, c.typed);
    EXPECT_EQ(c.edit->text(), c.kept);
  }
}

// Whatever way a text comes into a digit box (Ctrl+V, the context menu's
// paste, a drop), only its digits go in, full-width ones as ASCII; a text
// without digits changes nothing. No minus sign ever reaches an age.
TEST_F(MainWindowTest, DigitBoxesTakeOnlyTheDigitsOfAPaste) {
  ShowMainWindow();
  ShowPage(2);
  struct Case {
    const char* name;
    QString pasted;
    QString kept;  // pasted into a box that holds "5", its cursor at the end
  };
  const Case cases[] = {
      {"a minus sign", u"-1"_s, u"51"_s},
      {"full-width digits", u"１２"_s, u"512"_s},
      {"a letter", u"a"_s, u"5"_s},
      {"digits among words", u"12歳3ヶ月"_s, u"5123"_s},
      {"a number with a sign", u"+0.5"_s, u"505"_s},
  };
  // The three ways go through the shortcut, the paste slot and a direct insert of the clipboard's
  // text, so a filter on key presses alone would not pass.
  const std::pair<const char*, std::function<void(QLineEdit*)>> ways[] = {
      {"Ctrl+V", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
      {"paste()", [](QLineEdit* e) { e->paste(); }},
      {"insert()", [](QLineEdit* e) { e->insert(QGuiApplication::clipboard()->text()); }},
  };
  for (QLineEdit* edit : {Find<QLineEdit>(Main(), u"Edit1"), Find<QLineEdit>(Main(), u"Edit2"),
                          Find<QLineEdit>(Main(), u"Edit4")}) {
    for (const auto& [way, paste] : ways) {
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << edit->objectName().toStdString() << ", " << way << ", " << c.name);
        // Each combination starts from a typed "5" with the cursor behind it. Pasting "-1" then
        // gives "51": the digit is added and the sign lost.
        edit->clear();
        edit->setFocus();
        Type(edit, u"5"_s);
        QGuiApplication::clipboard()->setText(c.pasted);
        paste(edit);
        EXPECT_EQ(edit->text(), c.kept);
      }
    }
  }
  // The era year box takes what it is given: "元" and signs are its reading's business.
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  // Empties the box first, so that the pasted text is the only thing in it.
  Find<QLineEdit>(Main(), u"Wareki")->clear();
  QGuiApplication::clipboard()->setText(u"-1"_s);
  Find<QLineEdit>(Main(), u"Wareki")->paste();
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Wareki")->text(), u"-1"_s);
}

// The label that names the era list: never shown, so that the panel's layout stays.
QLabel* EraListLabel(const QWidget* panel, const QWidget* eraList) {
  // Finds the label by the list it names, its buddy, and not by an object name. It also checks
  // that the label is hidden and reads "元号".
  for (auto* label : panel->findChildren<QLabel*>()) {
    if (label->buddy() == eraList) {
      EXPECT_TRUE(label->isHidden());
      EXPECT_EQ(label->text(), u"元号"_s);
      return label;
    }
  }
  ADD_FAILURE() << "no label names the era list";
  return nullptr;
}

TEST_F(MainWindowTest, EveryControlHasTheNameAScreenReaderSpeaks) {
  MakeLaterControls(&Main());  // the controls of every page, shown or not
  const std::pair<const char*, QString> names[] = {
      {"DateTimePicker1", u"生年月日"_s},
      {"Edit3", u"生年月日（直接入力）"_s},
      {"DateTimePicker2", u"年齢を求める日付"_s},
      {"Edit1", u"年齢（歳）"_s},
      {"Edit2", u"年齢（ヶ月）"_s},
      {"Edit4", u"年齢"_s},
      {"DateTimePicker3", u"指定年月日"_s},
      {"Wareki", u"和暦の年"_s},
      {"SpeedButton1", u"現在の年齢"_s},
      {"SpeedButton5", u"犬・猫→ヒト　年齢変換"_s},
      {"SpeedButton4", u"小・中・高校在籍年一覧を生成"_s},
      {"BitBtn2", u"バージョン情報(A)"_s},
      {"BitBtn3", u"終了(X)"_s},
      {"Button2", u"OK"_s},
      {"Button4", u"小・中・高校在籍年一覧を表示(S)"_s},
      {"CheckBox1", u"結果表示後、終了する"_s},
      {"RadioButton2", u"指定年月日"_s},
      {"Label16", u"生年月日"_s},
      {"Label3", u"現在の年齢を表示するには「OK」をクリックしてください。"_s},
  };
  // The spoken name drops the "&" of the caption but keeps the letter, so "終了(&X)" is spoken as
  // "終了(X)".
  for (const auto& [name, spoken] : names) {
    QWidget* control = Find(Main(), QString::fromLatin1(name));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name), spoken) << name;
  }
  // Every label beside a box names it. The drop-down lists speak their chosen
  // item and take their purpose from their labels; the era list's is not shown.
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {EraListLabel(Find(Main(), u"Panel2"), Find(Main(), u"ComboBox1")),
       Find<QComboBox>(Main(), u"ComboBox1")},
      {Find<QLabel>(Main(), u"Label16"), Find<QDateTimeEdit>(Main(), u"DateTimePicker1")},
      {Find<QLabel>(Main(), u"Label17"), Find<QLineEdit>(Main(), u"Edit3")},
      {Find<QLabel>(Main(), u"Label8"), Find<QDateTimeEdit>(Main(), u"DateTimePicker2")},
      {Find<QLabel>(Main(), u"Label10"), Find<QLineEdit>(Main(), u"Edit1")},
      {Find<QLabel>(Main(), u"Label11"), Find<QLineEdit>(Main(), u"Edit2")},
      {Find<QLabel>(Main(), u"Label2"), Find<QLineEdit>(Main(), u"Edit4")},
      {Find<QLabel>(Main(), u"Label13"), Find<QDateTimeEdit>(Main(), u"DateTimePicker3")},
      {Find<QLabel>(Main(), u"Label6"), Find<QLineEdit>(Main(), u"Wareki")},
      {Find<QLabel>(Main(), u"Label7"), Find<QComboBox>(Main(), u"ComboBox2")},
  };
  // In Qt a label's buddy gives a box without a name of its own the label's text to speak, and the
  // label's accelerator moves the focus to it.
  for (const auto& [label, box] : buddies) {
    EXPECT_EQ(label->buddy(), box) << label->objectName().toStdString();
  }
  // Every control of the window carries a name.
  for (QWidget* w : Main().findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) {
      continue;  // Qt's own inner parts
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    // Pages, panels, pictures and the page control itself hold or decorate other controls, so they
    // may go without a name.
    if (!accessible || w->objectName().startsWith(u"TabSheet"_s) ||
        w->inherits("nenrix::platform::TPanel") || w->inherits("nenrix::platform::TImage") ||
        w->objectName() == u"PageControl1"_s) {
      continue;
    }
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, TheProgramFontFallsBackToAJapaneseFace) {
  // QFontInfo tells which font is really used, while QFont tells only which one was asked for, so
  // a missing face shows up here.
  const QFontInfo info(Main().font());
  EXPECT_EQ(info.pixelSize(), 12);
  EXPECT_TRUE(info.family() == u"ＭＳ Ｐゴシック"_s || info.family() == u"IPAPGothic"_s)
      << info.family().toStdString();
  // Asking for Arial must lead to Liberation Sans, so this test needs a system set up with that
  // substitution.
  EXPECT_EQ(QFontInfo(QFont(u"Arial"_s)).family(), u"Liberation Sans"_s);
  // The birth box: its example text in 12 px, so that it shows whole; a date in 16 px.
  EXPECT_EQ(QFontInfo(Find<QLineEdit>(Main(), u"Edit3")->font()).pixelSize(), 12);
  // A date in place of the example text switches the box from the small font to its normal one.
  SetBirth(u"1980/5/3"_s);
  EXPECT_EQ(QFontInfo(Find<QLineEdit>(Main(), u"Edit3")->font()).pixelSize(), 16);
  EXPECT_EQ(QFontInfo(Find<QDateTimeEdit>(Main(), u"DateTimePicker3")->font()).pixelSize(), 13);
  EXPECT_TRUE(Find<QLabel>(Main(), u"Label16")->font().bold());
}

TEST_F(MainWindowTest, TheNavigationColumnShowsTheGradient) {
  // The column as it is painted: the gradient tiled across the image.
  const QImage image = Find<QLabel>(Main(), u"Image1")->grab().toImage();
  ASSERT_EQ(image.size(), QSize(233, 297 + MainWindowExtraHeight()));
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(191, 219, 255));
  EXPECT_EQ(QColor(image.pixel(232, 0)), QColor(191, 219, 255));
  EXPECT_EQ(QColor(image.pixel(116, image.height() - 1)), QColor(230, 241, 255));
  for (int row = 1; row < image.height(); ++row) {
    const QColor above(image.pixel(0, row - 1));
    const QColor here(image.pixel(0, row));
    EXPECT_EQ(QColor(image.pixel(200, row)), here) << row;  // one colour per row
    EXPECT_GE(here.red(), above.red()) << row;
    EXPECT_LE(here.red() - above.red(), 1) << row;
  }
  const QColor middle(image.pixel(0, (image.height() - 1) / 2));
  EXPECT_EQ(middle, QColor((191 + 230 + 1) / 2, (219 + 241) / 2, 255));
  // A part painted again (as when a window over it moves away) matches the
  // whole, whatever rows and columns it starts at.
  for (const QRect part : {QRect(50, 70, 100, 90), QRect(7, 127, 33, 3), QRect(0, 200, 233, 1)}) {
    const QImage again = Find<QLabel>(Main(), u"Image1")->grab(part).toImage();
    EXPECT_EQ(again.convertToFormat(image.format()), image.copy(part))
        << part.x() << "," << part.y();
  }
}

}  // namespace
}  // namespace nenrix::testing
