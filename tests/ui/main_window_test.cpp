// The main window driven through its real widgets: start state, navigation,
// the birth-date box and its picker, the answers and warnings of the pages
// 現在, あのとき, ○歳 and 誕生年, and the ways the program ends.
#include <QAccessible>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <functional>

#include "text_fits.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

using ui::Form1;
using ui::Form4;

const QString kCannotCompute =
    u"計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。"_s;
const QString kNoYears = u"年齡が入力されていません。"_s;
const QString kBirthAfterReference = u"生年月日が基準日より後の日付です。"_s;

// The stored time of day of DateTimePicker1 and DateTimePicker2.
const double kPickerTimeOfDay = 41158.95499986111 - 41158;

TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

// The message a failed reading of `text` carries.
QString ReadingMessage(std::u16string_view text) {
  try {
    ReadDateText(text);
  } catch (const Failure& failure) {
    return Q(failure.message());
  }
  ADD_FAILURE() << "the text was readable";
  return {};
}

class MainWindowTest : public WindowsTest {
 protected:
  void ShowPage(int index) { Click(Form1->NavigationButton(index)); }
  void PressOk() { Click(Form1->Button1); }
  void SetBirth(const QString& text) { Form1->Edit3->setText(text); }
  QString ResultCaption() const { return Form4->windowTitle(); }
};

