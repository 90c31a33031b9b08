#include <ctime>
#include <utility>

#include "calc/clock.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix {
namespace {

// Built on first use, so static initialisers elsewhere can call it; it starts empty.
LocalDateSource& CurrentSource() {
  static LocalDateSource source;
  return source;
}

CivilDate MachineToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

LocalDateSource SetLocalDateSource(LocalDateSource source) {
  return std::exchange(CurrentSource(), std::move(source));
}

CivilDate LocalToday() {
  const LocalDateSource& source = CurrentSource();
  return source ? source() : MachineToday();
}

// Runs at every start of the desktop program: hot, so that the compiler
// places it with the other code of the start, away from the code a start
// leaves unread.
[[gnu::hot]] TDateTime TodayDate() {
  const CivilDate today = LocalToday();
  return EncodeDate(today.year, today.month, today.day);
}

}  // namespace nenrix
