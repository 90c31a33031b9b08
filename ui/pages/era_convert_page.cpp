/*
 * Converts a typed year or date between the Western and Japanese calendars and shows the answer as
 * a sentence in the page. The button and Ok both run Convert, which passes the raw text to the use
 * case and leaves all parsing to it. The answer label is also the store for Copy, so the label's
 * text and the copy button's state have to change together.
 */
#include "ui/pages/era_convert_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "calc/use_cases/era_convert.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "ui/outcome_view.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

EraConvertPage::EraConvertPage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(
      u"EraConvertIntro"_s, u"西暦の年、和暦の年、または日付を入力して「変換」を押してください。"_s,
      this);
  intro->SetWrapping(true);
  intro->setGeometry(8, 0, 340, 26);

  input_ = new platform::TEdit(u"EraConvertText"_s, this);
  input_->setAccessibleName(u"西暦の年・和暦の年・日付"_s);
  input_->setGeometry(8, 32, 220, 22);
  intro->setBuddy(input_);

  convert_ = new platform::TButton(u"EraConvertButton"_s, u"変換(&V)"_s, this);
  convert_->setGeometry(236, 30, 112, 25);
  platform::Connect(convert_, &QPushButton::clicked, this, [this] { Convert(); });

  auto* examples = new platform::TLabel(
      u"EraConvertExamples"_s,
      u"例：1980、１９８０年、昭和55、S55、平成元年、R1、1980/5/3、昭和55年5月3日"_s, this);
  examples->SetWrapping(true);
  examples->setGeometry(8, 62, 340, 26);

  // A plain QLabel takes no object name in its constructor, so it is set separately. The label
  // ends at 164, just above the copy button at 170.
  answer_ = new QLabel(this);
  answer_->setObjectName(u"EraConvertAnswer"_s);
  answer_->setAccessibleName(u"変換の答え"_s);
  answer_->setWordWrap(true);
  answer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  platform::SetPixelFont(answer_, 14, true);
  answer_->setGeometry(8, 100, 340, 64);

  copy_ = new platform::TButton(u"EraConvertCopy"_s, u"コピー(&C)"_s, this);
  copy_->setGeometry(246, 170, 102, 25);
  // There is no answer to copy until the first successful conversion.
  copy_->setEnabled(false);
  platform::Connect(copy_, &QPushButton::clicked, this, [this] { Copy(); });
}

std::vector<QWidget*> EraConvertPage::FocusOrder() const { return {input_, convert_, copy_}; }

void EraConvertPage::Ok() { Convert(); }

// An answer replaces the one before; a warning shows in the era panel's
// style (its own caption) and leaves no answer.
void EraConvertPage::Convert() {
  // Cleared before the conversion because the callback below runs for an answer only; otherwise a
  // warning would leave the old sentence beside the new input.
  answer_->clear();
  copy_->setEnabled(false);
  ShowOutcome(ConvertEraText(platform::FromQ(input_->text())), window(),
              [this](const EraConversion& answer) {
                answer_->setText(platform::ToQ(answer.sentence));
                copy_->setEnabled(true);
              });
}

// Takes the sentence as shown, so editing the input after a conversion does not change what is
// copied.
void EraConvertPage::Copy() { QGuiApplication::clipboard()->setText(answer_->text()); }

}  // namespace nenrix::ui
