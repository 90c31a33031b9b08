#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>

#include "platform/controls.h"

namespace nenrix::platform {
namespace {

constexpr QChar kIdeographicSpace(0x3000);

// Qt's own interface of a combo box on Linux speaks the chosen item as its
// name and ignores the accessible name; a box without a label would have none.
class ComboBoxAccessible final : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QComboBox*>(widget());
    if (t == QAccessible::Name && !box->accessibleName().isEmpty()) return box->accessibleName();
    if (t == QAccessible::Name || t == QAccessible::Value) return box->currentText();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      static_cast<QComboBox*>(widget())->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1StringView(TComboBox::staticMetaObject.className()) && object &&
      object->isWidgetType()) {
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  }
  return nullptr;
}

}  // namespace

QString WithoutAccelerator(QString caption) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') caption.remove(i, 1);  // "&&" leaves one "&"
  }
  return caption;
}

QString WithoutTrailingPadding(QString caption) {
  while (caption.endsWith(kIdeographicSpace)) caption.chop(1);
  return caption;
}

void InstallComboBoxAccessibility() {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ComboBoxAccessibleFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
}

}  // namespace nenrix::platform
