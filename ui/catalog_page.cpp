/*
 * Builds a question's page from its description: controls for the inputs, an answer area, and
 * buttons that copy or save the answer. The constructor makes and lays out the controls;
 * afterwards a press, a change or a showing leads to Answer, which gathers the inputs with Read,
 * calls the free function nenrix::Answer and passes the result to ShowReply or ShowMessage. Both
 * draw into an area that ClearResults has emptied first. The reply on show is kept in shown_,
 * which Copy, Save and Announce read; it is empty while a message stands there instead. Table
 * widgets are made only when a reply first needs them.
 */
#include "ui/catalog_page.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "platform/strings.h"
#include "platform/text_file.h"
#include "ui/birth_date_entry.h"
#include "ui/list_grid.h"
#include "ui/outcome_view.h"
#include "ui/save_status.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

using platform::FromQ;
using platform::ToQ;

// The page's own buttons: 表示 answers, コピー and 保存 act on the answer.
constexpr char16_t kAnswerKey = u'V';
constexpr char16_t kCopyKey = u'P';
// Reserved from the start although 保存 is made only with the first table; otherwise an input's
// label could already hold S by then.
constexpr char16_t kSaveKey = u'S';

constexpr int kRowHeight = 20;
constexpr int kButtonHeight = 25;

// U+2060 WORD JOINER: no line break on either side.
constexpr QChar kJoiner(0x2060);

// Takes ASCII and full-width digits alike, so that NoBreakText treats 20 and ２０ the same way.
bool IsDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }
bool NoBreakBefore(QChar c) { return QStringView(u"。、）」』，．・ー").contains(c); }
// ヶ and ヵ belong to the counter that follows (6ヶ月).
bool NoBreakAfter(QChar c) { return QStringView(u"（「『ヶヵ").contains(c); }
// Only the block U+4E00 to U+9FFF counts; the repeat mark 々 (U+3005) lies outside it, so a line
// may still break beside it.
bool IsKanji(QChar c) { return c >= u'\u4E00' && c <= u'\u9FFF'; }

// The accelerator of a caption: the first letter of `hint` (an ASCII id)
// that no control of the window holds yet, else the first free letter.
QString WithAccelerator(QStringView caption, std::string_view hint, std::u16string& taken) {
  // The hint's letters come first in upper case, then A to Z. With the hint "day" and D already
  // taken, the caption gets (&A).
  std::u16string candidates;
  for (const char c : hint) {
    if (c >= 'a' && c <= 'z') candidates += char16_t(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') candidates += char16_t(c);
  }
  for (char16_t c = u'A'; c <= u'Z'; ++c) candidates += c;
  for (const char16_t c : candidates) {
    if (taken.find(c) != std::u16string::npos) continue;
    // The letter is recorded in the caller's string, so labels made later cannot get it again; the
    // order of the inputs decides who chooses first.
    taken += c;
    return caption.toString() + u"(&"_s + QChar(c) + u")"_s;
  }
  // With no letter left, the caption stays as it is and has no accelerator.
  return caption.toString();
}

// The label of an input: a long one wraps (never inside a number and its
// counter) instead of being cut by the page's width; a short one keeps its
// line. Measured in the font the label has when it is laid out.
class FieldLabel : public QLabel {
 public:
  FieldLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

  // The width asked for is that of the whole text, but at most eight full-width characters, and
  // never less than QLabel's own. If あ is 12 pixels wide, a text of 50 asks for 52 and a text of
  // 150 for 96, where it wraps.
  QSize minimumSizeHint() const override {
    QSize size = QLabel::minimumSizeHint();
    QString shown = text();
    // Joiners and the accelerator's & are not drawn as characters, so they must not count in the
    // measured width.
    shown.remove(kJoiner).remove(u'&');
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(shown) + 2;
    size.setWidth(std::max(size.width(), std::min(oneLine, 8 * metrics.horizontalAdvance(u'あ'))));
    return size;
  }
};

// The label shows the text with joiners, while its accessible name gets the text without them.
// Plain text format keeps a value that looks like markup from being interpreted.
QLabel* ValueLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(NoBreakText(text), parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setTextFormat(Qt::PlainText);
  // A screen reader hears the value itself.
  label->setAccessibleName(text);
  return label;
}

}  // namespace

