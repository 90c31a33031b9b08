// Qt ends the program with an abort when no platform plugin can start, for
// instance when DISPLAY names a display with no server behind it. While it
// stands, a PlatformStartGuard holds back Qt's messages: a fatal one ends the
// program with one line on standard error and status 1 instead of the abort;
// the others are passed on, in order, when the guard goes.
#pragma once

namespace nenrix::app {

class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace nenrix::app
