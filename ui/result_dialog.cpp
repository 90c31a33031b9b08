#include "ui/result_dialog.h"

#include "platform/application.h"
#include "platform/pictures.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

ResultDialog* Form4 = nullptr;

namespace {
constexpr QSize kClientSize(607, 95);
constexpr int kIconSize = 32;
}  // namespace

ResultDialog::ResultDialog()
    : TForm(u"Form4"_s, u"結果"_s, kClientSize, platform::FormBorder::Dialog) {
  Image1 = new platform::TImage(u"Image1"_s, this);
  Image1->setPixmap(platform::PicturePixmap(u"nenrix", QSize(kIconSize, kIconSize)));
  Image1->setGeometry(16, 8, kIconSize, kIconSize);

  Label1 = new platform::TLabel(u"Label1"_s, u"Label1"_s, this);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->move(72, 8);
  Label1->SetAutoSize(true);

  Label2 = new platform::TLabel(u"Label2"_s, u"Label2"_s, this);
  Label2->move(72, 32);
  Label2->SetAutoSize(true);

  Button1 = new platform::TButton(u"Button1"_s, u"OK"_s, this);
  Button1->setGeometry(243, 60, 121, 23);
  SetDefaultButton(Button1);
  Button1->setFocus();

  platform::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void ResultDialog::ShowResult(const ResultTexts& texts) {
  setWindowTitle(platform::ToQ(texts.caption));
  Label1->SetCaption(platform::ToQ(texts.heading));
  if (texts.answer) Label2->SetCaption(platform::ToQ(*texts.answer));
  ShowForm();
}

void ResultDialog::SetQuitOption(std::function<bool()> quitAfterResult) {
  quitAfterResult_ = std::move(quitAfterResult);
}

void ResultDialog::Button1Click() {
  HideForm();
  if (quitAfterResult_ && quitAfterResult_()) platform::Terminate();
}

}  // namespace nenrix::ui
