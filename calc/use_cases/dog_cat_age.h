// Page 犬猫: the human age of a dog's or a cat's age, for the result dialog.
#pragma once

#include <string>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"

namespace nenrix {

struct DogCatRequest {
  int index = -1;           // the chosen item of DogCatItems(); -1: none chosen
  std::u16string itemText;  // the chosen item's text as the list shows it
};

// DogCatAgeResult(index, itemText). An index outside the list (no item
// chosen) is an answer too: the error heading (エラーです。正しい年齢が
// 入力されていません。) with the answer absent, so the result dialog keeps
// the answer it showed last; a face without such a dialog (the command line)
// shows the heading as its warning. The page has no guard: a failure is an
// ErrorBox with its message (none is known to occur). Throws nothing else.
Outcome<ResultTexts> DogCatPage(const DogCatRequest& request);

}  // namespace nenrix
