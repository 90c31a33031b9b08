// The era panel: showing it below its button, converting an era year into
// the birth date, its three warnings and the failures that reach the
// default error box.
#include <QApplication>
#include <QPalette>

#include "ui/page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Drives the era panel through the main window's real controls, looked up by object name, and
// checks the picker, the birth box, the panel and the boxes raised. Convert carries a case from
// the picker to the convert button. A case that must be refused first puts the picker on its day,
// then takes a snapshot with Now, converts, and hands the snapshot to ExpectUnchanged. Boxes()
// gathers across a test, so loops that expect a box clear it before each case. The enumerators
// serve as indexes into ComboBox1 and must keep the order of its list. The expected dates rest on
// a today of 17 November 2012.
enum Era { kMeiji = 0, kTaisho = 1, kShowa = 2, kHeisei = 3, kReiwa = 4 };

// The day at 00:00, so comparing a picker's whole value with it checks the time as well as the
// date.
TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

// The message of the failure that `read` raises.
template <class F>
QString FailureMessage(F read) {
  // Tests build their expected text by raising the same failure themselves, so a change of its
  // wording needs no change here. An exception of another type is not caught.
  try {
    read();
  } catch (const Failure& failure) {
    return Q(failure.message());
  }
  // Reached when `read` returns normally. The failure is recorded without stopping the caller,
  // which goes on with an empty message.
  ADD_FAILURE() << "no failure";
  return {};
}

// Every test starts with the main window shown and the panel closed; helpers reach the widgets
// anew by name instead of keeping pointers.
class EraPanelTest : public WindowsTest {
 protected:
  void SetUp() override {
    // The window is shown after the base set-up. isVisible() and the focus checks depend on it,
    // since a child of a hidden window counts as hidden.
    WindowsTest::SetUp();
    ShowMainWindow();
  }
  // Opens the panel and converts `eraYear` of `era` with the picker on `pickerDay`.
  void Convert(Era era, const QString& eraYear, TDateTime pickerDay = EncodeDate(1980, 5, 3)) {
    // The picker supplies the month and day when the birth box has no readable date, so it is set
    // before the convert button is clicked.
    Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->SetDateKeepingTime(pickerDay);
    // Button3 toggles the panel. After a refused conversion the panel is still open, and another
    // click would close it.
    if (Find(Main(), u"Panel2")->isHidden()) Click(Find<QAbstractButton>(Main(), u"Button3"));
    Find<QComboBox>(Main(), u"ComboBox1")->setCurrentIndex(era);
    Find<QLineEdit>(Main(), u"Wareki")->setText(eraYear);
    Click(Find<QAbstractButton>(Main(), u"BitBtn1"));
  }
  // What must stay as it was when a conversion does not go through.
  struct Untouched {
    TDateTime picker;
    QString birth;
    // Tells the grey example text from a real entry, which a comparison of the text alone would
    // not cover.
    QColor birthColor;
  };
  // Take this after the picker is on the case's day: Convert sets the picker too, and a snapshot
  // from before would differ even when the conversion is refused.
  Untouched Now() {
    const auto* birth = Find<platform::TEdit>(Main(), u"Edit3");
    return {Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(), birth->text(),
            birth->TextColor()};
  }
  // Fits refusals that leave the panel open. An empty era year closes it and so is checked by hand
  // in its own test.
  void ExpectUnchanged(const Untouched& before, const char* name) {
    EXPECT_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(), before.picker)
        << name;
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), before.birth) << name;
    EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(), before.birthColor) << name;
    EXPECT_TRUE(Find(Main(), u"Panel2")->isVisible()) << name << ": the panel stays open";
  }
};

