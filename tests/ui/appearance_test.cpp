// The windows under a desktop's own look: a dark palette and a large font,
// set through the application as a platform theme (qt6ct, KDE, GNOME) sets
// them, before the windows are built or while they are open. The program's
// own font keeps every caption inside its control, and every colour the
// program forces reads against the background it is drawn on.
#include <QApplication>
#include <QEnterEvent>
#include <QHash>
#include <QHeaderView>
#include <QPalette>
#include <QTableWidgetItem>
#include <algorithm>
#include <cmath>
#include <functional>

#include "text_fits.h"
#include "ui/page.h"
#include "ui/shared_page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// Contrast ratio of two colours after WCAG 2: (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances, the lighter one above.
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;

TEST(ContrastRatioTest, MatchesKnownPairs) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
}

// A dark scheme like qt6ct's "darker": light text on dark grey.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, window);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, window);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Light, QColor(80, 80, 80));
    p.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
    p.setColor(group, QPalette::Dark, QColor(25, 25, 25));
    p.setColor(group, QPalette::Shadow, Qt::black);
    p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(group, QPalette::HighlightedText, Qt::black);
    p.setColor(group, QPalette::Link, QColor(42, 130, 218));
  }
  return p;
}

// The desktop's palette changes: Qt tells the widgets only while the event
// loop runs, as it does for the program, so the test tells them itself.
void ChangeDesktopPalette(const QPalette& palette) {
  QApplication::setPalette(palette);
  QEvent change(QEvent::ApplicationPaletteChange);
  for (QWidget* w : QApplication::allWidgets()) QCoreApplication::sendEvent(w, &change);
}

// A desktop font of 20 px in another face, for every control and, as KDE
// sets them, for buttons and labels by their kind.
void SetDesktopFont() {
  QFont font(u"DejaVu Sans"_s);
  font.setPixelSize(20);
  QApplication::setFont(font);
  for (const char* kind : {"QPushButton", "QLabel", "QCheckBox", "QRadioButton", "QToolButton"}) {
    QApplication::setFont(font, kind);
  }
  // Told to the widgets as the running event loop does (qt6ct sets its font
  // only then).
  QEvent change(QEvent::ApplicationFontChange);
  for (QWidget* w : QApplication::allWidgets()) QCoreApplication::sendEvent(w, &change);
}

enum class When { BeforeTheWindowsAreBuilt, WhileTheyAreOpen };

std::string WhenName(const ::testing::TestParamInfo<When>& info) {
  return info.param == When::BeforeTheWindowsAreBuilt ? "BeforeTheWindowsAreBuilt"
                                                      : "WhileTheyAreOpen";
}

class AppearanceTest : public WindowsTest, public ::testing::WithParamInterface<When> {
 protected:
  void SetUp() override {
    savedPalette_ = QApplication::palette();
    savedFont_ = QApplication::font();
    if (GetParam() == When::BeforeTheWindowsAreBuilt) ApplyDesktopLook();
    WindowsTest::SetUp();
    ShowMainWindow();
    if (GetParam() == When::WhileTheyAreOpen) ApplyDesktopLook();
  }
  void TearDown() override {
    WindowsTest::TearDown();
    QApplication::setPalette(savedPalette_);
    QApplication::setFont(savedFont_);
  }

  static void ApplyDesktopLook() {
    QApplication::setPalette(DarkPalette());
    SetDesktopFont();
  }

  std::vector<QWidget*> Windows() { return {&Main(), &About(), &Result(), &SchoolList()}; }

  QPalette savedPalette_;
  QFont savedFont_;
};

bool IsOurControl(const QWidget* w) {
  return QLatin1StringView(w->metaObject()->className()).startsWith("nenrix::"_L1);
}

TEST_P(AppearanceTest, EveryControlDrawsInTheProgramsFontAndItsCaptionFits) {
  Result().ShowResult({u"結果", u"見出し", u"答え"});
  // Every page and the era panel shown once: a label takes the size of its
  // text when it first shows.
  for (const ui::PageRow& page : ui::PageRows()) {
    Click(NavigationButton(page.index));
    // Each question of a shared page shown in turn.
    if (auto* shared = qobject_cast<ui::SharedPage*>(Pages()->currentWidget())) {
      for (int part = 0; part < int(shared->Parts().size()); ++part) shared->Choose(part);
    }
  }
  Click(Find<QAbstractButton>(Main(), u"Button3"));
  for (QWidget* window : Windows()) {
    window->show();  // builds a window's controls at their first showing
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!IsOurControl(w)) continue;
      SCOPED_TRACE(window->objectName().toStdString() + "." + w->objectName().toStdString());
      // The program's sizes: 12 px, the boxes' 16 px, DateTimePicker3's 13 px, the about box's 24
      // px.
      const int pixels = QFontInfo(w->font()).pixelSize();
      EXPECT_TRUE(pixels == 12 || pixels == 13 || pixels == 16 || pixels == 24) << pixels;
      EXPECT_NE(w->font().family(), u"DejaVu Sans"_s);
      if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        EXPECT_TRUE(ButtonShowsWholeCaption(button));
        ++checked;
      } else if (const auto* label = qobject_cast<const QLabel*>(w);
                 label && !label->text().isEmpty()) {
        EXPECT_TRUE(LabelShowsWholeText(label));
        ++checked;
      } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        EXPECT_TRUE(ComboShowsEveryItem(list));
        ++checked;
      }
    }
    EXPECT_GT(checked, 0) << window->objectName().toStdString();
  }
}

