// The pages of the main window, one row per page of the catalog (a question,
// or the questions of a shared page, as 日付の計算): the
// navigation column, its shortcuts and the page control are all made from
// these rows. A question gets its page from its catalog entry (CatalogPage);
// only the pages whose layout is fixed are classes of their own, named here.
#include "ui/catalog_page.h"
#include "ui/page.h"
#include "ui/pages/age_now_page.h"
#include "ui/pages/age_on_date_page.h"
#include "ui/pages/age_table_page.h"
#include "ui/pages/birth_range_page.h"
#include "ui/pages/dog_cat_page.h"
#include "ui/pages/roster_page.h"
#include "ui/pages/school_page.h"
#include "ui/pages/year_at_age_page.h"
#include "ui/shared_page.h"

namespace nenrix::ui {
namespace {

template <class P>
Page* Make(const PageContext& context, const Question&) {
  return new P(context);
}

Page* MakeCatalogPage(const PageContext& context, const Question& question) {
  return new CatalogPage(context, question);
}

Page* MakeSharedPage(const PageContext& context, const Question& question) {
  return new SharedPage(context, question);
}

QString Q16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// The hand-made pages: their question, navigation caption, picture, place
// in PageControl1 and class.
struct HandMade {
  std::string_view id;
  std::u16string_view caption;
  std::u16string_view picture;
  int index;
  Page* (*make)(const PageContext&, const Question&);
};
constexpr HandMade kHandMade[] = {
    {"age-now", u"現在の年齢", u"nav-age-now", 0, &Make<AgeNowPage>},
    {"age-then", u"あのとき何歳？", u"nav-age-then", 1, &Make<AgeOnDatePage>},
    {"at-age", u"○歳のとき、何年何月？", u"nav-year-at-age", 2, &Make<YearAtAgePage>},
    {"school", u"小・中・高校在籍年一覧を生成", u"nav-school", 3, &Make<SchoolPage>},
    {"dog-cat", u"犬・猫→ヒト　年齢変換", u"nav-dog-cat", 4, &Make<DogCatPage>},
    {"born", u"○歳の人の誕生年は？", u"nav-birth-range", 5, &Make<BirthRangePage>},
    {"age-table", u"年齢早見表", u"nav-age-table", 6, &Make<AgeTablePage>},
    // Placed by the catalog's order, as a page made from its entry is.
    {"roster", u"名簿（一括）", u"nav-roster", -1, &Make<RosterPage>},
};
constexpr int kFirstCatalogIndex = 7;

std::vector<PageRow> MakeRows() {
  std::vector<PageRow> rows;
  int next = kFirstCatalogIndex;
  for (const QuestionPage& shown : Pages()) {
    const Question& question = *shown.questions.front();
    if (shown.shared()) {
      // One row for the questions of a shared page, with its first
      // question's picture; the page holds a button per question.
      rows.push_back({Q16(shown.title),
                      QStringLiteral("nav-") +
                          QString::fromLatin1(question.id.data(), qsizetype(question.id.size())),
                      next++, &question, &MakeSharedPage, shown.questions});
      continue;
    }
    const QString picture = QStringLiteral("nav-") +
                            QString::fromLatin1(question.id.data(), qsizetype(question.id.size()));
    const HandMade* own = nullptr;
    for (const HandMade& page : kHandMade) {
      if (page.id == question.id) own = &page;
    }
    if (!own && !question.answer) continue;  // no form answers it
    if (own) {
      rows.push_back({QString::fromUtf16(own->caption.data(), qsizetype(own->caption.size())),
                      QString::fromUtf16(own->picture.data(), qsizetype(own->picture.size())),
                      own->index >= 0 ? own->index : next++,
                      &question,
                      own->make,
                      {&question}});
    } else {
      rows.push_back({QString::fromUtf16(question.title.data(), qsizetype(question.title.size())),
                      picture,
                      next++,
                      &question,
                      &MakeCatalogPage,
                      {&question}});
    }
  }
  return rows;
}

}  // namespace

std::span<const PageRow> PageRows() {
  static const std::vector<PageRow> rows = MakeRows();
  return rows;
}

const PageRow* FindPageRow(int index) {
  for (const PageRow& row : PageRows()) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

}  // namespace nenrix::ui
