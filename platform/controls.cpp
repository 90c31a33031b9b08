/*
 * Gives Qt's standard widgets fixed names and looks, and replaces the sizing and painting of two
 * of them, the label and the tool button. For a label that wraps and also breaks long words or
 * keeps phrases, LaidOutText marks where lines must not break and LayOutLines forms the lines.
 * heightForWidth and paintEvent both take that path, so the height is measured on the same lines
 * that are painted; other labels are left to QLabel. Auto-sizing of a label that is not visible
 * waits for showEvent, so its font can still change until then.
 */
#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTextLayout>
#include <cmath>

namespace nenrix::platform {

TLabel::TLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
  setObjectName(objectName);
  // Plain text keeps markup in a caption from being read as rich text.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Not sized yet: its font may still change. SetAutoSize(true) or SetCaption sizes it.
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) {
    // The size is taken here even while hidden, so nothing is left for showEvent to do.
    sizePending_ = false;
    resize(sizeHint());
  }
}

void TLabel::SetAutoSize(bool on) {
  autoSize_ = on;
  // isVisible() is also false while a parent is hidden, so a label on an unshown page waits.
  // Turning auto-size off cancels the wait.
  sizePending_ = on && !isVisible();
  // Lets showEvent tell whether someone resized the label while it waited.
  sizeBeforePending_ = size();
  if (on && !sizePending_) resize(sizeHint());
}

void TLabel::showEvent(QShowEvent* event) {
  // A label sized some other way in the meantime keeps that size.
  if (sizePending_ && autoSize_ && size() == sizeBeforePending_) resize(sizeHint());
  // Cleared even when the size was kept, so hiding and showing the label again does not resize it.
  sizePending_ = false;
  QLabel::showEvent(event);
}

// Turning wrapping off does not turn auto-size back on. Turning it on also voids a resize waiting
// for showEvent, which tests autoSize_.
void TLabel::SetWrapping(bool on) {
  setWordWrap(on);
  // A wrapping label keeps its width; its lines grow downwards.
  if (on) autoSize_ = false;
}

void TLabel::SetBreakingLongWords(bool on) {
  breakLongWords_ = on;
  // The flag changes what heightForWidth returns, so a surrounding layout must ask again.
  updateGeometry();
  update();
}

void TLabel::SetKeepingPhrases(bool on) {
  keepPhrases_ = on;
  updateGeometry();
  update();
}

namespace {

// U+2060 WORD JOINER: no line break on either side.
constexpr QChar kJoiner(0x2060);

bool IsHiragana(QChar c) { return c >= u'\u3041' && c <= u'\u309F'; }
bool IsDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'\uFF10' && c <= u'\uFF19'); }

bool IsOpening(QChar c) { return QStringView(u"（「『").contains(c); }

// Whether a line may break before text[i]. A run of hiragana after a word
// (一覧|にします, ボタン|を) ends a phrase; one that begins a phrase (その年の)
// belongs to it.
bool PhraseBreak(const QString& text, qsizetype i) {
  // Needs i of at least 1. The tests run in order and the first match decides, so a closing mark
  // stays with what precedes it even after a digit.
  const QChar before = text[i - 1];
  const QChar c = text[i];
  if (before.isSpace() || c.isSpace()) return true;
  if (QStringView(u"。、）」』，．・ー").contains(c)) return false;
  if (IsOpening(before)) return false;
  if (IsDigit(before)) return false;  // 47歳, 55年, 3ヶ月
  if (QStringView(u"、。・：:）」』").contains(before)) return true;
  if (IsOpening(c)) return true;
  if (!IsHiragana(before) || IsHiragana(c)) return false;
  // Only the end of a hiragana run gets here. Walk back to its start to see what it follows: in
  // ボタンを押す, before 押, the run is を and follows ン, so a line may break; in その年の, before 年, the run
  // starts the text, so it may not.
  qsizetype start = i - 1;
  while (start > 0 && IsHiragana(text[start - 1])) --start;
  if (start == 0) return false;
  const QChar word = text[start - 1];
  return !word.isSpace() && !QStringView(u"、。・：:（「『）」』").contains(word);
}

}  // namespace

