// The layout of the main window and the result dialog against their table:
// geometry in 96 dpi pixels relative to the parent, caption, stacking and
// keyboard order.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "ui/page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

struct Row {
  const char* name;
  const char* parent;
  int left, top, width, height;
  QString caption;  // button caption, label text or box text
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
    {"SpeedButton8", "Panel1", 4, 255, 225, 37, u"学歴（履歴書用）"_s},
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
    {"Label21", "TabSheet8", 12, 3, 330, 30,
     u"生年月日から、履歴書の学歴欄に書く入学・卒業の年月を求めます。"_s},
    {"Label22", "TabSheet8", 20, 44, 72, 12, u"幼稚園(&K)"_s},
    {"ComboBox3", "TabSheet8", 96, 40, 150, 20, {}},
    {"Label23", "TabSheet8", 20, 72, 72, 12, u"進学(&N)"_s},
    {"ComboBox4", "TabSheet8", 96, 68, 150, 20, {}},
    {"Label24", "TabSheet8", 20, 100, 72, 12, u"大学院(&D)"_s},
    {"ComboBox5", "TabSheet8", 96, 96, 150, 20, {}},
    {"Label25", "TabSheet8", 20, 128, 72, 12, u"浪人(&R)"_s},
    {"ComboBox6", "TabSheet8", 96, 124, 150, 20, {}},
    {"Label26", "TabSheet8", 20, 156, 72, 12, u"留年(&Y)"_s},
    {"ComboBox7", "TabSheet8", 96, 152, 150, 20, {}},
    {"Button6", "TabSheet8", 96, 186, 150, 25, u"学歴を表示(&G)"_s},
    {"Label27", "TabSheet8", 12, 224, 330, 30,
     u"大学院は、進学が大学のときに選べます。留年の年数は最後の学校に加えます。"_s},
    {"SpeedButton9", "Panel1", 4, 291, 225, 37, u"誕生日から分かること"_s},
    {"SpeedButton10", "Panel1", 4, 327, 225, 37, u"和暦・西暦の変換"_s},
    {"SpeedButton11", "Panel1", 4, 363, 225, 37, u"名簿（一括）"_s},
    {"RosterIntro", "TabSheet11", 8, 0, 344, 12,
     u"名簿（CSV・タブ区切り）の全員の年齢・学年・和暦を一度に求めます。"_s},
    {"RosterOpen", "TabSheet11", 8, 16, 72, 24, u"開く(&O)…"_s},
    {"RosterPaste", "TabSheet11", 84, 16, 80, 24, u"貼り付け(&V)"_s},
    {"RosterColumnLabel", "TabSheet11", 168, 21, 100, 12, u"生年月日の列(&L)"_s},
    {"RosterColumn", "TabSheet11", 270, 16, 82, 24, {}},
    {"RosterBasisLabel", "TabSheet11", 8, 49, 62, 12, u"基準日(&K)"_s},
    {"RosterBasis", "TabSheet11", 72, 43, 110, 24, {}},
    {"RosterToday", "TabSheet11", 186, 43, 50, 24, u"今日(&T)"_s},
    {"RosterSchoolYear", "TabSheet11", 240, 43, 112, 24, u"4月1日（今年度）(&N)"_s},
    {"RosterTable", "TabSheet11", 0, 72, 356, 168, {}},
    {"RosterProgress", "TabSheet11", 8, 246, 160, 18, {}},
    {"RosterCancel", "TabSheet11", 172, 243, 64, 24, u"中止(&Q)"_s},
    {"RosterStatus", "TabSheet11", 8, 268, 222, 30, u"名簿を開くか、表を貼り付けてください。"_s},
    {"RosterCopy", "TabSheet11", 234, 270, 58, 25, u"コピー(&C)"_s},
    {"RosterSave", "TabSheet11", 296, 270, 56, 25, u"保存(&S)…"_s},
    {"BirthdayIntro", "TabSheet9", 8, 0, 293, 12,
     u"生年月日から分かることを、基準日の時点で一覧にします。"_s},
    {"BirthdayReferenceLabel", "TabSheet9", 8, 25, 36, 12, u"基準日"_s},
    {"BirthdayReferenceDate", "TabSheet9", 52, 18, 164, 24, {}},
    {"BirthdayNote", "TabSheet9", 8, 240, 340, 26,
     u"満年齢は誕生日で数えます。ページ「現在の年齢」は1年を365.25日として数えるため、"
     u"誕生日の前後で1日違うことがあります。"_s},
    {"BirthdayCopy", "TabSheet9", 246, 270, 102, 25, u"コピー(&C)"_s},
    {"EraConvertIntro", "TabSheet10", 8, 0, 340, 26,
     u"西暦の年、和暦の年、または日付を入力して「変換」を押してください。"_s},
    {"EraConvertText", "TabSheet10", 8, 32, 220, 22, {}},
    {"EraConvertButton", "TabSheet10", 236, 30, 112, 25, u"変換(&V)"_s},
    {"EraConvertExamples", "TabSheet10", 8, 62, 340, 26,
     u"例：1980、１９８０年、昭和55、S55、平成元年、R1、1980/5/3、昭和55年5月3日"_s},
    {"EraConvertCopy", "TabSheet10", 246, 170, 102, 25, u"コピー(&C)"_s},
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

const Row kResultDialog[] = {
    {"Image1", "Form4", 16, 8, 32, 32, {}},
    {"Button1", "Form4", 243, 60, 121, 23, u"OK"_s},
};

// Our own controls, not the parts Qt builds inside them.
bool IsOurControl(const QWidget* w) {
  return QLatin1StringView(w->metaObject()->className()).startsWith("nenrix::"_L1);
}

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

void CheckRows(QWidget* window, std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* w =
        window->objectName() == QLatin1StringView(row.parent)
            ? window->findChild<QWidget*>(QLatin1StringView(row.name), Qt::FindDirectChildrenOnly)
            : window->findChild<QWidget*>(QLatin1StringView(row.parent))
                  ->findChild<QWidget*>(QLatin1StringView(row.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QLatin1StringView(row.parent));
    EXPECT_EQ(w->pos(), QPoint(row.left, row.top));
    EXPECT_EQ(CaptionOf(w), row.caption);
    const auto* label = qobject_cast<const platform::TLabel*>(w);
    if (label && label->AutoSize()) {
      EXPECT_NEAR(w->width(), row.width, kFontSlack);
      EXPECT_NEAR(w->height(), row.height, kFontSlack);
      EXPECT_EQ(w->size(), w->sizeHint());  // never cut off
    } else if (row.growsTo > 0) {
      EXPECT_EQ(w->height(), row.height);
      EXPECT_GE(w->width(), row.width);
      EXPECT_LE(w->width(), row.growsTo);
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
  // Every control of the window is in the table.
  for (const QWidget* w : Main().findChildren<QWidget*>()) {
    if (!IsOurControl(w) || w->objectName().startsWith(u"TabSheet"_s)) continue;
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
  EXPECT_EQ(Find<QLabel>(Result(), u"Label1")->text(), u"Label1"_s);
  EXPECT_EQ(Find<QLabel>(Result(), u"Label2")->text(), u"Label2"_s);
  EXPECT_TRUE(Find<QLabel>(Result(), u"Label1")->font().bold());
  EXPECT_FALSE(Find<QLabel>(Result(), u"Label2")->font().bold());
  EXPECT_FALSE(Find<QLabel>(Result(), u"Image1")->pixmap().isNull());
}

TEST_F(LayoutTest, LaterControlsLieAboveEarlierOnes) {
  QStringList stacking;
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
  do {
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
  EXPECT_EQ(FocusChain(&Main(), Find(Main(), u"DateTimePicker1")),
            (frame + QStringList{u"DateTimePicker2"_s,
                                 u"Edit2"_s,
                                 u"Edit1"_s,
                                 u"Button4"_s,
                                 u"ComboBox2"_s,
                                 u"Button2"_s,
                                 u"Edit4"_s,
                                 u"RadioButton1"_s,
                                 u"RadioButton2"_s,
                                 u"DateTimePicker3"_s,
                                 u"Edit5"_s,
                                 u"Button5"_s,
                                 u"ComboBox3"_s,
                                 u"ComboBox4"_s,
                                 u"ComboBox5"_s,
                                 u"ComboBox6"_s,
                                 u"ComboBox7"_s,
                                 u"Button6"_s,
                                 u"BirthdayReferenceDate"_s,
                                 u"BirthdayCopy"_s,
                                 u"EraConvertText"_s,
                                 u"EraConvertButton"_s,
                                 u"EraConvertCopy"_s,
                                 u"RosterOpen"_s,
                                 u"RosterPaste"_s,
                                 u"RosterColumn"_s,
                                 u"RosterBasis"_s,
                                 u"RosterToday"_s,
                                 u"RosterSchoolYear"_s,
                                 u"RosterCancel"_s,
                                 u"RosterCopy"_s,
                                 u"RosterSave"_s,
                                 u"SpeedButton1"_s,
                                 u"Button3"_s,
                                 u"BitBtn1"_s,
                                 u"Wareki"_s,
                                 u"ComboBox1"_s}));
}

TEST_F(LayoutTest, TabKeyVisitsOnlyTheShowingControls) {
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"SpeedButton3"));  // page ○歳: months box first, then years
  Find<QDateTimeEdit>(Main(), u"DateTimePicker1")->setFocus();
  QStringList visited;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited, (QStringList{u"Edit3"_s, u"Button1"_s, u"CheckBox1"_s, u"BitBtn2"_s,
                                  u"BitBtn3"_s, u"Edit2"_s, u"Edit1"_s, u"SpeedButton3"_s,
                                  u"Button3"_s, u"DateTimePicker1"_s}));
}

}  // namespace
}  // namespace nenrix::testing
