#include "platform/controls.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

constexpr QChar kIdeographicSpace(0x3000);

QString WithoutTrailingPadding(QString caption) {
  while (caption.endsWith(kIdeographicSpace)) caption.chop(1);
  return caption;
}

// Accessible names are spoken; the "&" of an accelerator is not.
QString WithoutAccelerator(QString caption) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') caption.remove(i, 1);  // "&&" leaves one "&"
  }
  return caption;
}

constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kFullWidthNine = u'９';

// ASCII digits stay, full-width digits become ASCII, everything else goes.
QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
      digits += c;
    } else if (u >= kFullWidthZero && u <= kFullWidthNine) {
      digits += QChar(char16_t(u'0' + (u - kFullWidthZero)));
    }
  }
  return digits;
}

bool IsPrintable(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c.category() == QChar::Other_PrivateUse;
  });
}

// Qt's own interface of a combo box on Linux speaks the chosen item as its
// name and ignores the accessible name; a box without a label would have none.
class ComboBoxAccessible final : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QComboBox*>(widget());
    if (t == QAccessible::Name && !box->accessibleName().isEmpty()) return box->accessibleName();
    if (t == QAccessible::Name || t == QAccessible::Value) return box->currentText();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      static_cast<QComboBox*>(widget())->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// The header bar of a page control. Qt lays out every header anew whenever a
// page is added or a header hidden, measuring each caption, even while the bar
// cannot be seen; until it shows, the headers take no room, and they are
// measured when it does.
class PageHeaders final : public QTabBar {
 public:
  explicit PageHeaders(QWidget* parent) : QTabBar(parent) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return isVisible() ? QTabBar::tabSizeHint(index) : QSize(0, 0);
  }
  void showEvent(QShowEvent* event) override {
    // Lays the headers out again, now at their measured sizes.
    setElideMode(elideMode());
    QTabBar::showEvent(event);
  }
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1StringView(TComboBox::staticMetaObject.className()) && object &&
      object->isWidgetType()) {
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  }
  return nullptr;
}

}  // namespace

void SetBounds(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
}

TLabel::TLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Not sized yet: its font may still change. SetAutoSize(true) or SetCaption sizes it.
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) resize(sizeHint());
}

void TLabel::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on) resize(sizeHint());
}

void TLabel::SetWordWrap(bool on) {
  setWordWrap(on);
  // A wrapping label keeps its width; its lines grow downwards.
  if (on) autoSize_ = false;
}

void TLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit MouseEnter();
}

void TLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  emit MouseLeave();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
}

TEdit::TEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
  setObjectName(objectName);
}

void TEdit::SetDigitsOnly(bool on) {
  digitsOnly_ = on;
  // Input methods stay usable: what they commit is filtered below.
  setInputMethodHints(on ? Qt::ImhDigitsOnly : Qt::ImhNone);
}

void TEdit::SetTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

