#include "ui/about_box.h"

#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

// The link's two looks: normal (the start state) and while the mouse is over it.
const QColor kLinkColor(0, 0, 255);
const QColor kLinkHoverColor(128, 0, 128);

// The maker's notice reads lead + current year + tail.
constexpr char16_t kNoticeLead[] = u"© ";
constexpr char16_t kNoticeTail[] = u" Nenrix developers";
// The notice's right edge stays at the window's right margin, whatever its width.
constexpr int kNoticeRight = 342;

const QSize kTitlePictureSize(211, 49);

// Relative luminance and contrast ratio of two colours, as WCAG 2 defines them.
double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The link's colour where it reads on `background` (contrast at least 4.5:1);
// otherwise the same hue mixed with white (on a dark window) or black (on a
// light one), just as far as it takes.
QColor ReadableOn(const QColor& color, const QColor& background) {
  constexpr double kMinimumContrast = 4.5;
  if (Contrast(color, background) >= kMinimumContrast) return color;
  const QColor towards = Contrast(Qt::white, background) >= Contrast(Qt::black, background)
                             ? QColor(Qt::white)
                             : QColor(Qt::black);
  QColor mixed = towards;
  for (int step = 1; step <= 20; ++step) {
    const double t = step / 20.0;
    mixed = QColor::fromRgbF(float(color.redF() + (towards.redF() - color.redF()) * t),
                             float(color.greenF() + (towards.greenF() - color.greenF()) * t),
                             float(color.blueF() + (towards.blueF() - color.blueF()) * t));
    if (Contrast(mixed, background) >= kMinimumContrast) break;
  }
  return mixed;
}

void SetLinkLook(platform::TLabel* label, const QColor& color, bool underlined) {
  QFont font = label->font();
  font.setUnderline(underlined);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   ReadableOn(color, label->parentWidget()->palette().color(QPalette::Window)));
  label->setPalette(palette);
}

}  // namespace

AboutBox* Form2 = nullptr;

AboutBox::AboutBox()
    : TForm(u"Form2"_s, u"Nenrix バージョン情報"_s, QSize(351, 208), platform::FormBorder::Dialog) {
  FormCreate();
}

// The controls, made at the first showing (or when first reached).
void AboutBox::Build() {
  Label2 = new platform::TLabel(u"Label2"_s, u"Ver." NENRIX_VERSION_SHORT ""_s, this);
  Label2->setFont(platform::SubstitutedFont(u"Arial"_s, 24));
  Label2->move(264, 71);  // sized at the first showing, when its face is first needed

  Image1 = new platform::TImage(u"Image1"_s, this);
  Image1->setGeometry(45, 20, 33, 33);
  Image1->setPixmap(platform::PicturePixmap(u"nenrix", QSize(32, 32)));
  Image1->setAccessibleName(u"Nenrix のアイコン"_s);

  StaticText1 = new platform::TStaticText(
      u"StaticText1"_s, u"ご利用ありがとうございます。必ずReadmeを読んでからご利用ください。"_s,
      this);
  StaticText1->setGeometry(8, 104, 335, 29);
  StaticText1->setWordWrap(true);  // two lines fit its height

  Label3 = new platform::TLabel(u"Label3"_s, u"サポートWebサイト"_s, this);
  Label3->move(8, 139);
  Label3->SetAutoSize(true);

  Label4 = new platform::TLabel(u"Label4"_s, platform::ToQ(SupportSiteAddress), this);
  Label4->setFont(platform::ProgramFont(12));
  Label4->setCursor(Qt::PointingHandCursor);
  SetLinkLook(Label4, kLinkColor, false);
  Label4->SetCaption(Label4->text());
  Label4->move(112, 139);

  Button1 = new platform::TButton(u"Button1"_s, u"OK"_s, this);
  Button1->setGeometry(107, 173, 137, 25);
  SetDefaultButton(Button1);

  Label5 = new platform::TLabel(u"Label5"_s, QString(), this);
  Label5->move(244, 155);

  Image2 = new platform::TImage(u"Image2"_s, this);
  Image2->setGeometry(89, 12, 216, 53);
  Image2->setPixmap(platform::PicturePixmap(u"title", kTitlePictureSize));
  Image2->setAccessibleName(u"Nenrix"_s);

  for (platform::TLabel* label : {Label2.get(), Label3.get(), Label4.get()}) {
    label->setAccessibleName(label->text());
  }
  StaticText1->setAccessibleName(StaticText1->text());

  platform::Connect(Label4.get(), &platform::TLabel::MouseEnter, this,
                    [this] { Label4MouseEnter(); });
  platform::Connect(Label4.get(), &platform::TLabel::MouseLeave, this,
                    [this] { Label4MouseLeave(); });
  platform::Connect(Label4.get(), &platform::TLabel::Click, this, [this] { Label4Click(); });
  platform::Connect(Button1.get(), &QPushButton::clicked, this, [this] { Button1Click(); });

  Label5->SetCaption(notice_);
  Label5->move(std::min(244, kNoticeRight - Label5->width()), 155);
  Label5->setAccessibleName(Label5->text());
}

void AboutBox::FirstShow() { Label2->SetAutoSize(true); }

void AboutBox::Label4MouseEnter() {
  linkHovered_ = true;
  SetLinkLook(Label4, kLinkHoverColor, true);
}

void AboutBox::Label4MouseLeave() {
  linkHovered_ = false;
  SetLinkLook(Label4, kLinkColor, false);
}

void AboutBox::changeEvent(QEvent* event) {
  // A new window colour (a desktop theme changed) gets the link a colour that reads on it.
  // Before the controls are built there is no link to colour.
  if (event->type() == QEvent::PaletteChange && Built()) {
    SetLinkLook(Label4, linkHovered_ ? kLinkHoverColor : kLinkColor, linkHovered_);
  }
  TForm::changeEvent(event);
}

void AboutBox::Button1Click() { HideForm(); }

void AboutBox::Label4Click() {
  platform::TheServices().OpenAddress(QUrl(platform::ToQ(SupportSiteAddress)));
}

// The year is that of the day the program started; the notice is not renewed.
// Label5 shows it once the controls are built.
void AboutBox::FormCreate() {
  const QString year = platform::ToQ(FormatDate(YearPattern, TodayDate()));
  notice_ = platform::ToQ(kNoticeLead) + year + platform::ToQ(kNoticeTail);
}

}  // namespace nenrix::ui