QString TLabel::LaidOutText() const {
  const QString plain = text();
  if (!keepPhrases_) return plain;
  QString out;
  // At most one joiner goes before each character, so twice the length is enough.
  out.reserve(plain.size() * 2);
  for (qsizetype i = 0; i < plain.size(); ++i) {
    // 47歳 gets a joiner before 7 and before 歳, which holds it on one line. text() itself never
    // contains joiners.
    if (i > 0 && !PhraseBreak(plain, i)) out += kJoiner;
    out += plain[i];
  }
  return out;
}

int TLabel::LayOutLines(QTextLayout& layout, int width) const {
  QTextOption option(alignment());
  // Falls back to breaking anywhere when no boundary fits, so a joined phrase wider than the label
  // does not run past its edge.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setFont(font());
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    // Lines are stacked by the font's line spacing: three lines at 15 pixels give a height of 45.
    y += fontMetrics().lineSpacing();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(y));
}

int TLabel::heightForWidth(int width) const {
  if ((!breakLongWords_ && !keepPhrases_) || !wordWrap()) return QLabel::heightForWidth(width);
  QTextLayout layout(LaidOutText());
  // With margins of 5 all round, a width of 200 is laid out at 190, and 45 pixels of lines give a
  // height of 55.
  const QMargins margins = contentsMargins();
  return LayOutLines(layout, width - margins.left() - margins.right()) + margins.top() +
         margins.bottom();
}

void TLabel::paintEvent(QPaintEvent* event) {
  if ((!breakLongWords_ && !keepPhrases_) || !wordWrap()) {
    QLabel::paintEvent(event);
    return;
  }
  QTextLayout layout(LaidOutText());
  const QRect inside = contentsRect();
  LayOutLines(layout, inside.width());
  QPainter painter(this);
  // QTextLayout draws with the painter's pen, so the enabled or disabled text colour must be set
  // first.
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  layout.draw(&painter, inside.topLeft());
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
  // Qt sends the release to the widget that was pressed, even when the mouse has left it, so
  // dragging off the label before letting go is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
}

TButton::TButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setObjectName(objectName);
}

TBitBtn::TBitBtn(const QString& objectName, const QString& caption, const QIcon& picture,
                 QWidget* parent)
    : QPushButton(picture, caption, parent) {
  setObjectName(objectName);
  setIconSize(QSize(16, 16));
}

TCheckBox::TCheckBox(const QString& objectName, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  setObjectName(objectName);
}

TRadioButton::TRadioButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  setObjectName(objectName);
}

TComboBox::TComboBox(const QString& objectName, QWidget* parent) : QComboBox(parent) {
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
  // Clicking the button leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::paintEvent(QPaintEvent* event) {
  if (!font().bold() || text().isEmpty()) {
    QToolButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Kept before the option's text is cleared, since the style must not draw the caption too.
  const QString caption = option.text;
  option.text.clear();  // the face, the frame, the picture and the focus mark
  painter.drawComplexControl(QStyle::CC_ToolButton, option);

  // Where the style puts the caption: beside the picture, inside the frame,
  // shifted with the picture while the button is down.
  const QStyle& look = *style();
  QRect place = look.subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
  const int frame = look.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  place.adjust(frame, frame, -frame, -frame);
  if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
    place.translate(look.pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    look.pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  // With the 32 pixel picture the caption starts 36 pixels further right.
  place.setLeft(place.left() + option.iconSize.width() + 4);

  QFont regular = font();
  regular.setBold(false);
  painter.setFont(regular);
  painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::ButtonText));
  constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
  painter.drawText(place, kAlignment, caption);
  painter.drawText(place.translated(1, 0), kAlignment, caption);
}

TPanel::TPanel(const QString& objectName, Bevel bevel, QWidget* parent) : QFrame(parent) {
  setObjectName(objectName);
  // Without this the panel would not paint its own background, and the colour from SetColor would
  // not show.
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

void SetPixelFont(QWidget* control, int pixelSize, bool bold) {
  QFont font = control->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  control->setFont(font);
}

void SizeLabelsToText(QWidget* parent) {
  for (auto* label : parent->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    // Setting the flag again is what triggers the measuring: at once for a visible label,
    // otherwise on its next show. Call this after the fonts are set.
    if (label->AutoSize()) label->SetAutoSize(true);
  }
}

}  // namespace nenrix::platform
