/*
 * Computes ages and school years for a whole list on a worker thread and shows the output in a
 * table while it grows. Start() copies the settings from the controls and launches the worker,
 * which pushes the source through a RosterStream and posts batches of output to the window's
 * thread. There the model appends them, and Finished() fills the column list and the status line.
 * The worker reaches the widgets and the model through queued calls alone, and a generation number
 * drops calls left over from an earlier run. Copy() runs the source through a new stream, while
 * Save() writes the text the model already holds.
 */
#include "ui/pages/roster_page.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QProgressBar>
#include <QTableView>
#include <cstdio>
#include <utility>

#include "calc/unicode.h"
#include "files/list_text.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;
// The first batch is small, so that the first screen of rows shows at once.
constexpr std::size_t kFirstBatch = 1 << 12;
constexpr std::size_t kBatch = 1 << 20;
constexpr int kProgressSteps = 1000;

QString FromUtf8Bytes(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string_view LineWithoutEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// The whole output of a list, with another output form (コピー).
struct Source {
  std::string path;    // a file (its local name), or
  std::string pasted;  // the text itself
};

// Feeds the list through `stream` in chunks; `each` after every chunk
// (false stops). Returns the fraction of the input read (0 to 1) with each.
template <typename Each>
void Feed(const Source& source, RosterStream& stream, std::string& out, Each each) {
  // The caller must still call stream.Finish, since Feed returns both at the end of the input and
  // when `each` stops it.
  files::TextDecoder decoder(files::InputEncoding::kRecognised);
  std::string decoded;
  if (source.path.empty()) {
    // Pasted text is UTF-8 already and skips the decoder. It is cut every 65536 bytes without
    // regard to lines or characters, so a piece may end in the middle of either.
    const std::string_view text = source.pasted;
    for (std::size_t at = 0; at < text.size(); at += kReadChunk) {
      stream.Feed(text.substr(at, kReadChunk), out);
      if (!each(static_cast<double>(at + kReadChunk) / static_cast<double>(text.size()))) return;
    }
    return;
  }
  std::FILE* file = std::fopen(source.path.c_str(), "rb");
  if (file == nullptr) throw Failure(u"ファイル \"" + FromUtf8(source.path) + u"\" を開けません。");
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  std::string buffer(kReadChunk, '\0');
  std::uint64_t done = 0;
  for (;;) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    decoded.clear();
    if (got > 0) decoder.Feed(std::string_view(buffer.data(), got), decoded);
    // A short read means the end, and the decoder then gives out what it held back. A file of
    // exactly 131072 bytes takes three reads: two full ones and one of 0 bytes, which brings it
    // here.
    if (got < buffer.size()) decoder.Finish(decoded);
    stream.Feed(decoded, out);
    done += got;
    const bool more = got == buffer.size();
    // `each` stands first in the test, so it also runs after the last chunk. A size of zero or
    // less counts as fully read and avoids the division.
    if (!each(size > 0 ? static_cast<double>(done) / static_cast<double>(size) : 1.0) || !more)
      break;
  }
  std::fclose(file);
}

}  // namespace

// --- The model --------------------------------------------------------------

int RosterModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || starts_.empty()) return 0;
  return static_cast<int>(starts_.size() - 1);
}

int RosterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

const std::vector<std::string>& RosterModel::Cells(int line) const {
  // A view asks for the cells of a row one by one, so the last line split is kept. The returned
  // reference holds until another line is asked for.
  if (line != cachedLine_) {
    const auto i = static_cast<std::size_t>(line);
    const std::uint64_t from = starts_[i];
    const std::uint64_t to = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
    cached_ = SplitRosterLine(LineWithoutEnd(std::string_view(text_).substr(from, to - from)), ',');
    cachedLine_ = line;
  }
  return cached_;
}

bool RosterModel::Unread(int row) const {
  const std::vector<std::string>& cells = Cells(row + 1);
  return notesColumn_ >= 0 && static_cast<std::size_t>(notesColumn_) < cells.size() &&
         !cells[static_cast<std::size_t>(notesColumn_)].empty();
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
    const std::vector<std::string>& cells = Cells(index.row() + 1);
    const auto column = static_cast<std::size_t>(index.column());
    // A line may have fewer cells than the header; the missing ones show blank.
    return column < cells.size() ? FromUtf8Bytes(cells[column]) : QString();
  }
  if (role == Qt::BackgroundRole && Unread(index.row())) return QColor(255, 222, 222);
  // The pale background needs dark text even where the theme's own text is light.
  if (role == Qt::ForegroundRole && Unread(index.row())) return QColor(Qt::black);
  return {};
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || static_cast<std::size_t>(section) >= headers_.size()) return {};
  return headers_[static_cast<std::size_t>(section)];
}

