/*
 * Keeps a fixed table that ties each page to its sheet, button, build function, click handler and
 * "OK" step. The entries are pointers to members, so they need a MainWindow object before they
 * lead to anything. Rows stand in column order while lookups go by page index, and the two differ.
 */
#include "ui/main_window_pages.h"

#include "ui/main_window.h"

namespace nenrix::ui {

std::span<const MainWindowPage> MainWindowPages() {
  using W = MainWindow;
  // Static, so the span and the row pointers handed out stay valid after the call.
  static const MainWindowPage kPages[] = {
      {0, &W::TabSheet1, &W::SpeedButton1, u"現在", u"現在の年齢", 11, u"nav-age-now",
       &W::BuildAgeNowPage, &W::SpeedButton1Click, &W::AgeNowStep},
      {1, &W::TabSheet2, &W::SpeedButton2, u"あのとき", u"あのとき何歳？", 9, u"nav-age-then",
       &W::BuildAgeThenPage, &W::SpeedButton2Click, &W::AgeThenStep},
      {2, &W::TabSheet3, &W::SpeedButton3, u"○歳", u"○歳のとき、何年何月？", 4, u"nav-year-at-age",
       &W::BuildYearAtAgePage, &W::SpeedButton3Click, &W::YearAtAgeStep},
      {5, &W::TabSheet6, &W::SpeedButton6, u"誕生年", u"○歳の人の誕生年は？", 4, u"nav-birth-range",
       &W::BuildBirthRangePage, &W::SpeedButton6Click, &W::BirthRangeStep},
      {3, &W::TabSheet4, &W::SpeedButton4, u"在籍年", u"小・中・高校在籍年一覧を生成", 0,
       u"nav-school", &W::BuildSchoolPage, &W::SpeedButton4Click, nullptr},
      {4, &W::TabSheet5, &W::SpeedButton5, u"犬猫", u"犬・猫→ヒト　年齢変換", 5, u"nav-dog-cat",
       &W::BuildDogCatPage, &W::SpeedButton5Click, nullptr},
      {6, &W::TabSheet7, &W::SpeedButton7, u"早見表", u"年齢早見表", 11, u"nav-age-table",
       &W::BuildAgeTablePage, &W::SpeedButton7Click, nullptr},
  };
  static_assert(std::size(kPages) == kMainWindowPageCount);
  return kPages;
}

// Compares the stored index, not the row's position: 3 finds 在籍年, the fifth row. The first match
// wins, so each index must appear once.
const MainWindowPage* FindMainWindowPage(int index) {
  for (const MainWindowPage& page : MainWindowPages()) {
    if (page.index == index) return &page;
  }
  return nullptr;
}

}  // namespace nenrix::ui
