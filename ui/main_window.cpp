#include "ui/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "platform/application.h"
#include "platform/date_time_picker.h"
#include "platform/pictures.h"
#include "ui/about_box.h"
#include "ui/birth_date_entry.h"
#include "ui/era_panel.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

using namespace nenrix::platform;

constexpr QSize kClientSize(611, 402);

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

// The column's first height holds eight buttons. Each page beyond them makes
// the column and the window one step taller and moves the bottom row of
// buttons down by as much; nothing else moves.
constexpr std::size_t kRowsInFirstHeight = 8;
int ExtraHeight() {
  const std::size_t rows = PageRows().size();
  return rows > kRowsInFirstHeight ? static_cast<int>(rows - kRowsInFirstHeight) * kNavigationStep
                                   : 0;
}

// The navigation buttons show 32 x 32 pictures, the other buttons 16 x 16.
// A page whose picture is not there yet shows the general one of the tables.
QIcon NavigationPicture(QStringView name) {
  return platform::Picture(platform::HasPicture(name) ? name : u"nav-age-table", QSize(32, 32));
}
QIcon ButtonPicture(QStringView name) { return platform::Picture(name, QSize(16, 16)); }

// Top row in `top`, bottom row in `bottom`, each row between them
// interpolated linearly; the colour changes only from row to row. The
// gradient is kept as a strip kGradientTile pixels wide, which the image
// tiles across its width: the whole picture would hold half a megabyte for
// the window's life, a narrower strip would cost more to paint.
constexpr int kGradientTile = 32;
QPixmap VerticalGradientStrip(int height, const QColor& top, const QColor& bottom) {
  QImage image(kGradientTile, height, QImage::Format_RGB32);
  const int span = std::max(height - 1, 1);
  const auto mix = [span](int from, int to, int row) {
    return (from * (span - row) + to * row + span / 2) / span;
  };
  for (int row = 0; row < height; ++row) {
    const QRgb colour =
        qRgb(mix(top.red(), bottom.red(), row), mix(top.green(), bottom.green(), row),
             mix(top.blue(), bottom.blue(), row));
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(pixels, pixels + kGradientTile, colour);
  }
  return QPixmap::fromImage(std::move(image));
}

// The navigation column's background: the gradient strip tiled across the
// image, painted in bands of 64 rows. Qt's raster engine shares a tiled fill
// of more than about 96 rows out among a pool of threads, which it starts for
// the first such fill: at start that costs more than the fill itself.
class GradientImage final : public platform::TImage {
 public:
  using TImage::TImage;
  void SetStrip(QPixmap strip) {
    strip_ = std::move(strip);
    setAttribute(Qt::WA_OpaquePaintEvent, !strip_.isNull());
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (strip_.isNull()) {
      TImage::paintEvent(event);
      return;
    }
    constexpr int kBand = 64;
    QPainter painter(this);
    const QRect area = event->rect();
    for (int top = area.top() - area.top() % kBand; top <= area.bottom(); top += kBand) {
      const QRect band = QRect(area.left(), top, area.width(), kBand).intersected(area);
      painter.drawTiledPixmap(band, strip_, band.topLeft());
    }
  }

 private:
  QPixmap strip_;
};

