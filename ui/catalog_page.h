// A page made from its question in the catalog: a form of the question's
// inputs (labels as buddies, accessible names, keyboard accelerators chosen so
// that none clashes in the window) and a results area for what the answer
// is: a sentence, a table with コピー and 保存, or a list of facts. Every
// value shown is in the accessible tree, and a new answer is announced.
#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "calc/catalog.h"
#include "platform/services.h"
#include "ui/page.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

namespace nenrix::platform {
class TButton;
class TDateTimePicker;
class TLabel;
}  // namespace nenrix::platform

namespace nenrix::ui {

// The accelerators the frame of the main window and its era panel hold
// (バージョン情報(&A), 終了(&X), 変換(&C)): a page takes none of them.
inline constexpr std::u16string_view kFrameAccelerators = u"AXC";

class CatalogPage final : public Page {
  Q_OBJECT
 public:
  CatalogPage(const PageContext& context, const Question& question);

  std::vector<QWidget*> FocusOrder() const override;
  // Answers; a warning or an error now also shows in its box.
  void Ok() override;
  bool OkFillsBirthBox() const override { return false; }
  void FollowToday(TDateTime today) override;

  const Question& Asked() const { return question_; }
  // The reply the page shows, if any.
  const std::optional<Reply>& Shown() const { return shown_; }

 protected:
  // The birth date may have changed while another page showed.
  void showEvent(QShowEvent* event) override;

 private:
  struct Field {
    const InputSpec* input;
    QLabel* label = nullptr;
    platform::TDateTimePicker* picker = nullptr;
    QComboBox* list = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* flag = nullptr;
    QWidget* Control() const;
    bool touched = false;  // changed by the user (a picker at today then stays)
  };

  void MakeField(const InputSpec& input, std::u16string& taken);
  Inputs Read() const;
  // Answers from the inputs. `asked`: by the user's press (a warning then
  // shows in its box; otherwise in the results area).
  void Answer(bool asked);
  void ShowReply(const Reply& reply, bool asked);
  void ShowMessage(const QString& text);  // a warning in place of an answer
  void ClearResults();
  void EnsureTable();
  void UpdateEnabled();
  void Announce();
  void Copy();
  void Save();
  // Whether the page answers as its inputs change (only pickers and lists,
  // whose every state is a whole input; typed text waits for the press).
  bool AnswersLive() const { return live_; }

  const Question& question_;
  std::vector<Field> fields_;
  bool live_ = true;
  platform::TButton* answerButton_ = nullptr;
  QWidget* results_ = nullptr;  // what the scroll area shows
  QVBoxLayout* resultsLayout_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QVBoxLayout* page_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* tableHeading_ = nullptr;  // the table's heading line
  platform::TButton* copy_ = nullptr;
  platform::TButton* save_ = nullptr;
  QLabel* status_ = nullptr;  // what the last save did
  std::optional<Reply> shown_;
  platform::SaveRequest saveRequest_;
  bool confirmedOnce_ = false;
};

// Text laid out so that a line never breaks between a number and what it
// counts (47歳, 55年, 3ヶ月), before 。、）」』 or after （「『.
QString NoBreakText(const QString& text);

}  // namespace nenrix::ui
