/*
 * Pins down, by tables of cases, how a start on a machine without a usable display is recognised
 * and reported. The cases follow the order of the decision: which platform list is in force,
 * whether that list needs a display that nobody named, and what line is printed when a named
 * display cannot be reached. Each function gets its arguments and environment values as
 * parameters, so the tests neither read nor change the real environment.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nenrix::app {
namespace {

TEST(ChosenPlatforms, TheArgumentOverridesTheEnvironment) {
  struct Case {
    const char* name;
    std::vector<const char*> argv;
    std::string_view environment;
    std::string_view expected;
  };
  // An empty result means that neither side chose. A later -platform replaces an earlier one, so
  // xcb followed by minimal gives minimal.
  const Case cases[] = {
      {"nothing chosen", {"nenrix"}, "", ""},
      {"environment", {"nenrix"}, "offscreen", "offscreen"},
      {"argument", {"nenrix", "-platform", "offscreen"}, "xcb", "offscreen"},
      {"Qt's double-dash form", {"nenrix", "--platform", "vnc"}, "", "vnc"},
      {"the last argument counts",
       {"nenrix", "-platform", "xcb", "-platform", "minimal"},
       "",
       "minimal"},
      {"-platform without a value is Qt's business", {"nenrix", "-platform"}, "xcb", "xcb"},
      {"other arguments", {"nenrix", "-style", "fusion"}, "wayland", "wayland"},
  };
  // The vectors hold no closing null pointer as main's argv does, so argc alone marks the end;
  // this matters for the case where -platform comes last with no value.
  for (const auto& c : cases) {
    EXPECT_EQ(ChosenPlatforms(static_cast<int>(c.argv.size()), c.argv.data(), c.environment),
              c.expected)
        << c.name;
  }
}

TEST(DisplayMissing, OnlyWhenNoDisplayIsNamedAndEveryPlatformNeedsOne) {
  struct Case {
    std::string_view platforms;
    std::string_view display;
    std::string_view wayland;
    bool missing;
  };
  // One platform in the list that works without a display is enough for false, as in
  // "wayland;offscreen". Parameters after a colon don't count, a list of empty names acts like the
  // default, and names must match whole, so "xcbx" is not xcb.
  const Case cases[] = {
      {"", "", "", true},  // Qt's default, xcb
      {"xcb", "", "", true},
      {"wayland", "", "", true},
      {"wayland-egl", "", "", true},
      {"wayland;xcb", "", "", true},
      {"xcb:nograb", "", "", true},
      {";", "", "", true},
      {"", ":0", "", false},
      {"xcb", ":99", "", false},
      {"", "", "wayland-0", false},
      {"wayland;xcb", "", "wayland-1", false},
      {"offscreen", "", "", false},
      {"offscreen:fontengine=freetype", "", "", false},
      {"minimal", "", "", false},
      {"vnc", "", "", false},
      {"eglfs", "", "", false},
      {"linuxfb", "", "", false},
      {"wayland;offscreen", "", "", false},
      {"xcbx", "", "", false},  // unknown to us: Qt decides
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayMissing(c.platforms, c.display, c.wayland), c.missing)
        << "platforms '" << c.platforms << "' DISPLAY '" << c.display << "' WAYLAND_DISPLAY '"
        << c.wayland << "'";
  }
}

TEST(UnreachableDisplayLine, NamesTheVariablesThatAreSetInTheMessagesLanguage) {
  struct Case {
    bool japanese;
    std::string_view display;
    std::string_view wayland;
    std::string_view expected;
  };
  // Only variables with a value are listed. Control bytes and bytes outside ASCII come out as \x
  // and two hex digits, so a value cannot send escape sequences to the terminal: the byte 1b is
  // printed as the four characters \x1b.
  const Case cases[] = {
      {true, ":99", "",
       "nenrix: ディスプレイに接続できないためウィンドウを開けません（DISPLAY=:99）\n"},
      {false, ":99", "wayland-9",
       "nenrix: cannot open a window: the display cannot be reached (DISPLAY=:99, "
       "WAYLAND_DISPLAY=wayland-9)\n"},
      {false, "", "w\x1b]0;t\x07",
       "nenrix: cannot open a window: the display cannot be reached "
       "(WAYLAND_DISPLAY=w\\x1b]0;t\\x07)\n"},
      {false, "h\xe3\x81\x82:1", "",
       "nenrix: cannot open a window: the display cannot be reached "
       "(DISPLAY=h\\xe3\\x81\\x82:1)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnreachableDisplayLine(c.japanese, c.display, c.wayland), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace nenrix::app
