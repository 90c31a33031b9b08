// The birth-date entry of the main window: the picker DateTimePicker1, the box
// Edit3 (with its grey example text), the button Button3 and the era panel it
// opens. The pages read the birth date here.
#pragma once

#include <QObject>
#include <string>

#include "calc/core.h"

class QWidget;
class QPalette;

namespace nenrix::platform {
class TButton;
class TDateTimePicker;
class TEdit;
}  // namespace nenrix::platform

namespace nenrix::ui {

class EraPanel;

// The grey example text of the birth-date box.
extern const QString EntryExampleText;

class BirthDateEntry final : public QObject {
 public:
  // Makes the picker, the box, the button and the (hidden) era panel on
  // `window`, one above the other in this order.
  explicit BirthDateEntry(QWidget* window);
  // The picker shows `today`'s date (keeping its time of day), the latest it offers.
  void ShowToday(TDateTime today);
  // At a new day: the latest day offered moves with it, and a picker the
  // user has not set (by hand or through the box) shows the new today.
  void FollowToday(TDateTime today);

  platform::TDateTimePicker* Picker() const { return picker_; }
  platform::TEdit* Box() const { return box_; }
  platform::TButton* EraButton() const { return eraButton_; }
  EraPanel& Panel() const { return *eraPanel_; }

  // Fills an empty box, or one showing the example text, with the picker's
  // date; otherwise follows the box (FollowBox).
  void Normalize();
  // A box holding a readable date: a two-digit year is written in full, as
  // the pages read it, and the picker shows that day (keeping its time of
  // day; a day it cannot hold leaves it). Any other box changes nothing.
  void FollowBox();
  // The box's text.
  std::u16string Text() const;
  // The birth date as the pages' use cases take it: the box's text (empty
  // while it shows the example text) and the picker's value.
  BirthEntry Entry() const;
  // The box shows the example text or nothing.
  bool IsBlank() const;
  // Writes the picker's date into the box, as after a change of the picker.
  void WritePickerDate();
  // A new palette: an entered date takes its button-text colour (the grey
  // example text keeps its grey).
  void Recolour(const QPalette& palette);

 private:
  void BoxEnter();                     // the box took the focus
  void ShowExampleFont(bool example);  // the example text's smaller font, or the box's own
  void EraButtonClick();               // opens or closes the era panel

  QWidget* window_;
  platform::TDateTimePicker* picker_;
  platform::TEdit* box_;
  platform::TButton* eraButton_;
  EraPanel* eraPanel_;
  bool pickerSet_ = false;    // the picker shows a day the user gave
  TDateTime shownToday_ = 0;  // the today the picker was last set to
};

}  // namespace nenrix::ui
