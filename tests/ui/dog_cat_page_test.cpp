// The page 犬猫: the human age of each dog or cat age in the result dialog.
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

using ui::Form1;
using ui::Form4;

const QString kCaption = u"犬・猫→ヒト 年齢変換結果"_s;
const QString kHeading = u"犬・猫の年齢をヒトの年齢に変換した結果です。"_s;

class DogCatPageTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
    Click(Form1->SpeedButton5);
  }
  void Convert(int index) {
    Form1->ComboBox2->setCurrentIndex(index);
    Click(Form1->Button2);
  }
};

TEST_F(DogCatPageTest, StartSelectionGivesSeventeen) {
  Click(Form1->Button2);
  EXPECT_TRUE(Form4->isVisible());
  EXPECT_EQ(Form4->windowTitle(), kCaption);
  EXPECT_EQ(Form4->Label1->text(), kHeading);
  EXPECT_EQ(Form4->Label2->text(), u"1年の犬・猫は、ヒトでは17歳です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DogCatPageTest, EveryItemGivesItsHumanAge) {
  struct Case {
    QString item;
    int human;
  };
  const Case cases[] = {
      {u"1ヶ月"_s, 1}, {u"2ヶ月 "_s, 3}, {u"3ヶ月"_s, 5}, {u"6ヶ月 "_s, 9}, {u"9ヶ月 "_s, 13},
      {u"1年"_s, 17},  {u"1年半"_s, 20}, {u"2年"_s, 23},  {u"3年"_s, 28},   {u"4年"_s, 32},
      {u"5年"_s, 36},  {u"6年"_s, 40},   {u"7年"_s, 44},  {u"8年"_s, 48},   {u"9年"_s, 52},
      {u"10年"_s, 56}, {u"11年"_s, 60},  {u"12年"_s, 64}, {u"13年"_s, 68},  {u"14年"_s, 72},
      {u"15年"_s, 76}, {u"16年"_s, 80},  {u"17年"_s, 84}, {u"18年"_s, 88},  {u"19年"_s, 92},
      {u"20年"_s, 96},
  };
  ASSERT_EQ(Form1->ComboBox2->count(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < Form1->ComboBox2->count(); ++i) {
    const Case& c = cases[i];
    Convert(i);
    EXPECT_EQ(Form1->ComboBox2->itemText(i), c.item) << i;
    EXPECT_EQ(Form4->windowTitle(), kCaption) << i;
    EXPECT_EQ(Form4->Label1->text(), kHeading) << i;
    EXPECT_EQ(Form4->Label2->text(), u"%1の犬・猫は、ヒトでは%2歳です。"_s.arg(c.item).arg(c.human))
        << i;
    EXPECT_TRUE(Form4->isVisible()) << i;
  }
  Convert(1);
  EXPECT_EQ(Form4->Label2->text(), u"2ヶ月 の犬・猫は、ヒトでは3歳です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DogCatPageTest, NoSelectionGivesTheErrorHeadingAndKeepsTheLastAnswer) {
  Convert(6);
  Convert(-1);
  EXPECT_TRUE(Form4->isVisible());
  EXPECT_EQ(Form4->windowTitle(), kCaption);
  EXPECT_EQ(Form4->Label1->text(), u"エラーです。正しい年齢が入力されていません。"_s);
  EXPECT_EQ(Form4->Label2->text(), u"1年半の犬・猫は、ヒトでは20歳です。"_s);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DogCatPageTest, TheBirthDateBoxPlaysNoPart) {
  for (const QString& birth : {ui::EntryExampleText, u"abc"_s, QString()}) {
    Form1->Edit3->setText(birth);
    Convert(7);
    EXPECT_EQ(Form1->Edit3->text(), birth);
    EXPECT_EQ(Form4->Label2->text(), u"2年の犬・猫は、ヒトでは23歳です。"_s);
  }
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace nenrix::testing
