#include "platform/page_control.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QTabBar>

namespace nenrix::platform {
namespace {

// The header bar of a page control. Qt lays out every header anew whenever a
// page is added or a header hidden, measuring each caption, even while the bar
// cannot be seen; until it shows, the headers take no room, and they are
// measured when it does.
class PageHeaders final : public QTabBar {
 public:
  explicit PageHeaders(QWidget* parent) : QTabBar(parent) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return isVisible() ? QTabBar::tabSizeHint(index) : QSize(0, 0);
  }
  void showEvent(QShowEvent* event) override {
    // Lays the headers out again, now at their measured sizes.
    setElideMode(elideMode());
    QTabBar::showEvent(event);
  }
};

}  // namespace

TTabSheet::TTabSheet(const QString& objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
}

TPageControl::TPageControl(const QString& objectName, QWidget* parent) : QTabWidget(parent) {
  setObjectName(objectName);
  setTabBar(new PageHeaders(this));
  setDocumentMode(true);  // flat: no frame around the pages
  setUsesScrollButtons(false);
  tabBar()->setExpanding(false);
  // Hidden until the control shows: while it is hidden, adding pages and
  // hiding their headers needs no sizing of the headers.
  tabBar()->hide();
}

void TPageControl::AddPage(TTabSheet* page, const QString& caption) {
  addTab(page, caption);
  page->setAutoFillBackground(false);
}

bool TPageControl::AnyTabVisible() const {
  for (int i = 0; i < count(); ++i) {
    if (isTabVisible(i)) return true;
  }
  return false;
}

void TPageControl::ShowPageHeader(int index, bool shown) {
  if (index < 0 || index >= count()) return;
  // With every header hidden the bar would still take its height; the pages
  // then fill the whole control. The bar is shown or hidden first, so that
  // the layout setTabVisible makes gives the pages their room; while the
  // control is hidden, the bar follows when it shows.
  if (isVisible()) {
    bool any = shown;
    for (int i = 0; i < count() && !any; ++i) any = i != index && isTabVisible(i);
    tabBar()->setVisible(any);
  }
  setTabVisible(index, shown);
}

void TPageControl::showEvent(QShowEvent* event) {
  tabBar()->setVisible(AnyTabVisible());
  QTabWidget::showEvent(event);
}

void TPageControl::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+Shift+Tab step only through pages whose header shows;
  // with every header hidden they leave the page alone (QTabWidget would
  // step through hidden ones too).
  const bool nextPageKey = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                           event->modifiers().testFlag(Qt::ControlModifier);
  if (!nextPageKey) {
    QTabWidget::keyPressEvent(event);
    return;
  }
  const bool backwards =
      event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
  const int pages = count();
  for (int step = 1; step < pages; ++step) {
    const int page = ((currentIndex() + (backwards ? -step : step)) % pages + pages) % pages;
    if (isTabVisible(page) && isTabEnabled(page)) {
      setCurrentIndex(page);
      event->accept();
      return;
    }
  }
  event->ignore();
}

}  // namespace nenrix::platform