// Puts a joiner between two neighbouring characters that must stay on one line. In 満20歳 it joins 2
// to 0 and 0 to 歳, but not 満 to 2, so a line may break only before the number.
QString NoBreakText(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (i > 0) {
      const QChar before = text[i - 1];
      const bool join = (IsDigit(before) && !before.isSpace() && !c.isSpace()) ||
                        NoBreakBefore(c) || NoBreakAfter(before) ||
                        (IsKanji(before) && IsKanji(c));  // a word of kanji (浪人) stays whole
      // Nothing is joined across a line break already in the text, so the breaks the text brings
      // with it keep working.
      if (join && before != u'\n' && c != u'\n') out += kJoiner;
    }
    out += c;
  }
  return out;
}

// A field has one of the four controls set. The check box is the fallback, so a field with none
// would give null; MakeField adds a field only after making its control.
QWidget* CatalogPage::Field::Control() const {
  if (picker) return static_cast<QWidget*>(picker);
  if (list) return static_cast<QWidget*>(list);
  if (edit) return static_cast<QWidget*>(edit);
  return static_cast<QWidget*>(flag);
}

CatalogPage::CatalogPage(const PageContext& context, const Question& question)
    : Page(context), question_(question) {
  const QString id = QString::fromLatin1(question.id.data(), qsizetype(question.id.size()));
  // The frame's letters and the page's three are taken before any input is made, so no input's
  // accelerator can clash with them.
  std::u16string taken(kFrameAccelerators);
  taken += {kAnswerKey, kCopyKey, kSaveKey};

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 0, 8, 4);
  page->setSpacing(6);

  auto* intro = new QLabel(NoBreakText(ToQ(question.synopsisJa)), this);
  intro->setObjectName(id + u"/intro"_s);
  intro->setWordWrap(true);
  intro->setAccessibleName(ToQ(question.synopsisJa));
  page->addWidget(intro);

  for (const InputSpec& input : question.inputs) MakeField(input, taken);
  // Labels on the left of their controls; more than three inputs stand in
  // two columns, each read from the top down, so that the answer has room.
  auto* form = new QGridLayout;
  form->setHorizontalSpacing(6);
  form->setVerticalSpacing(4);
  // Counts the fields really made, as MakeField skips some inputs. Five fields give three rows:
  // fields 0 to 2 fill columns 0 and 1, and fields 3 and 4 fill columns 2 and 3 from row 0 down.
  const int count = static_cast<int>(fields_.size());
  const int rows = count > 3 ? (count + 1) / 2 : count;
  for (int i = 0; i < count; ++i) {
    const int row = i % std::max(rows, 1);
    const int column = 2 * (i / std::max(rows, 1));
    const Field& field = fields_[std::size_t(i)];
    if (field.label) {
      form->addWidget(field.label, row, column);
      form->addWidget(field.Control(), row, column + 1);
    } else {
      // A check box carries its own caption, so it spans the label column and the control column.
      form->addWidget(field.Control(), row, column, 1, 2, Qt::AlignLeft);
    }
  }

  answerButton_ = new platform::TButton(id + u"/answer"_s, u"表示(&V)"_s, this);
  answerButton_->setMinimumHeight(kButtonHeight);
  platform::Connect(answerButton_, &QPushButton::clicked, this, [this] { Answer(true); });
  auto* inputsRow = new QHBoxLayout;
  inputsRow->addLayout(form, 1);
  // With five fields the button takes row 2, which the second column leaves free; with four it
  // takes row 2 as well, there a new row below both columns.
  if (count > 3) {
    // Two columns take the width of the page: the button goes under the
    // second column, in its free cell when it has one, and the lists keep
    // the width of their longest item (the last column takes what is left).
    form->addWidget(answerButton_, count % 2 ? rows - 1 : rows, 2, 1, 3,
                    Qt::AlignRight | Qt::AlignBottom);
    form->setColumnStretch(4, 1);
  } else {
    inputsRow->addWidget(answerButton_, 0, Qt::AlignBottom);
  }
  page->addLayout(inputsRow);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(id + u"/results"_s);
  scroll_->setAccessibleName(ToQ(question.title));
  // The answer area follows the width of the scroll area, so long values wrap; with the horizontal
  // bar off, anything wider could not be reached.
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setFocusPolicy(Qt::NoFocus);
  results_ = new QWidget;
  results_->setObjectName(id + u"/answer-area"_s);
  results_->setAccessibleName(ToQ(question.title));
  resultsLayout_ = new QVBoxLayout(results_);
  resultsLayout_->setContentsMargins(6, 4, 6, 4);
  resultsLayout_->setSpacing(3);
  // The scroll area becomes the owner of results_, which was made without a parent.
  scroll_->setWidget(results_);
  page->addWidget(scroll_, 1);

  auto* buttons = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(id + u"/status"_s);
  status_->setAccessibleName(u"保存の結果"_s);
  buttons->addWidget(status_, 1);
  copy_ = new platform::TButton(id + u"/copy"_s, u"コピー(&P)"_s, this);
  copy_->setMinimumSize(97, kButtonHeight);
  copy_->setEnabled(false);
  buttons->addWidget(copy_);
  // Kept, like page_ below, so that EnsureTable can later add 保存 to this row and the table above
  // it.
  buttons_ = buttons;
  page->addLayout(buttons);
  page_ = page;
  platform::Connect(copy_, &QPushButton::clicked, this, [this] { Copy(); });

  saveRequest_.nameFilters = {u"CSVファイル（*.csv） (*.csv)"_s, u"すべてのファイル（*.*） (*)"_s};
  saveRequest_.filterIndex = 0;
  saveRequest_.defaultSuffix = u"csv"_s;
  // Runs once the fields all exist, because whether one input is enabled can depend on the values
  // of the others.
  UpdateEnabled();
}

