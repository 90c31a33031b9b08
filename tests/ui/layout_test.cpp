// The layout of the main window and the result dialog against their table:
// geometry in 96 dpi pixels relative to the parent, caption, stacking and
// keyboard order.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>

#include "ui/catalog_page.h"
#include "ui/page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Compares the main window and the result dialog, as really built, with fixed expectations. A
// table row gives a control's parent, rectangle and caption; CheckRows finds the control by name
// and compares. Controls are made and labels measured only when their page or panel first shows,
// so the window test opens every page and the era panel before it reads the table. The tests after
// that read the child list for stacking and the focus chain for the keyboard order.
struct Row {
  const char* name;
  const char* parent;
  int left, top, width, height;
  QString caption;  // button caption, label text or box text
  // Zero means the width is fixed. RadioButton2 gives 99 - 20 = 79: it starts at x 20 and
  // DateTimePicker3 at x 99, so it may grow from 73 to 79 pixels without running under the picker.
  int growsTo = 0;  // a caption that needs it may widen the control up to this width
};

const Row kMainWindow[] = {
    {"Label16", "Form1", 9, 18, 52, 12, u"生年月日"_s},
    {"DateTimePicker1", "Form1", 63, 12, 164, 24, {}},
    {"Label17", "Form1", 245, 18, 48, 12, u"直接入力"_s},
    {"Edit3", "Form1", 300, 12, 301, 24, u"入力例：2012年10月1日 または 2012/10/1"_s},
    {"Button3", "Form1", 63, 39, 90, 22, u"和暦→西暦 ▼"_s},
    {"CheckBox1", "Form1", 468, 42, 135, 17, u"結果表示後、終了する"_s},
    {"Panel1", "Form1", 6, 66, 233, 297 + MainWindowExtraHeight(), {}},
    {"Image1", "Panel1", 0, 0, 233, 297 + MainWindowExtraHeight(), {}},
    {"SpeedButton1", "Panel1", 4, 3, 225, 37, u"現在の年齢"_s},
    {"SpeedButton2", "Panel1", 4, 39, 225, 37, u"あのとき何歳？"_s},
    {"SpeedButton3", "Panel1", 4, 75, 225, 37, u"○歳のとき、何年何月？"_s},
    {"SpeedButton6", "Panel1", 4, 111, 225, 37, u"○歳の人の誕生年は？"_s},
    {"SpeedButton4", "Panel1", 4, 147, 225, 37, u"小・中・高校在籍年一覧を生成"_s},
    {"SpeedButton5", "Panel1", 4, 183, 225, 37, u"犬・猫→ヒト　年齢変換"_s},
    {"SpeedButton7", "Panel1", 4, 219, 225, 37, u"年齢早見表"_s},
    {"PageControl1", "Form1", 245, 65, 356, 298, {}},
    {"Label3", "TabSheet1", 8, 3, 280, 12,
     u"現在の年齢を表示するには「OK」をクリックしてください。"_s},
    {"Label5", "TabSheet2", 8, 0, 189, 12, u"指定した時点での年齡を計算します。"_s},
    {"DateTimePicker2", "TabSheet2", 17, 18, 164, 24, {}},
    {"Label8", "TabSheet2", 187, 24, 115, 12, u"時点での年齢を求める"_s},
    {"Label9", "TabSheet3", 11, 0, 273, 12,
     u"指定した年齡のとき、何年何月だったかを計算します。"_s},
    {"Edit1", "TabSheet3", 20, 18, 52, 20, {}},
    {"Label10", "TabSheet3", 78, 24, 12, 12, u"歳"_s},
    {"Edit2", "TabSheet3", 101, 18, 55, 20, {}},
    {"Label11", "TabSheet3", 162, 24, 136, 12, u"ヶ月時点での年月を求める"_s},
    {"Label12", "TabSheet4", 12, 0, 267, 12,
     u"生年月日を入力し、下のボタンをクリックしてください。"_s},
    {"Button4", "TabSheet4", 71, 21, 214, 25, u"小・中・高校在籍年一覧を表示(&S)"_s},
    {"Label7", "TabSheet5", 12, 3, 258, 12,
     u"犬・猫の年齢を選択し、「OK」をクリックしてください。"_s},
    {"ComboBox2", "TabSheet5", 59, 31, 89, 20, {}},
    {"Button2", "TabSheet5", 184, 29, 113, 25, u"&OK"_s},
    {"Label1", "TabSheet6", 12, 3, 156, 12, u"年齢から誕生年を計算します。"_s},
    {"RadioButton1", "TabSheet6", 20, 29, 73, 17, u"現在"_s},
    {"RadioButton2", "TabSheet6", 20, 52, 73, 17, u"指定年月日"_s, 99 - 20},
    {"DateTimePicker3", "TabSheet6", 99, 51, 140, 21, {}},
    {"Label13", "TabSheet6", 245, 55, 11, 12, u"に"_s},
    {"Label2", "TabSheet6", 268, 22, 26, 12, u"年齢:"_s},
    {"Edit4", "TabSheet6", 268, 40, 57, 20, {}},
    {"Label4", "TabSheet6", 331, 48, 12, 12, u"歳"_s},
    {"Label14", "TabSheet6", 216, 96, 114, 12, u"の人の誕生年を表示。"_s},
    {"Label18", "TabSheet7", 12, 3, 330, 30,
     u"生まれ年ごとの和暦・干支・年齢・学年・厄年・長寿祝いを一覧にします。"_s},
    {"Label19", "TabSheet7", 20, 48, 36, 12, u"基準年"_s},
    {"Edit5", "TabSheet7", 62, 42, 57, 20, u"2012"_s},
    {"Button5", "TabSheet7", 131, 40, 150, 25, u"早見表を表示(&H)"_s},
    {"Label20", "TabSheet7", 12, 78, 330, 30,
     u"生年月日が入力されていれば、その年の行を選んだ状態で表示します。"_s},
    {"BitBtn2", "Form1", 7, 369 + MainWindowExtraHeight(), 153, 25, u"バージョン情報(&A)"_s},
    {"BitBtn3", "Form1", 166, 369 + MainWindowExtraHeight(), 153, 25, u"終了(&X)"_s},
    {"Button1", "Form1", 432, 369 + MainWindowExtraHeight(), 169, 25, u"OK"_s},
    {"Panel2", "Form1", 186, 24, 341, 69, {}},
    {"ComboBox1", "Panel2", 9, 15, 105, 20, {}},
    {"Wareki", "Panel2", 120, 15, 81, 20, {}},
    {"Label6", "Panel2", 206, 21, 12, 12, u"年"_s},
    {"BitBtn1", "Panel2", 239, 13, 92, 25, u"変換(&C)"_s},
    {"Label15", "Panel2", 51, 50, 244, 12, u"閉じるには「変換」または「和暦→西暦」をクリック"_s},
};

