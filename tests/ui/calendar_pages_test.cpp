// The pages 誕生日から分かること and 和暦・西暦の変換, driven as a user drives
// them: made when first shown, their answers in the page, copied as text.
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "calc/use_cases/birthday.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// The place in the page control of the page with this navigation caption.
int PageIndex(QStringView caption) {
  // Compares the whole caption and returns the row's own index field, which need not equal the
  // row's place in the table. An unknown caption records a failure without stopping the test, so
  // the caller carries on with -1.
  for (const ui::PageRow& row : ui::PageRows()) {
    if (row.navigationCaption == caption) return row.index;
  }
  ADD_FAILURE() << "no page " << caption.toString().toStdString();
  return -1;
}

// Its row in the navigation column, from the top.
int ColumnRow(int index) {
  // The reverse lookup: it returns the position in the table rather than the index field, because
  // the Ctrl+digit shortcuts count rows from the top. An index that no row has gives -1.
  const auto rows = ui::PageRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].index == index) return static_cast<int>(r);
  }
  return -1;
}

// Each test starts with the main window already shown. The helpers then go through the real
// buttons and boxes, so an answer is read back from the page's widgets and compared with the use
// case's own result or with fixed text.
class CalendarPagesTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
  }

  // Page objects are numbered from 1 and indexes from 0, so index 7 must show TabSheet8. The
  // ASSERT leaves only this helper when it fails; the calling test goes on.
  void ShowPageOf(QStringView caption) {
    const int index = PageIndex(caption);
    Click(NavigationButton(index));
    ASSERT_EQ(Pages()->currentWidget()->objectName(), u"TabSheet%1"_s.arg(index + 1));
  }

  // The box is cleared first so that it ends up holding the typed text alone, whatever it showed
  // before.
  void EnterBirth(const QString& text) {
    auto* box = Find<QLineEdit>(Main(), u"Edit3");
    box->clear();
    Type(box, text);
  }

  // The label and value of each row the birthday page lists, in order.
  std::vector<std::pair<QString, QString>> ListedRows() {
    auto* grid = qobject_cast<QGridLayout*>(Find(Main(), u"BirthdayFacts")->layout());
    std::vector<std::pair<QString, QString>> rows;
    // A grid layout's rowCount can include rows with no items, and itemAtPosition gives null
    // there. An item spanning both columns comes back for column 0 and column 1 alike, so label ==
    // value marks a row that is no label and value pair.
    for (int r = 0; r < grid->rowCount(); ++r) {
      QLayoutItem* label = grid->itemAtPosition(r, 0);
      QLayoutItem* value = grid->itemAtPosition(r, 1);
      if (!label || !value || label == value) continue;
      rows.emplace_back(qobject_cast<QLabel*>(label->widget())->text(),
                        qobject_cast<QLabel*>(value->widget())->text());
    }
    return rows;
  }
};

const QString kBirthdayCaption = u"誕生日から分かること"_s;
const QString kEraCaption = u"和暦・西暦の変換"_s;

