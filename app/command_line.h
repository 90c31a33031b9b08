// What the program does with its command line before Qt starts: the options
// that print and end, and the check that a display is there to show windows on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nenrix::app {

// Handles --help (-h) and --version, which print on standard output and end
// with status 0, and a missing display, which prints one line on standard
// error and ends with status 1. Returns the exit status when the program is
// to end, nothing when it is to start; every other argument is left to Qt.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::string_view version);

// The platform plugins Qt will try, separated by ';': the -platform
// argument, else `environment` (QT_QPA_PLATFORM), else empty for Qt's default.
std::string_view ChosenPlatforms(int argc, const char* const* argv, std::string_view environment);

// True when Qt could only fail for want of a display: no X display (DISPLAY)
// and no Wayland display (WAYLAND_DISPLAY) is named, and every platform Qt
// will try (`platforms`, Qt's default xcb when empty) is one that shows
// windows on such a display (xcb, wayland). Platforms such as offscreen or
// vnc need none.
bool DisplayMissing(std::string_view platforms, std::string_view display,
                    std::string_view waylandDisplay);

// Whether the messages are Japanese: the first of LC_ALL, LC_MESSAGES and
// LANG that is set names a Japanese locale.
bool JapaneseMessages();

// The one line, ending in a line feed, for a display that is named but cannot
// be reached (no server there, an address that is no display): it names the
// variables that are set, their bytes outside printable ASCII escaped.
std::string UnreachableDisplayLine(bool japanese, std::string_view display,
                                   std::string_view waylandDisplay);

}  // namespace nenrix::app