// Makes the control of one input and its label, and appends them to fields_. Inputs for the
// command line only get no control, nor do birth and file inputs; Read takes the birth date from
// the window's shared entry.
void CatalogPage::MakeField(const InputSpec& input, std::u16string& taken) {
  if (input.faces == InputFaces::CommandLineOnly) return;
  if (input.kind == InputKind::Birth || input.kind == InputKind::File) return;
  const QString name = QString::fromLatin1(question_.id.data(), qsizetype(question_.id.size())) +
                       u"/"_s + QString::fromLatin1(input.id.data(), qsizetype(input.id.size()));
  const QString spoken = ToQ(input.label);
  // Today when the page is made: a page first shown after midnight starts
  // at the new day.
  const TDateTime today = TodayDate();
  const QString initial = input.defaultText ? ToQ(input.defaultText(today)) : QString();
  Field field{&input};
  // The field's index is captured, since `field` is a local that is copied into fields_ at the
  // end. Until that push_back the index points past the end, so the starting value is set before
  // the handler is connected.
  const auto changed = [this, index = fields_.size()] {
    fields_[index].touched = true;
    UpdateEnabled();
    if (AnswersLive()) Answer(false);
  };
  switch (input.kind) {
    case InputKind::Date: {
      TDateTime start = today;
      try {
        // A default that cannot be read as a date leaves the picker at today.
        if (!initial.isEmpty()) start = ReadDateText(FromQ(initial));
      } catch (const std::exception&) {
      }
      field.picker = new platform::TDateTimePicker(name, start, this);
      if (input.notAfterToday) field.picker->SetMaxDate(today);
      platform::Connect(field.picker, &platform::TDateTimePicker::Change, this, changed);
      break;
    }
    case InputKind::Choice: {
      auto* list = new platform::TComboBox(name, this);
      for (const ChoiceItem& choice : input.choices) list->addItem(ToQ(choice.label));
      for (std::size_t k = 0; k < input.choices.size(); ++k) {
        // Choices are matched by key, not by the label shown; if no key equals the default, the
        // list keeps the selection it has.
        if (ToQ(FromUtf8(input.choices[k].key)) == initial) list->setCurrentIndex(int(k));
      }
      // As wide as its longest item, so that no item is cut.
      list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
      field.list = list;
      platform::Connect(list, &QComboBox::currentIndexChanged, this, changed);
      break;
    }
    case InputKind::Flag: {
      field.flag = new platform::TCheckBox(name, QString(), this);
      platform::Connect(field.flag, &QCheckBox::toggled, this, changed);
      break;
    }
    case InputKind::Number:
    case InputKind::Text: {
      auto* edit = new platform::TEdit(name, this);
      if (input.kind == InputKind::Number) edit->SetDigitsOnly(true);
      edit->setText(initial);
      edit->setMinimumWidth(input.kind == InputKind::Number ? 80 : 160);
      field.edit = edit;
      // One typed input clears live_ for the whole page, whatever its other inputs are.
      live_ = false;
      // textEdited comes from the user's typing and not from setText, so the default above does
      // not count as touched. Typing asks for no answer by itself.
      platform::Connect(edit, &QLineEdit::textEdited, this,
                        [this, index = fields_.size()] { fields_[index].touched = true; });
      break;
    }
    // These kinds have already returned at the top; the cases keep the switch complete.
    case InputKind::Birth:
    case InputKind::File:
      return;
  }
  QWidget* control = field.Control();
  control->setAccessibleName(spoken);
  if (field.flag) {
    // A check box is its own label.
    field.flag->setText(WithAccelerator(spoken, input.id, taken));
  } else {
    // A long label wraps (never inside a number and its counter) instead of
    // being cut by the page's width.
    field.label = new FieldLabel(WithAccelerator(NoBreakText(spoken), input.id, taken), this);
    field.label->setObjectName(name + u"/label"_s);
    field.label->setAccessibleName(spoken);
    // The buddy makes the label's accelerator move the focus to the control.
    field.label->setBuddy(control);
  }
  fields_.push_back(field);
}

