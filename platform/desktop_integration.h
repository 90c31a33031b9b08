// What a Linux desktop needs from the running program: the application id
// that ties its windows to the desktop entry and icon, the window icon, and
// Qt's own Japanese texts for standard buttons and dialogs.
#pragma once

class QApplication;

namespace nenrix::platform {

// Sets the desktop file name (the application id, without ".desktop") and the
// window icon, and installs Qt's Japanese catalogue, so that standard buttons
// and dialogs read キャンセル, 名前を付けて保存 and so on. The program speaks
// Japanese whatever the user's locale, so the catalogue is always Japanese.
// A missing catalogue leaves Qt's English texts. Call once, before the first
// window is created; nothing here is rendered or scanned until it is used.
void SetUpDesktopIntegration(QApplication& app);

}  // namespace nenrix::platform