void RosterModel::Clear() {
  beginResetModel();
  text_.clear();
  starts_.clear();
  headers_.clear();
  notesColumn_ = -1;
  cachedLine_ = -1;
  endResetModel();
}

void RosterModel::Append(std::string bytes, const std::vector<std::uint64_t>& lineStarts) {
  // Bytes that begin no line add no row, so the views need no notice of an insertion.
  if (lineStarts.empty()) {
    text_ += bytes;
    return;
  }
  const bool first = starts_.empty();
  if (first) {
    // Split before `bytes` is moved away below; the cells are strings of their own and outlive it.
    const std::vector<std::string> header =
        SplitRosterLine(LineWithoutEnd(std::string_view(bytes).substr(
                            0, lineStarts.size() > 1 ? lineStarts[1] : bytes.size())),
                        ',');
    // The header brings the columns with it, so the first batch resets the model instead of
    // inserting rows.
    beginResetModel();
    text_ = std::move(bytes);
    starts_ = lineStarts;
    for (std::size_t c = 0; c < header.size(); ++c) {
      QString name = FromUtf8Bytes(header[c]);
      // A blank header is named by its place counted from 1: the third becomes 列3.
      if (name.isEmpty()) name = u"列%1"_s.arg(c + 1);
      headers_.push_back(name);
    }
    // The notes are taken to be the last output column; Unread() relies on this.
    notesColumn_ = static_cast<int>(headers_.size()) - 1;
    cachedLine_ = -1;
    endResetModel();
    return;
  }
  const int firstRow = rowCount();
  // From the second batch on, every line start is a row. If the first batch had 100 starts, rows 0
  // to 98 exist, and 50 more starts insert rows 99 to 148. The range must be announced before
  // starts_ grows.
  beginInsertRows({}, firstRow, firstRow + static_cast<int>(lineStarts.size()) - 1);
  text_ += bytes;
  starts_.insert(starts_.end(), lineStarts.begin(), lineStarts.end());
  endInsertRows();
}

// --- The page ---------------------------------------------------------------