// Label1 and Label2 have no row: the dialog's test checks their place, text and font itself.
const Row kResultDialog[] = {
    {"Image1", "Form4", 16, 8, 32, 32, {}},
    {"Button1", "Form4", 243, 60, 121, 23, u"OK"_s},
};

// The pages whose layout the table pins: the first seven of PageControl1;
// the pages after them lay themselves out.
constexpr int kPinnedPages = 7;

// Whether `w` lies on a page after the pinned ones.
bool OnLaterPage(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (!qobject_cast<const ui::Page*>(p)) continue;
    // A page of the window's page control (a shared page's parts sit in its tabs).
    const auto* stack = qobject_cast<const QStackedWidget*>(p->parentWidget());
    if (!stack || stack->objectName() != u"PageControl1"_s) continue;
    return stack->indexOf(const_cast<QWidget*>(p)) >= kPinnedPages;
  }
  return false;
}

// Our own controls, not the parts Qt builds inside them.
bool IsOurControl(const QWidget* w) {
  // The meta-object gives the class name with its namespace. A subclass without Q_OBJECT would
  // report its Qt base, such as "QLabel", and drop out of the checks that use this filter.
  return QLatin1StringView(w->metaObject()->className()).startsWith("nenrix::"_L1);
}

// Controls of other kinds, such as pickers, lists and panels, give a null string, which compares
// equal to the empty caption of their rows.
QString CaptionOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return {};
}

