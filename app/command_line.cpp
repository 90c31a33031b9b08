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

constexpr std::string_view kNoDisplay =
    "nenrix: ディスプレイがないためウィンドウを開けません"
    "（DISPLAY も WAYLAND_DISPLAY も設定されていません）\n";

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

// xcb, wayland, wayland-egl and the other Wayland plugins, with or without
// options after ':'.
bool NeedsDisplayServer(std::string_view platform) {
  platform = platform.substr(0, platform.find(':'));
  return platform == "xcb" || platform.starts_with("wayland");
}

}  // namespace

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
    if (arg == "--help" || arg == "-h") {
      Print(stdout, kHelp);
      return 0;
    }
    if (arg == "--version") {
      Print(stdout, "nenrix " + std::string(version) + '\n');
      return 0;
    }
  }
  if (DisplayMissing(ChosenPlatforms(argc, argv, Environment("QT_QPA_PLATFORM")),
                     Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"))) {
    Print(stderr, kNoDisplay);
    return 1;
  }
  return std::nullopt;
}

}  // namespace nenrix::app
