// The main window: its layout, the navigation column, the birth-date box and
// its picker, and the quit button.
#include "ui/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/strings.h"
#include "ui/about_box.h"

using namespace Qt::StringLiterals;
using nenrix::platform::SetBounds;

namespace nenrix::ui {

const QString EntryExampleText = u"入力例：2012年10月1日 または 2012/10/1"_s;

MainWindow* Form1 = nullptr;

namespace {

using namespace nenrix::platform;

constexpr QSize kClientSize(611, 402);
// Stored values of the pickers: 2012-09-06 22:55:11.988 and 2012-10-31 16:54:39.839.
constexpr TDateTime kBirthPickerStored = 41158.95499986111;
constexpr TDateTime kRangePickerStored = 41213.7046277662;

const QColor kExampleTextColor(128, 128, 128);
const QColor kNavigationColor(166, 202, 240);
const QColor kNavigationTextColor(0, 0, 128);
const QColor kGradientTop(191, 219, 255);
const QColor kGradientBottom(230, 241, 255);

constexpr int kGradientWidth = 233;
constexpr int kGradientHeight = 297;

// The navigation buttons show 32 x 32 pictures, the other buttons 16 x 16.
QIcon NavigationPicture(const QString& name) { return platform::Picture(name, QSize(32, 32)); }
QIcon ButtonPicture(const QString& name) { return platform::Picture(name, QSize(16, 16)); }

void SetPixelFont(QWidget* control, int pixelSize, bool bold = false) {
  QFont font = control->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  control->setFont(font);
}

// Top row in `top`, bottom row in `bottom`, each row between them
// interpolated linearly; the colour changes only from row to row.
QPixmap VerticalGradient(int width, int height, const QColor& top, const QColor& bottom) {
  QPixmap pixmap(width, height);
  QPainter painter(&pixmap);
  const int span = std::max(height - 1, 1);
  const auto mix = [span](int from, int to, int row) {
    return (from * (span - row) + to * row + span / 2) / span;
  };
  for (int row = 0; row < height; ++row) {
    painter.fillRect(
        0, row, width, 1,
        QColor(mix(top.red(), bottom.red(), row), mix(top.green(), bottom.green(), row),
               mix(top.blue(), bottom.blue(), row)));
  }
  return pixmap;
}

}  // namespace

MainWindow::MainWindow()
    : TForm(u"Form1"_s, u"Nenrix Ver." NENRIX_VERSION_SHORT ""_s, kClientSize,
            platform::FormBorder::Single) {
  // Children in stacking order: a later one lies above an earlier one.
  Label16 = new TLabel(u"Label16"_s, u"生年月日"_s, this);
  SetPixelFont(Label16, 12, true);
  SetBounds(Label16, 9, 18, 52, 12);

  Label17 = new TLabel(u"Label17"_s, u"直接入力"_s, this);
  Label17->SetWordWrap(true);
  SetBounds(Label17, 245, 18, 48, 12);

  CheckBox1 = new TCheckBox(u"CheckBox1"_s, u"結果表示後、終了する"_s, this);
  SetBounds(CheckBox1, 468, 42, 135, 17);

  BitBtn2 =
      new TBitBtn(u"BitBtn2"_s, u"バージョン情報(&A)"_s, ButtonPicture(u"button-about"_s), this);
  SetBounds(BitBtn2, 7, 369, 153, 25);

  BitBtn3 = new TBitBtn(u"BitBtn3"_s, u"終了(&X)"_s, ButtonPicture(u"button-quit"_s), this);
  SetBounds(BitBtn3, 166, 369, 153, 25);

  Button1 = new TButton(u"Button1"_s, u"OK"_s, this);
  SetBounds(Button1, 432, 369, 169, 25);
  SetDefaultButton(Button1);

  PageControl1 = new TPageControl(u"PageControl1"_s, this);
  SetBounds(PageControl1, 245, 65, 356, 298);
  BuildPages();

  Panel1 = new TPanel(u"Panel1"_s, TPanel::Bevel::None, this);
  Panel1->SetColor(kNavigationColor);
  SetBounds(Panel1, 6, 66, 233, 297);
  BuildNavigation();

  DateTimePicker1 = new TDateTimePicker(u"DateTimePicker1"_s, kBirthPickerStored, this);
  SetPixelFont(DateTimePicker1, 16);
  DateTimePicker1->setToolTip(u"↑↓で値の増減、←→で年・月・日の選択"_s);
  DateTimePicker1->setAccessibleName(u"生年月日"_s);
  SetBounds(DateTimePicker1, 63, 12, 164, 24);

  Edit3 = new TEdit(u"Edit3"_s, this);
  SetPixelFont(Edit3, 16);
  Edit3->setText(EntryExampleText);
  Edit3->setCursorPosition(0);  // the text is wider than the box: show its start
  Edit3->SetTextColor(kExampleTextColor);
  Edit3->setAccessibleName(u"生年月日（直接入力）"_s);
  SetBounds(Edit3, 300, 12, 301, 24);

  Button3 = new TButton(u"Button3"_s, u"和暦→西暦 ▼"_s, this);
  SetBounds(Button3, 63, 39, 90, 22);

  Panel2 = new TPanel(u"Panel2"_s, TPanel::Bevel::Raised, this);
  SetBounds(Panel2, 186, 24, 341, 69);
  BuildEraPanel();
  Panel2->hide();

  Label16->setBuddy(DateTimePicker1);
  Label17->setBuddy(Edit3);
  // Labels take the size of their text in the font in use, from the position
  // they were given; wrapping labels keep their width.
  for (auto* label : findChildren<TLabel*>()) {
    if (label->AutoSize()) label->SetAutoSize(true);
  }

  SetTabOrder();
  ConnectHandlers();
  platform::RunHandler([this] { FormCreate(); });
  DateTimePicker1->setFocus();
}

void MainWindow::BuildPages() {
  const auto addPage = [this](TTabSheet*& sheet, const QString& name, const QString& caption) {
    sheet = new TTabSheet(name);
    PageControl1->AddPage(sheet, caption);
  };
  addPage(TabSheet1, u"TabSheet1"_s, u"現在"_s);
  addPage(TabSheet2, u"TabSheet2"_s, u"あのとき"_s);
  addPage(TabSheet3, u"TabSheet3"_s, u"○歳"_s);
  addPage(TabSheet4, u"TabSheet4"_s, u"在籍年"_s);
  addPage(TabSheet5, u"TabSheet5"_s, u"犬猫"_s);
  addPage(TabSheet6, u"TabSheet6"_s, u"誕生年"_s);

  Label3 = new TLabel(u"Label3"_s, u"現在の年齢を表示するには「OK」をクリックしてください。"_s,
                      TabSheet1);
  SetBounds(Label3, 8, 3, 280, 12);

  Label5 = new TLabel(u"Label5"_s, u"指定した時点での年齡を計算します。"_s, TabSheet2);
  SetBounds(Label5, 8, 0, 189, 12);
  DateTimePicker2 = new TDateTimePicker(u"DateTimePicker2"_s, kBirthPickerStored, TabSheet2);
  SetPixelFont(DateTimePicker2, 16);
  DateTimePicker2->setAccessibleName(u"年齢を求める日付"_s);
  SetBounds(DateTimePicker2, 17, 18, 164, 24);
  Label8 = new TLabel(u"Label8"_s, u"時点での年齢を求める"_s, TabSheet2);
  SetBounds(Label8, 187, 24, 115, 12);
  Label8->setBuddy(DateTimePicker2);

  Label9 =
      new TLabel(u"Label9"_s, u"指定した年齡のとき、何年何月だったかを計算します。"_s, TabSheet3);
  SetBounds(Label9, 11, 0, 273, 12);
  Edit1 = new TEdit(u"Edit1"_s, TabSheet3);
  Edit1->SetDigitsOnly(true);
  Edit1->setAccessibleName(u"年齢（歳）"_s);
  SetBounds(Edit1, 20, 18, 52, 20);
  Label10 = new TLabel(u"Label10"_s, u"歳"_s, TabSheet3);
  SetBounds(Label10, 78, 24, 12, 12);
  Label10->setBuddy(Edit1);
  Edit2 = new TEdit(u"Edit2"_s, TabSheet3);
  Edit2->SetDigitsOnly(true);
  Edit2->setAccessibleName(u"年齢（ヶ月）"_s);
  SetBounds(Edit2, 101, 18, 55, 20);
  Label11 = new TLabel(u"Label11"_s, u"ヶ月時点での年月を求める"_s, TabSheet3);
  SetBounds(Label11, 162, 24, 136, 12);
  Label11->setBuddy(Edit2);

  Label12 = new TLabel(u"Label12"_s, u"生年月日を入力し、下のボタンをクリックしてください。"_s,
                       TabSheet4);
  Label12->SetWordWrap(true);
  SetBounds(Label12, 12, 0, 267, 12);
  Button4 = new TButton(u"Button4"_s, u"小・中・高校在籍年一覧を表示(&S)"_s, TabSheet4);
  SetBounds(Button4, 71, 21, 214, 25);

  Label7 =
      new TLabel(u"Label7"_s, u"犬・猫の年齢を選択し、「OK」をクリックしてください。"_s, TabSheet5);
  SetBounds(Label7, 12, 3, 258, 12);
  ComboBox2 = new TComboBox(u"ComboBox2"_s, TabSheet5);
  for (const auto item : DogCatItems()) ComboBox2->addItem(ToQ(item));
  ComboBox2->setCurrentIndex(5);
  ComboBox2->setAccessibleName(u"犬・猫の年齢"_s);
  SetBounds(ComboBox2, 59, 31, 89, 20);
  Label7->setBuddy(ComboBox2);
  Button2 = new TButton(u"Button2"_s, u"&OK"_s, TabSheet5);
  SetBounds(Button2, 184, 29, 113, 25);

  Label1 = new TLabel(u"Label1"_s, u"年齢から誕生年を計算します。"_s, TabSheet6);
  SetBounds(Label1, 12, 3, 156, 12);
  RadioButton1 = new TRadioButton(u"RadioButton1"_s, u"現在"_s, TabSheet6);
  RadioButton1->setChecked(true);
  SetBounds(RadioButton1, 20, 29, 73, 17);
  RadioButton2 = new TRadioButton(u"RadioButton2"_s, u"指定年月日"_s, TabSheet6);
  SetBounds(RadioButton2, 20, 52, 73, 17);
  DateTimePicker3 = new TDateTimePicker(u"DateTimePicker3"_s, kRangePickerStored, TabSheet6);
  SetPixelFont(DateTimePicker3, 13);
  DateTimePicker3->setAccessibleName(u"指定年月日"_s);
  SetBounds(DateTimePicker3, 99, 51, 140, 21);
  // With Qt's indicator "指定年月日" needs a few pixels more than its stored
  // width; it grows up to the picker beside it rather than lose its last character.
  RadioButton2->resize(std::clamp(RadioButton2->sizeHint().width(), RadioButton2->width(),
                                  DateTimePicker3->x() - RadioButton2->x()),
                       RadioButton2->height());
  Label13 = new TLabel(u"Label13"_s, u"に"_s, TabSheet6);
  SetBounds(Label13, 245, 55, 11, 12);
  Label13->setBuddy(DateTimePicker3);
  Label2 = new TLabel(u"Label2"_s, u"年齢:"_s, TabSheet6);
  SetBounds(Label2, 268, 22, 26, 12);
  Edit4 = new TEdit(u"Edit4"_s, TabSheet6);
  Edit4->SetDigitsOnly(true);
  Edit4->setAccessibleName(u"年齢"_s);
  SetBounds(Edit4, 268, 40, 57, 20);
  Label2->setBuddy(Edit4);
  Label4 = new TLabel(u"Label4"_s, u"歳"_s, TabSheet6);
  SetBounds(Label4, 331, 48, 12, 12);
  Label14 = new TLabel(u"Label14"_s, u"の人の誕生年を表示。"_s, TabSheet6);
  SetBounds(Label14, 216, 96, 114, 12);
}

void MainWindow::BuildNavigation() {
  Image1 = new TImage(u"Image1"_s, Panel1);
  SetBounds(Image1, 0, 0, 233, 297);

  const QString pad(1, QChar(0x3000));
  const auto button = [this, &pad](TSpeedButton*& target, const QString& name,
                                   const QString& caption, int padding, const QString& picture,
                                   int top) {
    target =
        new TSpeedButton(name, caption + pad.repeated(padding), NavigationPicture(picture), Panel1);
    SetPixelFont(target, 12, true);
    QPalette palette = target->palette();
    palette.setColor(QPalette::ButtonText, kNavigationTextColor);
    target->setPalette(palette);
    SetBounds(target, 4, top, 225, 37);
  };
  button(SpeedButton1, u"SpeedButton1"_s, u"現在の年齢"_s, 11, u"nav-age-now"_s, 3);
  button(SpeedButton2, u"SpeedButton2"_s, u"あのとき何歳？"_s, 9, u"nav-age-then"_s, 39);
  button(SpeedButton3, u"SpeedButton3"_s, u"○歳のとき、何年何月？"_s, 4, u"nav-year-at-age"_s, 75);
  button(SpeedButton6, u"SpeedButton6"_s, u"○歳の人の誕生年は？"_s, 4, u"nav-birth-range"_s, 111);
  button(SpeedButton4, u"SpeedButton4"_s, u"小・中・高校在籍年一覧を生成"_s, 0, u"nav-school"_s,
         147);
  button(SpeedButton5, u"SpeedButton5"_s, u"犬・猫→ヒト　年齢変換"_s, 5, u"nav-dog-cat"_s, 183);

  auto* group = new QButtonGroup(Panel1);
  group->setExclusive(true);
  for (auto* b :
       {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6, SpeedButton4, SpeedButton5}) {
    group->addButton(b);
  }
  SpeedButton1->setChecked(true);
}

void MainWindow::BuildEraPanel() {
  ComboBox1 = new TComboBox(u"ComboBox1"_s, Panel2);
  for (const auto item : EraItems()) ComboBox1->addItem(ToQ(item));
  ComboBox1->setCurrentIndex(kDefaultEraIndex);
  ComboBox1->setAccessibleName(u"元号"_s);
  SetBounds(ComboBox1, 9, 15, 105, 20);

  Wareki = new TEdit(u"Wareki"_s, Panel2);
  Wareki->setAccessibleName(u"和暦の年"_s);
  SetBounds(Wareki, 120, 15, 81, 20);

  Label6 = new TLabel(u"Label6"_s, u"年"_s, Panel2);
  SetBounds(Label6, 206, 21, 12, 12);
  Label6->setBuddy(Wareki);

  BitBtn1 = new TBitBtn(u"BitBtn1"_s, u"変換(&C)"_s, ButtonPicture(u"button-convert"_s), Panel2);
  SetBounds(BitBtn1, 239, 13, 92, 25);

  Label15 = new TLabel(u"Label15"_s, u"閉じるには「変換」または「和暦→西暦」をクリック"_s, Panel2);
  SetBounds(Label15, 51, 50, 244, 12);
}

void MainWindow::SetTabOrder() {
  // The page control and the panels pass the focus on to their children; the
  // tab bar and the speed buttons take none.
  PageControl1->setFocusPolicy(Qt::NoFocus);
  PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
  const QWidget* order[] = {
      DateTimePicker1, Edit3,           Button1, CheckBox1, BitBtn2, BitBtn3,   DateTimePicker2,
      Edit2,           Edit1,           Button4, ComboBox2, Button2, Edit4,     RadioButton1,
      RadioButton2,    DateTimePicker3, Button3, BitBtn1,   Wareki,  ComboBox1,
  };
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  }
}

