// The about box: its layout and texts, the link and its two looks, and the
// one instance that the main window's button shows.
#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QFontInfo>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "platform/save_dialog.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Works the about box as a user would, with clicks, keys and mouse events, and reads the result
// from its labels, palette, pixels and accessible names. Controls are looked up by object name, so
// a renamed control breaks these tests even if it looks the same. Tests that need the box on
// screen open it with the main window's button; the others read it while it is still hidden. Link
// clicks are checked against the addresses that the services recorded.
const QColor kBlue(0, 0, 255);
// The link's text colour under the mouse; kBlue is its colour at rest.
const QColor kPurple(128, 0, 128);

class AboutBoxTest : public WindowsTest {
 protected:
  // The main window has to be showing before a test can click the button that opens the box.
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
  }
  // Sent straight to the widget, so its handler has run when this returns and the real pointer's
  // place does not matter.
  static void Hover(QWidget* w) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &enter);
  }
  static void Leave(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
  }
  // Reads the palette, not drawn pixels, so it sees only a colour set through the WindowText role.
  static QColor TextColor(QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

// Hidden top-level windows count too, so a second box that was made and then hidden is still
// found.
int AboutBoxes() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    count += qobject_cast<ui::AboutBox*>(w) != nullptr;
  return count;
}

TEST_F(AboutBoxTest, ButtonShowsTheOneAboutBox) {
  EXPECT_FALSE(About().isVisible());
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  EXPECT_TRUE(About().isVisible());
  ui::AboutBox* const first = &About();
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  // The same address after a second click shows that the button reuses the box instead of
  // replacing it.
  EXPECT_EQ(&About(), first);
  EXPECT_TRUE(About().isVisible());
  EXPECT_EQ(AboutBoxes(), 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AboutBoxTest, OkEnterAndTheCloseBoxOnlyHideIt) {
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  Click(Find<QAbstractButton>(About(), u"Button1"));
  EXPECT_FALSE(About().isVisible());

  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  // Sent to the box itself, not to its button, so the box has to pass Enter on to the default
  // button.
  QTest::keyClick(&About(), Qt::Key_Return);
  EXPECT_FALSE(About().isVisible());

  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  About().close();
  EXPECT_FALSE(About().isVisible());

  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  // Sent to the button, so Esc has to reach the box from a child control.
  QTest::keyClick(Find<QAbstractButton>(About(), u"Button1"), Qt::Key_Escape);
  EXPECT_FALSE(About().isVisible()) << "Esc hides it as the close box does";
  EXPECT_EQ(AboutBoxes(), 1);
  // Hiding the box in any of these ways must not ask the program to end.
  EXPECT_FALSE(platform::TerminateRequested());

  // The box is hidden while it moves, so the next showing must neither centre it again nor restore
  // the old place.
  About().move(About().pos() + QPoint(30, 20));
  const QPoint moved = About().pos();
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  EXPECT_EQ(About().pos(), moved) << "a later showing keeps the place";
}

TEST_F(AboutBoxTest, LayoutAndTexts) {
  EXPECT_EQ(About().windowTitle(), u"Nenrix バージョン情報"_s);
  EXPECT_EQ(About().size(), QSize(351, 208));
  EXPECT_EQ(About().minimumSize(), About().maximumSize());
  // The mask keeps only the window type bits; title bar hints may differ without failing this.
  EXPECT_EQ(About().windowFlags() & Qt::WindowType_Mask, Qt::Dialog);

  // The macro must be a string literal, since the compiler joins it to its neighbours: a version
  // of "1.2" would give "Ver.1.2".
  EXPECT_EQ(Find<QLabel>(About(), u"Label2")->text(), u"Ver." NENRIX_VERSION_SHORT ""_s);
  EXPECT_EQ(Find<QLabel>(About(), u"Label2")->pos(), QPoint(264, 71));
  EXPECT_EQ(Find<QLabel>(About(), u"Label2")->font().family(), u"Arial"_s);
  EXPECT_EQ(Find<QLabel>(About(), u"Label2")->font().pixelSize(), 24);
  // The font above is the one asked for; QFontInfo names the face the system really supplied.
  // Liberation Sans has the same metrics as Arial, so the layout holds with either.
  const QString versionFace = QFontInfo(Find<QLabel>(About(), u"Label2")->font()).family();
  EXPECT_TRUE(versionFace == u"Arial"_s || versionFace == u"Liberation Sans"_s)
      << versionFace.toStdString();

  EXPECT_EQ(Find<QLabel>(About(), u"StaticText1")->text(),
            u"ご利用ありがとうございます。必ずReadmeを読んでからご利用ください。"_s);
  EXPECT_EQ(Find<QLabel>(About(), u"StaticText1")->geometry(), QRect(8, 104, 335, 29));
  EXPECT_TRUE(Find<QLabel>(About(), u"StaticText1")->wordWrap())
      << "the greeting is longer than one line";
  // At the label's width of 335 the wrapped text may need no more than its height of 29, or the
  // last line would be cut.
  EXPECT_LE(Find<QLabel>(About(), u"StaticText1")->heightForWidth(335), 29) << "and fits in two";
  EXPECT_EQ(Find<QLabel>(About(), u"Label3")->text(), u"サポートWebサイト"_s);
  EXPECT_EQ(Find<QLabel>(About(), u"Label3")->pos(), QPoint(8, 139));
  EXPECT_EQ(Find<QLabel>(About(), u"Label4")->pos(), QPoint(112, 139));
  EXPECT_EQ(Find<QAbstractButton>(About(), u"Button1")->text(), u"OK"_s);
  EXPECT_EQ(Find<QAbstractButton>(About(), u"Button1")->geometry(), QRect(107, 173, 137, 25));
  EXPECT_TRUE(Find<QPushButton>(About(), u"Button1")->isDefault());
  EXPECT_EQ(Find<QLabel>(About(), u"Image1")->geometry(), QRect(45, 20, 33, 33));
  // Both picture labels are a little larger than their pictures, which are 32 by 32 and 211 by 49,
  // so neither is clipped.
  EXPECT_EQ(Find<QLabel>(About(), u"Image2")->geometry(), QRect(89, 12, 216, 53));
}

// The title picture keeps at least 3:1 against the window, on a light
// window as on a dark one, with no plate behind it: on a dark window it is
// drawn in light tints of its blues; on the usual light grey as it is.
TEST_F(AboutBoxTest, TheTitleReadsOnADarkWindowToo) {
  // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. White
  // gives 1, black 0 and pure blue only 0.0722, which is why blue ink is hard to read on dark
  // windows.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  // Puts the lighter colour on top, so the order of arguments does not matter. White with black
  // gives 1.05 / 0.05 = 21. Pure blue gives 0.1222 / 0.05, about 2.4, on black, which is below the
  // limit of 3, but about 8.6 on white.
  const auto contrast = [&](const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  auto* title = Find<QLabel>(About(), u"Image2");
  // Taken before any palette change: it is both the mask that picks the ink pixels and the picture
  // expected back at the end. The fixed format lets the images be compared pixel by pixel.
  const QImage light = title->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  const QColor windows[] = {QColor(0xef, 0xef, 0xef), QColor(0x2b, 0x2b, 0x2b), QColor(Qt::black),
                            QColor(0x60, 0x60, 0x60), QColor(Qt::white)};
  for (const QColor& window : windows) {
    SCOPED_TRACE(window.name().toStdString());
    QPalette palette = About().palette();
    palette.setColor(QPalette::Window, window);
    // The pixmap is read right after this with no event loop turn between, so the box must redraw
    // the title while it handles the palette change.
    About().setPalette(palette);
    EXPECT_FALSE(title->autoFillBackground()) << "no plate";
    const QImage image = title->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int ink = 0;
    // 21 is the highest ratio there is, so the first ink pixel can only keep or lower it.
    double worst = 21;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = QColor::fromRgba(image.pixel(x, y));
        // Ink is chosen by the stored colour, not the tinted one, so the same blues are judged on
        // each window. A stored red of 100 needs a blue of at least 160 to count.
        const QColor stored = QColor::fromRgba(light.pixel(x, y));
        // The blue ink, not its edges blended with the window or the picture's white.
        if (pixel.alpha() < 255 || stored.blue() < stored.red() + 60) continue;
        ++ink;
        worst = std::min(worst, contrast(pixel, window));
      }
    }
    // Without this a picture with no ink would pass, as the worst ratio would still be 21.
    EXPECT_GT(ink, 100);
    EXPECT_GE(worst, 3.0);
  }
  // On the light grey of the stored layout: the picture as it is.
  QPalette grey = About().palette();
  grey.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
  About().setPalette(grey);
  // Exact equality after several changes requires each tint to start from the stored picture;
  // tints laid over one another would not come back to it.
  EXPECT_EQ(title->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), light);
}

