// What a page's use case hands back to a face (the windows, the command line,
// the web page): its answer, a warning box to show, or the application's
// default error box.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/nenrix_calc.h"

namespace nenrix {

// A failure of a computing step whose message is itself the warning to show
// (in the standard warning box), in place of kCannotComputeText.
class PageWarning : public Failure {
 public:
  using Failure::Failure;
};

// A warning box. With an empty caption it is the standard warning box (the
// face gives it the caption 警告); with a caption it is a message box of its
// own with that caption and a warning icon (the era panel's boxes).
struct Warning {
  std::u16string caption;
  std::u16string text;

  friend bool operator==(const Warning&, const Warning&) = default;
};

// The application's default error box: a failure that no page guards. The
// message is final: ErrorBoxText has been applied to it.
struct ErrorBox {
  std::u16string message;

  friend bool operator==(const ErrorBox&, const ErrorBox&) = default;
};

// The outcome of a use case: exactly one of its answer, a warning or an
// error box. A use case returns its failures here and throws nothing but
// what its own contract names (out of memory aside).
template <class Answer>
using Outcome = std::variant<Answer, Warning, ErrorBox>;

// The text of the default error box for a failure's message: "." appended
// when the message's last code unit lies above '.'; an empty message, or one
// ending in '.' or below it (a line break, a blank, '!'), stays as it is.
std::u16string ErrorBoxText(std::u16string_view message);

}  // namespace nenrix
