#include "ui/page.h"

#include "calc/pages.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"
#include "ui/result_dialog.h"

namespace nenrix::ui {

Page::Page(const PageContext& context) : context_(context) {}

// A page without an answer of its own still reads the birth text: an
// unreadable box reaches the default error box.
void Page::Ok() { static_cast<void>(BirthText(context_.birth.Text())); }

void Page::ComputeAndShow(const std::function<Answer()>& compute) {
  Answer answer;
  try {
    answer = compute();
    if (!answer) return;  // the page gave its own warning
  } catch (const PageWarning& warning) {
    platform::TheServices().WarningBox(platform::ToQ(warning.message()));
    return;
  } catch (const std::exception&) {
    platform::TheServices().WarningBox(platform::ToQ(kCannotComputeText));
    return;
  }
  const std::u16string birthText = BirthText(context_.birth.Text());
  context_.result.ShowResult(answer(birthText));
}

}  // namespace nenrix::ui
