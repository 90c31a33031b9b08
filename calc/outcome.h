// What a use case gives back: its answer, a warning box (a caption, empty
// for the standard box, and a text) or the default error box's message.
#pragma once

#include <string>
#include <variant>

namespace nenrix {

struct Warning {
  std::u16string caption;
  std::u16string text;
};

struct ErrorBox {
  std::u16string message;
};

template <class Answer>
using Outcome = std::variant<Answer, Warning, ErrorBox>;

}  // namespace nenrix
