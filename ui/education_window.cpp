/*
 * Shows the lines of an education answer in a grid and passes the same lines on as clipboard text
 * or a CSV file. ShowAnswer builds the controls if need be, keeps a copy of the answer and fills
 * the grid from it. Copy and Save read that copy and not the grid, so the cells are only a view of
 * it. The save settings live as long as the window, which lets one save prepare the next.
 */
#include "ui/education_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/application.h"
#include "platform/strings.h"
#include "platform/text_file.h"
#include "ui/list_grid.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

constexpr QSize kClientSize(480, 400);
constexpr int kMargin = 8;
constexpr int kHeadingHeight = 36;  // two lines of the heading
constexpr int kRowHeight = 20;

}  // namespace

EducationWindow::EducationWindow()
    : TForm(u"Form7"_s, u"学歴"_s, kClientSize, platform::FormBorder::ToolWindow) {
  saveRequest_.nameFilters = {u"CSVファイル（*.csv） (*.csv)"_s, u"すべてのファイル（*.*） (*)"_s};
  saveRequest_.filterIndex = 0;
  saveRequest_.fileName = u"学歴.csv"_s;
  saveRequest_.defaultSuffix = u"csv"_s;
  SetEscapeHides(true);
}

void EducationWindow::SetQuitOption(std::function<bool()> quitAfterResult) {
  quitAfterResult_ = std::move(quitAfterResult);
}

void EducationWindow::Build() {
  // The layout is reckoned once from the constant client size; no resize handler places the
  // controls again.
  const int width = kClientSize.width();
  const int height = kClientSize.height();

  heading_ = new platform::TLabel(u"Label1"_s, QString(), this);
  heading_->SetWrapping(true);
  heading_->setGeometry(kMargin, kMargin, width - 2 * kMargin, kHeadingHeight);
  heading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* grid = new QTableWidget(0, static_cast<int>(kEducationHeaders.size()), this);
  grid->setObjectName(u"StringGrid1"_s);
  grid->setAccessibleName(u"学歴"_s);
  QStringList headers;
  for (const std::u16string_view header : kEducationHeaders) headers.append(platform::ToQ(header));
  grid->setHorizontalHeaderLabels(headers);
  MakeReadOnlyList(*grid, kRowHeight);
  const int gridTop = kMargin + kHeadingHeight + 4;
  // With a height of 400 the buttons start at 400 - 8 - 25 = 367 and the grid at 8 + 36 + 4 = 48,
  // which leaves the grid 367 - 8 - 48 = 311 pixels.
  const int buttonTop = height - kMargin - kListButtonHeight;
  grid->setGeometry(kMargin, gridTop, width - 2 * kMargin, buttonTop - kMargin - gridTop);
  grid_ = grid;

  const ListButtons buttons = MakeListButtons(*this, *grid);
  PlaceListButtons(buttons, width - kMargin, buttonTop);

  platform::Connect(buttons.close, &QPushButton::clicked, this, [this] { Close(); });
  platform::Connect(buttons.copy, &QPushButton::clicked, this, [this] { Copy(); });
  platform::Connect(buttons.save, &QPushButton::clicked, this, [this] { Save(); });
}

void EducationWindow::ShowAnswer(const EducationAnswer& answer) {
  EnsureBuilt();
  answer_ = answer;
  heading_->SetCaption(platform::ToQ(answer_.heading));
  heading_->setAccessibleName(heading_->text());

  QTableWidget* grid = grid_;
  // Deletes the items of the previous answer; the row count then grows or shrinks to the new one,
  // down to zero for an answer without rows.
  grid->clearContents();
  grid->setRowCount(static_cast<int>(answer_.rows.size()));
  for (std::size_t row = 0; row < answer_.rows.size(); ++row) {
    const auto cells = EducationCells(answer_.rows[row]);
    for (std::size_t column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(platform::ToQ(cells[column]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      // The grid takes ownership of the item and deletes it when it is replaced or cleared.
      grid->setItem(static_cast<int>(row), static_cast<int>(column), item);
    }
  }
  // 西暦, 和暦 and 月 as wide as their widest text; 学歴 takes the rest.
  for (int column = 0; column + 1 < grid->columnCount(); ++column) {
    grid->resizeColumnToContents(column);
  }
  ShowForm();
  grid->clearSelection();
  // NoUpdate makes the first cell current, so the arrow keys have a starting point, without
  // selecting its row.
  grid->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
  grid->scrollToTop();
  grid->setFocus();
}

// Only this button carries out the main window's quit option; the close box
// and Esc just hide the window.
void EducationWindow::Close() {
  HideForm();
  // The option is asked at each closing, not stored as a value. An empty function is tested first,
  // since calling one throws.
  if (quitAfterResult_ && quitAfterResult_()) platform::Terminate();
}

// The lines with their header line, tab-separated, as a spreadsheet takes them.
void EducationWindow::Copy() {
  QGuiApplication::clipboard()->setText(platform::ToQ(EducationTsv(answer_.rows)));
}

void EducationWindow::Save() {
  const std::u16string text = EducationCsv(answer_.rows);
  const auto choice = platform::TheServices().SaveFileName(this, saveRequest_);
  // A cancelled dialog leaves the settings of the last confirmed save as they were.
  if (!choice) return;
  // Kept before the file is written, so if writing throws, the next dialog still starts from this
  // choice.
  saveRequest_.fileName = choice->fileName;
  saveRequest_.filterIndex = choice->filterIndex;
  platform::WriteSystemTextFile(choice->fileName, text);
}

}  // namespace nenrix::ui