TEST_F(MainWindowTest, StartsOnPageNowWithTheExampleTextAndTheStoredValues) {
  ShowMainWindow();
  const TDateTime today = Day(2012, 11, 17);

  EXPECT_EQ(Form1->PageControl1->currentIndex(), 0);
  EXPECT_TRUE(Form1->TabSheet1->isVisible());
  EXPECT_FALSE(Form1->PageControl1->tabBar()->isVisible());
  for (int page = 0; page < Form1->PageControl1->count(); ++page) {
    EXPECT_FALSE(Form1->PageControl1->isTabVisible(page)) << page;
  }
  EXPECT_TRUE(Form1->SpeedButton1->isChecked());
  for (const ui::MainWindowPage& page : ui::MainWindowPages()) {
    const platform::TSpeedButton* button = Form1->*page.button;
    EXPECT_EQ(button->isChecked(), page.index == 0) << button->objectName().toStdString();
  }

  EXPECT_EQ(Form1->Edit3->text(), ui::EntryExampleText);
  EXPECT_EQ(ui::EntryExampleText, u"入力例：2012年10月1日 または 2012/10/1"_s);
  EXPECT_EQ(Form1->Edit3->TextColor(), QColor(128, 128, 128));
  EXPECT_EQ(QApplication::focusWidget(), Form1->DateTimePicker1);

  EXPECT_DOUBLE_EQ(Form1->DateTimePicker1->Value(), today + kPickerTimeOfDay);
  EXPECT_DOUBLE_EQ(Form1->DateTimePicker2->Value(), today - 1 + kPickerTimeOfDay);
  EXPECT_EQ(Form1->DateTimePicker3->Value(), 41213.7046277662);
  EXPECT_EQ(Form1->DateTimePicker1->text(), u"2012年11月17日"_s);
  EXPECT_EQ(Form1->DateTimePicker3->text(), u"2012年10月31日"_s);

  EXPECT_EQ(Form1->ComboBox1->count(), 5);
  EXPECT_EQ(Form1->ComboBox1->currentText(), u"昭和"_s);
  EXPECT_EQ(Form1->ComboBox1->itemText(4), u"令和"_s);
  EXPECT_EQ(Form1->ComboBox2->count(), 26);
  EXPECT_EQ(Form1->ComboBox2->currentIndex(), 5);
  EXPECT_EQ(Form1->ComboBox2->currentText(), u"1年"_s);
  EXPECT_TRUE(Form1->RadioButton1->isChecked());
  EXPECT_FALSE(Form1->RadioButton2->isChecked());
  EXPECT_EQ(Form1->Label14->text(), u"の人の誕生年を表示。"_s);
  EXPECT_FALSE(Form1->CheckBox1->isChecked());
  EXPECT_FALSE(Form1->Panel2->isVisible());

  EXPECT_FALSE(ui::Form2->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_FALSE(ui::Form5->isVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, PickersOfferNoDateAfterTheirLatest) {
  const TDateTime today = Day(2012, 11, 17);
  struct Case {
    platform::TDateTimePicker* picker;
    std::optional<TDateTime> latest;
  };
  const Case cases[] = {
      {Form1->DateTimePicker1, today + 1},
      {Form1->DateTimePicker2, today},
      {Form1->DateTimePicker3, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picker->objectName().toStdString());
    EXPECT_EQ(c.picker->MaxDate(), c.latest);
    if (!c.latest) continue;
    EXPECT_EQ(c.picker->calendarWidget()->maximumDate(),
              c.picker->maximumDate());  // the drop-down calendar stops there too
    const TDateTime before = c.picker->Value();
    EXPECT_THROW(c.picker->SetDateKeepingTime(*c.latest + 1), Failure);
    EXPECT_EQ(c.picker->Value(), before);
    c.picker->SetDateKeepingTime(*c.latest);
    EXPECT_DOUBLE_EQ(c.picker->Value(), *c.latest + kPickerTimeOfDay);
    // The arrow key cannot step past the latest date.
    c.picker->setFocus();
    c.picker->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(c.picker, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(c.picker->Value(), *c.latest + kPickerTimeOfDay);
  }
}

TEST_F(MainWindowTest, EachSpeedButtonShowsThePageOfItsNumberMinusOne) {
  ShowMainWindow();
  Form1->Edit1->setText(u"12"_s);
  Form1->Edit4->setText(u"30"_s);
  struct Case {
    platform::TSpeedButton* button;
    int page;
    QWidget* sheet;
  };
  // In the column's order from the top: the fourth button is SpeedButton6.
  const Case cases[] = {
      {Form1->SpeedButton1, 0, Form1->TabSheet1}, {Form1->SpeedButton2, 1, Form1->TabSheet2},
      {Form1->SpeedButton3, 2, Form1->TabSheet3}, {Form1->SpeedButton6, 5, Form1->TabSheet6},
      {Form1->SpeedButton4, 3, Form1->TabSheet4}, {Form1->SpeedButton5, 4, Form1->TabSheet5},
      {Form1->SpeedButton5, 4, Form1->TabSheet5}, {Form1->SpeedButton1, 0, Form1->TabSheet1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    Click(c.button);
    EXPECT_EQ(Form1->PageControl1->currentIndex(), c.page);
    EXPECT_TRUE(c.sheet->isVisible());
    const auto buttons = Form1->Panel1->findChildren<platform::TSpeedButton*>();
    for (auto* b : buttons)
      EXPECT_EQ(b->isChecked(), b == c.button) << b->objectName().toStdString();
    EXPECT_FALSE(Form1->PageControl1->tabBar()->isVisible());
  }
  EXPECT_EQ(Form1->Edit1->text(), u"12"_s);
  EXPECT_EQ(Form1->Edit4->text(), u"30"_s);
  EXPECT_TRUE(Boxes().empty());
}

// Only the first page's controls are made with the window; each other page
// makes its own when it first shows, shown and measured in that same showing,
// the era panel when it first opens. Today's limits are those of the day the
// window was made, as if the page had been there from the start.
TEST_F(MainWindowTest, PagesMakeTheirControlsWhenTheyFirstShow) {
  const auto controlsOf = [](QWidget* parent) {
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
  };
  EXPECT_GT(controlsOf(Form1->TabSheet1), 0);
  for (QWidget* sheet : {Form1->TabSheet2, Form1->TabSheet3, Form1->TabSheet4, Form1->TabSheet5,
                         Form1->TabSheet6, Form1->TabSheet7}) {
    EXPECT_EQ(controlsOf(sheet), 0) << sheet->objectName().toStdString();
  }
  EXPECT_EQ(Form1->Panel2->findChildren<QAbstractButton*>().size(), 0);

  SetToday({2012, 11, 20});
  ShowMainWindow();
  Click(Form1->SpeedButton2);
  ASSERT_EQ(controlsOf(Form1->TabSheet2), 3);
  EXPECT_TRUE(Form1->DateTimePicker2->isVisible());
  EXPECT_TRUE(Form1->Label8->isVisible());
  EXPECT_EQ(Form1->Label8->size(), Form1->Label8->sizeHint()) << "measured as it shows";
  EXPECT_EQ(Form1->DateTimePicker2->MaxDate(), Day(2012, 11, 17));
  EXPECT_DOUBLE_EQ(Form1->DateTimePicker2->Value(), Day(2012, 11, 16) + kPickerTimeOfDay);
  Click(Form1->SpeedButton7);
  EXPECT_TRUE(Form1->Edit5->isVisible());
  EXPECT_EQ(Form1->Edit5->text(), u"2012"_s);
  Click(Form1->Button3);
  EXPECT_TRUE(Form1->Wareki->isVisible());
  EXPECT_EQ(Form1->Label6->size(), Form1->Label6->sizeHint());
  EXPECT_EQ(controlsOf(Form1->TabSheet3), 0) << "pages not shown still have none";
}

// The page table names each page of the page control once; its rows run
// down the navigation column in their order.
TEST_F(MainWindowTest, ThePageTableHasOneRowPerPageInTheColumnsOrder) {
  const auto pages = ui::MainWindowPages();
  ASSERT_EQ(static_cast<int>(pages.size()), Form1->PageControl1->count());
  for (int index = 0; index < Form1->PageControl1->count(); ++index) {
    SCOPED_TRACE(index);
    const ui::MainWindowPage* page = ui::FindMainWindowPage(index);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->index, index);
    EXPECT_EQ(Form1->*page->sheet, Form1->PageControl1->widget(index));
    EXPECT_EQ(Form1->PageControl1->tabText(index), page->tabCaption.toString());
    EXPECT_EQ(Form1->NavigationButton(index), Form1->*page->button);
    EXPECT_EQ((Form1->*page->button)->parentWidget(), Form1->Panel1);
  }
  EXPECT_EQ(ui::FindMainWindowPage(Form1->PageControl1->count()), nullptr);
  EXPECT_EQ(Form1->NavigationButton(-1), nullptr);
  for (std::size_t i = 1; i < pages.size(); ++i) {
    EXPECT_LT((Form1->*pages[i - 1].button)->y(), (Form1->*pages[i].button)->y()) << i;
  }
}

TEST_F(MainWindowTest, SpeedButtonsSitInTheColumnOrderOfTheirPictures) {
  // Top to bottom: 1, 2, 3, 6, 4, 5.
  const std::pair<platform::TSpeedButton*, int> tops[] = {
      {Form1->SpeedButton1, 3},   {Form1->SpeedButton2, 39},  {Form1->SpeedButton3, 75},
      {Form1->SpeedButton6, 111}, {Form1->SpeedButton4, 147}, {Form1->SpeedButton5, 183},
  };
  for (const auto& [button, top] : tops) {
    EXPECT_EQ(button->geometry(), QRect(4, top, 225, 37)) << button->objectName().toStdString();
    EXPECT_EQ(button->iconSize(), QSize(32, 32));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->autoRaise());
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
  }
}

TEST_F(MainWindowTest, FocusingTheBoxClearsOnlyTheExampleText) {
  ShowMainWindow();
  const QColor buttonText = Form1->palette().color(QPalette::ButtonText);

  Form1->Edit3->setFocus();
  EXPECT_EQ(Form1->Edit3->text(), QString());
  EXPECT_EQ(Form1->Edit3->TextColor(), buttonText);

  Form1->DateTimePicker1->setFocus();
  SetBirth(u"1980年05月03日"_s);
  Form1->Edit3->setFocus();
  EXPECT_EQ(Form1->Edit3->text(), u"1980年05月03日"_s);

  // A typed text equal to the example counts as the example again.
  Form1->DateTimePicker1->setFocus();
  SetBirth(ui::EntryExampleText);
  Form1->Edit3->setFocus();
  EXPECT_EQ(Form1->Edit3->text(), QString());
}

TEST_F(MainWindowTest, TheBoxFollowsTheUsersPickerChangesButNotTheProgramsOrTheReverse) {
  ShowMainWindow();
  auto* picker = Form1->DateTimePicker1;

  picker->SetDateKeepingTime(Day(1999, 1, 2));  // the program's change
  EXPECT_EQ(Form1->Edit3->text(), ui::EntryExampleText);

  SetBirth(u"2001/2/3"_s);  // typed into the box: overwritten by the next picker change
  picker->setFocus();
  picker->setCurrentSection(QDateTimeEdit::YearSection);
  QTest::keyClick(picker, Qt::Key_Down);  // the arrow key: one year back
  EXPECT_DOUBLE_EQ(picker->Value(), Day(1998, 1, 2) + kPickerTimeOfDay);
  EXPECT_EQ(Form1->Edit3->text(), u"1998年01月02日"_s);
  EXPECT_EQ(Form1->Edit3->TextColor(), Form1->palette().color(QPalette::ButtonText));

  picker->calendarWidget()->setSelectedDate(QDate(1980, 5, 3));  // the drop-down calendar
  EXPECT_DOUBLE_EQ(picker->Value(), Day(1980, 5, 3) + kPickerTimeOfDay);
  EXPECT_EQ(Form1->Edit3->text(), u"1980年05月03日"_s);

  SetBirth(u"2001/2/3"_s);
  EXPECT_DOUBLE_EQ(picker->Value(), Day(1980, 5, 3) + kPickerTimeOfDay);
}

// One press of "OK" on a page, from a set-up of the inputs to the answer.
struct AnswerCase {
  const char* name;
  int page;
  std::function<void()> setUp;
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
         Form1->DateTimePicker2->SetDateKeepingTime(Day(2012, 9, 5));
       },
       b + u" 生まれの方の2012年09月05日時点の年齢"_s,
       b + u" 生まれの方の2012年09月05日時点での年齢です。"_s,
       b + u" 生まれの方は、2012年09月05日時点で32歳4ヶ月でした。"_s},
      {"あのとき counts the picker's time of day", 1,
       [this] {
         SetBirth(u"2001年05月03日"_s);
         Form1->DateTimePicker2->SetDateKeepingTime(Day(2002, 5, 3));
       },
       u"2001年05月03日(木) 生まれの方の2002年05月03日時点の年齢"_s,
       u"2001年05月03日(木) 生まれの方の2002年05月03日時点での年齢です。"_s,
       u"2001年05月03日(木) 生まれの方は、2002年05月03日時点で1歳0ヶ月でした。"_s},
      {"現在 with eight digits typed, as forms write a date", 0,
       [this] {
         Form1->Edit3->clear();
         Type(Form1->Edit3, u"19800503"_s);
       },
       b + u" 生まれの方の現在の年齢"_s, b + u" 生まれの方の現在の年齢です。"_s,
       b + u" 生まれの方は、現在32歳6ヶ月です。"_s},
      {"○歳 with the months box empty", 2,
       [this] {
         SetBirth(u"1980年05月03日"_s);
         Form1->Edit1->setText(u"20"_s);
       },
       b + u" 生まれの方の20歳0ヶ月時点での年・月"_s,
       b + u" 生まれの方の20歳0ヶ月時点の年・月です。"_s,
       b + u" 生まれの方が、20歳0ヶ月のときの年・月は2000年05月です。"_s},
      {"○歳 echoes the texts as typed", 2,
       [this] {
         SetBirth(u"1980年05月03日"_s);
         Form1->Edit1->setText(u"007"_s);
         Form1->Edit2->setText(u"25"_s);
       },
       b + u" 生まれの方の007歳25ヶ月時点での年・月"_s,
       b + u" 生まれの方の007歳25ヶ月時点の年・月です。"_s,
       b + u" 生まれの方が、007歳25ヶ月のときの年・月は1989年06月です。"_s},
      {"誕生年 today", 5, [this] { Form1->Edit4->setText(u"30"_s); }, u"30歳の方の誕生年"_s,
       u"30歳の方の誕生年です。"_s,
       u"現在 30歳の方は1981年11月18日から1982年11月17日までの間に生まれました。"_s},
      {"誕生年 at the untouched picker's date", 5,
       [this] {
         Form1->Edit4->setText(u"010"_s);
         Click(Form1->RadioButton2);
       },
       u"010歳の方の誕生年"_s, u"010歳の方の誕生年です。"_s,
       u"2012年10月31日に 010歳だった方は2001年11月01日から2002年10月31日までの間に生まれました。"_s},
      {"誕生年 at a chosen date and age 100: the longest answer, whole", 5,
       [this] {
         Form1->Edit4->setText(u"100"_s);
         Click(Form1->RadioButton2);
       },
       u"100歳の方の誕生年"_s, u"100歳の方の誕生年です。"_s,
       u"2012年10月31日に 100歳だった方は1911年11月01日から1912年10月31日までの間に生まれました。"_s},
  };
  ShowMainWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form4->hide();
    ShowPage(c.page);
    SetBirth(ui::EntryExampleText);
    c.setUp();
    PressOk();
    EXPECT_TRUE(Boxes().empty());
    Boxes().clear();
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(ResultCaption(), c.caption);
    EXPECT_EQ(Form4->Label1->text(), c.heading);
    EXPECT_EQ(Form4->Label2->text(), c.answer);
    // Shown whole: nothing cut at the dialog's edge, nothing under the OK button.
    EXPECT_TRUE(LabelShowsWholeText(Form4->Label1));
    EXPECT_TRUE(LabelShowsWholeText(Form4->Label2));
    EXPECT_GE(Form4->Button1->y(), Form4->Label2->geometry().bottom());
  }
}

