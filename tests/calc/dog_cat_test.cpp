/*
 * Checks the texts that DogCatAgeResult builds from an index into the 26 items of DogCatItems and
 * the text of that item, which is copied into the answer; an index outside the list changes the
 * heading and leaves the answer absent.
 */
#include <string>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

constexpr const char* kCaption = "犬・猫→ヒト 年齢変換結果";

// The index selects the human age, and the item text appears as it stands, including the blank
// after 2ヶ月, 6ヶ月 and 9ヶ月.
TEST(DogCatAgeResult, AnswersOfTheList) {
  struct Case {
    int index;
    const char* answer;
  };
  constexpr Case kCases[] = {
      {0, "1ヶ月の犬・猫は、ヒトでは1歳です。"},   {1, "2ヶ月 の犬・猫は、ヒトでは3歳です。"},
      {2, "3ヶ月の犬・猫は、ヒトでは5歳です。"},   {3, "6ヶ月 の犬・猫は、ヒトでは9歳です。"},
      {4, "9ヶ月 の犬・猫は、ヒトでは13歳です。"}, {5, "1年の犬・猫は、ヒトでは17歳です。"},
      {6, "1年半の犬・猫は、ヒトでは20歳です。"},  {7, "2年の犬・猫は、ヒトでは23歳です。"},
      {8, "3年の犬・猫は、ヒトでは28歳です。"},    {25, "20年の犬・猫は、ヒトでは96歳です。"},
  };
  const auto items = DogCatItems();
  ASSERT_EQ(items.size(), 26u);
  for (const auto& c : kCases) {
    const ResultTexts texts = DogCatAgeResult(c.index, items[static_cast<std::size_t>(c.index)]);
    EXPECT_EQ(U8(texts.caption), kCaption);
    EXPECT_EQ(U8(texts.heading), "犬・猫の年齢をヒトの年齢に変換した結果です。");
    EXPECT_EQ(U8(texts.answer.value()), c.answer) << c.index;
  }
}

TEST(DogCatAgeResult, EachYearFromThreeOnAddsFour) {
  const auto items = DogCatItems();
  for (int years = 3; years <= 20; ++years) {
    // Three years is item 8, hence the offset of 5. The last one, 20 years, is item 25 with 28 + 4
    // * 17 = 96.
    const std::size_t index = static_cast<std::size_t>(years + 5);
    const std::string item = std::to_string(years) + "年";
    ASSERT_EQ(U8(items[index]), item);
    EXPECT_EQ(U8(DogCatAgeResult(static_cast<int>(index), items[index]).answer.value()),
              item + "の犬・猫は、ヒトでは" + std::to_string(28 + 4 * (years - 3)) + "歳です。");
  }
}

// These are the items of 2, 6 and 9 months. Trimming them would also change the answers expected
// above.
TEST(DogCatAgeResult, OnlyThreeMonthItemsEndInABlank) {
  const auto items = DogCatItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].back() == u' ', i == 1 || i == 3 || i == 4) << i;
  }
}

TEST(DogCatAgeResult, NoSelectionGivesTheErrorHeadingAndNoAnswer) {
  // -1 is no selection and 26 is one past the last item.
  for (const int index : {-1, 26, 1000}) {
    const ResultTexts texts = DogCatAgeResult(index, u"");
    EXPECT_EQ(U8(texts.caption), kCaption);
    EXPECT_EQ(U8(texts.heading), "エラーです。正しい年齢が入力されていません。");
    EXPECT_FALSE(texts.answer.has_value());
  }
}

}  // namespace
}  // namespace nenrix
