// The handler of the page 在籍年.
#include "ui/unit1.h"

namespace nenrix::ui {

void TForm1::Button4Click() {}

}  // namespace nenrix::ui
