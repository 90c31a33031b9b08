// The pages of the main window, one row each: the navigation column, its
// shortcuts and the page control are all made from this table. A new page is
// a use case in calc/use_cases/, a class in ui/pages/ (and its CMake entry),
// one row here and its picture in resources/ (docs/architecture.md).
#include "ui/page.h"
#include "ui/pages/age_now_page.h"
#include "ui/pages/age_table_page.h"
#include "ui/pages/age_then_page.h"
#include "ui/pages/birth_range_page.h"
#include "ui/pages/birthday_page.h"
#include "ui/pages/dog_cat_page.h"
#include "ui/pages/education_page.h"
#include "ui/pages/era_convert_page.h"
#include "ui/pages/roster_page.h"
#include "ui/pages/school_page.h"
#include "ui/pages/year_at_age_page.h"

namespace nenrix::ui {
namespace {

template <class P>
Page* Make(const PageContext& context) {
  return new P(context);
}

}  // namespace

std::span<const PageRow> PageRows() {
  static const PageRow kRows[] = {
      {u"現在の年齢", u"nav-age-now", 0, &Make<AgeNowPage>},
      {u"あのとき何歳？", u"nav-age-then", 1, &Make<AgeThenPage>},
      {u"○歳のとき、何年何月？", u"nav-year-at-age", 2, &Make<YearAtAgePage>},
      {u"○歳の人の誕生年は？", u"nav-birth-range", 5, &Make<BirthRangePage>},
      {u"小・中・高校在籍年一覧を生成", u"nav-school", 3, &Make<SchoolPage>},
      {u"犬・猫→ヒト　年齢変換", u"nav-dog-cat", 4, &Make<DogCatPage>},
      {u"年齢早見表", u"nav-age-table", 6, &Make<AgeTablePage>},
      {u"学歴（履歴書用）", u"nav-education", 7, &Make<EducationPage>},
      {u"誕生日から分かること", u"nav-birthday", 8, &Make<BirthdayPage>},
      {u"和暦・西暦の変換", u"nav-era-convert", 9, &Make<EraConvertPage>},
      {u"名簿（一括）", u"nav-roster", 10, &Make<RosterPage>},
  };
  return kRows;
}

const PageRow* FindPageRow(int index) {
  for (const PageRow& row : PageRows()) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

}  // namespace nenrix::ui