TEST_F(MainWindowTest, OkFillsAnEmptyBoxFromThePickerBeforeComputing) {
  ShowMainWindow();
  Form1->DateTimePicker1->SetDateKeepingTime(Day(1980, 5, 3));
  Form1->Edit3->setFocus();  // empties the example text
  ASSERT_EQ(Form1->Edit3->text(), QString());
  PressOk();
  EXPECT_EQ(Form1->Edit3->text(), u"1980年05月03日"_s);
  EXPECT_EQ(Form1->Edit3->TextColor(), Form1->palette().color(QPalette::ButtonText));
  EXPECT_EQ(Form4->Label2->text(), u"1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。"_s);

  // A box of blanks is not empty: it is read, and fails.
  SetBirth(u"  "_s);
  PressOk();
  EXPECT_EQ(Form1->Edit3->text(), u"  "_s);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kCannotCompute);
}

// A press of "OK" that ends in a box and shows no answer.
struct WarningCase {
  const char* name;
  int page;
  QString birth;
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
       [this] { Form1->DateTimePicker2->SetDateKeepingTime(Day(2000, 1, 1)); },
       ShownBox::Kind::Warning, kBirthAfterReference},
      {"○歳 without years", 2, u"1980/5/3"_s, [] {}, ShownBox::Kind::Warning, kNoYears, u"0"_s},
      {"○歳 without years wins over an unreadable date", 2, u"abc"_s, [] {},
       ShownBox::Kind::Warning, kNoYears, u"0"_s},
      {"○歳 with no date in the box", 2, u"abc"_s, [this] { Form1->Edit1->setText(u"3"_s); },
       ShownBox::Kind::Warning, kCannotCompute, u"0"_s},
      {"○歳 beyond the year 9999", 2, u"1980/5/3"_s,
       [this] {
         Form1->Edit1->setText(u"8019"_s);
         Form1->Edit2->setText(u"8"_s);
       },
       ShownBox::Kind::Warning, kCannotCompute, u"8"_s},
      {"○歳 with years beyond 32 bits", 2, u"1980/5/3"_s,
       [this] { Form1->Edit1->setText(u"99999999999"_s); }, ShownBox::Kind::Warning, kCannotCompute,
       u"0"_s},
      {"誕生年 without an age", 5, u"1980/5/3"_s, [] {}, ShownBox::Kind::Warning, kCannotCompute},
      {"誕生年 with an age before the year 1", 5, u"1980/5/3"_s,
       [this] { Form1->Edit4->setText(u"2011"_s); }, ShownBox::Kind::Warning, kCannotCompute},
      // Unguarded: the birth text is read after the computing step.
      {"誕生年 with an age but no date in the box",
       5,
       u"abc"_s,
       [this] { Form1->Edit4->setText(u"30"_s); },
       ShownBox::Kind::Error,
       {}},
      {"在籍年 with no date in the box", 3, u"abc"_s, [] {}, ShownBox::Kind::Error, {}},
      {"犬猫 with no date in the box", 4, u"abc"_s, [] {}, ShownBox::Kind::Error, {}},
  };
  ShowMainWindow();
  Form4->ShowResult({u"前の結果", u"前の見出し", u"前の答え"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes().clear();
    Form1->Edit1->clear();
    Form1->Edit2->clear();
    Form1->Edit4->clear();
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
      EXPECT_EQ(box.text, ReadingMessage(c.birth.toStdU16String()) + u'.');
    }
    // Nothing else changed: the old answer stays, the box keeps its text.
    EXPECT_EQ(Form1->Edit3->text(), c.birth);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(Form4->windowTitle(), u"前の結果"_s);
    EXPECT_EQ(Form4->Label2->text(), u"前の答え"_s);
    if (c.page == 2) {
      EXPECT_EQ(Form1->Edit2->text(), c.monthsAfter);
    }
  }
}