TEST_F(EraPanelTest, ButtonShowsThePanelBelowItsRightEndAndHidesItAgain) {
  EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  EXPECT_TRUE(Find(Main(), u"Panel2")->isVisible());
  EXPECT_EQ(Find(Main(), u"Panel2")->pos(), QPoint(153, 61));
  EXPECT_EQ(Find(Main(), u"Panel2")->size(), QSize(341, 69));
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());
  // Moved while hidden, so that the next showing has to place it again and not merely reappear
  // where it was.
  Find(Main(), u"Panel2")->move(0, 0);
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  EXPECT_EQ(Find(Main(), u"Panel2")->pos(), QPoint(153, 61)) << "each showing uses the same place";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EraPanelTest, ConvertsTheEraYearKeepingThePickersMonthAndDay) {
  struct Case {
    const char* name;
    Era era;
    QString eraYear;
    int year;
  };
  // The era's first year plus the era year less one: 昭和64 is 1926 + 64 - 1 = 1989. The limit is by
  // year, not by day: 3 May 1912 is accepted as 明治45 and as 大正1, though 大正 began in July.
  const Case cases[] = {
      {"明治45", kMeiji, u"45"_s, 1912}, {"大正15", kTaisho, u"15"_s, 1926},
      {"昭和64", kShowa, u"64"_s, 1989}, {"平成24", kHeisei, u"24"_s, 2012},
      {"明治1", kMeiji, u"1"_s, 1868},   {"大正1", kTaisho, u"1"_s, 1912},
  };
  for (const auto& c : cases) {
    // From the second case on, the box holds the date converted before and gives the month and
    // day. It agrees with the picker on 3 May, so the cases stay independent.
    Convert(c.era, c.eraYear);
    EXPECT_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(),
              Day(c.year, 5, 3))
        << c.name << ": at 00:00";
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"%1年05月03日"_s.arg(c.year)) << c.name;
    // The ordinary text colour replaces the grey of the example text.
    EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(),
              Main().palette().color(QPalette::ButtonText))
        << c.name;
    EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible()) << c.name;
    // Closing the panel keeps the typed year and the chosen era for the next opening.
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Wareki")->text(), c.eraYear) << c.name;
    EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox1")->currentIndex(), c.era) << c.name;
  }
  EXPECT_TRUE(Boxes().empty());
}

// One birth date: a readable date in the box gives the month and day; an
// unreadable box leaves them to the picker.
TEST_F(EraPanelTest, TheBoxsReadableDateGivesTheMonthAndDay) {
  const struct {
    QString box;
    QString expected;
  } kCases[] = {
      {u"1980/5/3"_s, u"1985年05月03日"_s},
      {u"2000年1月1日"_s, u"1985年01月01日"_s},
      {u"55/12/31"_s, u"1985年12月31日"_s},  // a two-digit year, read as a birth year
      {u"いつか"_s, u"1985年07月07日"_s},    // unreadable: the picker's 7 July
  };
  for (const auto& c : kCases) {
    // Set anew for each case because the previous conversion wrote its result here. Convert then
    // moves the picker to 7 July, which must not win over a readable box: 1980/5/3 gives 3 May,
    // and the year comes from 昭和60, 1985.
    Find<QLineEdit>(Main(), u"Edit3")->setText(c.box);
    Convert(kShowa, u"60"_s, Day(2001, 7, 7));
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), c.expected) << c.box.toStdString();
  }
  EXPECT_TRUE(Boxes().empty());
}

// Keyboard: the panel opens with the focus in its year box, which takes an
// input method's full-width digits; Esc closes it without converting and
// gives the focus back to its button.
TEST_F(EraPanelTest, KeyboardOpensTypesFullWidthAndEscCloses) {
  auto* button = Find<QAbstractButton>(Main(), u"Button3");
  auto* picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  picker->SetDateKeepingTime(Day(1980, 5, 3));
  button->setFocus();
  // Space presses the focused button, so the panel opens without the mouse.
  QTest::keyClick(button, Qt::Key_Space);
  ASSERT_TRUE(Find(Main(), u"Panel2")->isVisible());
  auto* year = Find<QLineEdit>(Main(), u"Wareki");
  EXPECT_EQ(QApplication::focusWidget(), year);

  Find<QComboBox>(Main(), u"ComboBox1")->setCurrentIndex(kHeisei);
  year->clear();
  Type(year, u"１２"_s);
  const TDateTime before = picker->Value();
  QTest::keyClick(year, Qt::Key_Escape);
  EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());
  EXPECT_EQ(picker->Value(), before) << "Esc converts nothing";
  EXPECT_EQ(QApplication::focusWidget(), button);

  // Reopening finds the era and the full-width １２ still in place after Esc, so converting at once
  // gives 平成12, 1988 + 12 = 2000. The box still has its example text, so 3 May comes from the
  // picker.
  QTest::keyClick(button, Qt::Key_Space);
  Click(Find<QAbstractButton>(Main(), u"BitBtn1"));
  EXPECT_EQ(DecodeDate(picker->Value()).year, 2000);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"2000年05月03日"_s);
  EXPECT_TRUE(Boxes().empty());
}

