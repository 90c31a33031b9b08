// The save dialog and opening an address.
#include <QDesktopServices>

#include "platform/qt_services.h"

namespace nenrix::platform {

std::optional<SaveChoice> QtServices::SaveFileName(QWidget* /*owner*/,
                                                   const SaveRequest& /*request*/) {
  return std::nullopt;
}

bool QtServices::OpenAddress(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace nenrix::platform