TEST_F(MainWindowTest, OkOnTheSchoolAndDogCatPagesShowsNothing) {
  ShowMainWindow();
  for (auto* button : {Form1->SpeedButton4, Form1->SpeedButton5}) {
    SCOPED_TRACE(button->objectName().toStdString());
    Click(button);
    SetBirth(u"1980/5/3"_s);
    PressOk();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(ui::Form5->isVisible());
  }
}

TEST_F(MainWindowTest, TheRadioButtonsChangeTheWordingAndTheReference) {
  ShowMainWindow();
  Click(Form1->SpeedButton6);
  Form1->Edit4->setText(u"10"_s);

  Click(Form1->RadioButton2);
  EXPECT_EQ(Form1->Label14->text(), u"だった人の誕生年を表示。"_s);
  EXPECT_GE(Form1->Label14->width(), Form1->Label14->sizeHint().width());
  PressOk();
  EXPECT_TRUE(Form4->Label2->text().startsWith(u"2012年10月31日に 10歳"_s));

  // A screen reader toggles the button without a click.
  Form1->RadioButton1->toggle();
  EXPECT_EQ(Form1->Label14->text(), u"の人の誕生年を表示。"_s);
  PressOk();
  EXPECT_EQ(Form4->Label2->text(),
            u"現在 10歳の方は2001年11月18日から2002年11月17日までの間に生まれました。"_s);
  EXPECT_TRUE(Form1->DateTimePicker3->isEnabled());
}

