// The handlers of the era panel.
#include "calc/nenrix_calc.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/main_window.h"

namespace nenrix::ui {

// The panel opens just below the right end of Button3.
void MainWindow::Button3Click() {
  if (Panel2->isHidden()) {
    Panel2->move(Button3->x() + Button3->width(), Button3->y() + Button3->height());
    Panel2->show();
    Panel2->raise();
  } else {
    Panel2->hide();
  }
}

// Puts the Western year of the era year into the picker's date, keeping its
// month and day. An unreadable era year, a 29 February that the new year
// lacks, or a date the picker refuses fails before anything has changed and
// goes to the default error box; a year beyond its era brings the era's own
// warning. Only a conversion that went through closes the panel.
void MainWindow::BitBtn1Click() {
  const QString eraYearText = Wareki->text();
  if (eraYearText.isEmpty()) {
    Panel2->hide();
    return;
  }
  const std::int32_t eraYear = ReadInteger(platform::FromQ(eraYearText));
  const int era = ComboBox1->currentIndex();
  if (const auto warning = EraYearWarning(era, eraYear)) {
    platform::TheServices().MessageBox(this, platform::ToQ(warning->caption),
                                       platform::ToQ(warning->text), platform::BoxIcon::Warning);
    return;
  }
  DateTimePicker1->SetValue(ReplaceYear(DateTimePicker1->Value(), WesternYear(era, eraYear)));
  // The box is written from the picker's stored value, as after a change by the user.
  DateTimePicker1Change();
  Panel2->hide();
}

}  // namespace nenrix::ui
