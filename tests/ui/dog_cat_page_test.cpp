// The page 犬猫: the human age of each dog or cat age in the result dialog.
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

const QString kCaption = u"犬・猫→ヒト 年齢変換結果"_s;
const QString kHeading = u"犬・猫の年齢をヒトの年齢に変換した結果です。"_s;

// SetUp opens the page through its navigation button. Convert then selects an item and presses the
// button, and the tests read the outcome from the labels of the result dialog.
class DogCatPageTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
    Click(Find<QAbstractButton>(Main(), u"SpeedButton5"));
  }
  // An index of -1 clears the combo box's selection, which is how a test reaches the error answer.
  void Convert(int index) {
    Find<QComboBox>(Main(), u"ComboBox2")->setCurrentIndex(index);
    Click(Find<QAbstractButton>(Main(), u"Button2"));
  }
};

TEST_F(DogCatPageTest, StartSelectionGivesSeventeen) {
  // Nothing is chosen beforehand, so the answer shows that the list starts on 1年.
  Click(Find<QAbstractButton>(Main(), u"Button2"));
  EXPECT_TRUE(Result().isVisible());
  EXPECT_EQ(Result().windowTitle(), kCaption);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), kHeading);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"1年の犬・猫は、ヒトでは17歳です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DogCatPageTest, EveryItemGivesItsHumanAge) {
  struct Case {
    QString item;
    int human;
  };
  // In the order of the list, because the position is the key. Some items end in a blank, which
  // belongs to the text and returns in the answer. From 4年 on each year adds 4: 20年 gives 32 + 16
  // * 4 = 96.
  const Case cases[] = {
      {u"1ヶ月"_s, 1}, {u"2ヶ月 "_s, 3}, {u"3ヶ月"_s, 5}, {u"6ヶ月 "_s, 9}, {u"9ヶ月 "_s, 13},
      {u"1年"_s, 17},  {u"1年半"_s, 20}, {u"2年"_s, 23},  {u"3年"_s, 28},   {u"4年"_s, 32},
      {u"5年"_s, 36},  {u"6年"_s, 40},   {u"7年"_s, 44},  {u"8年"_s, 48},   {u"9年"_s, 52},
      {u"10年"_s, 56}, {u"11年"_s, 60},  {u"12年"_s, 64}, {u"13年"_s, 68},  {u"14年"_s, 72},
      {u"15年"_s, 76}, {u"16年"_s, 80},  {u"17年"_s, 84}, {u"18年"_s, 88},  {u"19年"_s, 92},
      {u"20年"_s, 96},
  };
  // The loop runs over the list's own count and indexes the table with it, so the two must agree
  // before it starts.
  ASSERT_EQ(Find<QComboBox>(Main(), u"ComboBox2")->count(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < Find<QComboBox>(Main(), u"ComboBox2")->count(); ++i) {
    const Case& c = cases[i];
    Convert(i);
    EXPECT_EQ(Find<QComboBox>(Main(), u"ComboBox2")->itemText(i), c.item) << i;
    EXPECT_EQ(Result().windowTitle(), kCaption) << i;
    EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), kHeading) << i;
    EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(),
              u"%1の犬・猫は、ヒトでは%2歳です。"_s.arg(c.item).arg(c.human))
        << i;
    EXPECT_TRUE(Result().isVisible()) << i;
  }
  // Written out in full, so that the blank before の is seen to be kept.
  Convert(1);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"2ヶ月 の犬・猫は、ヒトでは3歳です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DogCatPageTest, NoSelectionGivesTheErrorHeadingAndKeepsTheLastAnswer) {
  // Leaves 1年半 and 20 in the second label, the answer that must survive the failed conversion
  // below.
  Convert(6);
  Convert(-1);
  EXPECT_TRUE(Result().isVisible());
  EXPECT_EQ(Result().windowTitle(), kCaption);
  // Only the heading changes to the error; the second label is left alone.
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(),
            u"エラーです。正しい年齢が入力されていません。"_s);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"1年半の犬・猫は、ヒトでは20歳です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DogCatPageTest, TheBirthDateBoxPlaysNoPart) {
  // The example text, an unreadable text and an empty box: each must give the same 23 for 2年,
  // bring no warning and stay in the box as it was.
  for (const QString& birth : {ui::EntryExampleText, u"abc"_s, QString()}) {
    Find<QLineEdit>(Main(), u"Edit3")->setText(birth);
    Convert(7);
    EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), birth);
    EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"2年の犬・猫は、ヒトでは23歳です。"_s);
  }
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace nenrix::testing
