// The era panel: the Western year of an era year put into the birth-date
// picker's date, as its button 変換 does.
#pragma once

#include <optional>
#include <string>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"

namespace nenrix {

struct EraYearRequest {
  int eraIndex = kDefaultEraIndex;  // the era list's chosen item, an index into EraItems()
  std::u16string eraYearText;       // the era year box (Wareki) as typed
  TDateTime pickerValue = 0;        // DateTimePicker1's value
};

struct EraPanelAnswer {
  // The picker's new value: its date with the year replaced by the Western
  // year of the era year, month and day kept, at 00:00 (ReplaceYear). Absent
  // when the era year box is empty: nothing changes and the panel closes.
  std::optional<TDateTime> newPickerValue;
};

// - EraPanelAnswer: as above. The face sets the picker to the new value,
//   writes the birth-date box from it and closes the panel.
// - Warning{caption, text} (EraYearWarning): an era year below 1 or past its
//   era; the panel stays open.
// - ErrorBox: eraYearText is no integer by ReadInteger ("x"), or the new
//   date does not exist or lies outside 1 to 9999 (29 February into a
//   common year): ReadInteger's or ReplaceYear's message with ErrorBoxText.
// An eraIndex outside the list throws std::out_of_range (the list always
// has an item chosen). Throws nothing else.
Outcome<EraPanelAnswer> EraYearPanel(const EraYearRequest& request);

}  // namespace nenrix