// Puts `controls` in the tab order one after the other, the first after `previous`.
void PlaceInTabOrder(QWidget* previous, std::span<QWidget* const> controls) {
  for (QWidget* control : controls) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace

QSize MainWindowClientSize() { return kClientSize + QSize(0, ExtraHeight()); }

MainWindow::MainWindow(AboutBox& about, ResultDialog& result, SchoolListWindow& schoolList,
                       AgeTableWindow& ageTable)
    : TForm(u"Form1"_s, u"Nenrix Ver." NENRIX_VERSION_SHORT ""_s, MainWindowClientSize(),
            platform::FormBorder::Single),
      about_(about) {
  // Children in stacking order: a later one lies above an earlier one.
  auto* birthLabel = new TLabel(u"Label16"_s, u"生年月日"_s, this);
  SetPixelFont(birthLabel, 12, true);
  birthLabel->setGeometry(9, 18, 52, 12);

  auto* boxLabel = new TLabel(u"Label17"_s, u"直接入力"_s, this);
  boxLabel->SetWrapping(true);
  boxLabel->setGeometry(245, 18, 48, 12);

  quitAfterResult_ = new TCheckBox(u"CheckBox1"_s, u"結果表示後、終了する"_s, this);
  quitAfterResult_->setGeometry(468, 42, 135, 17);

  showAbout_ =
      new TBitBtn(u"BitBtn2"_s, u"バージョン情報(&A)"_s, ButtonPicture(u"button-about"), this);
  const int extra = ExtraHeight();
  showAbout_->setGeometry(7, 369 + extra, 153, 25);

  quit_ = new TBitBtn(u"BitBtn3"_s, u"終了(&X)"_s, ButtonPicture(u"button-quit"), this);
  quit_->setGeometry(166, 369 + extra, 153, 25);

  ok_ = new TButton(u"Button1"_s, u"OK"_s, this);
  ok_->setGeometry(432, 369 + extra, 169, 25);
  SetDefaultButton(ok_);

  // Each page's place is held by an empty widget until the page is made.
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(u"PageControl1"_s);
  pages_->setGeometry(245, 65, 356, 298);
  madePages_.assign(PageRows().size(), nullptr);
  for (std::size_t index = 0; index < madePages_.size(); ++index) pages_->addWidget(new QWidget);

  navigation_ = new TPanel(u"Panel1"_s, TPanel::Bevel::None, this);
  navigation_->SetColor(kNavigationColor);
  navigation_->setGeometry(6, 66, 233, kGradientHeight + extra);
  MakeNavigation();

  birth_ = new BirthDateEntry(this);
  birthLabel->setBuddy(birth_->Picker());
  boxLabel->setBuddy(birth_->Box());
  SizeLabelsToText(this);

  startDate_ = TodayDate();
  today_ = startDate_;
  pageContext_.emplace(PageContext{*birth_, result, schoolList, ageTable, startDate_,
                                   [this] { return QuitAfterResult(); }});

  SetTabOrder();
  ConnectHandlers();
  platform::RunHandler([this] { FormCreate(); });
  birth_->Picker()->setFocus();
  midnight_ = new QTimer(this);
  midnight_->setSingleShot(true);
  platform::Connect(midnight_, &QTimer::timeout, this, [this] {
    FollowToday();
    WaitForMidnight();
  });
  WaitForMidnight();
}

// A second after the next local midnight.
void MainWindow::WaitForMidnight() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime next(now.date().addDays(1), QTime(0, 0, 1));
  midnight_->start(static_cast<int>(std::clamp<qint64>(now.msecsTo(next), 1000, 86'401'000)));
}

void MainWindow::FollowToday() {
  const TDateTime today = TodayDate();
  if (today == today_) return;
  today_ = today;
  birth_->FollowToday(today);
  for (Page* page : madePages_) {
    if (page) page->FollowToday(today);
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) platform::RunHandler([this] { FollowToday(); });
  return TForm::event(event);
}

void MainWindow::MakeNavigation() {
  navigationBackground_ = new GradientImage(u"Image1"_s, navigation_);
  navigationBackground_->setGeometry(0, 0, kGradientWidth, kGradientHeight + ExtraHeight());

  auto* group = new QButtonGroup(navigation_);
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
  for (const PageRow& row : PageRows()) {
    auto* button = new TSpeedButton(u"SpeedButton%1"_s.arg(row.index + 1), row.navigationCaption,
                                    NavigationPicture(row.picture), navigation_);
    SetPixelFont(button, 12, true);
    button->setPalette(palette);
    button->setGeometry(QRect(QPoint(kNavigationLeft, top), kNavigationButtonSize));
    top += kNavigationStep;
    group->addButton(button);
    button->installEventFilter(this);
    navigationButtons_.push_back(button);
  }
  navigationButtons_.front()->setChecked(true);

  // Ctrl+1, Ctrl+2, ... Ctrl+9 and Ctrl+0 choose the pages in the column's
  // order from anywhere in the window, as a click on their buttons does, and
  // put the focus into the page's first input.
  for (std::size_t row = 0; row < navigationButtons_.size() && row < 10; ++row) {
    const Qt::Key key = row < 9 ? Qt::Key(Qt::Key_1 + static_cast<int>(row)) : Qt::Key_0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
    shortcut->setContext(Qt::WindowShortcut);
    platform::Connect(shortcut, &QShortcut::activated, this, [this, row] {
      navigationButtons_[row]->click();
      if (const auto* page = qobject_cast<const Page*>(pages_->currentWidget())) {
        if (QWidget* first = page->FirstInput()) first->setFocus(Qt::ShortcutFocusReason);
      }
    });
  }
}

