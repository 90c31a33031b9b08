// The web page's own wording around some questions of the catalog: the
// heading, the line under it, the button's caption and a hint, and where the
// page words an input's label otherwise. Wording only: every list, default,
// bound and answer is the catalog's. A question not named here is shown with
// its catalog title, synopsis and an "OK" button.
#pragma once

#include <string_view>

namespace nenrix::web {

struct QuestionTexts {
  std::string_view id;
  std::u16string_view heading, intro, button, hint;
};

struct InputTexts {
  std::string_view question, input;
  std::u16string_view label, after;  // the label shown; a text after the control
};

inline constexpr QuestionTexts kQuestionTexts[] = {
    {"age-now",
     u"現在の年齢",
     u"現在の年齢を表示するには「OK」をクリックしてください。",
     u"OK",
     {}},
    {"age-then", u"あのとき何歳？", u"指定した時点での年齡を計算します。", u"OK", {}},
    {"at-age",
     u"○歳のとき、何年何月？",
     u"指定した年齡のとき、何年何月だったかを計算します。",
     u"OK",
     {}},
    {"born", u"○歳の人の誕生年は？", u"年齢から誕生年を計算します。", u"OK", {}},
    {"school",
     u"小・中・高校在籍年一覧",
     u"生年月日を入力し、下のボタンをクリックしてください。",
     u"小・中・高校在籍年一覧を表示",
     {}},
    {"dog-cat",
     u"犬・猫→ヒト 年齢変換",
     u"犬・猫の年齢を選択し、「OK」をクリックしてください。",
     u"OK",
     {}},
    {"age-table", u"年齢早見表",
     u"生まれ年ごとの和暦・干支・年齢・学年・厄年・長寿祝いを一覧にします。", u"早見表を表示",
     u"生年月日が入力されていれば、その年の行を選んだ状態で表示します。"},
    {"education", u"学歴（履歴書用）",
     u"生年月日から、履歴書の学歴欄に書く入学・卒業の年月を求めます。", u"学歴を表示",
     u"大学院は、進学が大学のときに選べます。留年の年数は最後の学校に加えます。"},
    {"birthday", u"誕生日から分かること", u"生年月日から分かることを、基準日の時点で一覧にします。",
     u"OK",
     u"満年齢は誕生日で数えます。ページ「現在の年齢」は1年を365.25日として数えるため、"
     u"誕生日の前後で1日違うことがあります。"},
    {"era-convert", u"和暦・西暦の変換",
     u"西暦の年、和暦の年、または日付を入力して「変換」を押してください。", u"変換",
     u"例：1980、１９８０年、昭和55、S55、平成元年、R1、1980/5/3、昭和55年5月3日"},
};

inline constexpr InputTexts kInputTexts[] = {
    {"age-then", "on", u"時点での年齢を求める日付", {}},
    {"at-age", "years", u"年齢", u"歳"},
    {"at-age", "months", {}, u"時点での年月を求める"},
    {"born", "age", u"年齢:", u"歳"},
    // The era panel's year box takes any text (digits, 元), as the desktop's.
    {"era-panel", "year", u"和暦の年", u"年"},
};

constexpr const QuestionTexts* TextsOf(std::string_view id) {
  for (const QuestionTexts& texts : kQuestionTexts) {
    if (texts.id == id) return &texts;
  }
  return nullptr;
}

constexpr const InputTexts* InputTextsOf(std::string_view question, std::string_view input) {
  for (const InputTexts& texts : kInputTexts) {
    if (texts.question == question && texts.input == input) return &texts;
  }
  return nullptr;
}

}  // namespace nenrix::web