// A label takes the size of its text in the font in use, which differs from
// the font the table was measured with by a pixel or two; a wrapping label
// keeps its width.
constexpr int kFontSlack = 5;

// A missing control ends the whole run, because ASSERT_NE returns from this function; a wrong
// place, size or caption is reported and the next row still runs.
void CheckRows(QWidget* window, std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // findChild looks only below the object it is called on, so a row whose parent is the window
    // itself needs its own branch.
    QWidget* w =
        window->objectName() == QLatin1StringView(row.parent)
            ? window->findChild<QWidget*>(QLatin1StringView(row.name), Qt::FindDirectChildrenOnly)
            : window->findChild<QWidget*>(QLatin1StringView(row.parent))
                  ->findChild<QWidget*>(QLatin1StringView(row.name));
    ASSERT_NE(w, nullptr);
    // The search under a named parent also reaches deeper levels, so this line proves that the
    // control sits directly in that parent.
    EXPECT_EQ(w->parentWidget()->objectName(), QLatin1StringView(row.parent));
    EXPECT_EQ(w->pos(), QPoint(row.left, row.top));
    EXPECT_EQ(CaptionOf(w), row.caption);
    const auto* label = qobject_cast<const platform::TLabel*>(w);
    // For Label16, 52 by 12 in the table, widths from 47 to 57 and heights from 7 to 17 pass, but
    // the size must equal the label's own hint exactly.
    if (label && label->AutoSize()) {
      EXPECT_NEAR(w->width(), row.width, kFontSlack);
      EXPECT_NEAR(w->height(), row.height, kFontSlack);
      EXPECT_EQ(w->size(), w->sizeHint());  // never cut off
    } else if (row.growsTo > 0) {
      EXPECT_EQ(w->height(), row.height);
      EXPECT_GE(w->width(), row.width);
      EXPECT_LE(w->width(), row.growsTo);
      // With a limit of 79, a caption that needs 76 pixels must get at least 76, and one that
      // needs 90 must get the full 79.
      EXPECT_GE(w->width(), std::min(w->sizeHint().width(), row.growsTo));
    } else {
      EXPECT_EQ(w->size(), QSize(row.width, row.height));
      if (label) {
        EXPECT_LE(label->sizeHint().width(), w->width());
      }
    }
  }
}

using LayoutTest = WindowsTest;

TEST_F(LayoutTest, MainWindowControlsSitWhereTheTableSays) {
  EXPECT_EQ(Main().size(), QSize(611, 402 + MainWindowExtraHeight()));
  EXPECT_EQ(Main().minimumSize(), Main().maximumSize());
  EXPECT_EQ(Main().windowTitle(), u"Nenrix Ver." NENRIX_VERSION_SHORT ""_s);
  const Qt::WindowFlags flags = Main().windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // A label takes the size of its text when it first shows: the window, each
  // page and the era panel (where it was built) show once.
  ShowMainWindow();
  for (const ui::PageRow& page : ui::PageRows()) {
    Click(NavigationButton(page.index));
  }
  Find(Main(), u"Panel2")->show();
  Find(Main(), u"Panel2")->hide();
  CheckRows(&Main(), kMainWindow);
  // The navigation buttons of the later pages follow, one step each; a page
  // made from its catalog entry has the question's title.
  const auto rows = ui::PageRows();
  for (std::size_t place = 0; place < rows.size(); ++place) {
    if (rows[place].index < kPinnedPages) continue;
    QAbstractButton* button = NavigationButton(rows[place].index);
    EXPECT_EQ(button->geometry(), QRect(4, 3 + 36 * int(place), 225, 37));
    if (qobject_cast<ui::CatalogPage*>(&Main().PageAt(rows[place].index))) {
      EXPECT_EQ(button->text(), Q(rows[place].question->title));
    }
  }
  // Every other control of the window is in the table.
  const auto onCatalogPage = [](const QWidget* w) { return OnLaterPage(w); };
  for (const QWidget* w : Main().findChildren<QWidget*>()) {
    if (!IsOurControl(w) || w->objectName().startsWith(u"TabSheet"_s)) continue;
    if (onCatalogPage(w)) continue;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w);
        b && b->parentWidget()->objectName() == u"Panel1"_s &&
        std::none_of(std::begin(kMainWindow), std::end(kMainWindow),
                     [w](const Row& r) { return w->objectName() == QLatin1StringView(r.name); })) {
      continue;  // a catalog page's navigation button, checked above
    }
    EXPECT_TRUE(std::any_of(std::begin(kMainWindow), std::end(kMainWindow), [w](const Row& r) {
      return w->objectName() == QLatin1StringView(r.name);
    })) << w->objectName().toStdString();
  }
}

