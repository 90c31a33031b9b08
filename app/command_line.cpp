#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace nenrix::app {
namespace {

constexpr std::string_view kHelp =
    "使い方: nenrix [Qt のオプション]\n"
    "生年月日から年齢や日付を計算するウィンドウを開きます。\n"
    "\n"
    "  -h, --help     この説明を表示して終了します\n"
    "      --version  版を表示して終了します\n"
    "\n"
    "Qt の標準のオプション（-platform など）も使えます。詳しくは man nenrix をご覧ください。\n";

constexpr std::string_view kNoDisplayJa =
    "nenrix: ディスプレイがないためウィンドウを開けません"
    "（DISPLAY も WAYLAND_DISPLAY も設定されていません）\n";
constexpr std::string_view kNoDisplayEn =
    "nenrix: cannot open a window: there is no display "
    "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
constexpr std::string_view kOutputFailed = "nenrix: standard output could not be written\n";

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Writes all of `text`; false when the stream refused it (a closed pipe, a full disk).
bool Print(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

// --help and --version: status 0 once the text is out, 1 with a line on
// standard error when standard output refused it.
int PrintAndEnd(std::string_view text) {
  if (Print(stdout, text)) return 0;
  Print(stderr, kOutputFailed);
  return 1;
}

// The text with control characters and bytes outside printable ASCII written
// as \xNN, so that an environment value cannot steer the terminal.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xf]);
    }
  }
  return out;
}

// xcb, wayland, wayland-egl and the other Wayland plugins, with or without
// options after ':'.
bool NeedsDisplayServer(std::string_view platform) {
  platform = platform.substr(0, platform.find(':'));
  return platform == "xcb" || platform.starts_with("wayland");
}

}  // namespace

bool JapaneseMessages() {
  // The first of these that is set decides, as for every program's messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view value = Environment(name);
    if (!value.empty()) return value.starts_with("ja");
  }
  return false;
}

std::string UnreachableDisplayLine(bool japanese, std::string_view display,
                                   std::string_view waylandDisplay) {
  std::string named;
  const auto name = [&named](std::string_view variable, std::string_view value) {
    if (value.empty()) return;
    if (!named.empty()) named += ", ";
    named.append(variable).append("=").append(Printable(value));
  };
  name("DISPLAY", display);
  name("WAYLAND_DISPLAY", waylandDisplay);
  return japanese
             ? "nenrix: ディスプレイに接続できないためウィンドウを開けません（" + named + "）\n"
             : "nenrix: cannot open a window: the display cannot be reached (" + named + ")\n";
}

std::string_view ChosenPlatforms(int argc, const char* const* argv, std::string_view environment) {
  // Qt reads "--platform" as "-platform"; the last one given counts.
  std::string_view chosen = environment;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") chosen = argv[++i];
  }
  return chosen;
}

bool DisplayMissing(std::string_view platforms, std::string_view display,
                    std::string_view waylandDisplay) {
  if (!display.empty() || !waylandDisplay.empty()) return false;
  while (!platforms.empty()) {
    const auto end = platforms.find(';');
    const std::string_view platform = platforms.substr(0, end);
    if (!platform.empty() && !NeedsDisplayServer(platform)) return false;
    platforms = end == std::string_view::npos ? std::string_view{} : platforms.substr(end + 1);
  }
  return true;
}

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::string_view version) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return PrintAndEnd(kHelp);
    if (arg == "--version") return PrintAndEnd("nenrix " + std::string(version) + '\n');
  }
  if (DisplayMissing(ChosenPlatforms(argc, argv, Environment("QT_QPA_PLATFORM")),
                     Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"))) {
    Print(stderr, JapaneseMessages() ? kNoDisplayJa : kNoDisplayEn);
    return 1;
  }
  return std::nullopt;
}

}  // namespace nenrix::app