RosterPage::RosterPage(const PageContext& context) : Page(context) {
  setAcceptDrops(true);
  auto* intro = new platform::TLabel(
      u"RosterIntro"_s, u"名簿（CSV・タブ区切り）の全員の年齢・学年・和暦を一度に求めます。"_s,
      this);
  intro->setGeometry(8, 0, 344, 12);

  open_ = new platform::TButton(u"RosterOpen"_s, u"開く(&O)…"_s, this);
  open_->setGeometry(8, 16, 72, 24);
  platform::Connect(open_, &QPushButton::clicked, this, [this] {
    const std::optional<QString> path = platform::TheServices().OpenFileName(
        window(), u"名簿を開く"_s,
        QStringList{u"名簿 (*.csv *.tsv *.txt)"_s, u"すべてのファイル (*)"_s});
    if (path) OpenFile(*path);
  });
  paste_ = new platform::TButton(u"RosterPaste"_s, u"貼り付け(&V)"_s, this);
  paste_->setGeometry(84, 16, 80, 24);
  platform::Connect(paste_, &QPushButton::clicked, this,
                    [this] { OpenText(QGuiApplication::clipboard()->text()); });

  auto* columnLabel = new platform::TLabel(u"RosterColumnLabel"_s, u"生年月日の列(&L)"_s, this);
  columnLabel->SetWrapping(true);
  columnLabel->setGeometry(168, 21, 100, 12);
  column_ = new platform::TComboBox(u"RosterColumn"_s, this);
  column_->setAccessibleName(u"生年月日の列"_s);
  column_->setGeometry(270, 16, 82, 24);
  columnLabel->setBuddy(column_);
  // activated comes from the user's choice and not from setCurrentIndex, so the page can select
  // the column it found without starting another run.
  platform::Connect(column_, &QComboBox::activated, this, [this] { Start(true); });

  auto* basisLabel = new platform::TLabel(u"RosterBasisLabel"_s, u"基準日(&K)"_s, this);
  basisLabel->SetWrapping(true);
  basisLabel->setGeometry(8, 49, 62, 12);
  basis_ = new platform::TDateTimePicker(u"RosterBasis"_s, context.startDate, this);
  basis_->setAccessibleName(u"基準日"_s);
  basis_->setGeometry(72, 43, 110, 24);
  basisLabel->setBuddy(basis_);
  platform::Connect(basis_, &platform::TDateTimePicker::Change, this, [this] { Start(true); });
  today_ = new platform::TButton(u"RosterToday"_s, u"今日(&T)"_s, this);
  today_->setGeometry(186, 43, 50, 24);
  platform::Connect(today_, &QPushButton::clicked, this, [this] { SetBasis(LocalToday()); });
  schoolYear_ = new platform::TButton(u"RosterSchoolYear"_s, u"4月1日（今年度）(&N)"_s, this);
  schoolYear_->setGeometry(240, 43, 112, 24);
  platform::Connect(schoolYear_, &QPushButton::clicked, this,
                    [this] { SetBasis(SchoolYearFirstDay(LocalToday())); });

  table_ = new QTableView(this);
  table_->setObjectName(u"RosterTable"_s);
  table_->setAccessibleName(u"名簿の結果"_s);
  table_->setModel(&model_);
  table_->setGeometry(0, 72, 356, 168);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setDefaultSectionSize(20);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setDefaultSectionSize(96);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(u"RosterProgress"_s);
  progress_->setAccessibleName(u"読み込みの進み具合"_s);
  progress_->setRange(0, kProgressSteps);
  progress_->setGeometry(8, 246, 160, 18);
  progress_->hide();
  cancel_ = new platform::TButton(u"RosterCancel"_s, u"中止(&Q)"_s, this);
  cancel_->setGeometry(172, 243, 64, 24);
  cancel_->hide();
  platform::Connect(cancel_, &QPushButton::clicked, this, [this] { Stop(); });

  status_ =
      new platform::TLabel(u"RosterStatus"_s, u"名簿を開くか、表を貼り付けてください。"_s, this);
  status_->setAccessibleName(u"名簿の状態"_s);
  status_->SetWrapping(true);
  status_->setGeometry(8, 268, 222, 30);

  copy_ = new platform::TButton(u"RosterCopy"_s, u"コピー(&P)"_s, this);
  copy_->setGeometry(234, 270, 58, 25);
  platform::Connect(copy_, &QPushButton::clicked, this, [this] { Copy(); });
  save_ = new platform::TButton(u"RosterSave"_s, u"保存(&S)…"_s, this);
  save_->setGeometry(296, 270, 56, 25);
  platform::Connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  // Nothing can be copied or saved until Finished() has seen a run through to its end.
  copy_->setEnabled(false);
  save_->setEnabled(false);
}

RosterPage::~RosterPage() {
  // The worker uses `this`, so it must have ended before the members go; destroying a thread that
  // is still joinable would also end the program.
  cancel_requested_ = true;
  if (worker_.joinable()) worker_.join();
}

std::vector<QWidget*> RosterPage::FocusOrder() const {
  return {open_, paste_, column_, basis_, today_, schoolYear_, table_, cancel_, copy_, save_};
}

void RosterPage::Ok() {
  if (!path_.isEmpty() || !pasted_.empty()) Start(true);
}

void RosterPage::OpenFile(const QString& path) {
  path_ = path;
  // Either path_ or pasted_ holds the list, so setting one clears the other. The column is looked
  // for afresh, because the number chosen before belonged to another list.
  pasted_.clear();
  Start(false);
}

void RosterPage::OpenText(const QString& text) {
  if (text.isEmpty()) return;
  path_.clear();
  pasted_ = text.toStdString();
  Start(false);
}

void RosterPage::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) event->acceptProposedAction();
}

void RosterPage::dropEvent(QDropEvent* event) {
  platform::RunHandler([&] {
    const QMimeData* mime = event->mimeData();
    // Files go before text, as a drag can carry both. The first file is taken; an address that is
    // not a local file falls through to the text.
    if (mime->hasUrls() && mime->urls().front().isLocalFile()) {
      OpenFile(mime->urls().front().toLocalFile());
    } else if (mime->hasText()) {
      OpenText(mime->text());
    }
  });
}

void RosterPage::SetBasis(const CivilDate& date) {
  basis_->SetValue(EncodeDate(date.year, date.month, date.day));
  Start(true);
}