QColor TEdit::TextColor() const { return palette().color(QPalette::Text); }

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit Enter();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (digitsOnly_ && IsPrintable(event->text()) &&
      (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
    // A typed character that is no digit is swallowed; a full-width digit
    // typed without an input method goes in as its ASCII digit.
    const QString digits = DigitsOf(event->text());
    if (digits.size() != event->text().size()) {
      event->accept();
      return;
    }
    if (digits != event->text()) {
      insert(digits);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!digitsOnly_ || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(DigitsOf(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

TButton::TButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setObjectName(objectName);
  setAccessibleName(WithoutAccelerator(caption));
}

TBitBtn::TBitBtn(const QString& objectName, const QString& caption, const QIcon& picture,
                 QWidget* parent)
    : QPushButton(picture, caption, parent) {
  setObjectName(objectName);
  setIconSize(QSize(16, 16));
  setAccessibleName(WithoutAccelerator(caption));
}

TCheckBox::TCheckBox(const QString& objectName, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  setObjectName(objectName);
  setAccessibleName(WithoutAccelerator(caption));
}

TRadioButton::TRadioButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  setObjectName(objectName);
  setAccessibleName(WithoutAccelerator(caption));
}

TComboBox::TComboBox(const QString& objectName, QWidget* parent) : QComboBox(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ComboBoxAccessibleFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  setObjectName(objectName);
  setEditable(false);
}

TSpeedButton::TSpeedButton(const QString& objectName, const QString& caption, const QIcon& picture,
                           QWidget* parent)
    : QToolButton(parent) {
  setObjectName(objectName);
  setText(caption);
  setIcon(picture);
  setIconSize(QSize(32, 32));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setCheckable(true);
  setAutoRaise(true);  // no frame until the mouse is over it
  setFocusPolicy(Qt::NoFocus);
  // Trailing U+3000 only pad the caption on screen; a screen reader skips them.
  setAccessibleName(WithoutTrailingPadding(WithoutAccelerator(caption)));
}

void TSpeedButton::paintEvent(QPaintEvent* /*event*/) {
  // The picture sits at the left edge with the caption beside it, so the
  // padding has nothing to push; drawn, it would only make Qt elide the caption.
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.text = WithoutTrailingPadding(option.text);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

TPanel::TPanel(const QString& objectName, Bevel bevel, QWidget* parent) : QFrame(parent) {
  setObjectName(objectName);
  setAutoFillBackground(true);
  if (bevel == Bevel::Raised) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
}

void TPanel::SetColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

TImage::TImage(const QString& objectName, QWidget* parent) : QLabel(parent) {
  setObjectName(objectName);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TStaticText::TStaticText(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

TTabSheet::TTabSheet(const QString& objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
}

TPageControl::TPageControl(const QString& objectName, QWidget* parent) : QTabWidget(parent) {
  setObjectName(objectName);
  setTabBar(new PageHeaders(this));
  setDocumentMode(true);  // flat: no frame around the pages
  setUsesScrollButtons(false);
  tabBar()->setExpanding(false);
  // Hidden until the control shows: while it is hidden, adding pages and
  // hiding their headers needs no sizing of the headers.
  tabBar()->hide();
}

void TPageControl::AddPage(TTabSheet* page, const QString& caption) {
  addTab(page, caption);
  page->setAutoFillBackground(false);
}

bool TPageControl::AnyTabVisible() const {
  for (int i = 0; i < count(); ++i) {
    if (isTabVisible(i)) return true;
  }
  return false;
}

void TPageControl::SetTabVisible(int index, bool visible) {
  if (index < 0 || index >= count()) return;
  // With every header hidden the bar would still take its height; the pages
  // then fill the whole control. The bar is shown or hidden first, so that
  // the layout setTabVisible makes gives the pages their room; while the
  // control is hidden, the bar follows when it shows.
  if (isVisible()) {
    bool any = visible;
    for (int i = 0; i < count() && !any; ++i) any = i != index && isTabVisible(i);
    tabBar()->setVisible(any);
  }
  setTabVisible(index, visible);
}

void TPageControl::showEvent(QShowEvent* event) {
  tabBar()->setVisible(AnyTabVisible());
  QTabWidget::showEvent(event);
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= count()) return;
  setCurrentIndex(index);
}

int TPageControl::ActivePageIndex() const { return currentIndex(); }

void TPageControl::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+Shift+Tab step only through pages whose header shows;
  // with every header hidden they leave the page alone (QTabWidget would
  // step through hidden ones too).
  const bool nextPageKey = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                           event->modifiers().testFlag(Qt::ControlModifier);
  if (!nextPageKey) {
    QTabWidget::keyPressEvent(event);
    return;
  }
  const bool backwards =
      event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
  const int pages = count();
  for (int step = 1; step < pages; ++step) {
    const int page = ((currentIndex() + (backwards ? -step : step)) % pages + pages) % pages;
    if (isTabVisible(page) && isTabEnabled(page)) {
      setCurrentIndex(page);
      event->accept();
      return;
    }
  }
  event->ignore();
}

TStringGrid::TStringGrid(const QString& objectName, int columns, int rows, int fixedRows,
                         QWidget* parent)
    : QTableWidget(rows, columns, parent), fixedRows_(fixedRows) {
  setObjectName(objectName);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Arrow keys move between cells; Tab leaves the grid like any other control.
  setTabKeyNavigation(false);
  setWordWrap(false);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) SetCell(column, row, QString());
  }
}

QString TStringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem;
    if (row < fixedRows_) {
      // A fixed row is a heading: button-face background, never selected.
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setBackground(palette().brush(QPalette::Button));
    } else {
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    setItem(row, column, cell);
  }
  cell->setText(text);
}

void TStringGrid::SetColumnWidth(int column, int width) { setColumnWidth(column, width); }

}  // namespace nenrix::platform