// The order matches the one EnsureTable sets. The table and 保存 are left out until a table has been
// made, as their pointers are null before.
std::vector<QWidget*> CatalogPage::FocusOrder() const {
  std::vector<QWidget*> order;
  for (const Field& field : fields_) order.push_back(field.Control());
  order.push_back(answerButton_);
  if (table_) order.push_back(table_);
  order.push_back(copy_);
  if (save_) order.push_back(save_);
  return order;
}

// The table, its heading and 保存, made for the first answer that is a
// table, between the answer and コピー in the tab order.
void CatalogPage::EnsureTable() {
  // Made once and then kept: ClearResults only empties and hides the table, and a later table
  // reply fills it again.
  if (table_) return;
  const QString id = QString::fromLatin1(question_.id.data(), qsizetype(question_.id.size()));
  // The heading goes directly below the answer area and the table below the heading, both above
  // the row of buttons.
  const int at = page_->indexOf(scroll_) + 1;
  tableHeading_ = new QLabel(this);
  tableHeading_->setObjectName(id + u"/heading"_s);
  tableHeading_->setWordWrap(true);
  tableHeading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  page_->insertWidget(at, tableHeading_);
  table_ = new QTableWidget(this);
  table_->setObjectName(id + u"/table"_s);
  table_->setAccessibleName(ToQ(question_.title));
  MakeReadOnlyList(*table_, kRowHeight);
  page_->insertWidget(at + 1, table_, 1);
  save_ = new platform::TButton(id + u"/save"_s, u"保存(&S)"_s, this);
  save_->setMinimumSize(97, kButtonHeight);
  buttons_->addWidget(save_);
  platform::Connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  // Each call places its second widget after its first, so the chain has to be built from front to
  // back.
  QWidget::setTabOrder(answerButton_, table_);
  QWidget::setTabOrder(table_, copy_);
  QWidget::setTabOrder(copy_, save_);
}

// Collects the present values under their input ids. Disabled controls are read too. A list with
// no selection and a check box that is not set leave their id out, whereas an empty text box gives
// an empty string.
Inputs CatalogPage::Read() const {
  Inputs inputs;
  inputs.birth = Context().birth.Entry();
  inputs.today = TodayDate();
  for (const Field& field : fields_) {
    const std::string id(field.input->id);
    if (field.picker) {
      inputs.values[id] = ShortDateText(field.picker->Value());
    } else if (field.list) {
      const int at = field.list->currentIndex();
      if (at >= 0 && at < int(field.input->choices.size())) {
        inputs.values[id] = FromUtf8(field.input->choices[std::size_t(at)].key);
      }
    } else if (field.edit) {
      inputs.values[id] = FromQ(field.edit->text());
    } else if (field.flag && field.flag->isChecked()) {
      inputs.values.insert_or_assign(id, std::u16string(1, u'1'));  // a flag that is set
    }
  }
  return inputs;
}

void CatalogPage::UpdateEnabled() {
  // Read once before the loop, so each field is judged by the same set of values.
  const Inputs inputs = Read();
  for (const Field& field : fields_) {
    const bool on = InputEnabled(*field.input, inputs);
    field.Control()->setEnabled(on);
    if (field.label) field.label->setEnabled(on);
  }
}

// Showing answers at once when nothing the question needs is missing (a
// typed input that must be given and is empty waits for the press).
void CatalogPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  bool complete = true;
  for (const Field& field : fields_) {
    // Only required text boxes can be incomplete; pickers, lists and check boxes do not hold the
    // answer back.
    if (field.edit && field.input->required && field.edit->text().isEmpty()) complete = false;
  }
  if (AnswersLive() || complete) platform::RunHandler([this] { Answer(false); });
}

void CatalogPage::Ok() { Answer(true); }

