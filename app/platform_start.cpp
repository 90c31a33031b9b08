/*
 * Collects Qt's messages in a list while a guard exists, then replays them through the handler
 * that was there before. The handler is a plain function, so it shares the list and the previous
 * handler with the guard through file-level pointers; that leaves room for one guard at a time. A
 * fatal message never reaches the list: it ends the process from inside the handler.
 */
#include "app/platform_start.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace nenrix::app {
namespace {

// A message held back; Qt's context strings are literals that live as long
// as the program.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

[[noreturn]] void EndWithOneLine(const QString& fatalText) {
  const std::string_view display = Variable("DISPLAY");
  const std::string_view wayland = Variable("WAYLAND_DISPLAY");
  std::string line;
  if (!display.empty() || !wayland.empty()) {
    line = UnreachableDisplayLine(JapaneseMessages(), display, wayland);
  } else {
    // A platform that needs no display failed: Qt's own reason, on one line.
    line = "nenrix: " + fatalText.simplified().toStdString() + "\n";
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  // Leaves without running destructors or exit handlers, since the QApplication constructor may
  // still be on the stack.
  _exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) EndWithOneLine(text);
  heldMessages->push_back(
      {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
  // The list must exist before the handler is installed, because HoldMessage writes through the
  // pointer unchecked.
  heldMessages = new std::vector<HeldMessage>;
  previousHandler = qInstallMessageHandler(HoldMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
  // Restored before the replay, so that nothing is added to the list while the loop walks it.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : *heldMessages) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    if (previousHandler != nullptr) {
      previousHandler(message.type, context, message.text);
    } else {
      qt_message_output(message.type, context, message.text);
    }
  }
  delete heldMessages;
  heldMessages = nullptr;
}

}  // namespace nenrix::app
