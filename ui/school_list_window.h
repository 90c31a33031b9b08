// The school list window.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace nenrix::ui {

class SchoolListWindow : public platform::TForm {
  Q_OBJECT
 public:
  SchoolListWindow();

  platform::TButton* Button1;
  platform::TStringGrid* StringGrid1;
  platform::TButton* Button2;
  // The save dialog's settings; the file name and filter of the last
  // confirmed save are carried into the next one.
  platform::SaveRequest SaveDialog1;
  platform::TLabel* Label1;

  void Button1Click();
  void FormCreate();
  void Button2Click();
};

extern SchoolListWindow* Form5;

}  // namespace nenrix::ui