// `asked` is true when the user requested the answer. Only then is the birth-date box rewritten
// and a warning or error also raised through its own box; otherwise the text just appears in the
// page.
void CatalogPage::Answer(bool asked) {
  // Must come before Read, so that an empty box already holds the picker's date and a two-digit
  // year is written in full when the answer is made.
  if (asked) Context().birth.Normalize();
  const Outcome<Reply> outcome = nenrix::Answer(question_.id, Read());
  if (const auto* reply = std::get_if<Reply>(&outcome)) {
    ShowReply(*reply, asked);
    return;
  }
  // Drops the previous reply as well, so コピー and 保存 cannot act on an answer that no longer fits
  // the inputs.
  ClearResults();
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    ShowMessage(ToQ(warning->text));
    if (asked) ShowWarning(*warning, window());
  } else {
    const auto& error = std::get<ErrorBox>(outcome);
    ShowMessage(ToQ(error.message));
    if (asked) ShowErrorBox(error);
  }
}

void CatalogPage::ClearResults() {
  while (QLayoutItem* item = resultsLayout_->takeAt(0)) {
    // A layout does not own the widgets placed in it, so they are deleted one by one. A nested
    // layout, such as the grid of facts, is emptied first; it is itself the item deleted below,
    // and its widget() is null, as is that of a stretch.
    if (QLayout* inner = item->layout()) {
      while (QLayoutItem* cell = inner->takeAt(0)) {
        delete cell->widget();
        delete cell;
      }
    }
    delete item->widget();
    delete item;
  }
  if (table_) {
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    table_->hide();
    tableHeading_->hide();
    tableHeading_->clear();
    save_->setEnabled(false);
  }
  scroll_->show();
  shown_.reset();
  copy_->setEnabled(false);
  status_->clear();
}

void CatalogPage::ShowMessage(const QString& text) {
  QLabel* message = ValueLabel(text, results_);
  resultsLayout_->addWidget(message);
  resultsLayout_->addStretch(1);
}

void CatalogPage::ShowReply(const Reply& reply, bool asked) {
  // Compared before ClearResults, which resets shown_. For the same reason `reply` must never be a
  // reference to shown_ itself.
  const bool same = shown_ && shown_->text == reply.text && shown_->rows == reply.rows &&
                    shown_->texts.answer == reply.texts.answer;
  ClearResults();
  switch (reply.kind) {
    case ReplyKind::Sentence:
    case ReplyKind::Text: {
      if (!reply.texts.heading.empty()) {
        QLabel* heading = ValueLabel(ToQ(reply.texts.heading), results_);
        platform::SetPixelFont(heading, 12, true);
        resultsLayout_->addWidget(heading);
      }
      // A sentence shows its short answer when it has one that is not empty; otherwise the full
      // text is shown. Copy takes the full text in either case.
      const std::u16string& answer =
          reply.kind == ReplyKind::Sentence && reply.texts.answer && !reply.texts.answer->empty()
              ? *reply.texts.answer
              : reply.text;
      QLabel* sentence = ValueLabel(ToQ(answer).trimmed(), results_);
      sentence->setObjectName(
          QString::fromLatin1(question_.id.data(), qsizetype(question_.id.size())) +
          u"/sentence"_s);
      platform::SetPixelFont(sentence, 14, true);
      resultsLayout_->addWidget(sentence);
      break;
    }
    case ReplyKind::Facts: {
      auto* grid = new QGridLayout;
      grid->setHorizontalSpacing(8);
      grid->setVerticalSpacing(3);
      int r = 0;
      for (const auto& row : reply.rows) {
        // Rows without both a name and a value are skipped; r counts only the rows placed, so no
        // gap is left in the grid.
        if (row.size() < 2) continue;
        auto* label = new QLabel(ToQ(row[0]), results_);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QLabel* value = ValueLabel(ToQ(row[1]), results_);
        // Heard as its value; what it is comes with it.
        value->setAccessibleDescription(ToQ(row[0]));
        label->setBuddy(value);
        grid->addWidget(label, r, 0);
        grid->addWidget(value, r, 1);
        ++r;
      }
      grid->setColumnStretch(1, 1);
      resultsLayout_->addLayout(grid);
      break;
    }
    case ReplyKind::Table: {
      EnsureTable();
      scroll_->hide();
      tableHeading_->setAccessibleName(u"見出し"_s);
      // ClearResults has hidden the heading, so a table without one leaves no empty line above it.
      if (!reply.texts.heading.empty()) {
        const QString heading = ToQ(reply.texts.heading);
        tableHeading_->setText(NoBreakText(heading));
        tableHeading_->setAccessibleName(heading);
        tableHeading_->show();
      }
      QStringList headers;
      for (const auto& header : reply.headers) headers << ToQ(header);
      table_->setColumnCount(int(reply.headers.size()));
      table_->setHorizontalHeaderLabels(headers);
      table_->setRowCount(int(reply.rows.size()));
      for (int r = 0; r < int(reply.rows.size()); ++r) {
        const auto& row = reply.rows[std::size_t(r)];
        // Cells beyond the last header are dropped, and a short row leaves its remaining cells
        // without an item.
        for (int c = 0; c < int(row.size()) && c < table_->columnCount(); ++c) {
          table_->setItem(r, c, new QTableWidgetItem(ToQ(row[std::size_t(c)])));
        }
      }
      table_->resizeColumnsToContents();
      // A selected row outside the table is ignored, and then no row is selected here.
      if (reply.selectedRow && int(*reply.selectedRow) < table_->rowCount()) {
        table_->selectRow(int(*reply.selectedRow));
      }
      table_->show();
      save_->setVisible(!reply.csv.empty());
      save_->setEnabled(!reply.csv.empty());
      break;
    }
  }
  for (const std::u16string& note : reply.notes) {
    resultsLayout_->addWidget(ValueLabel(ToQ(note), results_));
  }
  resultsLayout_->addStretch(1);
  // Kept as a copy, because the caller's reply lives only until Answer returns. Announce below
  // needs it already set.
  shown_ = reply;
  copy_->setEnabled(true);
  // An answer the user asked for is spoken even when unchanged; one made by a change, a showing or
  // a new day is spoken only if it differs from the last.
  if (asked || !same) Announce();
}