TEST_F(MainWindowTest, TodayIsReadAtEachPress) {
  ShowMainWindow();
  SetBirth(u"2001/5/3"_s);
  SetToday({2002, 5, 3});
  PressOk();
  EXPECT_EQ(Form4->Label2->text(), u"2001年05月03日(木) 生まれの方は、現在0歳11ヶ月です。"_s);
  SetToday({2002, 5, 4});
  PressOk();
  EXPECT_EQ(Form4->Label2->text(), u"2001年05月03日(木) 生まれの方は、現在1歳0ヶ月です。"_s);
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
      {"in the birth-date box", Form1->Edit3, true},
      {"on the picker", Form1->DateTimePicker1, true},
      {"on the check box", Form1->CheckBox1, true},
      {"on OK itself", Form1->Button1, true},
      {"on the era button", Form1->Button3, false},  // presses the era button instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form4->hide();
    Form1->Panel2->hide();
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_Return);
    EXPECT_EQ(Form4->isVisible(), c.answered);
  }

  // On page 犬猫 Enter still presses OK, not the page's own button.
  Click(Form1->SpeedButton5);
  Form4->hide();
  Form1->ComboBox2->setFocus();
  QTest::keyClick(Form1->ComboBox2, Qt::Key_Enter);
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, AltWithTheUnderlinedLetterPressesTheButton) {
  ShowMainWindow();
  QTest::keyClick(Form1, Qt::Key_X, Qt::AltModifier);
  // Qt presses a button by its accelerator with a short animation.
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::TerminateRequested(); }));
}

