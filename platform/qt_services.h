// The real services: Qt's message boxes, file dialog and desktop services.
#pragma once

#include "platform/services.h"

namespace nenrix::platform {

class QtServices final : public Services {
 public:
  // qt_services.cpp
  void WarningBox(const QString& text) override;
  void MessageBox(QWidget* owner, const QString& caption, const QString& text,
                  BoxIcon icon) override;
  void ErrorBox(const QString& caption, const QString& text) override;

  // services_save.cpp
  std::optional<SaveChoice> SaveFileName(QWidget* owner, const SaveRequest& request) override;
  std::optional<QString> OpenFileName(QWidget* owner, const QString& caption,
                                      const QStringList& nameFilters) override;
  bool OpenAddress(const QUrl& address) override;
};

}  // namespace nenrix::platform
