/*
 * Shows the school years in a two-column grid and saves them as a text file. The controls come
 * into being in Build, so ShowRows makes sure that has run before it touches the grid. Saving
 * reads the texts back out of the grid, so the file holds what the window shows, including cells
 * left from an earlier listing. The save dialog's settings live as long as the window and carry
 * over from one save to the next.
 */
#include "ui/school_list_window.h"

#include <QHeaderView>

#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "platform/text_file.h"
#include "ui/save_status.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

constexpr int kColumns = 2;
constexpr int kRows = 13;  // the header and twelve school years
constexpr int kDefaultColumnWidth = 60;
constexpr int kDefaultRowHeight = 18;
constexpr int kPeriodColumnWidth = 300;

}  // namespace

SchoolListWindow::SchoolListWindow()
    : TForm(u"Form5"_s, u"小・中・高校在籍年一覧"_s, QSize(386, 350),
            platform::FormBorder::ToolWindow) {
  saveRequest_.nameFilters = {u"テキストファイル（*.txt） (*.txt)"_s,
                              u"すべてのファイル（*.*） (*)"_s};
  saveRequest_.filterIndex = 0;
  saveRequest_.defaultSuffix = u"txt"_s;
  SetEscapeHides(true);
}

void SchoolListWindow::Build() {
  auto* close = new platform::TButton(u"Button1"_s, u"閉じる(&C)"_s, this);
  close->setGeometry(100, 298, 75, 25);

  grid_ = new platform::TStringGrid(u"StringGrid1"_s, kColumns, kRows, true, this);
  // All 13 rows at 18 pixels take 234 of the 255 pixels of height.
  grid_->setGeometry(8, 36, 370, 255);
  grid_->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  grid_->verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  for (int column = 0; column < kColumns; ++column)
    grid_->setColumnWidth(column, kDefaultColumnWidth);
  for (int row = 0; row < grid_->rowCount(); ++row) grid_->setRowHeight(row, kDefaultRowHeight);
  grid_->horizontalHeader()->setFixedHeight(kDefaultRowHeight);  // the heading is one row high
  grid_->setShowGrid(true);
  grid_->setAccessibleName(u"在籍年一覧"_s);

  auto* save = new platform::TButton(u"Button2"_s, u"リストを保存(&S)"_s, this);
  save->setGeometry(188, 298, 97, 25);

  auto* note = new platform::TLabel(
      u"Label1"_s, u"日本の学校における標準的な在籍期間を表示しています。"_s, this);
  note->move(8, 12);
  note->SetAutoSize(true);
  note->setAccessibleName(note->text());

  setTabOrder(close, grid_);
  setTabOrder(grid_, save);

  platform::Connect(close, &QPushButton::clicked, this, [this] { Close(); });
  platform::Connect(save, &QPushButton::clicked, this, [this] { SaveList(); });

  // Must follow the loop that gives each column the default width, or it would be undone. The
  // columns then take 60 + 300 = 360 of the grid's 370 pixels.
  grid_->setColumnWidth(1, kPeriodColumnWidth);

  // One line under the buttons says what the last save did.
  status_ = new platform::TLabel(u"Label2"_s, QString(), this);
  status_->setAccessibleName(u"保存の結果"_s);
  status_->setGeometry(8, 330, 370, 14);
}

// Only this button carries out the main window's quit option; the close box
// just hides the window.
void SchoolListWindow::Close() {
  HideForm();
  // An option that was never set is an empty function, which tests false, so the program goes on.
  if (quitAfterResult_ && quitAfterResult_()) platform::Terminate();
}

void SchoolListWindow::ShowRows(const QList<QStringList>& rows) {
  EnsureBuilt();
  // Rows past the thirteenth and texts past the second are dropped. A row of one text writes
  // column 0 only, so column 1 still shows its previous period.
  for (int row = 0; row < rows.size() && row < kRows; ++row) {
    const QStringList& texts = rows[row];
    for (int column = 0; column < texts.size() && column < kColumns; ++column) {
      grid_->SetCell(column, row, texts[column]);
    }
  }
}

void SchoolListWindow::SetQuitOption(std::function<bool()> quitAfterResult) {
  quitAfterResult_ = std::move(quitAfterResult);
}

// Saves rows 1 to 12 as they stand; the header row is not saved.
void SchoolListWindow::SaveList() {
  SchoolGridTexts rows;
  for (int k = 1; k < kRows; ++k) {
    // Grid row 1 goes to element 0 and row 12 to element 11.
    rows[static_cast<std::size_t>(k - 1)] = {platform::FromQ(grid_->Cell(0, k)),
                                             platform::FromQ(grid_->Cell(1, k))};
  }
  const std::u16string text = SchoolListText(rows);

  // Set again at each attempt until one is confirmed, so a cancelled first dialog does not change
  // the suggestion.
  if (!confirmedOnce_) saveRequest_.fileName = u"在籍年一覧.txt"_s;
  const auto choice = platform::TheServices().SaveFileName(this, saveRequest_);
  // Cancelling leaves the remembered name, the filter and the status line as they were.
  if (!choice) return;
  // The choice is remembered before writing, so it is kept even if the write throws; the status
  // line changes only once the write has returned.
  confirmedOnce_ = true;
  saveRequest_.fileName = choice->fileName;
  saveRequest_.filterIndex = choice->filterIndex;
  platform::WriteSystemTextFile(choice->fileName, text);
  status_->setText(SavedText(choice->fileName));
}

}  // namespace nenrix::ui
