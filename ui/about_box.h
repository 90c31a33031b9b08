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

  platform::TLabel* Label2;
  platform::TImage* Image1;
  platform::TStaticText* StaticText1;
  platform::TLabel* Label3;
  platform::TLabel* Label4 = nullptr;  // read by changeEvent, which may come early
  platform::TButton* Button1;
  platform::TLabel* Label5;
  platform::TImage* Image2;

  void Label4MouseEnter();
  void Label4MouseLeave();
  void Button1Click();
  void Label4Click();
  void FormCreate();

 protected:
  void FirstShow() override;
  void changeEvent(QEvent* event) override;

 private:
  bool linkHovered_ = false;
};

extern AboutBox* Form2;

}  // namespace nenrix::ui
