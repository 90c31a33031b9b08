// Fixture of the window tests: the five windows created as the program
// creates them, with "today" fixed and every box recorded by FakeServices.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/date_time_picker.h"
#include "platform/form.h"
#include "platform/strings.h"
#include "tests/platform/fake_services.h"
#include "ui/about_box.h"
#include "ui/age_table_window.h"
#include "ui/birth_date_entry.h"
#include "ui/main_window.h"
#include "ui/page.h"
#include "ui/result_dialog.h"
#include "ui/school_list_window.h"
#include "ui/windows.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace nenrix::testing {

// The "today" of every window test unless a test sets another.
inline constexpr CivilDate kFixedToday{2012, 11, 17};

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDateSource_ = SetLocalDateSource([this] { return today_; });
    auto fake = std::make_unique<FakeServices>();
    services = fake.get();
    previousServices_ = platform::SetServices(std::move(fake));
    platform::ResetTerminateRequest();
    windows_ = std::make_unique<ui::ProgramWindows>();
  }

  void TearDown() override {
    windows_.reset();
    platform::SetServices(std::move(previousServices_));
    SetLocalDateSource(std::move(previousDateSource_));
    platform::ResetTerminateRequest();
  }

  // Changes "today" from now on (the windows were created on kFixedToday).
  void SetToday(CivilDate date) { today_ = date; }

  // The five windows, as the program made them.
  ui::MainWindow& Main() { return windows_->Main(); }
  ui::AboutBox& About() { return windows_->About(); }
  ui::ResultDialog& Result() { return windows_->Result(); }
  ui::SchoolListWindow& SchoolList() { return windows_->SchoolList(); }
  ui::AgeTableWindow& AgeTable() { return windows_->AgeTable(); }

  // Shows the main window as the message loop does and waits until it is active.
  void ShowMainWindow() {
    Main().ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  }

  // The control of `window` named `name`. One the window makes later (on a
  // page not shown yet, in the era panel not opened yet) is made first.
  // Fails the test when there is none.
  template <class T = QWidget>
  static T* Find(QWidget* window, QStringView name) {
    const QString objectName = name.toString();
    T* control = window->findChild<T*>(objectName);
    if (!control && window->findChild<QObject*>(objectName) == nullptr) {
      MakeLaterControls(window);
      control = window->findChild<T*>(objectName);
    }
    EXPECT_NE(control, nullptr) << objectName.toStdString() << " in "
                                << window->objectName().toStdString();
    return control;
  }
  template <class T = QWidget>
  static T* Find(QWidget& window, QStringView name) {
    return Find<T>(&window, name);
  }

  // Makes the controls that `window` would make later (those of the pages
  // not shown yet, of the era panel not opened yet), for a test that looks
  // at all of them.
  static void MakeLaterControls(QWidget* window) {
    if (auto* main = qobject_cast<ui::MainWindow*>(window->window())) {
      for (const ui::PageRow& row : ui::PageRows()) main->PageAt(row.index);
      main->EraPanelWithControls();
    } else if (auto* form = qobject_cast<platform::TForm*>(window->window())) {
      form->EnsureBuilt();
    } else if (auto* box = qobject_cast<platform::TDialog*>(window->window())) {
      box->EnsureBuilt();
    }
  }

  // The navigation button of the page at `index` of the page control.
  QAbstractButton* NavigationButton(int index) {
    return Find<QAbstractButton>(Main(), QStringLiteral("SpeedButton%1").arg(index + 1));
  }

  // The pages of the main window, one showing at a time.
  QStackedWidget* Pages() { return Find<QStackedWidget>(Main(), u"PageControl1"); }
  // The header bar of the pages, when they have one.
  QTabBar* PageHeaders() { return Find(Main(), u"PageControl1")->findChild<QTabBar*>(); }
  bool PageHeadersShown() {
    QTabBar* headers = PageHeaders();
    return headers && headers->isVisible();
  }
  bool PageHeaderShown(int index) {
    QTabBar* headers = PageHeaders();
    return headers && headers->isTabVisible(index);
  }
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  }

  // Types the text key by key; characters beyond ASCII come as keys that
  // carry their text, as from a keyboard layout that has them.
  static void Type(QWidget* control, const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(control, char(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  // The boxes shown so far, and only those.
  std::vector<ShownBox>& Boxes() { return services->boxes; }

  FakeServices* services = nullptr;

 private:
  CivilDate today_ = kFixedToday;
  LocalDateSource previousDateSource_;
  std::unique_ptr<platform::Services> previousServices_;
  std::unique_ptr<ui::ProgramWindows> windows_;
};

inline QString Q(std::u16string_view s) { return platform::ToQ(s); }

// The main window's column holds eight navigation buttons in its first
// height; the column and the window grow one step (36 pixels) for each page
// beyond them, and the bottom row of buttons moves down as much.
inline int MainWindowExtraHeight() {
  const int rows = static_cast<int>(ui::PageRows().size());
  return rows > 8 ? (rows - 8) * 36 : 0;
}

}  // namespace nenrix::testing
