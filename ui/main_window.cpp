// The main window: its layout, the page control and the navigation column
// built from the page table, the birth-date box and its picker, the "OK"
// button's frame, the about box and the quit button.
#include "ui/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <algorithm>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/about_box.h"
#include "ui/result_dialog.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

const QString EntryExampleText = u"入力例：2012年10月1日 または 2012/10/1"_s;

MainWindow* Form1 = nullptr;

namespace {

using namespace nenrix::platform;

constexpr QSize kClientSize(611, 402);

const QColor kExampleTextColor(128, 128, 128);
const QColor kNavigationColor(166, 202, 240);
const QColor kNavigationTextColor(0, 0, 128);
// The face the navigation buttons draw when chosen or under the mouse: light,
// like the column, whatever the desktop's palette, so that their navy
// captions stay readable on a dark theme too.
const QColor kNavigationButtonFace(240, 240, 240);
const QColor kGradientTop(191, 219, 255);
const QColor kGradientBottom(230, 241, 255);

// The navigation buttons, one below the other from the top of the column.
constexpr int kNavigationLeft = 4;
constexpr int kNavigationFirstTop = 3;
constexpr int kNavigationStep = 36;
constexpr QSize kNavigationButtonSize(225, 37);

constexpr int kGradientWidth = 233;
constexpr int kGradientHeight = 297;

// The navigation buttons show 32 x 32 pictures, the other buttons 16 x 16.
QIcon NavigationPicture(QStringView name) { return platform::Picture(name, QSize(32, 32)); }
QIcon ButtonPicture(const QString& name) { return platform::Picture(name, QSize(16, 16)); }

// Top row in `top`, bottom row in `bottom`, each row between them
// interpolated linearly; the colour changes only from row to row. The rows
// are written straight into the image, one colour each.
QPixmap VerticalGradient(int width, int height, const QColor& top, const QColor& bottom) {
  QImage image(width, height, QImage::Format_RGB32);
  const int span = std::max(height - 1, 1);
  const auto mix = [span](int from, int to, int row) {
    return (from * (span - row) + to * row + span / 2) / span;
  };
  for (int row = 0; row < height; ++row) {
    const QRgb colour =
        qRgb(mix(top.red(), bottom.red(), row), mix(top.green(), bottom.green(), row),
             mix(top.blue(), bottom.blue(), row));
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(pixels, pixels + width, colour);
  }
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

MainWindow::MainWindow()
    : TForm(u"Form1"_s, u"Nenrix Ver." NENRIX_VERSION_SHORT ""_s, kClientSize,
            platform::FormBorder::Single) {
  // Children in stacking order: a later one lies above an earlier one.
  Label16 = new TLabel(u"Label16"_s, u"生年月日"_s, this);
  SetPixelFont(Label16, 12, true);
  Label16->setGeometry(9, 18, 52, 12);

  Label17 = new TLabel(u"Label17"_s, u"直接入力"_s, this);
  Label17->SetWrapping(true);
  Label17->setGeometry(245, 18, 48, 12);

  CheckBox1 = new TCheckBox(u"CheckBox1"_s, u"結果表示後、終了する"_s, this);
  CheckBox1->setGeometry(468, 42, 135, 17);

  BitBtn2 =
      new TBitBtn(u"BitBtn2"_s, u"バージョン情報(&A)"_s, ButtonPicture(u"button-about"_s), this);
  BitBtn2->setGeometry(7, 369, 153, 25);

  BitBtn3 = new TBitBtn(u"BitBtn3"_s, u"終了(&X)"_s, ButtonPicture(u"button-quit"_s), this);
  BitBtn3->setGeometry(166, 369, 153, 25);

  Button1 = new TButton(u"Button1"_s, u"OK"_s, this);
  Button1->setGeometry(432, 369, 169, 25);
  SetDefaultButton(Button1);

  PageControl1 = new TPageControl(u"PageControl1"_s, this);
  PageControl1->setGeometry(245, 65, 356, 298);
  startDate_ = TodayDate();
  BuildPages();

  Panel1 = new TPanel(u"Panel1"_s, TPanel::Bevel::None, this);
  Panel1->SetColor(kNavigationColor);
  Panel1->setGeometry(6, 66, 233, 297);
  BuildNavigation();

  DateTimePicker1 = new TDateTimePicker(u"DateTimePicker1"_s, kBirthPickerStored, this);
  SetPixelFont(DateTimePicker1, 16);
  DateTimePicker1->setToolTip(u"↑↓で値の増減、←→で年・月・日の選択"_s);
  DateTimePicker1->setAccessibleName(u"生年月日"_s);
  DateTimePicker1->setGeometry(63, 12, 164, 24);

  Edit3 = new TEdit(u"Edit3"_s, this);
  SetPixelFont(Edit3, 16);
  Edit3->setText(EntryExampleText);
  Edit3->setCursorPosition(0);  // the text is wider than the box: show its start
  Edit3->SetTextColor(kExampleTextColor);
  Edit3->setAccessibleName(u"生年月日（直接入力）"_s);
  Edit3->setGeometry(300, 12, 301, 24);

  Button3 = new TButton(u"Button3"_s, u"和暦→西暦 ▼"_s, this);
  Button3->setGeometry(63, 39, 90, 22);

  Panel2 = new TPanel(u"Panel2"_s, TPanel::Bevel::Raised, this);
  Panel2->setGeometry(186, 24, 341, 69);
  Panel2->hide();
  eraPanelControls_.BuildOnFirstShow(Panel2, [this] { BuildEraPanel(); });

  Label16->setBuddy(DateTimePicker1);
  Label17->setBuddy(Edit3);
  SizeLabelsToText(this);

  SetTabOrder();
  ConnectHandlers();
  platform::RunHandler([this] { FormCreate(); });
  DateTimePicker1->setFocus();
}

void MainWindow::SetPixelFont(QWidget* control, int pixelSize, bool bold) {
  QFont font = control->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  control->setFont(font);
}

void MainWindow::SizeLabelsToText(QWidget* parent) {
  // From the position they were given, in the font in use; wrapping labels
  // keep their width. Labels not showing are measured when they show.
  for (auto* label : parent->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->AutoSize()) label->SetAutoSize(true);
  }
}

void MainWindow::WarnCannotCompute() {
  platform::TheServices().WarningBox(ToQ(kCannotComputeText));
}

void MainWindow::BuildPages() {
  for (int index = 0; index < kMainWindowPageCount; ++index) {
    const MainWindowPage* page = FindMainWindowPage(index);
    auto* sheet = new TTabSheet(u"TabSheet%1"_s.arg(index + 1));
    this->*page->sheet = sheet;
    PageControl1->AddPage(sheet, page->tabCaption.toString());
    pageControls_[index].BuildOnFirstShow(sheet, [this, page, sheet] { BuildPage(*page, sheet); });
  }
  // The first page shows with the window.
  pageControls_[0].EnsureBuilt();
}

void MainWindow::BuildPage(const MainWindowPage& page, TTabSheet* sheet) {
  const std::vector<QWidget*> controls = (this->*page.build)(sheet);
  SizeLabelsToText(sheet);
  pageFocusOrder_[page.index] = controls;
  QWidget* previous = BitBtn3;  // the last control before the pages
  for (int index = page.index - 1; index >= 0; --index) {
    if (!pageFocusOrder_[index].empty()) {
      previous = pageFocusOrder_[index].back();
      break;
    }
  }
  PlaceInTabOrder(previous, controls);
}

void MainWindow::PlaceInTabOrder(QWidget* previous, std::span<QWidget* const> controls) {
  for (QWidget* control : controls) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

void MainWindow::BuildNavigation() {
  Image1 = new TImage(u"Image1"_s, Panel1);
  Image1->setGeometry(0, 0, 233, 297);

  auto* group = new QButtonGroup(Panel1);
  group->setExclusive(true);
  // The column is one stop of the Tab key: the chosen button's. The mouse
  // takes the focus from no control.
  QObject::connect(group, &QButtonGroup::buttonToggled, this, [](QAbstractButton* button, bool on) {
    button->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  });
  QPalette palette(kNavigationButtonFace);
  for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
    palette.setColor(role, kNavigationTextColor);
  }
  int top = kNavigationFirstTop;
  for (const MainWindowPage& page : MainWindowPages()) {
    const QString caption =
        page.navigationCaption.toString() + QString(page.captionPadding, QChar(0x3000));
    auto* button = new TSpeedButton(u"SpeedButton%1"_s.arg(page.index + 1), caption,
                                    NavigationPicture(page.picture), Panel1);
    SetPixelFont(button, 12, true);
    button->setPalette(palette);
    button->setGeometry(QRect(QPoint(kNavigationLeft, top), kNavigationButtonSize));
    top += kNavigationStep;
    group->addButton(button);
    button->installEventFilter(this);
    this->*page.button = button;
  }
  NavigationButton(0)->setChecked(true);

  // Ctrl+1, Ctrl+2, ... choose the pages in the column's order from anywhere
  // in the window, as a click on their buttons does.
  const auto pages = MainWindowPages();
  for (std::size_t row = 0; row < pages.size() && row < 9; ++row) {
    QAbstractButton* button = this->*pages[row].button;
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + static_cast<int>(row))), this);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
  }
}

