#include "ui/list_grid.h"

#include <QHeaderView>
#include <QTableView>

namespace nenrix::ui {

void MakeReadOnlyList(QTableView& grid, int rowHeight) {
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.setTabKeyNavigation(false);
  grid.setWordWrap(false);
  grid.setCornerButtonEnabled(false);
  grid.verticalHeader()->hide();
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setDefaultSectionSize(rowHeight);
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setSectionsClickable(false);
  grid.horizontalHeader()->setHighlightSections(false);
  grid.horizontalHeader()->setStretchLastSection(true);
}

}  // namespace nenrix::ui