bool MainWindow::NavigationKey(QAbstractButton* button, const QKeyEvent* event) {
  const auto at = std::find(navigationButtons_.begin(), navigationButtons_.end(), button);
  if (at == navigationButtons_.end()) return false;
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (event->key()) {
    // Up and Down move along the column without choosing; at its ends they stay.
    case Qt::Key_Up:
    case Qt::Key_Left:
      if (at != navigationButtons_.begin()) (*std::prev(at))->setFocus(Qt::BacktabFocusReason);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
      if (std::next(at) != navigationButtons_.end()) {
        (*std::next(at))->setFocus(Qt::TabFocusReason);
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

Page& MainWindow::PageAt(int index) {
  const PageRow* row = FindPageRow(index);
  Q_ASSERT(row);
  Page*& page = madePages_.at(static_cast<std::size_t>(index));
  if (page) return *page;
  page = row->make(*pageContext_, *row->question);
  page->setObjectName(u"TabSheet%1"_s.arg(index + 1));
  // A page first made after midnight starts at the new day.
  if (today_ != startDate_) page->FollowToday(today_);
  SizeLabelsToText(page);
  QWidget* placeholder = pages_->widget(index);
  pages_->removeWidget(placeholder);
  delete placeholder;
  pages_->insertWidget(index, page);
  // Made without a parent, the page's controls took no font from the window:
  // given the window's font outright, they keep it when the desktop's
  // changes (qt6ct sets its font once the event loop runs).
  page->setFont(font());
  // The page's controls come after those of the pages before it (or after
  // BitBtn3), whatever order the pages are made in.
  QWidget* previous = quit_;
  for (int before = index - 1; before >= 0; --before) {
    if (Page* earlier = madePages_[static_cast<std::size_t>(before)]) {
      if (const auto order = earlier->FocusOrder(); !order.empty()) {
        previous = order.back();
        break;
      }
    }
  }
  PlaceInTabOrder(previous, page->FocusOrder());
  return *page;
}

EraPanel& MainWindow::EraPanelWithControls() {
  birth_->Panel().MakeControls();
  return birth_->Panel();
}

void MainWindow::SetTabOrder() {
  // The page control and the panels pass the focus on to their children.
  pages_->setFocusPolicy(Qt::NoFocus);
  std::vector<QWidget*> order = {birth_->Picker(), birth_->Box(), ok_,
                                 quitAfterResult_, showAbout_,    quit_};
  for (const Page* page : madePages_) {
    if (!page) continue;
    const auto controls = page->FocusOrder();
    order.insert(order.end(), controls.begin(), controls.end());
  }
  // The navigation column after the page, as the panel comes after the page
  // control. Qt orders only controls that take the focus: the column's
  // buttons take it while they are put in order; then only the chosen one.
  for (QAbstractButton* button : navigationButtons_) {
    button->setFocusPolicy(Qt::TabFocus);
    order.push_back(button);
  }
  order.push_back(birth_->EraButton());
  PlaceInTabOrder(order.front(), std::span(order).subspan(1));
  for (QAbstractButton* button : navigationButtons_) {
    button->setFocusPolicy(button->isChecked() ? Qt::TabFocus : Qt::NoFocus);
  }
}

void MainWindow::ConnectHandlers() {
  using platform::Connect;
  Connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
  Connect(quit_, &QPushButton::clicked, this, [] { platform::Terminate(); });
  Connect(showAbout_, &QPushButton::clicked, this, [this] { about_.ShowForm(); });
  const auto rows = PageRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    Connect(navigationButtons_[row], &QToolButton::clicked, this,
            [this, index = rows[row].index] { ShowPage(index); });
  }
}

void MainWindow::FormCreate() {
  static_cast<GradientImage*>(navigationBackground_)
      ->SetStrip(
          VerticalGradientStrip(kGradientHeight + ExtraHeight(), kGradientTop, kGradientBottom));
  birth_->ShowToday(startDate_);
  ShowPage(0);
}

void MainWindow::ShowPage(int index) { pages_->setCurrentWidget(&PageAt(index)); }

// "OK" fills an empty birth-date box, then does what the showing page does.
void MainWindow::Ok() {
  Page& page = PageAt(pages_->currentIndex());
  if (page.OkFillsBirthBox()) birth_->Normalize();
  page.Ok();
}

bool MainWindow::QuitAfterResult() const { return quitAfterResult_->isChecked(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  platform::Terminate();
}

void MainWindow::changeEvent(QEvent* event) {
  // An entered birth date is written in the button-text colour: the new one
  // when the desktop's palette changes.
  if (event->type() == QEvent::PaletteChange && birth_) birth_->Recolour(palette());
  TForm::changeEvent(event);
}

}  // namespace nenrix::ui
