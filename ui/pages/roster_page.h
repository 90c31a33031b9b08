// The page 名簿（一括）: a whole list of people at once. A list opened from a
// file (CSV, TSV or text), dropped on the page or pasted from a spreadsheet
// is read by the core's RosterStream on a thread beside the window's, and
// shown row by row as it comes in a table over a model that keeps the
// output text and where each line begins (a million rows cost their text
// alone). The window keeps answering; a long list shows its progress and
// can be stopped.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/roster.h"
#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

class QComboBox;
class QProgressBar;
class QTableView;

namespace nenrix::ui {

// The output of a run: the header line and the rows, as CSV (CR LF).
class RosterModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void Clear();
  // Output bytes and where its lines begin (from the start of the whole output).
  void Append(std::string bytes, const std::vector<std::uint64_t>& lineStarts);
  const std::string& Csv() const { return text_; }
  // Whether the row's birth date was not read (its 備考 is not empty).
  bool Unread(int row) const;

 private:
  const std::vector<std::string>& Cells(int line) const;

  std::string text_;
  std::vector<std::uint64_t> starts_;
  std::vector<QString> headers_;
  int notesColumn_ = -1;
  mutable int cachedLine_ = -1;
  mutable std::vector<std::string> cached_;
};

class RosterPage final : public Page {
  Q_OBJECT
 public:
  explicit RosterPage(const PageContext& context);
  ~RosterPage() override;

  std::vector<QWidget*> FocusOrder() const override;
  // Reads the list again with the column and 基準日 shown.
  void Ok() override;

  // The list of a file, or of text (a spreadsheet's cells, tab-separated).
  void OpenFile(const QString& path);
  void OpenText(const QString& text);
  // Whether a run is still going.
  bool Busy() const { return worker_.joinable() && !finished_; }
  const RosterModel& Model() const { return model_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Start(bool keepColumn);
  void Stop();
  void Finished(RosterCounts counts, std::optional<std::u16string> failure,
                std::optional<std::u16string> notice, std::optional<std::size_t> column,
                bool cancelled);
  void FillColumns(const std::vector<std::string>& header);
  void Copy();
  void Save();
  void SetBasis(const CivilDate& date);

  platform::TButton* open_;
  platform::TButton* paste_;
  QComboBox* column_;
  platform::TDateTimePicker* basis_;
  platform::TButton* today_;
  platform::TButton* schoolYear_;
  QTableView* table_;
  QProgressBar* progress_;
  platform::TButton* cancel_;
  platform::TLabel* status_;
  platform::TButton* copy_;
  platform::TButton* save_;
  RosterModel model_;

  QString path_;        // the file of the list, or empty
  std::string pasted_;  // the pasted list (UTF-8) when there is no file
  std::thread worker_;
  std::atomic<bool> cancel_requested_{false};
  std::atomic<bool> finished_{true};
  std::shared_ptr<std::atomic<bool>> alive_;  // false once the page is gone
  std::uint64_t generation_ = 0;              // batches of an older run are dropped
};

}  // namespace nenrix::ui