// The chosen navigation button draws a face of its own: its navy caption must
// read on it, as the other buttons' captions read on the column's gradient.
TEST_P(AppearanceTest, NavigationCaptionsReadOnWhatTheyAreDrawnOn) {
  for (auto* chosen : {Find<QAbstractButton>(Main(), u"SpeedButton1"),
                       Find<QAbstractButton>(Main(), u"SpeedButton4")}) {
    Click(chosen);
    for (auto* button : Find(Main(), u"Panel1")->findChildren<QToolButton*>()) {
      SCOPED_TRACE(button->objectName().toStdString() + (button == chosen ? " chosen" : ""));
      // What the screen shows: the column with its picture and the button above it.
      const QImage image = Find(Main(), u"Panel1")->grab(button->geometry()).toImage();
      const QColor background(image.pixel(image.width() - 8, image.height() / 2));
      // The caption lies right of the 32 px picture.
      double best = 1.0;
      for (int y = 6; y < image.height() - 6; ++y) {
        for (int x = 44; x < image.width() - 16; ++x) {
          best = std::max(best, ContrastRatio(QColor(image.pixel(x, y)), background));
        }
      }
      EXPECT_GE(best, kReadable) << "background " << background.name().toStdString();
      EXPECT_GE(ContrastRatio(button->palette().color(QPalette::ButtonText), background), kReadable)
          << "background " << background.name().toStdString();
    }
  }
}

// Every control that takes the focus shows where the focus is: focused, at
// least as many of its pixels as its width and height together change by
// 3:1 or more against its look without the focus (a caret alone is fewer).
TEST_P(AppearanceTest, EveryFocusableControlShowsAFocusMark) {
  AgeTable().ShowTable(2012, 1980);
  Result().ShowResult({u"結果", u"見出し", u"答え"});
  Find<QLineEdit>(Main(), u"Edit3")->setText(u"1990/2/10"_s);
  Click(Find<QAbstractButton>(Main(), u"SpeedButton4"));
  Click(Find<QAbstractButton>(Main(), u"Button4"));
  for (QWidget* window :
       std::vector<QWidget*>{&About(), &Result(), &SchoolList(), &AgeTable(), &Main()}) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    std::vector<QWidget*> controls;
    const auto collect = [&] {
      controls.clear();
      for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s))
          controls.push_back(w);
      }
    };
    // The main window: every page in turn (each question of a shared page),
    // and the era panel.
    std::vector<std::function<void()>> views;
    if (window == &Main()) {
      for (const ui::PageRow& row : ui::PageRows()) {
        for (int part = 0; part < int(row.questions.size()); ++part) {
          views.push_back([this, index = row.index, part] {
            Click(NavigationButton(index));
            if (auto* shared = qobject_cast<ui::SharedPage*>(Pages()->currentWidget())) {
              shared->Choose(part);
            }
          });
        }
      }
      views.push_back([this] { Click(Find<QAbstractButton>(Main(), u"Button3")); });
    } else {
      views.push_back([] {});
    }
    for (const auto& view : views) {
      view();
      collect();
      ASSERT_FALSE(controls.empty());
      for (QWidget* w : controls) {
        SCOPED_TRACE(window->objectName().toStdString() + "." + w->objectName().toStdString());
        // Another control of the window holds the focus meanwhile, or none.
        QWidget* other = controls.front() == w ? controls.back() : controls.front();
        if (other == w) {
          w->clearFocus();
        } else {
          other->setFocus(Qt::TabFocusReason);
        }
        ASSERT_FALSE(w->hasFocus());
        const QImage without = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        const QImage with = w->grab().toImage();
        ASSERT_EQ(with.size(), without.size());
        int marked = 0;
        for (int y = 0; y < with.height(); ++y) {
          for (int x = 0; x < with.width(); ++x) {
            if (ContrastRatio(QColor(with.pixel(x, y)), QColor(without.pixel(x, y))) >= 3.0)
              ++marked;
          }
        }
        EXPECT_GE(marked, w->width() + w->height()) << marked << " pixels";
      }
    }
  }
}

