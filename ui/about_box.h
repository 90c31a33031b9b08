// The about box.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace nenrix::ui {

// The support site: the text that Label4 shows and the address its click
// opens. Kept here only, so the two never differ.
inline constexpr char16_t SupportSiteAddress[] = u"https://nenrix.github.io/";

class AboutBox : public platform::TForm {
  Q_OBJECT
 public:
  AboutBox();

  platform::Part<platform::TLabel> Label2{this};
  platform::Part<platform::TImage> Image1{this};
  platform::Part<platform::TStaticText> StaticText1{this};
  platform::Part<platform::TLabel> Label3{this};
  platform::Part<platform::TLabel> Label4{this};
  platform::Part<platform::TButton> Button1{this};
  platform::Part<platform::TLabel> Label5{this};
  platform::Part<platform::TImage> Image2{this};

  void Label4MouseEnter();
  void Label4MouseLeave();
  void Button1Click();
  void Label4Click();
  void FormCreate();

 protected:
  void Build() override;
  void FirstShow() override;
  void changeEvent(QEvent* event) override;

 private:
  bool linkHovered_ = false;
  QString notice_;  // Label5's text, of the day the program started
};

extern AboutBox* Form2;

}  // namespace nenrix::ui
