// Message boxes on QMessageBox. Texts may carry CR LF line breaks; Qt breaks
// lines at LF alone.
#include <QMessageBox>

#include "platform/qt_services.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

QMessageBox::Icon QtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Warning:
      return QMessageBox::Warning;
    case BoxIcon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

void RunBox(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text) {
  QString shown = text;
  shown.replace(u"\r\n"_s, u"\n"_s);
  QMessageBox box(QtIcon(icon), caption, shown, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void QtServices::WarningBox(const QString& text) {
  // No owner: Qt centres an ownerless dialog on the screen.
  RunBox(nullptr, BoxIcon::Warning, u"警告"_s, text);
}

void QtServices::MessageBox(QWidget* owner, const QString& caption, const QString& text,
                            BoxIcon icon) {
  RunBox(owner, icon, caption, text);
}

void QtServices::ErrorBox(const QString& caption, const QString& text) {
  RunBox(nullptr, BoxIcon::Error, caption, text);
}

}  // namespace nenrix::platform