// The about box's link, blue and purple on a light window, stays readable on
// any window colour a theme gives, in both its looks, and still looks like a link.
TEST_P(AppearanceTest, TheLinkReadsOnAnyWindowColour) {
  About().ShowForm();
  QLabel* link = Find<QLabel>(About(), u"Label4");
  const auto linkColour = [link] { return link->palette().color(QPalette::WindowText); };
  // The mouse comes onto the link, or leaves it.
  const auto hover = [link] {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(link, &enter);
  };
  const auto leave = [link] {
    QEvent left(QEvent::Leave);
    QApplication::sendEvent(link, &left);
  };
  const QColor windows[] = {QColor(239, 239, 239), QColor(53, 53, 53), Qt::black,
                            QColor(128, 128, 128), QColor(0, 0, 80),   Qt::white};
  for (const QColor& windowColour : windows) {
    SCOPED_TRACE(windowColour.name().toStdString());
    QPalette palette = About().palette();
    palette.setColor(QPalette::Window, windowColour);
    About().setPalette(palette);
    const QColor window = link->palette().color(QPalette::Window);
    EXPECT_EQ(window, windowColour);
    for (const bool hovered : {false, true, false}) {
      if (hovered) {
        hover();
      } else {
        leave();
      }
      EXPECT_EQ(link->font().underline(), hovered);
      EXPECT_GE(ContrastRatio(linkColour(), window), kReadable)
          << linkColour().name().toStdString() << (hovered ? " hovered" : "");
      EXPECT_GT(linkColour().blue(), linkColour().green()) << linkColour().name().toStdString();
    }
  }
  // On the light window of the stored layout: the stored colours themselves.
  QPalette light = About().palette();
  light.setColor(QPalette::Window, QColor(239, 239, 239));
  About().setPalette(light);
  EXPECT_EQ(linkColour(), QColor(0, 0, 255));
  hover();
  EXPECT_EQ(linkColour(), QColor(128, 0, 128));
}

// The school list's heading row has a face of its own: its texts read on it.
TEST_P(AppearanceTest, TheSchoolListHeadingsReadOnTheirFace) {
  // Shown under the light palette, then the desktop turns dark.
  ChangeDesktopPalette(savedPalette_);
  Find<QLineEdit>(Main(), u"Edit3")->setText(u"1990/2/10"_s);
  Click(Find<QAbstractButton>(Main(), u"SpeedButton4"));
  Click(Find<QAbstractButton>(Main(), u"Button4"));
  ASSERT_TRUE(SchoolList().isVisible());
  ChangeDesktopPalette(DarkPalette());
  QTableWidget* grid = Find<QTableWidget>(SchoolList(), u"StringGrid1");
  // The text's pixels are those that change when the headings are emptied;
  // the face is the colour most of the rest have.
  auto* header = grid->horizontalHeader();
  const QImage withText = header->grab().toImage();
  const QString first = grid->horizontalHeaderItem(0)->text();
  const QString second = grid->horizontalHeaderItem(1)->text();
  ASSERT_FALSE(first.isEmpty());
  grid->horizontalHeaderItem(0)->setText(QString());
  grid->horizontalHeaderItem(1)->setText(QString());
  const QImage bare = header->grab().toImage();
  grid->horizontalHeaderItem(0)->setText(first);
  grid->horizontalHeaderItem(1)->setText(second);
  ASSERT_EQ(withText.size(), bare.size());
  QHash<QRgb, int> counts;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) ++counts[bare.pixel(x, y)];
  }
  QRgb face = counts.cbegin().key();
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > counts.value(face)) face = it.key();
  }
  double best = 1;
  int textPixels = 0;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      if (withText.pixel(x, y) == bare.pixel(x, y)) continue;
      ++textPixels;
      best = std::max(best, ContrastRatio(QColor(withText.pixel(x, y)), QColor(face)));
    }
  }
  ASSERT_GT(textPixels, 20) << "the headings are drawn";
  EXPECT_LT(QColor(face).lightness(), 128) << "the heading follows the dark palette";
  EXPECT_GE(best, kReadable) << QColor(face).name().toStdString();
}

// Under the dark palette the light one's forced colours would be lost on a
// change: a birth date typed before the change is written in the new text colour.
TEST_P(AppearanceTest, TheBirthDateBoxTakesTheNewTextColour) {
  ChangeDesktopPalette(savedPalette_);
  Find<QLineEdit>(Main(), u"Edit3")->setFocus();
  Type(Find<QLineEdit>(Main(), u"Edit3"), u"1980/5/3"_s);
  ChangeDesktopPalette(DarkPalette());
  const QColor text = Find<platform::TEdit>(Main(), u"Edit3")->TextColor();
  const QColor base = Find<QLineEdit>(Main(), u"Edit3")->palette().color(QPalette::Base);
  EXPECT_GE(ContrastRatio(text, base), kReadable)
      << text.name().toStdString() << " on " << base.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(DarkPaletteAndLargeFont, AppearanceTest,
                         ::testing::Values(When::BeforeTheWindowsAreBuilt, When::WhileTheyAreOpen),
                         WhenName);

}  // namespace
}  // namespace nenrix::testing