bool MainWindow::NavigationKey(QAbstractButton* button, const QKeyEvent* event) {
  const auto pages = MainWindowPages();
  const auto at = std::find_if(pages.begin(), pages.end(), [this, button](const MainWindowPage& p) {
    return this->*p.button == button;
  });
  if (at == pages.end()) return false;
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (event->key()) {
    // Up and Down move along the column without choosing; at its ends they stay.
    case Qt::Key_Up:
    case Qt::Key_Left:
      if (at != pages.begin()) (this->*std::prev(at)->button)->setFocus(Qt::BacktabFocusReason);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
      if (std::next(at) != pages.end()) {
        (this->*std::next(at)->button)->setFocus(Qt::TabFocusReason);
      }
      return true;
    // Enter chooses the page, as Space does (and not the default button).
    case Qt::Key_Return:
    case Qt::Key_Enter:
      button->click();
      return true;
    default:
      return false;
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (auto* button = qobject_cast<QAbstractButton*>(watched);
        button && NavigationKey(button, static_cast<QKeyEvent*>(event))) {
      return true;
    }
  }
  return TForm::eventFilter(watched, event);
}

platform::TSpeedButton* MainWindow::NavigationButton(int index) const {
  const MainWindowPage* page = FindMainWindowPage(index);
  return page ? this->*page->button : nullptr;
}