// The panel lies above every page: each point of it is the panel's, whichever
// page was made last.
TEST_F(EraPanelTest, ThePanelIsOpaqueOverThePages) {
  // Opened once; it has to stay open and on top while the pages change beneath it.
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  QWidget* panel = Find(Main(), u"Panel2");
  for (int page = 0; page < static_cast<int>(ui::PageRows().size()); ++page) {
    Click(NavigationButton(page));
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window).alpha(), 255);
    // The geometry is relative to the panel's parent, and childAt below takes it as main window
    // coordinates.
    const QRect area = panel->geometry();
    // Points two pixels inside opposite corners, the centre, and one near the lower left edge.
    for (const QPoint point :
         {area.topLeft() + QPoint(2, 2), area.center(), area.bottomRight() - QPoint(2, 2),
          QPoint(area.left() + 60, area.bottom() - 10)}) {
      // childAt gives the innermost widget, so a control inside the panel counts as the panel.
      // Null, where no child lies, fails the check.
      QWidget* top = Main().childAt(point);
      EXPECT_TRUE(top == panel || panel->isAncestorOf(top))
          << "page " << page << " at " << point.x() << "," << point.y() << ": "
          << (top ? top->objectName().toStdString() : "nothing");
    }
  }
}

// Shared by the cases below one, whose warning is the same for each era tried.
const QString kBelowOneCaption = u"年が正しくありません"_s;
const QString kBelowOneText = u"1以上の年を入力してください。"_s;

TEST_F(EraPanelTest, YearBeyondItsEraOrBelowOneBringsAWarningAndChangesNothing) {
  struct Case {
    const char* name;
    Era era;
    QString eraYear;
    QString caption;
    QString text;
  };
  // The eras are tried one past their last year where the next era takes over: 45, 15, 64 and 31.
  // 平成32 would be 2020, also in the future, yet the era warning is the one expected, so that check
  // comes first. The last case is the least value of a 32-bit integer and must bring the same
  // warning as 0.
  const Case cases[] = {
      {"明治46", kMeiji, u"46"_s, u"その年は明治ではありません。"_s,
       u"「大正」以降でお調べください。\r\n入力された年は明治ではありません。"_s},
      {"大正16", kTaisho, u"16"_s, u"その年は昭和です"_s, u"「昭和」でお調べください。"_s},
      {"昭和65", kShowa, u"65"_s, u"その年は平成です"_s, u"「平成」でお調べください。"_s},
      {"平成32", kHeisei, u"32"_s, u"その年は令和です"_s, u"「令和」でお調べください。"_s},
      {"明治1000", kMeiji, u"1000"_s, u"その年は明治ではありません。"_s,
       u"「大正」以降でお調べください。\r\n入力された年は明治ではありません。"_s},
      // No era has a year below 1: 明治0 would be 1867, before the era began.
      {"明治0", kMeiji, u"0"_s, kBelowOneCaption, kBelowOneText},
      {"昭和0", kShowa, u"0"_s, kBelowOneCaption, kBelowOneText},
      {"昭和-5", kShowa, u"-5"_s, kBelowOneCaption, kBelowOneText},
      {"平成-100", kHeisei, u"-100"_s, kBelowOneCaption, kBelowOneText},
      {"令和-10", kReiwa, u"-10"_s, kBelowOneCaption, kBelowOneText},
      {"大正 with a year below 32 bits' least", kTaisho, u"-2147483648"_s, kBelowOneCaption,
       kBelowOneText},
  };
  for (const auto& c : cases) {
    Boxes().clear();
    // The same day as Convert's default, so setting it again there leaves the snapshot valid.
    Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")
        ->SetDateKeepingTime(Day(1980, 5, 3));
    const Untouched before = Now();
    Convert(c.era, c.eraYear);
    // Stops the test here if no box came, before element 0 is read.
    ASSERT_EQ(Boxes().size(), 1u) << c.name;
    const ShownBox& box = Boxes()[0];
    EXPECT_EQ(box.kind, ShownBox::Kind::Message) << c.name;
    EXPECT_EQ(box.owner, &Main()) << c.name;
    EXPECT_EQ(box.icon, platform::BoxIcon::Warning) << c.name;
    EXPECT_EQ(box.caption, c.caption) << c.name;
    EXPECT_EQ(box.text, c.text) << c.name;
    ExpectUnchanged(before, c.name);
  }
}

