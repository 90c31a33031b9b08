// The locale variables of the environment, set for one test and restored
// after it, for code that reads the user's locale from the environment.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace nenrix::testing {

class ScopedLocaleEnvironment {
 public:
  // Sets the given variables (LC_ALL, LC_CTYPE or LANG) and unsets the others.
  ScopedLocaleEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (std::size_t i = 0; i < kCount; ++i) {
      const char* old = std::getenv(kNames[i]);
      if (old != nullptr) saved_[i] = old;
      unsetenv(kNames[i]);
    }
    for (const auto& [name, value] : values) setenv(name, value, 1);
  }
  // LC_ALL set to `locale`, as `LC_ALL=locale program` runs a program.
  explicit ScopedLocaleEnvironment(const char* locale)
      : ScopedLocaleEnvironment({{"LC_ALL", locale}}) {}
  ~ScopedLocaleEnvironment() {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
  ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

 private:
  static constexpr std::size_t kCount = 3;
  static constexpr const char* kNames[kCount] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::optional<std::string> saved_[kCount];
};

}  // namespace nenrix::testing