TEST_F(AboutBoxTest, PicturesAreDrawn) {
  // The box has not been opened in this test, so the pictures must be in place before the first
  // showing.
  const QImage icon = Find<QLabel>(About(), u"Image1")->pixmap().toImage();
  EXPECT_EQ(icon.size(), QSize(32, 32));
  const QImage title = Find<QLabel>(About(), u"Image2")->pixmap().toImage();
  EXPECT_EQ(title.size(), QSize(211, 49));
  // Without an alpha channel each pixel would read as opaque, and the count of transparent ones
  // would mean nothing.
  ASSERT_TRUE(title.hasAlphaChannel());
  int transparent = 0;
  int drawn = 0;
  for (int y = 0; y < title.height(); ++y) {
    for (int x = 0; x < title.width(); ++x) {
      (qAlpha(title.pixel(x, y)) == 0 ? transparent : drawn)++;
    }
  }
  EXPECT_GT(drawn, 0) << "the title picture is drawn";
  EXPECT_GT(transparent, 0) << "around it the box shows through";
}

TEST_F(AboutBoxTest, NoticeEndsInTheYearTheProgramStarted) {
  const QString notice = Find<QLabel>(About(), u"Label5")->text();
  EXPECT_TRUE(notice.contains(u"2012"_s)) << notice.toStdString();
  EXPECT_TRUE(notice.endsWith(u"2012 Nenrix developers"_s)) << notice.toStdString();
  // QRect::right() is the last column inside the rectangle, so in a box 351 wide it may be at most
  // 350.
  EXPECT_LE(Find<QLabel>(About(), u"Label5")->geometry().right(), About().width() - 1)
      << "the notice fits";
  EXPECT_EQ(Find<QLabel>(About(), u"Label5")->y(), 155);

  // The date moves to the next year before the box first shows, so a notice built at the showing
  // would differ from the one read above.
  SetToday({2013, 1, 1});
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  EXPECT_EQ(Find<QLabel>(About(), u"Label5")->text(), notice) << "built once, at start";
}

