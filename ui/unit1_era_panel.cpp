// The handlers of the era panel.
#include "ui/unit1.h"

namespace nenrix::ui {

void TForm1::Button3Click() {}

void TForm1::BitBtn1Click() {}

}  // namespace nenrix::ui
