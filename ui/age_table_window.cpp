#include "ui/age_table_window.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <algorithm>
#include <array>

#include "platform/application.h"
#include "platform/strings.h"
#include "platform/text_file.h"
#include "ui/list_grid.h"
#include "ui/save_status.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

// The rows as a read-only table of texts whose header row names the columns.
// A cell becomes a QString only when the view or a screen reader asks for
// it, so that thousands of rows cost no more than the rows themselves.
class AgeTableModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  const std::vector<AgeTableRow>& Rows() const { return rows_; }
  void SetRows(std::vector<AgeTableRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(kAgeTableHeaders.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    const auto cells = AgeTableCells(rows_[static_cast<std::size_t>(index.row())]);
    return platform::ToQ(cells[static_cast<std::size_t>(index.column())]);
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
      return {};
    }
    return platform::ToQ(kAgeTableHeaders[static_cast<std::size_t>(section)]);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  std::vector<AgeTableRow> rows_;
};

namespace {

constexpr QSize kClientSize(896, 474);
// The smallest size the user may give it: the buttons and a few rows.
constexpr QSize kSmallestSize(420, 200);
// Room a window manager's frame takes around the client area.
constexpr QSize kFrameAllowance(16, 48);
constexpr int kMargin = 8;
constexpr int kGridTop = 32;
constexpr int kRowHeight = 18;
constexpr int kButtonGap = 8;
// Room beside a cell's text, both sides together.
constexpr int kCellPadding = 14;

QString Caption(int referenceYear) {
  return u"%1年の年齢早見表です。学年は%1年4月に始まる年度のものです。"_s.arg(referenceYear);
}

}  // namespace

AgeTableWindow::AgeTableWindow()
    : TForm(u"Form6"_s, u"年齢早見表"_s, kClientSize, platform::FormBorder::ToolWindow) {
  saveRequest_.nameFilters = {u"CSVファイル（*.csv） (*.csv)"_s, u"すべてのファイル（*.*） (*)"_s};
  saveRequest_.filterIndex = 0;
  saveRequest_.defaultSuffix = u"csv"_s;
  // Resizable, unlike the program's other windows.
  setMinimumSize(kSmallestSize);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetEscapeHides(true);
}

void AgeTableWindow::setVisible(bool visible) {
  if (visible && !isVisible()) {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      const QRect area = screen->availableGeometry();
      const QSize room = (area.size() - kFrameAllowance).expandedTo(kSmallestSize);
      if (width() > room.width() || height() > room.height()) {
        resize(size().boundedTo(room));
      }
    }
  }
  TForm::setVisible(visible);
}

void AgeTableWindow::resizeEvent(QResizeEvent* event) {
  TForm::resizeEvent(event);
  LayOut();
}

void AgeTableWindow::LayOut() {
  if (!grid_) return;
  const int buttonTop = height() - kMargin - kListButtonHeight;
  grid_->setGeometry(kMargin, kGridTop, width() - 2 * kMargin, buttonTop - kMargin - kGridTop);
  // The status line takes the room left of the buttons.
  const int statusRight = PlaceListButtons(buttons_, width() - kMargin, buttonTop) - kButtonGap;
  status_->setGeometry(kMargin, buttonTop + 6, std::max(0, statusRight - kMargin), 14);
}

const std::vector<AgeTableRow>& AgeTableWindow::Rows() const {
  static const std::vector<AgeTableRow> kNone;
  return model_ ? model_->Rows() : kNone;
}

void AgeTableWindow::SetQuitOption(std::function<bool()> quitAfterResult) {
  quitAfterResult_ = std::move(quitAfterResult);
}

void AgeTableWindow::Build() {
  caption_ = new platform::TLabel(u"Label1"_s, QString(), this);
  caption_->move(kMargin, 12);

  model_ = new AgeTableModel(this);
  auto* grid = new QTableView(this);
  grid->setObjectName(u"StringGrid1"_s);
  grid->setModel(model_);
  grid->setAccessibleName(u"年齢早見表"_s);
  MakeReadOnlyList(*grid, kRowHeight);
  grid_ = grid;

  buttons_ = MakeListButtons(*this, *grid);
  status_ = new platform::TLabel(u"Label2"_s, QString(), this);
  status_->setAccessibleName(u"コピー・保存の結果"_s);
  LayOut();  // the grid, the buttons and the status line in the window's present size

  platform::Connect(buttons_.close, &QPushButton::clicked, this, [this] { Close(); });
  platform::Connect(buttons_.copy, &QPushButton::clicked, this, [this] { Copy(); });
  platform::Connect(buttons_.save, &QPushButton::clicked, this, [this] { Save(); });
}

