// The about box.
#pragma once

#include <QPixmap>

#include "platform/controls.h"
#include "platform/form.h"

namespace nenrix::ui {

// The support site: the text that Label4 shows and the address its click
// opens. Kept here only, so the two never differ.
inline constexpr char16_t SupportSiteAddress[] = u"https://nenrix.github.io/";

// A dialog box: Enter presses OK, Esc hides it as its close box does.
class AboutBox : public platform::TDialog {
  Q_OBJECT
 public:
  AboutBox();

 protected:
  void Build() override;
  void FirstShow() override;
  void changeEvent(QEvent* event) override;

 private:
  // The mouse comes onto the support site's address, or leaves it.
  void LinkHovered();
  void LinkLeft();
  void OpenSupportSite();  // a click on the address

  bool linkHovered_ = false;
  QString notice_;                       // Label5's text, of the day the program started
  platform::TLabel* version_ = nullptr;  // Label2
  platform::TLabel* link_ = nullptr;     // Label4
  QLabel* title_ = nullptr;              // Image2, the title picture
  QPixmap titlePicture_;                 // as drawn on a light window
};

}  // namespace nenrix::ui