void MainWindow::BuildEraPanel() {
  ComboBox1 = new TComboBox(u"ComboBox1"_s, Panel2);
  for (const auto item : EraItems()) ComboBox1->addItem(ToQ(item));
  ComboBox1->setCurrentIndex(kDefaultEraIndex);
  ComboBox1->setGeometry(9, 15, 105, 20);
  // A screen reader hears a drop-down list's chosen item and, from the label
  // whose buddy it is, its purpose. The era list has no label on the panel:
  // one that is never shown names it (no control: it has no name of its own).
  auto* eraListName = new QLabel(u"元号"_s, Panel2);
  eraListName->hide();
  eraListName->setBuddy(ComboBox1);

  Wareki = new TEdit(u"Wareki"_s, Panel2);
  Wareki->setAccessibleName(u"和暦の年"_s);
  Wareki->setGeometry(120, 15, 81, 20);

  Label6 = new TLabel(u"Label6"_s, u"年"_s, Panel2);
  Label6->setGeometry(206, 21, 12, 12);
  Label6->setBuddy(Wareki);

  BitBtn1 = new TBitBtn(u"BitBtn1"_s, u"変換(&C)"_s, ButtonPicture(u"button-convert"_s), Panel2);
  BitBtn1->setGeometry(239, 13, 92, 25);

  Label15 = new TLabel(u"Label15"_s, u"閉じるには「変換」または「和暦→西暦」をクリック"_s, Panel2);
  Label15->setGeometry(51, 50, 244, 12);
  SizeLabelsToText(Panel2);

  platform::Connect(BitBtn1.get(), &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  QWidget* const panelOrder[] = {BitBtn1, Wareki, ComboBox1};
  PlaceInTabOrder(Button3, panelOrder);
}

void MainWindow::SetTabOrder() {
  // The page control and the panels pass the focus on to their children; the
  // tab bar takes none.
  PageControl1->setFocusPolicy(Qt::NoFocus);
  PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
  std::vector<QWidget*> order = {DateTimePicker1, Edit3, Button1, CheckBox1, BitBtn2, BitBtn3};
  for (const std::vector<QWidget*>& pageControls : pageFocusOrder_) {
    order.insert(order.end(), pageControls.begin(), pageControls.end());
  }
  // The navigation column after the page, as the panel comes after the page
  // control. Qt orders only controls that take the focus: the column's
  // buttons take it while they are put in order; then only the chosen one.
  for (const MainWindowPage& page : MainWindowPages()) {
    (this->*page.button)->setFocusPolicy(Qt::TabFocus);
    order.push_back(this->*page.button);
  }
  order.push_back(Button3);
  PlaceInTabOrder(order.front(), std::span(order).subspan(1));
  for (const MainWindowPage& page : MainWindowPages()) {
    QAbstractButton* button = this->*page.button;
    button->setFocusPolicy(button->isChecked() ? Qt::TabFocus : Qt::NoFocus);
  }
}

void MainWindow::ConnectHandlers() {
  using platform::Connect;
  Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  Connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  Connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  for (const MainWindowPage& page : MainWindowPages()) {
    Connect(this->*page.button, &QToolButton::clicked, this,
            [this, click = page.click] { (this->*click)(); });
  }
  Connect(Edit3, &TEdit::Enter, this, [this] { Edit3Enter(); });
  Connect(DateTimePicker1, &TDateTimePicker::Change, this, [this] { DateTimePicker1Change(); });
  Connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void MainWindow::FormCreate() {
  Image1->clear();
  Image1->setPixmap(
      VerticalGradient(kGradientWidth, kGradientHeight, kGradientTop, kGradientBottom));
  for (int page = 0; page < PageControl1->count(); ++page) {
    PageControl1->ShowPageHeader(page, false);
  }
  DateTimePicker1->SetMaxDate(startDate_ + 1);
  DateTimePicker1->SetDateKeepingTime(startDate_);
  // Hiding the header of the showing page may leave none showing.
  ShowPage(0);
}

void MainWindow::ShowPage(int index) { PageControl1->setCurrentIndex(index); }

// SpeedButtonN shows page N - 1, whatever its place in the column.
void MainWindow::SpeedButton1Click() { ShowPage(0); }
void MainWindow::SpeedButton2Click() { ShowPage(1); }
void MainWindow::SpeedButton3Click() { ShowPage(2); }
void MainWindow::SpeedButton4Click() { ShowPage(3); }
void MainWindow::SpeedButton5Click() { ShowPage(4); }
void MainWindow::SpeedButton6Click() { ShowPage(5); }

// The computing step of the showing page runs inside the guard; the birth
// text is read again after it, unguarded, on every page: an unreadable box
// reaches the default error box there.
void MainWindow::Button1Click() {
  NormalizeBirthDateEntry();
  OkStep computed;
  try {
    const MainWindowPage* page = FindMainWindowPage(PageControl1->currentIndex());
    if (page && page->ok) computed = (this->*page->ok)(FromQ(Edit3->text()));
  } catch (const PageWarning& warning) {
    // A warning of the page's own (a birth date after the reference date).
    platform::TheServices().WarningBox(ToQ(warning.message()));
    return;
  } catch (const std::exception&) {
    WarnCannotCompute();
    return;
  }
  if (computed.stopped) return;
  const std::u16string birthText = BirthText(FromQ(Edit3->text()));
  if (computed.answer) Form4->ShowResult(computed.answer(birthText));
}

void MainWindow::Edit3Enter() {
  if (Edit3->text() != EntryExampleText) return;
  Edit3->SetTextColor(palette().color(QPalette::ButtonText));
  Edit3->clear();
}

void MainWindow::DateTimePicker1Change() {
  Edit3->SetTextColor(palette().color(QPalette::ButtonText));
  Edit3->setText(ToQ(FormatDate(DayPattern, DateTimePicker1->Value())));
}

void MainWindow::NormalizeBirthDateEntry() {
  const QString text = Edit3->text();
  if (text == EntryExampleText || text.isEmpty()) DateTimePicker1Change();
}

bool MainWindow::QuitAfterResult() const { return CheckBox1->isChecked(); }

void MainWindow::BitBtn2Click() { Form2->ShowForm(); }

void MainWindow::BitBtn3Click() { platform::Terminate(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  platform::Terminate();
}

void MainWindow::changeEvent(QEvent* event) {
  // An entered birth date is written in the button-text colour: the new one
  // when the desktop's palette changes (the grey example text keeps its grey).
  if (event->type() == QEvent::PaletteChange && Edit3 && Edit3->TextColor() != kExampleTextColor) {
    Edit3->SetTextColor(palette().color(QPalette::ButtonText));
  }
  TForm::changeEvent(event);
}

}  // namespace nenrix::ui