TEST_F(AboutBoxTest, LinkShowsTheSupportSiteAndTurnsPurpleAndUnderlinedUnderTheMouse) {
  EXPECT_EQ(Find<QLabel>(About(), u"Label4")->text(), u"https://nenrix.github.io/"_s);
  // The label is held to the literal and to the constant, so changing the address in one place
  // only fails here.
  EXPECT_EQ(Find<QLabel>(About(), u"Label4")->text(), Q(ui::SupportSiteAddress));
  EXPECT_TRUE(platform::IsOpenableAddress(QUrl(Q(ui::SupportSiteAddress))));
  EXPECT_EQ(Find<QLabel>(About(), u"Label4")->cursor().shape(), Qt::PointingHandCursor);

  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  struct Step {
    const char* name;
    void (*act)(QWidget*);
    QColor color;
    bool underlined;
  };
  // The steps act on one label in order, each starting from the look the last one left. The second
  // entry shows that leaving does not switch the effect off for good.
  const Step steps[] = {
      {"start", [](QWidget*) {}, kBlue, false},
      {"mouse enters", &AboutBoxTest::Hover, kPurple, true},
      {"mouse leaves", &AboutBoxTest::Leave, kBlue, false},
      {"enters again", &AboutBoxTest::Hover, kPurple, true},
  };
  for (const auto& s : steps) {
    s.act(Find<QLabel>(About(), u"Label4"));
    EXPECT_EQ(TextColor(Find<QLabel>(About(), u"Label4")), s.color) << s.name;
    EXPECT_EQ(Find<QLabel>(About(), u"Label4")->font().underline(), s.underlined) << s.name;
    // Underlining sets a new font, which must keep the size.
    EXPECT_EQ(Find<QLabel>(About(), u"Label4")->font().pixelSize(), 12) << s.name;
  }
}

TEST_F(AboutBoxTest, ClickOnTheLinkOpensTheSiteAndLeavesTheBoxOpen) {
  Click(Find<QAbstractButton>(Main(), u"BitBtn2"));
  QTest::mouseClick(Find<QLabel>(About(), u"Label4"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  // Must stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(services->openedAddresses.size(), 1u);
  EXPECT_EQ(services->openedAddresses[0], QUrl(u"https://nenrix.github.io/"_s));
  EXPECT_TRUE(About().isVisible());

  services->openSucceeds = false;
  QTest::mouseClick(Find<QLabel>(About(), u"Label4"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  // The failed attempt is recorded as well, so two entries prove that the second click did ask for
  // the site.
  EXPECT_EQ(services->openedAddresses.size(), 2u);
  EXPECT_TRUE(Boxes().empty()) << "a failed opening shows nothing";
}

TEST_F(AboutBoxTest, EveryControlHasAnAccessibleName) {
  const QWidget* controls[] = {
      Find<QLabel>(About(), u"Label2"),      Find<QLabel>(About(), u"Image1"),
      Find<QLabel>(About(), u"StaticText1"), Find<QLabel>(About(), u"Label3"),
      Find<QLabel>(About(), u"Label4"),      Find<QAbstractButton>(About(), u"Button1"),
      Find<QLabel>(About(), u"Label5"),      Find<QLabel>(About(), u"Image2")};
  for (const QWidget* c : controls) {
    // The cast is needed because the query takes a non-const object; nothing is changed through
    // it.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(c));
    ASSERT_NE(a, nullptr);
    const QString name = a->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << c->objectName().toStdString();
    // An "&" here would be an accelerator mark left in the name, which a screen reader could read
    // out.
    EXPECT_FALSE(name.contains(u'&')) << c->objectName().toStdString();
  }
  // The link is announced by its address, the same text that it shows.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QLabel>(About(), u"Label4"))
                ->text(QAccessible::Name),
            u"https://nenrix.github.io/"_s);
}

}  // namespace
}  // namespace nenrix::testing
