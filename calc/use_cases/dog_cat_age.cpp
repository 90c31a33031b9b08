/*
 * Runs DogCatAgeResult on the chosen list item, through detail::Unguarded, to give the page's
 * Outcome.
 */
#include "calc/use_cases/dog_cat_age.h"

#include "calc/use_cases/page_steps.h"

namespace nenrix {

Outcome<ResultTexts> DogCatPage(const DogCatRequest& request) {
  return detail::Unguarded<ResultTexts>(
      [&] { return DogCatAgeResult(request.index, request.itemText); });
}

}  // namespace nenrix
