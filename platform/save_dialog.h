// The save dialog's settings and the address check behind the real services.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/services.h"

class QFileDialog;

namespace nenrix::platform {

// Sets up the dialog for the request: save mode, Qt's own dialog, no
// question before replacing a file, the filters with the chosen one
// preselected, the default suffix and the initial file name.
void PrepareSaveDialog(QFileDialog& dialog, const SaveRequest& request);

// The file the user confirmed (the dialog has added the default suffix to a
// name without one) and the index of the filter in use.
SaveChoice ChosenFile(const QFileDialog& dialog);

// Only complete https addresses are ever handed to the desktop.
bool IsOpenableAddress(const QUrl& address);

}  // namespace nenrix::platform