void MainWindow::ConnectHandlers() {
  using platform::Connect;
  Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  Connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  Connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  Connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  Connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  Connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  Connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  Connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
  Connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
  Connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  Connect(Edit3, &TEdit::Enter, this, [this] { Edit3Enter(); });
  Connect(DateTimePicker1, &TDateTimePicker::Change, this, [this] { DateTimePicker1Change(); });
  Connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // A click and a screen reader's toggle both tick the button; either runs
  // the handler.
  QObject::connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) platform::RunHandler([this] { RadioButton1Click(); });
  });
  QObject::connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) platform::RunHandler([this] { RadioButton2Click(); });
  });
}

void MainWindow::FormCreate() {
  Image1->clear();
  Image1->setPixmap(
      VerticalGradient(kGradientWidth, kGradientHeight, kGradientTop, kGradientBottom));
  for (int page = 0; page < PageControl1->count(); ++page) {
    PageControl1->SetTabVisible(page, false);
  }
  const TDateTime today = TodayDate();
  DateTimePicker1->SetMaxDate(today + 1);
  DateTimePicker1->SetDate(today);
  DateTimePicker2->SetMaxDate(today);
  DateTimePicker2->SetDate(today - 1);
  // Hiding the header of the showing page may leave none showing.
  PageControl1->SetActivePageIndex(0);
}