void RosterPage::Stop() {
  // The worker looks at the flag once per chunk, so the join waits for the chunk in hand. The
  // generation stays the same, which lets the stopped run still report through Finished().
  cancel_requested_ = true;
  if (worker_.joinable()) worker_.join();
}

void RosterPage::Start(bool keepColumn) {
  if (path_.isEmpty() && pasted_.empty()) return;
  // The old worker must be joined before its flags are reset and worker_ is assigned: assigning to
  // a joinable std::thread ends the program.
  Stop();
  model_.Clear();
  // Calls queued by the previous run may still be waiting. They carry its number, say 1, and are
  // dropped once this is 2.
  const std::uint64_t generation = ++generation_;
  RosterOptions options;
  options.basis = DecodeDate(basis_->Value());
  // Columns are counted from 1 in the options, so index 2 becomes "3". An empty text makes the
  // worker look for the column itself.
  if (keepColumn && column_->currentIndex() >= 0)
    options.column = std::to_string(column_->currentIndex() + 1);
  // The worker gets copies of the source and the options, so later changes on the page do not
  // reach a run under way.
  Source source{path_.isEmpty() ? std::string() : QFile::encodeName(path_).toStdString(), pasted_};
  cancel_requested_ = false;
  finished_ = false;
  progress_->setValue(0);
  progress_->show();
  cancel_->show();
  copy_->setEnabled(false);
  save_->setEnabled(false);
  status_->setText(u"読み込んでいます…"_s);

  worker_ = std::thread([this, generation, options = std::move(options),
                         source = std::move(source)] {
    struct Batch {
      std::string bytes;
      std::vector<std::uint64_t> starts;
      double fraction = 0;
      std::optional<std::size_t> column;
    };
    const auto post = [this, generation](Batch batch) {
      // The shared pointer lets Qt copy the queued call without copying up to a megabyte or more
      // of text.
      auto shared = std::make_shared<Batch>(std::move(batch));
      QMetaObject::invokeMethod(
          this,
          [this, generation, shared] {
            // This runs on the window's thread, where generation_ is also changed, so the
            // comparison needs no lock.
            if (generation != generation_) return;
            const bool first = model_.rowCount() == 0;
            model_.Append(std::move(shared->bytes), shared->starts);
            // The columns as wide as the rows in view need (not the whole list).
            if (first && model_.rowCount() > 0) table_->resizeColumnsToContents();
            progress_->setValue(static_cast<int>(shared->fraction * kProgressSteps));
            if (shared->column && column_->currentIndex() != static_cast<int>(*shared->column)) {
              column_->setCurrentIndex(static_cast<int>(*shared->column));
            }
          },
          Qt::QueuedConnection);
    };
    std::optional<std::u16string> failure;
    std::optional<std::u16string> notice;
    RosterCounts counts;
    std::optional<std::size_t> column;
    bool cancelled = false;
    try {
      RosterOptions chosen = options;
      // A trial run reads just far enough to learn the birth column, throwing its output away
      // after each chunk. The real run below then reads the source again from the start.
      if (chosen.column.empty()) {
        // No birth column found by its header or its dates: the list shows
        // by its first column, for the user to choose the right one.
        RosterStream probe(chosen);
        std::string ignored;
        Feed(source, probe, ignored, [&](double) {
          ignored.clear();
          return !probe.birthColumn() && !probe.failure() && !cancel_requested_;
        });
        if (!probe.birthColumn() && !probe.failure()) probe.Finish(ignored);
        if (probe.failure()) {
          notice = probe.failure()->message;
          notice->append(u"列を選んでください。");
          chosen.column.assign(1, '1');  // the first column
        }
      }
      RosterStream stream(chosen);
      Batch batch;
      stream.KeepLineStarts(&batch.starts);
      bool posted = false;
      Feed(source, stream, batch.bytes, [&](double fraction) {
        if (cancel_requested_) {
          cancelled = true;
          return false;
        }
        // The test runs once per 64 KiB chunk of input, so a batch can exceed its limit. The first
        // goes out at 4096 bytes, later ones at 1048576.
        if (batch.bytes.size() >= (posted ? kBatch : kFirstBatch)) {
          batch.fraction = fraction;
          batch.column = stream.birthColumn();
          Batch full = std::move(batch);
          batch = Batch{};
          stream.KeepLineStarts(&batch.starts);
          post(std::move(full));
          posted = true;
        }
        return !stream.failure();
      });
      // Finish belongs to a whole input, so a cancelled run skips it; the output gathered so far
      // is still posted below.
      if (!cancelled) stream.Finish(batch.bytes);
      batch.fraction = 1;
      batch.column = stream.birthColumn();
      post(std::move(batch));
      if (stream.failure()) failure = stream.failure()->message;
      counts = stream.counts();
      column = stream.birthColumn();
    } catch (const Failure& f) {
      failure = f.message();
    } catch (const std::exception&) {
      failure = u"名簿を読めませんでした。";
    }
    // Posted after the last batch to the same object, and Qt keeps that order, so Finished() finds
    // the model complete.
    QMetaObject::invokeMethod(
        this,
        [this, generation, counts, failure, notice, column, cancelled] {
          if (generation == generation_) Finished(counts, failure, notice, column, cancelled);
        },
        Qt::QueuedConnection);
    // Set last, yet Busy() can turn false before the queued Finished() has run on the window's
    // thread.
    finished_ = true;
  });
}

