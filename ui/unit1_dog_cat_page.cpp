// The handler of the page 犬猫.
#include "calc/nenrix_calc.h"
#include "platform/strings.h"
#include "ui/unit1.h"
#include "ui/unit4.h"

namespace nenrix::ui {

// No item selected (index -1) gives the error heading; the result dialog then
// keeps the answer it showed last.
void TForm1::Button2Click() {
  const int index = ComboBox2->currentIndex();
  Form4->ShowResult(DogCatAgeResult(index, platform::FromQ(ComboBox2->itemText(index))));
}

}  // namespace nenrix::ui