TEST_F(LayoutTest, ResultDialogControlsSitWhereTheTableSays) {
  EXPECT_EQ(Result().size(), QSize(607, 95));
  EXPECT_EQ(Result().minimumSize(), Result().maximumSize());
  EXPECT_EQ(Result().windowTitle(), u"結果"_s);
  const Qt::WindowFlags flags = Result().windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  MakeLaterControls(&Result());  // its controls are made at its first showing
  CheckRows(&Result(), kResultDialog);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->pos(), QPoint(72, 8));
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->pos(), QPoint(72, 32));
  // No result has been shown yet, so both labels still hold their own names as text.
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), u"Label1"_s);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"Label2"_s);
  EXPECT_TRUE(Find<QLabel>(Result(), u"Label1")->font().bold());
  EXPECT_FALSE(Find<QLabel>(Result(), u"Label2")->font().bold());
  EXPECT_FALSE(Find<QLabel>(Result(), u"Image1")->pixmap().isNull());
}

TEST_F(LayoutTest, LaterControlsLieAboveEarlierOnes) {
  QStringList stacking;
  // Qt keeps child widgets in stacking order, the last one on top. Panel2 must come last: it
  // covers y 24 to 93 and so overlaps the page control, which starts at y 65.
  for (const QObject* child : Main().children()) {
    if (child->isWidgetType()) stacking << child->objectName();
  }
  EXPECT_EQ(stacking, (QStringList{u"Label16"_s, u"Label17"_s, u"CheckBox1"_s, u"BitBtn2"_s,
                                   u"BitBtn3"_s, u"Button1"_s, u"PageControl1"_s, u"Panel1"_s,
                                   u"DateTimePicker1"_s, u"Edit3"_s, u"Button3"_s, u"Panel2"_s}));
  // The speed buttons lie above the gradient picture.
  EXPECT_EQ(Find(Main(), u"Panel1")->children().indexOf(Find<QLabel>(Main(), u"Image1")), 0);
}

// The whole focus chain of `window` from `first` round, hidden controls included.
QStringList FocusChain(const QWidget* window, QWidget* first) {
  QStringList chain;
  QWidget* w = first;
  // The chain is a ring, so the walk ends when it is back at its start; testing at the bottom lets
  // the first control be counted.
  do {
    // The bit test binds tighter than the logical operators. Inner Qt parts are links of the chain
    // too and are left out here.
    if (w->focusPolicy() & Qt::TabFocus && IsOurControl(w) && w != window) {
      chain << w->objectName();
    }
    w = w->nextInFocusChain();
  } while (w != first);
  return chain;
}

TEST_F(LayoutTest, TabGoesThroughTheControlsInTheirOrder) {
  const QStringList frame = {u"DateTimePicker1"_s, u"Edit3"_s,   u"Button1"_s,
                             u"CheckBox1"_s,       u"BitBtn2"_s, u"BitBtn3"_s};
  // Pages not shown yet have no controls; the navigation column is one stop,
  // its chosen button.
  EXPECT_EQ(FocusChain(&Main(), Find(Main(), u"DateTimePicker1")),
            (frame + QStringList{u"SpeedButton1"_s, u"Button3"_s}));

  // The pages and the era panel make their controls in whatever order the
  // user opens them; each comes into the chain at its own place.
  ShowMainWindow();
  Find(Main(), u"Panel2")->show();
  Find(Main(), u"Panel2")->hide();
  const auto pages = ui::PageRows();
  for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
    Click(NavigationButton(page->index));
  }
  Click(Find<QAbstractButton>(Main(), u"SpeedButton1"));
  // The pages after the pinned ones, in their places: their controls in the
  // order each page gives.
  QStringList catalogPages;
  for (int index = kPinnedPages; index < int(pages.size()); ++index) {
    if (ui::Page* page = &Main().PageAt(index)) {
      for (QWidget* w : page->FocusOrder()) {
        if (w->focusPolicy() & Qt::TabFocus && IsOurControl(w)) catalogPages << w->objectName();
      }
    }
  }
  EXPECT_EQ(
      FocusChain(&Main(), Find(Main(), u"DateTimePicker1")),
      (frame +
       QStringList{u"DateTimePicker2"_s, u"Edit2"_s, u"Edit1"_s, u"Button4"_s, u"ComboBox2"_s,
                   u"Button2"_s, u"Edit4"_s, u"RadioButton1"_s, u"RadioButton2"_s,
                   u"DateTimePicker3"_s, u"Edit5"_s, u"Button5"_s} +
       catalogPages +
       QStringList{u"SpeedButton1"_s, u"Button3"_s, u"BitBtn1"_s, u"Wareki"_s, u"ComboBox1"_s}));
}

