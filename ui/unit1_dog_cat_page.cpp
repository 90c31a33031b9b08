// The handler of the page 犬猫.
#include "ui/unit1.h"

namespace nenrix::ui {

void TForm1::Button2Click() {}

}  // namespace nenrix::ui