void MainWindow::SpeedButton1Click() { PageControl1->SetActivePageIndex(0); }
void MainWindow::SpeedButton2Click() { PageControl1->SetActivePageIndex(1); }
void MainWindow::SpeedButton3Click() { PageControl1->SetActivePageIndex(2); }
void MainWindow::SpeedButton4Click() { PageControl1->SetActivePageIndex(3); }
void MainWindow::SpeedButton5Click() { PageControl1->SetActivePageIndex(4); }
void MainWindow::SpeedButton6Click() { PageControl1->SetActivePageIndex(5); }

void MainWindow::Edit3Enter() {
  if (Edit3->text() != EntryExampleText) return;
  Edit3->SetTextColor(palette().color(QPalette::ButtonText));
  Edit3->clear();
}

void MainWindow::DateTimePicker1Change() {
  Edit3->SetTextColor(palette().color(QPalette::ButtonText));
  Edit3->setText(ToQ(FormatDate(DayPattern, DateTimePicker1->DateTime())));
}

void MainWindow::NormalizeBirthDateEntry() {
  const QString text = Edit3->text();
  if (text == EntryExampleText || text.isEmpty()) DateTimePicker1Change();
}

void MainWindow::BitBtn2Click() { Form2->Show(); }

void MainWindow::BitBtn3Click() { platform::Terminate(); }

void MainWindow::RadioButton1Click() { Label14->SetCaption(u"の人の誕生年を表示。"_s); }
void MainWindow::RadioButton2Click() { Label14->SetCaption(u"だった人の誕生年を表示。"_s); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  platform::Terminate();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) platform::RunHandler([] { ReloadFormatSettings(); });
  TForm::changeEvent(event);
}

}  // namespace nenrix::ui
