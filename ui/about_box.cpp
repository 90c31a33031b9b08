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

// The title picture's ink runs from this blue to a darker one; on a window
// where either reads below 3:1 (a dark theme) the picture is drawn in light
// tints of the same blues instead, straight on the window: no plate of its own.
const QColor kTitleInkLight(0x2f, 0x78, 0xd0);
const QColor kTitleInkDark(0x17, 0x3f, 0x7a);

// The picture with each pixel's lightness moved into the light tints (the
// darker ink the lighter tint), its hue, saturation and alpha kept.
QPixmap LightTints(const QPixmap& picture) {
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(pixels[x]) == 0) continue;
      QColor colour = QColor::fromRgba(pixels[x]);
      float h = 0, sat = 0, l = 0, a = 0;
      colour.getHslF(&h, &sat, &l, &a);
      colour.setHslF(h < 0 ? 0 : h, sat, 0.8f + 0.16f * (1.0f - l), a);
      pixels[x] = colour.rgba();
    }
  }
  QPixmap tinted = QPixmap::fromImage(std::move(image));
  tinted.setDevicePixelRatio(picture.devicePixelRatio());
  return tinted;
}

void FitTitleTo(QLabel* title, const QPixmap& picture, const QColor& window) {
  constexpr double kMinimumContrast = 3.0;
  const bool dark = Contrast(kTitleInkLight, window) < kMinimumContrast ||
                    Contrast(kTitleInkDark, window) < kMinimumContrast;
  title->setAutoFillBackground(false);
  title->setPixmap(dark ? LightTints(picture) : picture);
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

AboutBox::AboutBox()
    : TDialog(u"Form2"_s, u"Nenrix バージョン情報"_s, QSize(351, 208),
              platform::FormBorder::Dialog) {
  // The year is that of the day the program started; the notice is not renewed.
  const QString year = platform::ToQ(FormatDate(YearPattern, TodayDate()));
  notice_ = platform::ToQ(kNoticeLead) + year + platform::ToQ(kNoticeTail);
}

// The controls, made at the first showing (or when first reached).
void AboutBox::Build() {
  version_ = new platform::TLabel(u"Label2"_s, u"Ver." NENRIX_VERSION_SHORT ""_s, this);
  version_->setFont(platform::SubstitutedFont(u"Arial"_s, 24));
  version_->move(264, 71);  // sized at the first showing, when its face is first needed

  auto* icon = new platform::TImage(u"Image1"_s, this);
  icon->setGeometry(45, 20, 33, 33);
  icon->setPixmap(platform::PicturePixmap(u"nenrix", QSize(32, 32)));
  icon->setAccessibleName(u"Nenrix のアイコン"_s);

  // A sunken panel of two lines (they fit its height), broken between phrases.
  auto* welcome = new platform::TLabel(
      u"StaticText1"_s, u"ご利用ありがとうございます。必ずReadmeを読んでからご利用ください。"_s,
      this);
  welcome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  welcome->SetWrapping(true);
  welcome->SetKeepingPhrases(true);
  welcome->setGeometry(8, 104, 335, 29);

  auto* siteLabel = new platform::TLabel(u"Label3"_s, u"サポートWebサイト"_s, this);
  siteLabel->move(8, 139);
  siteLabel->SetAutoSize(true);

  link_ = new platform::TLabel(u"Label4"_s, platform::ToQ(SupportSiteAddress), this);
  link_->setFont(platform::ProgramFont(12));
  link_->setCursor(Qt::PointingHandCursor);
  SetLinkLook(link_, kLinkColor, false);
  link_->SetCaption(link_->text());
  link_->move(112, 139);

  auto* ok = new platform::TButton(u"Button1"_s, u"OK"_s, this);
  ok->setGeometry(107, 173, 137, 25);
  ok->setDefault(true);

  auto* notice = new platform::TLabel(u"Label5"_s, QString(), this);
  notice->move(244, 155);

  auto* title = new platform::TImage(u"Image2"_s, this);
  title->setGeometry(89, 12, 216, 53);
  titlePicture_ = platform::PicturePixmap(u"title", kTitlePictureSize);
  title->setAccessibleName(u"Nenrix"_s);
  title_ = title;
  FitTitleTo(title_, titlePicture_, palette().color(QPalette::Window));

  for (platform::TLabel* label : {version_, siteLabel, link_}) {
    label->setAccessibleName(label->text());
  }
  welcome->setAccessibleName(welcome->text());

  platform::Connect(link_, &platform::TLabel::MouseEnter, this, [this] { LinkHovered(); });
  platform::Connect(link_, &platform::TLabel::MouseLeave, this, [this] { LinkLeft(); });
  platform::Connect(link_, &platform::TLabel::Click, this, [this] { OpenSupportSite(); });
  platform::Connect(ok, &QPushButton::clicked, this, [this] { HideForm(); });

  notice->SetCaption(notice_);
  notice->move(std::min(244, kNoticeRight - notice->width()), 155);
  notice->setAccessibleName(notice->text());
}

void AboutBox::FirstShow() { version_->SetAutoSize(true); }

void AboutBox::LinkHovered() {
  linkHovered_ = true;
  SetLinkLook(link_, kLinkHoverColor, true);
}

void AboutBox::LinkLeft() {
  linkHovered_ = false;
  SetLinkLook(link_, kLinkColor, false);
}

void AboutBox::changeEvent(QEvent* event) {
  // A new window colour (a desktop theme changed) gets the link a colour that reads on it.
  // Before the controls are built there is no link to colour.
  if (event->type() == QEvent::PaletteChange && Built()) {
    SetLinkLook(link_, linkHovered_ ? kLinkHoverColor : kLinkColor, linkHovered_);
    FitTitleTo(title_, titlePicture_, palette().color(QPalette::Window));
  }
  TDialog::changeEvent(event);
}

void AboutBox::OpenSupportSite() {
  platform::TheServices().OpenAddress(QUrl(platform::ToQ(SupportSiteAddress)));
}

}  // namespace nenrix::ui
