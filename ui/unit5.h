// The school list window.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace nenrix::ui {

// A form with a string grid, two buttons and a label as public members, reached through one global
// pointer.
class TForm5 : public platform::TForm {
  Q_OBJECT
 public:
  TForm5();

  platform::TButton* Button1;
  platform::TStringGrid* StringGrid1;
  platform::TButton* Button2;
  platform::TLabel* Label1;

  void Button1Click();
  void FormCreate();
  void Button2Click();
};

extern TForm5* Form5;

}  // namespace nenrix::ui
