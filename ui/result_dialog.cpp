#include "ui/result_dialog.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/application.h"
#include "platform/pictures.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

namespace {

constexpr QSize kClientSize(607, 95);
constexpr int kIconSize = 32;

// Heading and answer start at kTextLeft and keep a margin as wide as the
// icon's on the right. A text wider than that wraps onto further lines, and
// what lies below moves down by the height they add; one-line texts keep the
// dialog at its stored size and places.
constexpr int kTextLeft = 72;
constexpr int kTextWidth = kClientSize.width() - kTextLeft - 16;
constexpr int kHeadingTop = 8;
constexpr int kAnswerTop = 32;
constexpr QRect kButton(243, 60, 121, 23);

// One line as wide as its text when it fits, else wrapped at kTextWidth,
// a run without a place to break (a long number) included. Returns the
// height the wrapped lines add to one line.
int FitText(platform::TLabel* label) {
  label->SetWrapping(false);
  label->SetAutoSize(false);
  label->resize(label->sizeHint());
  if (label->width() <= kTextWidth) return 0;
  const int oneLine = label->height();
  label->SetWrapping(true);
  label->resize(kTextWidth, label->heightForWidth(kTextWidth));
  return std::max(label->height() - oneLine, 0);
}

}  // namespace

ResultDialog::ResultDialog()
    : TDialog(u"Form4"_s, u"結果"_s, kClientSize, platform::FormBorder::Dialog) {}

// The controls, made at the first showing or the first result.
void ResultDialog::Build() {
  auto* icon = new platform::TImage(u"Image1"_s, this);
  icon->setPixmap(platform::PicturePixmap(u"nenrix", QSize(kIconSize, kIconSize)));
  icon->setGeometry(16, 8, kIconSize, kIconSize);

  heading_ = new platform::TLabel(u"Label1"_s, u"Label1"_s, this);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  heading_->move(kTextLeft, kHeadingTop);
  heading_->SetAutoSize(true);
  heading_->SetBreakingLongWords(true);

  answer_ = new platform::TLabel(u"Label2"_s, u"Label2"_s, this);
  answer_->move(kTextLeft, kAnswerTop);
  answer_->SetAutoSize(true);
  answer_->SetBreakingLongWords(true);

  ok_ = new platform::TButton(u"Button1"_s, u"OK"_s, this);
  ok_->setGeometry(kButton);
  ok_->setDefault(true);
  ok_->setFocus();

  platform::Connect(ok_, &QPushButton::clicked, this, [this] { Acknowledge(); });
}

void ResultDialog::ShowResult(const ResultTexts& texts) {
  EnsureBuilt();
  setWindowTitle(platform::ToQ(texts.caption));
  heading_->SetCaption(platform::ToQ(texts.heading));
  if (texts.answer) answer_->SetCaption(platform::ToQ(*texts.answer));
  ArrangeTexts();
  ShowForm();
}

void ResultDialog::ArrangeTexts() {
  const int headingExtra = FitText(heading_);
  const int answerExtra = FitText(answer_);
  answer_->move(kTextLeft, kAnswerTop + headingExtra);
  ok_->setGeometry(kButton.translated(0, headingExtra + answerExtra));
  setFixedSize(kClientSize + QSize(0, headingExtra + answerExtra));
}

void ResultDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  TDialog::keyPressEvent(event);
}

void ResultDialog::SetQuitOption(std::function<bool()> quitAfterResult) {
  quitAfterResult_ = std::move(quitAfterResult);
}

void ResultDialog::Acknowledge() {
  HideForm();
  if (quitAfterResult_ && quitAfterResult_()) platform::Terminate();
}

}  // namespace nenrix::ui