void AgeTableWindow::ShowTable(int referenceYear, std::optional<int> birthYear) {
  ShowTable(AgeTableAnswer{referenceYear, AgeTable(referenceYear), birthYear});
}

void AgeTableWindow::ShowTable(AgeTableAnswer answer) {
  const int referenceYear = answer.referenceYear;
  const std::optional<int> birthYear = answer.birthYear;
  EnsureBuilt();
  model_->SetRows(std::move(answer.rows));
  caption_->SetCaption(Caption(referenceYear));
  referenceYear_ = referenceYear;
  status_->clear();
  caption_->setAccessibleName(caption_->text());
  FitColumns();
  ShowForm();

  // Rows run from the reference year down to 1868.
  grid_->clearSelection();
  if (birthYear && *birthYear <= referenceYear && *birthYear >= kAgeTableFirstYear) {
    const QModelIndex cell = model_->index(referenceYear - *birthYear, 0);
    grid_->setCurrentIndex(cell);
    grid_->selectRow(cell.row());
    grid_->scrollTo(cell, QAbstractItemView::PositionAtCenter);
  } else {
    grid_->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    grid_->scrollToTop();
  }
  grid_->setFocus();
}

// Each column as wide as its header or its widest cell, the last one filling
// what is left. A cell's width is reckoned from the advances of a full-width
// character and of the widest digit, which no text of the table exceeds;
// measuring thousands of texts one by one would cost more than building them.
void AgeTableWindow::FitColumns() {
  const QFontMetrics metrics = grid_->fontMetrics();
  const int wide = metrics.horizontalAdvance(QChar(u'年'));
  int narrow = metrics.horizontalAdvance(QChar(u' '));
  for (char16_t digit = u'0'; digit <= u'9'; ++digit)
    narrow = std::max(narrow, metrics.horizontalAdvance(QChar(digit)));

  std::array<int, kAgeTableHeaders.size()> widest{};
  for (const AgeTableRow& row : Rows()) {
    const auto cells = AgeTableCells(row);
    for (std::size_t column = 0; column < cells.size(); ++column) {
      int textWidth = 0;
      for (const char16_t c : cells[column]) textWidth += c < 0x80 ? narrow : wide;
      widest[column] = std::max(widest[column], textWidth);
    }
  }
  QHeaderView* header = grid_->horizontalHeader();
  for (std::size_t column = 0; column < widest.size(); ++column) {
    const int section = static_cast<int>(column);
    header->resizeSection(
        section, std::max(header->sectionSizeHint(section), widest[column] + kCellPadding));
  }
}

// Only this button carries out the main window's quit option; the close box
// and Esc just hide the window.
void AgeTableWindow::Close() {
  HideForm();
  if (quitAfterResult_ && quitAfterResult_()) platform::Terminate();
}

// The whole table with its header line, tab-separated, as a spreadsheet takes it.
void AgeTableWindow::Copy() {
  QGuiApplication::clipboard()->setText(platform::ToQ(AgeTableTsv(Rows())));
  // The header line and the rows.
  status_->setText(u"コピーしました（%1行）"_s.arg(Rows().size() + 1));
}

void AgeTableWindow::Save() {
  const std::u16string text = AgeTableCsv(Rows());
  if (!confirmedOnce_) saveRequest_.fileName = u"年齢早見表_%1.csv"_s.arg(referenceYear_);
  const auto choice = platform::TheServices().SaveFileName(this, saveRequest_);
  if (!choice) return;
  confirmedOnce_ = true;
  saveRequest_.fileName = choice->fileName;
  saveRequest_.filterIndex = choice->filterIndex;
  platform::WriteSystemTextFile(choice->fileName, text);
  status_->setText(SavedText(choice->fileName));
}

}  // namespace nenrix::ui
