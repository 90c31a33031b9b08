// The controls of the forms, on Qt Widgets. Each takes its objectName (the
// control's name) and its parent; geometry is in 96 dpi pixels relative to
// the parent's client area. A button's spoken name is its caption without the
// accelerator's "&", as Qt's accessibility gives it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/digit_edit.h"
#include "platform/string_grid.h"

class QTextLayout;

namespace nenrix::platform {

// A caption of its own; sizes itself to its text when told to (SetAutoSize,
// SetCaption), once its font is final. Emits the mouse events the about box's
// link needs.
class TLabel : public QLabel {
  Q_OBJECT
 public:
  TLabel(const QString& objectName, const QString& caption, QWidget* parent);
  // Sets the text; an auto-sized label then takes the size of its text.
  void SetCaption(const QString& caption);
  // On by default; a label whose geometry is set keeps it until SetCaption.
  // Turned on, the label takes the size of its text at once if it is showing,
  // else when it first shows (before it is painted): measuring a text lays it
  // out and loads its glyphs, which a label on a page not shown yet need not
  // do at start.
  void SetAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }
  // Breaks lines at the label's width; on, it also turns auto-size off, so
  // that the label keeps its width and its lines grow downwards.
  void SetWrapping(bool on);
  // A wrapping label also breaks a word wider than itself (a long run of
  // digits) where it meets the edge, instead of letting it run past.
  void SetBreakingLongWords(bool on);
  bool BreaksLongWords() const { return breakLongWords_; }
  // A wrapping label breaks its Japanese text only between phrases: after a
  // run of hiragana ends, after 、・：, at spaces; never between a number and
  // what it counts nor before 。、）」. The text itself is unchanged. A
  // phrase wider than the label still breaks where it meets the edge.
  void SetKeepingPhrases(bool on);
  bool KeepsPhrases() const { return keepPhrases_; }
  // The text as it is laid out: with word joiners where no line may break.
  QString LaidOutText() const;
  int heightForWidth(int width) const override;
 signals:
  void MouseEnter();
  void MouseLeave();
  void Click();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  void showEvent(QShowEvent* event) override;

 private:
  // Lays the text out in lines of `width`, breaking long words; returns its height.
  int LayOutLines(QTextLayout& layout, int width) const;

  bool autoSize_ = true;
  bool breakLongWords_ = false;
  bool keepPhrases_ = false;
  bool sizePending_ = false;  // to take the size of its text when it shows
  QSize sizeBeforePending_;
};

class TButton : public QPushButton {
  Q_OBJECT
 public:
  TButton(const QString& objectName, const QString& caption, QWidget* parent);
};

// A button with a 16 x 16 picture left of its caption.
class TBitBtn : public QPushButton {
  Q_OBJECT
 public:
  TBitBtn(const QString& objectName, const QString& caption, const QIcon& picture, QWidget* parent);
};

class TCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  TCheckBox(const QString& objectName, const QString& caption, QWidget* parent);
};

class TRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  TRadioButton(const QString& objectName, const QString& caption, QWidget* parent);
};

// A drop-down list without typing. A screen reader hears Qt's own account of
// it: the chosen item, the list of items, each change; its purpose comes from
// the label whose buddy it is.
class TComboBox : public QComboBox {
  Q_OBJECT
 public:
  TComboBox(const QString& objectName, QWidget* parent);
};

// A flat toggle button of a group with a 32 x 32 picture left of its caption.
class TSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  TSpeedButton(const QString& objectName, const QString& caption, const QIcon& picture,
               QWidget* parent);

 protected:
  // A bold caption is drawn in the regular face twice, one pixel apart, as
  // a face without a bold member is drawn bold on the desktop the program
  // comes from; Qt would instead thicken every glyph's outline and keep a
  // glyph cache for them, a twentieth of the program's start-up work.
  void paintEvent(QPaintEvent* event) override;
};

class TPanel : public QFrame {
  Q_OBJECT
 public:
  enum class Bevel { None, Raised };
  TPanel(const QString& objectName, Bevel bevel, QWidget* parent);
  void SetColor(const QColor& color);  // the background
};

// A picture.
class TImage : public QLabel {
  Q_OBJECT
 public:
  TImage(const QString& objectName, QWidget* parent);
};

// A static text with a sunken border.
class TStaticText : public QLabel {
  Q_OBJECT
 public:
  TStaticText(const QString& objectName, const QString& caption, QWidget* parent);
};

// Sets the font of `control` to `pixelSize` pixels, bold or not.
void SetPixelFont(QWidget* control, int pixelSize, bool bold = false);
// The labels directly on `parent` that size themselves take the size of their
// text, in the font in use; wrapping labels keep their width. Labels not
// showing are measured when they first show.
void SizeLabelsToText(QWidget* parent);

}  // namespace nenrix::platform
