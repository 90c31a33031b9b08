// The controls of the forms, on Qt Widgets. Each takes its objectName (the
// control's name) and its parent; geometry is set with SetBounds in 96 dpi
// pixels relative to the parent's client area.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace nenrix::platform {

void SetBounds(QWidget* control, int left, int top, int width, int height);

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
  void SetAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }
  // Breaks lines at the label's width (and turns auto-size off).
  void SetWordWrap(bool on);
 signals:
  void MouseEnter();
  void MouseLeave();
  void Click();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool autoSize_ = true;
};

// A one-line edit box. With DigitsOnly, only digit keys are taken; digits
// that an input method commits in full width are taken as ASCII digits.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  TEdit(const QString& objectName, QWidget* parent);
  void SetDigitsOnly(bool on);
  bool DigitsOnly() const { return digitsOnly_; }
  void SetTextColor(const QColor& color);
  QColor TextColor() const;
 signals:
  // The box received the keyboard focus.
  void Enter();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool digitsOnly_ = false;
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

// A drop-down list without typing.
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

// A page of a page control.
class TTabSheet : public QWidget {
  Q_OBJECT
 public:
  TTabSheet(const QString& objectName, QWidget* parent = nullptr);
};

// Pages whose tab headers can be hidden.
class TPageControl : public QTabWidget {
  Q_OBJECT
 public:
  TPageControl(const QString& objectName, QWidget* parent);
  void AddPage(TTabSheet* page, const QString& caption);
  void SetTabVisible(int index, bool visible);
  void SetActivePageIndex(int index);
  int ActivePageIndex() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool AnyTabVisible() const;
};

// A grid of texts addressed by column and row; selectable, not editable.
class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  TStringGrid(const QString& objectName, int columns, int rows, int fixedRows, QWidget* parent);
  QString Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);
  void SetColumnWidth(int column, int width);

 private:
  int fixedRows_ = 0;
};

}  // namespace nenrix::platform