TEST_F(MainWindowTest, QuitButtonAndCloseBoxEndTheProgram) {
  ShowMainWindow();
  Form4->ShowResult({u"a", u"b", u"c"});
  Click(Form1->BitBtn3);
  EXPECT_TRUE(platform::TerminateRequested());

  platform::ResetTerminateRequest();
  Form1->close();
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ResetTerminateRequest();
    Form1->CheckBox1->setChecked(c.ticked);
    PressOk();
    ASSERT_TRUE(Form4->isVisible());
    if (c.byOk) {
      Click(Form4->Button1);
    } else {
      Form4->close();
    }
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(Form1->isHidden());
    EXPECT_EQ(platform::TerminateRequested(), c.ends);
  }
}

TEST_F(MainWindowTest, DigitBoxesTakeOnlyDigits) {
  struct Case {
    const char* name;
    platform::TEdit* edit;
    QString typed;
    QString kept;
  };
  const Case cases[] = {
      {"years", Form1->Edit1, u"1a2-3 "_s, u"123"_s},
      {"months", Form1->Edit2, u"０７x"_s, u"07"_s},
      {"age", Form1->Edit4, u"三4.5"_s, u"45"_s},
      {"era year takes anything", Form1->Wareki, u"元a1"_s, u"元a1"_s},
  };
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
  const std::pair<const char*, std::function<void(platform::TEdit*)>> ways[] = {
      {"Ctrl+V", [](platform::TEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
      {"paste()", [](platform::TEdit* e) { e->paste(); }},
      {"insert()", [](platform::TEdit* e) { e->insert(QGuiApplication::clipboard()->text()); }},
  };
  for (platform::TEdit* edit : {Form1->Edit1.get(), Form1->Edit2.get(), Form1->Edit4.get()}) {
    for (const auto& [way, paste] : ways) {
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << edit->objectName().toStdString() << ", " << way << ", " << c.name);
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
  Click(Form1->Button3);
  Form1->Wareki->clear();
  QGuiApplication::clipboard()->setText(u"-1"_s);
  Form1->Wareki->paste();
  EXPECT_EQ(Form1->Wareki->text(), u"-1"_s);
}

// The label that names the era list: never shown, so that the panel's layout stays.
QLabel* EraListLabel() {
  for (auto* label : Form1->Panel2->findChildren<QLabel*>()) {
    if (label->buddy() == Form1->ComboBox1) {
      EXPECT_TRUE(label->isHidden());
      EXPECT_EQ(label->text(), u"元号"_s);
      return label;
    }
  }
  ADD_FAILURE() << "no label names the era list";
  return nullptr;
}

TEST_F(MainWindowTest, EveryControlHasTheNameAScreenReaderSpeaks) {
  Form1->EnsureAllBuilt();  // the controls of every page, shown or not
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
  for (const auto& [name, spoken] : names) {
    QWidget* control = Control(Form1, QString::fromLatin1(name));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name), spoken) << name;
  }
  // Every label beside a box names it. The drop-down lists speak their chosen
  // item and take their purpose from their labels; the era list's is not shown.
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {EraListLabel(), Form1->ComboBox1}, {Form1->Label16, Form1->DateTimePicker1},
      {Form1->Label17, Form1->Edit3},     {Form1->Label8, Form1->DateTimePicker2},
      {Form1->Label10, Form1->Edit1},     {Form1->Label11, Form1->Edit2},
      {Form1->Label2, Form1->Edit4},      {Form1->Label13, Form1->DateTimePicker3},
      {Form1->Label6, Form1->Wareki},     {Form1->Label7, Form1->ComboBox2},
  };
  for (const auto& [label, box] : buddies) {
    EXPECT_EQ(label->buddy(), box) << label->objectName().toStdString();
  }
  // Every control of the window carries a name.
  for (QWidget* w : Form1->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) {
      continue;  // Qt's own inner parts
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    if (!accessible || w->inherits("nenrix::platform::TTabSheet") ||
        w->inherits("nenrix::platform::TPanel") || w->inherits("nenrix::platform::TImage") ||
        w->inherits("nenrix::platform::TPageControl")) {
      continue;
    }
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, HeadersMadeVisibleShowWithTheirCaptionsMeasured) {
  ShowMainWindow();
  platform::TPageControl* pages = Form1->PageControl1;
  pages->ShowPageHeader(1, true);
  pages->ShowPageHeader(3, true);
  ASSERT_TRUE(pages->tabBar()->isVisible());
  const QFontMetrics metrics(pages->tabBar()->font());
  for (const int page : {1, 3}) {
    EXPECT_GE(pages->tabBar()->tabRect(page).width(),
              metrics.horizontalAdvance(pages->tabText(page)))
        << page;
  }
  EXPECT_GT(pages->tabBar()->height(), 0);
  EXPECT_GE(pages->currentWidget()->mapTo(pages, QPoint(0, 0)).y(), pages->tabBar()->height())
      << "the pages lie below the headers";
  pages->ShowPageHeader(1, false);
  pages->ShowPageHeader(3, false);
  EXPECT_FALSE(pages->tabBar()->isVisible());
}

TEST_F(MainWindowTest, TheProgramFontFallsBackToAJapaneseFace) {
  const QFontInfo info(Form1->font());
  EXPECT_EQ(info.pixelSize(), 12);
  EXPECT_TRUE(info.family() == u"ＭＳ Ｐゴシック"_s || info.family() == u"IPAPGothic"_s)
      << info.family().toStdString();
  EXPECT_EQ(QFontInfo(QFont(u"Arial"_s)).family(), u"Liberation Sans"_s);
  EXPECT_EQ(QFontInfo(Form1->Edit3->font()).pixelSize(), 16);
  EXPECT_EQ(QFontInfo(Form1->DateTimePicker3->font()).pixelSize(), 13);
  EXPECT_TRUE(Form1->Label16->font().bold());
}

TEST_F(MainWindowTest, TheNavigationColumnShowsTheGradient) {
  const QImage image = Form1->Image1->pixmap().toImage();
  ASSERT_EQ(image.size(), QSize(233, 297));
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(191, 219, 255));
  EXPECT_EQ(QColor(image.pixel(232, 0)), QColor(191, 219, 255));
  EXPECT_EQ(QColor(image.pixel(116, 296)), QColor(230, 241, 255));
  for (int row = 1; row < image.height(); ++row) {
    const QColor above(image.pixel(0, row - 1));
    const QColor here(image.pixel(0, row));
    EXPECT_EQ(QColor(image.pixel(200, row)), here) << row;  // one colour per row
    EXPECT_GE(here.red(), above.red()) << row;
    EXPECT_LE(here.red() - above.red(), 1) << row;
  }
  const QColor middle(image.pixel(0, 148));
  EXPECT_EQ(middle, QColor((191 + 230 + 1) / 2, (219 + 241) / 2, 255));
}

}  // namespace
}  // namespace nenrix::testing