// The results area's name becomes the answer, and its change is sent, so
// that a screen reader speaks the new answer.
void CatalogPage::Announce() {
  if (!shown_) return;
  const QString text = ToQ(shown_->text).trimmed();
  // Visibility is asked relative to the page, so the right area is chosen even while the page
  // itself is not on screen.
  QWidget* area = table_ && table_->isVisibleTo(this) ? static_cast<QWidget*>(table_) : results_;
  area->setAccessibleDescription(text);
  if (!QAccessible::isActive()) return;
  QAccessibleEvent changed(area, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent alert(area, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void CatalogPage::Copy() {
  if (!shown_) return;
  // Takes the reply's full text, which may hold more than the sentence displayed, and without the
  // joiners put into the labels.
  QGuiApplication::clipboard()->setText(ToQ(shown_->text));
}

void CatalogPage::Save() {
  if (!shown_ || shown_->csv.empty()) return;
  // Copied before the dialog opens, so the file gets the answer that was on show when 保存 was
  // pressed, even if shown_ changes meanwhile.
  const std::u16string csv = shown_->csv;
  // The reply's file name is suggested only until the first confirmed save; after that the dialog
  // starts from the name last chosen. Cancelling changes nothing.
  if (!confirmedOnce_) saveRequest_.fileName = ToQ(shown_->fileName);
  const auto choice = platform::TheServices().SaveFileName(this, saveRequest_);
  if (!choice) return;
  confirmedOnce_ = true;
  saveRequest_.fileName = choice->fileName;
  saveRequest_.filterIndex = choice->filterIndex;
  platform::WriteSystemTextFile(choice->fileName, csv);
  // Reached only after the write has returned, so the status does not report a save that ended in
  // an exception.
  status_->setText(SavedText(choice->fileName));
  status_->setAccessibleName(status_->text());
}

// At a new day, moves the date pickers that have a default and that the user has not touched. A
// default that cannot be read leaves its picker alone and the loop goes on.
void CatalogPage::FollowToday(TDateTime today) {
  bool moved = false;
  for (Field& field : fields_) {
    if (!field.picker || field.touched || !field.input->defaultText) continue;
    try {
      const TDateTime day = ReadDateText(field.input->defaultText(today));
      // The limit moves first, since a new day later than the old limit would be beyond the days
      // the picker accepts.
      if (field.input->notAfterToday) field.picker->SetMaxDate(day);
      field.picker->SetDateKeepingTime(day);
      moved = true;
    } catch (const std::exception&) {
    }
  }
  // Answers once after the pickers have moved, not once for each. A hidden page is left alone, as
  // showEvent answers when it next appears.
  if (moved && isVisible() && AnswersLive()) Answer(false);
}

}  // namespace nenrix::ui
