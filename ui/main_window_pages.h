// The pages of the main window, described once. The page control, the
// navigation column and its button group, the tab order and the "OK" button
// are all built from this table; a new page is one more row and its own file.
#pragma once

#include <QStringView>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "calc/nenrix_calc.h"

class QWidget;

namespace nenrix::platform {
class TSpeedButton;
class TTabSheet;
}  // namespace nenrix::platform

namespace nenrix::ui {

class MainWindow;

// What the computing step of "OK" on a page leaves for the text step.
struct OkStep {
  bool stopped = false;  // the page gave its own warning; "OK" ends there
  // Builds the answer from the birth text; empty on a page without an answer.
  std::function<ResultTexts(const std::u16string& birthText)> answer;
};

struct MainWindowPage {
  // The page's place in PageControl1. Its sheet is TabSheet<index + 1> and its
  // navigation button SpeedButton<index + 1>, whatever the button's place in
  // the column.
  int index;
  platform::TTabSheet* MainWindow::*sheet;
  platform::TSpeedButton* MainWindow::*button;
  QStringView tabCaption;  // the page's header, which never shows
  QStringView navigationCaption;
  int captionPadding;   // ideographic spaces (U+3000) after the navigation caption
  QStringView picture;  // the navigation button's picture
  // Creates the page's controls on its sheet and connects their handlers;
  // returns the controls that take the focus, in their tab order.
  std::vector<QWidget*> (MainWindow::*build)(platform::TTabSheet* sheet);
  void (MainWindow::*click)();  // the navigation button's handler
  // The computing step of "OK" on this page, given the birth-date box's text;
  // it runs inside the guard. nullptr: "OK" computes nothing on this page.
  OkStep (MainWindow::*ok)(const std::u16string& birthEntry);
};

inline constexpr int kMainWindowPageCount = 7;

// The pages from the top of the navigation column to its bottom.
std::span<const MainWindowPage> MainWindowPages();
// The page at `index` in PageControl1; nullptr when there is none.
const MainWindowPage* FindMainWindowPage(int index);

}  // namespace nenrix::ui
