// A window of the program: fixed client size (96 dpi pixels), centred on the
// work area at its first showing, keeping a moved position afterwards, only
// hidden when closed. A window may build its controls when it is first shown
// (Build); its first frame is painted once, with the focus where it will be.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;

namespace nenrix::platform {

enum class FormBorder {
  Single,      // fixed size; system menu, minimise and close
  Dialog,      // fixed size; close only
  ToolWindow,  // narrow title bar; close only
};

class ControlGroup;

class TForm : public QWidget {
  Q_OBJECT
 public:
  TForm(const QString& objectName, const QString& caption, QSize clientSize, FormBorder border);

  // Shows the window modeless and activates it; brings it to the front when
  // already shown.
  void ShowForm();
  // Hides the window (it is never destroyed before the end). Qt's close()
  // runs closeEvent instead, which a window may give a meaning of its own.
  void HideForm();

  // Builds the window's controls now if they are not built yet; showing the
  // window, or reaching a control through a Part, does it too.
  void EnsureBuilt();
  bool Built() const { return built_; }
  // Builds the window's controls and every group of them left for later (the
  // pages not shown yet): for whoever must see all of them at once.
  void EnsureAllBuilt();

  void setVisible(bool visible) override;

  // The button that Enter presses when the focus is not on another button.
  void SetDefaultButton(QAbstractButton* button);
  QAbstractButton* DefaultButton() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Work that can wait until the window first shows (it runs before it appears).
  virtual void FirstShow() {}
  // Creates the controls that were left for the first showing; runs once.
  virtual void Build() {}

 private:
  void HoldFirstFrame();
  void PaintHeldFrame();

  friend class ControlGroup;

  bool shownOnce_ = false;
  bool built_ = false;
  std::vector<ControlGroup*> groups_;
  bool awaitingActivation_ = false;  // the window asked to be activated
  bool frameHeld_ = false;           // an exposure waits for the activation
  QPointer<QAbstractButton> defaultButton_;
};

// Controls of a window made when they are first needed rather than with the
// window: a page's when the page first shows, a panel's when it first opens,
// or when a Part reaches one of them.
class ControlGroup final : public QObject {
 public:
  explicit ControlGroup(TForm* window);
  ~ControlGroup() override;
  ControlGroup(const ControlGroup&) = delete;
  ControlGroup& operator=(const ControlGroup&) = delete;

  // `build` makes the controls on `host`; it runs when the host first shows
  // (the controls then show with it) or at EnsureBuilt, once.
  void BuildOnFirstShow(QWidget* host, std::function<void()> build);
  void EnsureBuilt();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm* window_;
  QPointer<QWidget> host_;
  std::function<void()> build_;  // empty once it has run
};

// A control that is made after its window: at the window's first showing (the
// window fills it in Build) or with a ControlGroup. Reaching the control
// through it builds it first, so that others (and tests) can use the control
// of a window or a page that has not been shown yet.
template <class T, class Owner = TForm>
class Part {
 public:
  explicit Part(Owner* owner) : owner_(owner) {}
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  Part& operator=(T* control) {
    control_ = control;
    return *this;
  }
  T* get() const {
    owner_->EnsureBuilt();
    return control_;
  }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor): used as the pointer

 private:
  Owner* owner_;
  T* control_ = nullptr;
};

}  // namespace nenrix::platform