// Unlike a year that cannot be used, an empty one counts as no request: no box, and the example
// text stays grey.
TEST_F(EraPanelTest, EmptyEraYearOnlyClosesThePanel) {
  Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->SetDateKeepingTime(Day(1980, 5, 3));
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  const TDateTime picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value();
  Find<QLineEdit>(Main(), u"Wareki")->clear();
  Click(Find<QAbstractButton>(Main(), u"BitBtn1"));
  EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());
  EXPECT_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(), picker);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), ui::EntryExampleText);
  EXPECT_EQ(Find<platform::TEdit>(Main(), u"Edit3")->TextColor(), QColor(128, 128, 128));
  EXPECT_TRUE(Boxes().empty());
}

// Failures that the handler leaves to the default error box; nothing changes.
TEST_F(EraPanelTest, FailuresReachTheDefaultErrorBoxAndChangeNothing) {
  struct Case {
    const char* name;
    Era era;
    QString eraYear;
    TDateTime pickerDay;
    QString message;
  };
  // The expected messages are raised by ReadInteger on the same text while the table is built.
  const Case cases[] = {
      {"letters", kShowa, u"abc"_s, Day(1980, 5, 3), FailureMessage([] { ReadInteger(u"abc"); })},
      {"元 is no number", kHeisei, u"元"_s, Day(1980, 5, 3),
       FailureMessage([] { ReadInteger(u"元"); })},
  };
  for (const auto& c : cases) {
    Boxes().clear();
    Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->SetDateKeepingTime(c.pickerDay);
    const Untouched before = Now();
    Convert(c.era, c.eraYear, c.pickerDay);
    ASSERT_EQ(Boxes().size(), 1u) << c.name;
    // An Error box, unlike the Message boxes of the panel's own warnings.
    EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Error) << c.name;
    EXPECT_EQ(Boxes()[0].caption, u"Nenrix"_s) << c.name;
    EXPECT_EQ(Boxes()[0].text, platform::ErrorBoxText(c.message)) << c.name;
    ExpectUnchanged(before, c.name);
  }
}

