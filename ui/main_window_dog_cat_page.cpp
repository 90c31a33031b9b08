// The handler of the page 犬猫.
#include "calc/nenrix_calc.h"
#include "platform/strings.h"
#include "ui/main_window.h"
#include "ui/result_dialog.h"

namespace nenrix::ui {

// No item selected (index -1) gives the error heading; the result dialog then
// keeps the answer it showed last.
void MainWindow::Button2Click() {
  const int index = ComboBox2->currentIndex();
  Form4->ShowResult(DogCatAgeResult(index, platform::FromQ(ComboBox2->itemText(index))));
}

}  // namespace nenrix::ui
