/*
 * Turns a chosen item of a fixed age table into the text giving the human age. The list of items
 * and the lookup both come from that one table, so an item's position in the list is also its row.
 */
#include "calc/use_cases/dog_cat_age.h"

#include <array>
#include <string>
#include <string_view>

#include "calc/nenrix_calc.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {

Outcome<ResultTexts> DogCatPage(const DogCatRequest& request) {
  return detail::Unguarded<ResultTexts>(
      [&] { return DogCatAgeResult(request.index, request.itemText); });
}

}  // namespace nenrix

namespace nenrix {
namespace {

struct DogCatRow {
  std::u16string_view item;
  int humanAge;
};

// Three month items end in a blank that belongs to the item and to its answer.
constexpr std::array<DogCatRow, 26> kDogCatAges = {{
    {u"1ヶ月", 1},  {u"2ヶ月 ", 3}, {u"3ヶ月", 5}, {u"6ヶ月 ", 9}, {u"9ヶ月 ", 13}, {u"1年", 17},
    {u"1年半", 20}, {u"2年", 23},   {u"3年", 28},  {u"4年", 32},   {u"5年", 36},    {u"6年", 40},
    {u"7年", 44},   {u"8年", 48},   {u"9年", 52},  {u"10年", 56},  {u"11年", 60},   {u"12年", 64},
    {u"13年", 68},  {u"14年", 72},  {u"15年", 76}, {u"16年", 80},  {u"17年", 84},   {u"18年", 88},
    {u"19年", 92},  {u"20年", 96},
}};

constexpr std::array<std::u16string_view, 26> ItemTexts() {
  std::array<std::u16string_view, 26> items{};
  for (std::size_t i = 0; i < kDogCatAges.size(); ++i) items[i] = kDogCatAges[i].item;
  return items;
}
// Kept at namespace scope because DogCatItems hands out a span that points into it.
constexpr std::array<std::u16string_view, 26> kItems = ItemTexts();

}  // namespace

std::span<const std::u16string_view> DogCatItems() { return kItems; }

ResultTexts DogCatAgeResult(int index, std::u16string_view itemText) {
  ResultTexts result{u"犬・猫→ヒト 年齢変換結果", u"犬・猫の年齢をヒトの年齢に変換した結果です。",
                     std::nullopt};
  // Must come before the cast to size_t below, which would turn -1 into a huge index; 25 is the
  // last valid one.
  if (index < 0 || index >= static_cast<int>(kDogCatAges.size())) {
    result.heading = u"エラーです。正しい年齢が入力されていません。";
    return result;
  }
  // The wording uses the caller's text and the number uses index, so both must name the same item:
  // 5 with 1年 gives 17歳.
  std::u16string answer(itemText);
  answer += u"の犬・猫は、ヒトでは";
  answer += IntegerText(kDogCatAges[static_cast<std::size_t>(index)].humanAge);
  answer += u"歳です。";
  result.answer = std::move(answer);
  return result;
}

}  // namespace nenrix
