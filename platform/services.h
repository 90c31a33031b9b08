// Everything modal or outside the program goes through one interface:
// message boxes, the save dialog, opening an address and the end request.
// Tests replace it so that no test ever waits on a real box.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class QWidget;

namespace nenrix::platform {

enum class BoxIcon { Warning, Error };

struct SaveRequest {
  // Qt name filters, "name (patterns)"; the dialog shows the names alone.
  QStringList nameFilters;
  int filterIndex = 0;    // preselected filter, counted from 0
  QString fileName;       // initial file name (full path or empty)
  QString defaultSuffix;  // appended to a name typed without an extension
};
struct SaveChoice {
  QString fileName;  // full path, suffix applied
  int filterIndex = 0;
};

class Services {
 public:
  virtual ~Services() = default;
  // The standard warning box: caption "警告", warning icon, one OK, centred.
  virtual void WarningBox(const QString& text) = 0;
  // A plain system message box owned by `owner`, with one OK.
  virtual void MessageBox(QWidget* owner, const QString& caption, const QString& text,
                          BoxIcon icon) = 0;
  // The application's default error box: caption, error icon, one OK.
  virtual void ErrorBox(const QString& caption, const QString& text) = 0;
  // The save dialog; nothing when the user cancels. No overwrite question.
  virtual std::optional<SaveChoice> SaveFileName(QWidget* owner, const SaveRequest& request) = 0;
  // The open dialog for one existing file; nothing when the user cancels.
  // `nameFilters` as in SaveRequest. Not modal in tests: the base cancels.
  virtual std::optional<QString> OpenFileName(QWidget* owner, const QString& caption,
                                              const QStringList& nameFilters) {
    (void)owner, (void)caption, (void)nameFilters;
    return std::nullopt;
  }
  // Opens an address in the user's browser; false when nothing could open it.
  virtual bool OpenAddress(const QUrl& address) = 0;
};

// The services in force (the real Qt ones unless a test replaced them).
Services& TheServices();
// Replaces the services and returns the previous ones; nullptr restores the real ones.
std::unique_ptr<Services> SetServices(std::unique_ptr<Services> services);

}  // namespace nenrix::platform
