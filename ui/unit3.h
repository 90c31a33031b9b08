// The about box.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace nenrix::ui {

// A dialog form with public controls and handlers, reached through the global Form2, which must
// point to a live form before TForm1::BitBtn2Click() calls Show() on it.
class TForm2 : public platform::TForm {
  Q_OBJECT
 public:
  TForm2();

  platform::TLabel* Label2;
  platform::TImage* Image1;
  platform::TStaticText* StaticText1;
  platform::TLabel* Label3;
  platform::TLabel* Label4;
  platform::TButton* Button1;
  platform::TLabel* Label5;
  platform::TImage* Image2;

  void Label4MouseEnter();
  void Label4MouseLeave();
  void Button1Click();
  void Label4Click();
  void FormCreate();
};

extern TForm2* Form2;

}  // namespace nenrix::ui
