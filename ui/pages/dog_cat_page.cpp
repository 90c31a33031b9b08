/*
 * Converts the age picked from a fixed list and sends the outcome to ShowResult. The list's items
 * come from the use case, and the page's own button starts the conversion; Ok is not overridden
 * here.
 */
#include "ui/pages/dog_cat_page.h"

#include "platform/application.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

DogCatPage::DogCatPage(const PageContext& context) : Page(context) {
  auto* hint = new platform::TLabel(
      u"Label7"_s, u"犬・猫の年齢を選択し、「OK」をクリックしてください。"_s, this);
  hint->setGeometry(12, 3, 258, 12);
  petAge_ = new platform::TComboBox(u"ComboBox2"_s, this);
  for (const auto item : DogCatItems()) petAge_->addItem(platform::ToQ(item));
  // Indexes count from 0, so this preselects the sixth item; it has to follow the filling of the
  // list.
  petAge_->setCurrentIndex(5);
  petAge_->setAccessibleName(u"犬・猫の年齢"_s);
  petAge_->setGeometry(59, 31, 89, 20);
  hint->setBuddy(petAge_);
  convert_ = new platform::TButton(u"Button2"_s, u"&OK"_s, this);
  convert_->setGeometry(184, 29, 113, 25);
  platform::Connect(convert_, &QPushButton::clicked, this, [this] { Convert(); });
}

std::vector<QWidget*> DogCatPage::FocusOrder() const { return {petAge_, convert_}; }

// No item selected (index -1) gives the error heading; the result dialog then
// keeps the answer it showed last.
void DogCatPage::Convert() {
  const int index = petAge_->currentIndex();
  // Index and text come from the same item; for index -1 itemText gives an empty string.
  ShowResult(nenrix::DogCatPage({index, platform::FromQ(petAge_->itemText(index))}));
}

}  // namespace nenrix::ui
