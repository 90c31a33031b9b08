#include "ui/list_grid.h"

#include <QHeaderView>
#include <QTableView>

#include "platform/controls.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

constexpr int kButtonGap = 8;

}  // namespace

void MakeReadOnlyList(QTableView& grid, int rowHeight) {
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.setTabKeyNavigation(false);
  grid.setWordWrap(false);
  grid.setCornerButtonEnabled(false);
  grid.verticalHeader()->hide();
  // Lowered so that the style's own minimum does not stand in the way of low rows such as 18
  // pixels.
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setDefaultSectionSize(rowHeight);
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setSectionsClickable(false);
  grid.horizontalHeader()->setHighlightSections(false);
  grid.horizontalHeader()->setStretchLastSection(true);
}

ListButtons MakeListButtons(QWidget& window, QWidget& grid) {
  const ListButtons buttons{new platform::TButton(u"Button2"_s, u"コピー(&P)"_s, &window),
                            new platform::TButton(u"Button3"_s, u"保存(&S)"_s, &window),
                            new platform::TButton(u"Button1"_s, u"閉じる(&C)"_s, &window)};
  buttons.copy->resize(97, kListButtonHeight);
  buttons.save->resize(97, kListButtonHeight);
  buttons.close->resize(75, kListButtonHeight);
  QWidget::setTabOrder(&grid, buttons.copy);
  QWidget::setTabOrder(buttons.copy, buttons.save);
  QWidget::setTabOrder(buttons.save, buttons.close);
  return buttons;
}

int PlaceListButtons(const ListButtons& buttons, int right, int top) {
  // `gap` is the space left of each button. With `right` at 472, 閉じる goes to 397, 保存 to 472 - 75 -
  // 24 - 97 = 276 and コピー to 171, the value returned.
  for (const auto& [button, gap] :
       {std::pair{buttons.close, 3 * kButtonGap}, std::pair{buttons.save, kButtonGap},
        std::pair{buttons.copy, kButtonGap}}) {
    button->move(right - button->width(), top);
    right -= button->width() + gap;
  }
  return buttons.copy->x();
}

}  // namespace nenrix::ui
