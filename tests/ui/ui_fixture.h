// Fixture of the window tests: the five windows created as the program
// creates them, with "today" fixed and every box recorded by FakeServices.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <memory>

#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "tests/platform/fake_services.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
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

  // Shows the main window as the message loop does and waits until it is active.
  void ShowMainWindow() {
    ui::Form1->ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::Form1));
    ui::Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form1));
  }

  // A control of a window, by its name; fails the test when it is missing.
  template <class T = QWidget>
  static T* Control(QWidget* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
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

}  // namespace nenrix::testing