// A day the picker cannot take (after tomorrow) and 29 February into a
// common year are the panel's own warnings, in its style (a message box of
// the main window with a caption), not the picker's or the reading's failure;
// the panel stays open and nothing changes.
TEST_F(EraPanelTest, AFutureDayOrAMissing29FebruaryIsThePanelsWarning) {
  struct Case {
    const char* name;
    Era era;
    QString eraYear;
    TDateTime pickerDay;
    QString caption;
    QString text;
  };
  // 令和10 is 2018 + 10 = 2028, a later year, whereas 平成24 is 2012, the current year, with a day two
  // days ahead; the two have different captions. 昭和50 is 1975 and 平成2 is 1990, both common years.
  // The box keeps its example text throughout, so the picker gives each month and day.
  const Case cases[] = {
      {"令和10", kReiwa, u"10"_s, Day(1980, 5, 3), u"その年はまだ来ていません"_s,
       u"令和10年は2028年です。\r\nまだ来ていない年は生年月日にできません。"_s},
      {"next year", kReiwa, u"1"_s, Day(1980, 1, 1), u"その年はまだ来ていません"_s,
       u"令和1年は2019年です。\r\nまだ来ていない年は生年月日にできません。"_s},
      {"the day after tomorrow", kHeisei, u"24"_s, Day(1980, 11, 19), u"その日はまだ来ていません"_s,
       u"2012年11月19日はまだ来ていません。\r\n生年月日には明日までの日付を入力してください。"_s},
      {"29 February into 1975", kShowa, u"50"_s, Day(2012, 2, 29), u"その年に2月29日はありません"_s,
       u"1975年は、うるう年ではないため2月29日がありません。\r\n"
       u"月日を選び直してから変換してください。"_s},
      {"29 February into 1990, typed in full width", kHeisei, u"２"_s, Day(1988, 2, 29),
       u"その年に2月29日はありません"_s,
       u"1990年は、うるう年ではないため2月29日がありません。\r\n"
       u"月日を選び直してから変換してください。"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes().clear();
    Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->SetDateKeepingTime(c.pickerDay);
    const Untouched before = Now();
    Convert(c.era, c.eraYear, c.pickerDay);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Message);
    EXPECT_EQ(Boxes()[0].owner, &Main());
    EXPECT_EQ(Boxes()[0].icon, platform::BoxIcon::Warning);
    EXPECT_EQ(Boxes()[0].caption, c.caption);
    EXPECT_EQ(Boxes()[0].text, c.text);
    EXPECT_TRUE(Find(Main(), u"Panel2")->isVisible());
    ExpectUnchanged(before, c.name);
  }
  // 29 February into a leap year converts.
  Boxes().clear();
  // The panel is still open from the last refusal and the box still unreadable, so the picker's 29
  // February goes into 昭和55, 1925 + 55 = 1980.
  Convert(kShowa, u"55"_s, Day(2012, 2, 29));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1980年02月29日"_s);
}

// By keyboard alone: Tab and Shift+Tab cycle the open panel's controls in
// their order (変換, the year box, the era list) and never leave it; Enter in
// any of them converts, and the main window's OK does not answer.
TEST_F(EraPanelTest, TabCyclesInsideTheOpenPanelAndEnterConverts) {
  auto* button = Find<QAbstractButton>(Main(), u"Button3");
  auto* picker = Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1");
  picker->SetDateKeepingTime(Day(1980, 5, 3));
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  auto* year = Find<QLineEdit>(Main(), u"Wareki");
  auto* era = Find<QComboBox>(Main(), u"ComboBox1");
  auto* convert = Find<QAbstractButton>(Main(), u"BitBtn1");
  ASSERT_EQ(QApplication::focusWidget(), year);
  // Two full rounds, ending on the year box where the backward round starts.
  const QWidget* forward[] = {era, convert, year, era, convert, year};
  for (const QWidget* expected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  const QWidget* backward[] = {convert, era, year};
  for (const QWidget* expected : backward) {
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  for (QWidget* focus :
       {static_cast<QWidget*>(year), static_cast<QWidget*>(era), static_cast<QWidget*>(convert)}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    // Each conversion closes the panel, but in the first round it is still open and Space would
    // close it.
    if (Find(Main(), u"Panel2")->isHidden()) QTest::keyClick(button, Qt::Key_Space);
    era->setCurrentIndex(kShowa);
    year->setText(u"30"_s);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"1955年05月03日"_s);
    // The main window's OK also answers to Enter, so the key must not reach it from inside the
    // panel.
    EXPECT_FALSE(Result().isVisible()) << "OK did not answer";
    // The conversion moved the picker to 1955; this puts it back for the next round.
    picker->SetDateKeepingTime(Day(1980, 5, 3));
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EraPanelTest, PickerTakesDatesUpToTomorrow) {
  // 平成24 with 18 November is 2012-11-18, tomorrow, the last day accepted; the test of future days
  // has 19 November refused.
  Convert(kHeisei, u"24"_s, Day(1980, 11, 18));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(),
            Day(2012, 11, 18));
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"2012年11月18日"_s);
  EXPECT_FALSE(Find(Main(), u"Panel2")->isVisible());
}

}  // namespace
}  // namespace nenrix::testing