TEST_F(CalendarPagesTest, PagesAreMadeWhenFirstShownAndChosenByTheirShortcuts) {
  // Plain findChild is used here because the fixture's Find makes the page it looks on, which
  // would defeat the check that nothing exists yet.
  EXPECT_EQ(Main().findChild<QWidget*>(u"BirthdayFacts"_s), nullptr);
  EXPECT_EQ(Main().findChild<QWidget*>(u"EraConvertText"_s), nullptr);
  for (const QString& caption : {kBirthdayCaption, kEraCaption}) {
    const int index = PageIndex(caption);
    const int row = ColumnRow(index);
    ASSERT_LT(row, 10) << caption.toStdString();
    // Rows 0 to 8 take Ctrl+1 to Ctrl+9 and row 9 takes Ctrl+0. A page further down has no digit
    // left, hence the limit of 10 above.
    const Qt::Key key = row < 9 ? Qt::Key(Qt::Key_1 + row) : Qt::Key_0;
    QTest::keyClick(&Main(), key, Qt::ControlModifier);
    EXPECT_EQ(Pages()->currentWidget()->objectName(), u"TabSheet%1"_s.arg(index + 1))
        << caption.toStdString();
    // The shortcut must also move the checked state in the navigation column, not only switch the
    // page.
    EXPECT_EQ(NavigationButton(index)->text(), caption);
    EXPECT_TRUE(NavigationButton(index)->isChecked());
  }
  EXPECT_NE(Main().findChild<QWidget*>(u"BirthdayFacts"_s), nullptr);
  EXPECT_NE(Main().findChild<QWidget*>(u"EraConvertText"_s), nullptr);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CalendarPagesTest, BirthdayPageListsTheCoresRowsSelectableAndCopiesThem) {
  EnterBirth(u"1980/5/3"_s);
  ShowPageOf(kBirthdayCaption);
  auto* reference = Find<platform::TDateTimePicker>(Main(), u"BirthdayReferenceDate");
  EXPECT_EQ(DecodeDate(reference->Value()), (CivilDate{2012, 11, 17}));  // today to begin with

  // The expected rows come from the same use case with the same text and date, so this tests the
  // listing and not the arithmetic. std::get throws if the answer is anything other than facts.
  // The rows reference points into expected, which must outlive it.
  const auto expected = BirthdayFactsOf({{u"1980/5/3", 0}, reference->Value()});
  const std::vector<BirthdayRow>& rows = std::get<BirthdayFacts>(expected).rows;
  const auto listed = ListedRows();
  // The loop indexes listed by the size of rows, so a difference in length has to end the test
  // here.
  ASSERT_EQ(listed.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(listed[i].first, Q(rows[i].label));
    EXPECT_EQ(listed[i].second, Q(rows[i].value));
  }
  // One fixed value beside the computed ones: from 3 May 1980 to 17 November 2012 the birthday has
  // passed, so 2012 - 1980 = 32.
  EXPECT_EQ(listed[4].second, u"32歳"_s);
  // The label objects are not known by name, so the value label is recognised by its text, that of
  // the first listed row.
  for (QLabel* value : Find(Main(), u"BirthdayFacts")->findChildren<QLabel*>()) {
    if (value->text() == listed[0].second) {
      EXPECT_TRUE(value->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
  }

  // Emptied first, so that text left by something else cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  Click(Find<QAbstractButton>(Main(), u"BirthdayCopy"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            Q(BirthdayFactsText(std::get<BirthdayFacts>(expected))));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CalendarPagesTest, BirthdayPageFollowsTheReferenceDateAndTheBirthBox) {
  EnterBirth(u"2000/2/29"_s);
  ShowPageOf(kBirthdayCaption);
  auto* reference = Find<platform::TDateTimePicker>(Main(), u"BirthdayReferenceDate");
  reference->setFocus();
  QTest::keyClick(reference, Qt::Key_Up);  // as a user changes a part of the date
  const TDateTime changed = reference->Value();
  // If the key left the date as it was, the comparison below would hold without the page following
  // anything. Which part of the date moves does not matter, since the expected facts are computed
  // from the changed value.
  ASSERT_NE(DecodeDate(changed), (CivilDate{2012, 11, 17}));
  const auto expected = BirthdayFactsOf({{u"2000/2/29", 0}, changed});
  EXPECT_EQ(ListedRows()[7].second, Q(std::get<BirthdayFacts>(expected).rows[7].value));

  EnterBirth(u"1990/1/1"_s);
  Click(Find<QAbstractButton>(Main(), u"Button1"));  // OK lists the facts again
  // Fixed text shows that the new birth date replaced 29 February 2000 in the first row.
  EXPECT_EQ(ListedRows()[0].second, u"1990年01月01日(月)"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CalendarPagesTest, BirthdayPageGivesTheFutureBirthWarningAndNothingElse) {
  // One day after the reference date of 17 November 2012, the earliest birth that counts as
  // future.
  EnterBirth(u"2012/11/18"_s);
  ShowPageOf(kBirthdayCaption);
  EXPECT_TRUE(Boxes().empty());  // showing the page brings no box
  Click(Find<QAbstractButton>(Main(), u"Button1"));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Warning);
  EXPECT_EQ(Boxes()[0].text, Q(kBirthAfterReferenceText));
  // After the warning no label and value pair remains in the grid, and with nothing to copy the
  // button is disabled.
  EXPECT_TRUE(ListedRows().empty());
  EXPECT_FALSE(Find<QAbstractButton>(Main(), u"BirthdayCopy")->isEnabled());
}

TEST_F(CalendarPagesTest, EraPageAnswersInThePageAndWarnsInTheEraPanelsStyle) {
  ShowPageOf(kEraCaption);
  auto* input = Find<QLineEdit>(Main(), u"EraConvertText");
  auto* answer = Find<QLabel>(Main(), u"EraConvertAnswer");
  auto* convert = Find<QAbstractButton>(Main(), u"EraConvertButton");
  struct Case {
    QString input;
    QString answer;  // empty: a warning
    QString caption;
    QString text;
  };
  // The era years follow from fixed offsets: 1980 - 1925 = 55 for 昭和, and 1988 + 32 = 2020 for
  // 平成32, which falls in 令和 and so warns. 1989 belongs to two eras and names both. 1867 is the
  // last year before 明治元年.
  const Case cases[] = {
      {u"1980"_s, u"1980年は昭和55年です（申・庚申）。"_s, {}, {}},
      {u"1989"_s, u"1989年は昭和64年（1月7日まで）・平成元年（1月8日から）です。"_s, {}, {}},
      {u"S55"_s, u"昭和55年は1980年です。"_s, {}, {}},
      {u"平成元年"_s, u"平成元年は1989年です。"_s, {}, {}},
      {u"1980/5/3"_s, u"1980年05月03日(土)は昭和55年5月3日です。"_s, {}, {}},
      {u"平成32"_s, {}, u"その年は令和です"_s, u"「令和」でお調べください。"_s},
      {u"1867"_s,
       {},
       u"その年は明治より前です"_s,
       u"1868年（明治元年）以降の年でお調べください。"_s},
      {u"abc"_s,
       {},
       u"読み取れませんでした"_s,
       u"西暦の年（1980）、和暦の年（昭和55、S55）、日付（1980/5/3）のどれかを入力してください。"_s},
  };
  for (const Case& c : cases) {
    // Boxes pile up over the rounds, and each round expects exactly one or none.
    Boxes().clear();
    input->clear();
    Type(input, c.input);
    Click(convert);
    // In a warning case the expected text is empty, so the answer of an earlier round must be
    // gone: 平成32 comes straight after a good 1980/5/3.
    EXPECT_EQ(answer->text(), c.answer) << c.input.toStdString();
    if (c.answer.isEmpty()) {
      ASSERT_EQ(Boxes().size(), 1u) << c.input.toStdString();
      EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Message);
      EXPECT_EQ(Boxes()[0].icon, platform::BoxIcon::Warning);
      EXPECT_EQ(Boxes()[0].owner, &Main());
      EXPECT_EQ(Boxes()[0].caption, c.caption);
      EXPECT_EQ(Boxes()[0].text, c.text);
    } else {
      EXPECT_TRUE(Boxes().empty()) << c.input.toStdString();
    }
  }
  EXPECT_TRUE(answer->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

TEST_F(CalendarPagesTest, EraPageConvertsOnEnterAndCopiesItsAnswer) {
  ShowPageOf(kEraCaption);
  auto* input = Find<QLineEdit>(Main(), u"EraConvertText");
  auto* copy = Find<QAbstractButton>(Main(), u"EraConvertCopy");
  // Copy is disabled until there is an answer to copy.
  EXPECT_FALSE(copy->isEnabled());
  input->setFocus();
  Type(input, u"R1"_s);
  // Return in the box converts without the button. R1 is answered as 令和元年, the first year being
  // written 元年 and not 1年.
  QTest::keyClick(input, Qt::Key_Return);
  EXPECT_EQ(Find<QLabel>(Main(), u"EraConvertAnswer")->text(), u"令和元年は2019年です。"_s);
  ASSERT_TRUE(copy->isEnabled());
  QGuiApplication::clipboard()->clear();
  Click(copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"令和元年は2019年です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace nenrix::testing
