// The handler of the about box.
#include "ui/unit1.h"

namespace nenrix::ui {

void TForm1::BitBtn2Click() {}

}  // namespace nenrix::ui
