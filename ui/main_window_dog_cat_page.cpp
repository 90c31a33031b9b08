// The page 犬猫: the human age of a dog's or a cat's age, in the result dialog.
#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "ui/main_window.h"
#include "ui/result_dialog.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
using platform::TButton;
using platform::TComboBox;
using platform::TLabel;
using platform::TTabSheet;

std::vector<QWidget*> MainWindow::BuildDogCatPage(TTabSheet* page) {
  Label7 = new TLabel(u"Label7"_s, u"犬・猫の年齢を選択し、「OK」をクリックしてください。"_s, page);
  Label7->setGeometry(12, 3, 258, 12);
  ComboBox2 = new TComboBox(u"ComboBox2"_s, page);
  for (const auto item : DogCatItems()) ComboBox2->addItem(platform::ToQ(item));
  ComboBox2->setCurrentIndex(5);
  ComboBox2->setAccessibleName(u"犬・猫の年齢"_s);
  ComboBox2->setGeometry(59, 31, 89, 20);
  Label7->setBuddy(ComboBox2);
  Button2 = new TButton(u"Button2"_s, u"&OK"_s, page);
  Button2->setGeometry(184, 29, 113, 25);
  platform::Connect(Button2.get(), &QPushButton::clicked, this, [this] { Button2Click(); });
  return {ComboBox2, Button2};
}

// No item selected (index -1) gives the error heading; the result dialog then
// keeps the answer it showed last.
void MainWindow::Button2Click() {
  const int index = ComboBox2->currentIndex();
  Form4->ShowResult(DogCatAgeResult(index, platform::FromQ(ComboBox2->itemText(index))));
}

}  // namespace nenrix::ui
