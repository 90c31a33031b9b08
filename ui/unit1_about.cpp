// The handler of the about box.
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace nenrix::ui {

void TForm1::BitBtn2Click() { Form2->Show(); }

}  // namespace nenrix::ui