void RosterPage::Finished(RosterCounts counts, std::optional<std::u16string> failure,
                          std::optional<std::u16string> notice, std::optional<std::size_t> column,
                          bool cancelled) {
  progress_->hide();
  cancel_->hide();
  // The output columns end with those the calculation adds; they are left out because the birth
  // date cannot be chosen from them.
  if (model_.columnCount() > 0 &&
      column_->count() != model_.columnCount() - static_cast<int>(kRosterAddedHeaders.size())) {
    column_->clear();
    for (int c = 0; c < model_.columnCount() - static_cast<int>(kRosterAddedHeaders.size()); ++c) {
      column_->addItem(u"%1: %2"_s.arg(c + 1).arg(
          model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    }
  }
  // Must follow the filling, since clearing the list loses the selection and the first item added
  // becomes current.
  if (column) column_->setCurrentIndex(static_cast<int>(*column));
  // Copy and save stay disabled here, as Start() left them.
  if (failure) {
    status_->setText(platform::ToQ(*failure));
    return;
  }
  QString summary = platform::ToQ(RosterSummary(counts));
  if (cancelled) summary = u"中止しました（"_s + summary + u"まで）"_s;
  if (notice) summary = platform::ToQ(*notice) + u"　"_s + summary;
  status_->setText(summary);
  copy_->setEnabled(!cancelled);
  save_->setEnabled(!cancelled);
}

void RosterPage::Copy() {
  RosterOptions options;
  options.basis = DecodeDate(basis_->Value());
  // The column shown is passed on, so the stream need not look for it.
  if (column_->currentIndex() >= 0) options.column = std::to_string(column_->currentIndex() + 1);
  // The model holds comma-separated text with CR LF ends, while the clipboard gets tabs and LF;
  // hence the second run, here on the window's thread.
  options.outputSeparator = '\t';
  options.lineEnd = "\n";
  RosterStream stream(options);
  std::string out;
  Feed({path_.isEmpty() ? std::string() : QFile::encodeName(path_).toStdString(), pasted_}, stream,
       out, [](double) { return true; });
  stream.Finish(out);
  QGuiApplication::clipboard()->setText(FromUtf8Bytes(out));
}

void RosterPage::Save() {
  platform::SaveRequest request;
  request.nameFilters = QStringList{u"CSV ファイル (*.csv)"_s};
  // A list from 名簿.csv is offered as 名簿_結果.csv in the same folder. Only the last suffix is
  // dropped: a.b.csv gives a.b_結果.csv.
  request.fileName = path_.isEmpty() ? u"名簿_結果.csv"_s
                                     : QFileInfo(path_).absolutePath() + u"/"_s +
                                           QFileInfo(path_).completeBaseName() + u"_結果.csv"_s;
  request.defaultSuffix = u"csv"_s;
  const auto choice = platform::TheServices().SaveFileName(window(), request);
  if (!choice) return;
  files::TextFileWriter writer(QFile::encodeName(choice->fileName).toStdString(),
                               files::SystemTextEncoding());
  writer.Append(model_.Csv());
  writer.Commit();
  // Reached after Commit has returned, so an exception while writing leaves the status without the
  // word that it was saved.
  status_->setText(status_->text() + u"　保存しました。"_s);
}

}  // namespace nenrix::ui