TEST_F(LayoutTest, TabKeyVisitsOnlyTheShowingControls) {
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"SpeedButton3"));  // page ○歳: months box first, then years
  Find<QDateTimeEdit>(Main(), u"DateTimePicker1")->setFocus();
  QStringList visited;
  // Ten presses make one full round: five controls after the picker, the two boxes of the open
  // page, the chosen button, Button3 and the picker again. Each key goes to whichever widget the
  // last one focused.
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited, (QStringList{u"Edit3"_s, u"Button1"_s, u"CheckBox1"_s, u"BitBtn2"_s,
                                  u"BitBtn3"_s, u"Edit2"_s, u"Edit1"_s, u"SpeedButton3"_s,
                                  u"Button3"_s, u"DateTimePicker1"_s}));
}

// The wrapping intros of the pages break their lines only between phrases:
// at their own width and at any narrower one that still holds the longest
// phrase, no line ends inside a word of the text (一覧にし|ます。 is the fault).
TEST_F(LayoutTest, WrappingIntrosBreakOnlyBetweenPhrases) {
  struct Case {
    const char* name;
    QStringList phrases;  // the text, phrase by phrase
  };
  const Case cases[] = {
      {"Label18",
       {u"生まれ年ごとの"_s, u"和暦・"_s, u"干支・"_s, u"年齢・"_s, u"学年・"_s, u"厄年・"_s,
        u"長寿祝いを"_s, u"一覧にします。"_s}},
      {"Label20",
       {u"生年月日が"_s, u"入力されていれば、"_s, u"その年の"_s, u"行を"_s, u"選んだ"_s,
        u"状態で"_s, u"表示します。"_s}},
      {"Label12",
       {u"生年月日を"_s, u"入力し、"_s, u"下の"_s, u"ボタンを"_s, u"クリックしてください。"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = Find<platform::TLabel>(Main(), QString::fromLatin1(c.name));
    ASSERT_EQ(label->text(), c.phrases.join(QString())) << "the text itself is unchanged";
    ASSERT_TRUE(label->wordWrap());
    ASSERT_TRUE(label->KeepsPhrases());
    // Where a line may end: after each phrase.
    std::vector<qsizetype> ends;
    qsizetype at = 0;
    int widest = 0;
    for (const QString& phrase : c.phrases) {
      at += phrase.size();
      ends.push_back(at);
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(phrase));
    }
    const QString laidOut = label->LaidOutText();
    for (int width = label->contentsRect().width(); width > widest + 2; width -= 3) {
      SCOPED_TRACE(width);
      QTextLayout layout(laidOut, label->font());
      QTextOption option;
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      layout.setTextOption(option);
      layout.beginLayout();
      qsizetype shown = 0;  // characters of the text before the line's end
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype end = line.textStart() + line.textLength();
        shown = end - laidOut.left(end).count(QChar(0x2060));
        if (end < laidOut.size()) {
          EXPECT_NE(std::find(ends.begin(), ends.end(), shown), ends.end())
              << "breaks after " << label->text().left(shown).toStdString();
        }
      }
      layout.endLayout();
      EXPECT_EQ(shown, label->text().size());
    }
  }
}

}  // namespace
}  // namespace nenrix::testing
