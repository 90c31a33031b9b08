// The save dialog and opening an address.
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt_services.h"
#include "platform/save_dialog.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {

void PrepareSaveDialog(QFileDialog& dialog, const SaveRequest& request) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog keeps every setting below on every desktop; the filter
  // patterns stay out of sight, as they are already part of the names.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                    QFileDialog::HideNameFilterDetails);
  const QStringList& filters = request.nameFilters;
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 0 && request.filterIndex < filters.size())
    dialog.selectNameFilter(filters[request.filterIndex]);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) {
    const QFileInfo initial(request.fileName);
    dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
  }
}

SaveChoice ChosenFile(const QFileDialog& dialog) {
  const QStringList files = dialog.selectedFiles();
  SaveChoice choice;
  if (!files.isEmpty()) choice.fileName = QFileInfo(files.first()).absoluteFilePath();
  // A name that already stands for something other than a file or a folder
  // (/dev/null) keeps that meaning instead of getting the default suffix, so
  // that the save refuses it rather than writing a new file beside it.
  if (const QString suffix = u"."_s + dialog.defaultSuffix();
      suffix.size() > 1 && choice.fileName.endsWith(suffix)) {
    const QFileInfo typed(choice.fileName.chopped(suffix.size()));
    if (typed.exists() && !typed.isFile() && !typed.isDir()) choice.fileName = typed.filePath();
  }
  // With the patterns hidden, the dialog names the filter without them.
  const QString selected = dialog.selectedNameFilter();
  const QStringList filters = dialog.nameFilters();
  for (qsizetype i = 0; i < filters.size(); ++i) {
    if (filters[i] == selected || filters[i].startsWith(selected + u" ("_s)) {
      choice.filterIndex = static_cast<int>(i);
      break;
    }
  }
  return choice;
}

bool IsOpenableAddress(const QUrl& address) {
  return address.isValid() && address.scheme() == u"https"_s && !address.host().isEmpty() &&
         address.userInfo().isEmpty();
}

std::optional<QString> QtServices::OpenFileName(QWidget* owner, const QString& caption,
                                                const QStringList& nameFilters) {
  QFileDialog dialog(owner, caption);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(nameFilters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<SaveChoice> QtServices::SaveFileName(QWidget* owner, const SaveRequest& request) {
  QFileDialog dialog(owner);
  PrepareSaveDialog(dialog, request);
  const int result = dialog.exec();
  // The window that opened the dialog takes the focus back, wherever a
  // window manager would hand it.
  if (owner) {
    QWidget* window = owner->window();
    window->raise();
    window->activateWindow();
  }
  if (result != QDialog::Accepted) return std::nullopt;
  SaveChoice choice = ChosenFile(dialog);
  if (choice.fileName.isEmpty()) return std::nullopt;
  return choice;
}

bool QtServices::OpenAddress(const QUrl& address) {
  if (!IsOpenableAddress(address)) return false;
  return QDesktopServices::openUrl(address);
}

}  // namespace nenrix::platform
