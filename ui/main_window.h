// The main window: a frame around the pages. The birth-date entry at the top,
// the navigation column on the left, the pages (PageControl1) on the right,
// the buttons at the bottom; the column and the pages come from the table of
// pages (PageRows).
#pragma once

#include <QStackedWidget>
#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "ui/page.h"

class QKeyEvent;

namespace nenrix::ui {

class AboutBox;
class BirthDateEntry;
class EraPanel;

// The main window's client size: 611 x 402 for up to eight pages, one
// navigation step taller for each page beyond them.
QSize MainWindowClientSize();

class MainWindow final : public platform::TForm {
  Q_OBJECT
 public:
  // The frame and its first page; the other pages are made when they first
  // show. The windows are those the bottom buttons and the pages show.
  MainWindow(AboutBox& about, ResultDialog& result, SchoolListWindow& schoolList,
             AgeTableWindow& ageTable);

  // The quit-after-result option: whether acknowledging a result, or closing
  // the school list or the age table with its own button, ends the program.
  bool QuitAfterResult() const;

  // The page at `index` in PageControl1 (TabSheet<index + 1>), made now if it
  // has not shown yet; its controls take their place in the tab order.
  Page& PageAt(int index);
  // The era panel with its controls, made now if it has not opened yet.
  EraPanel& EraPanelWithControls();
  // Whether a new day has begun since the last look; if so, the pages whose
  // dates started at today and were left as they were move them to it. Runs
  // just after each midnight and when the window becomes active.
  void FollowToday();

 protected:
  void closeEvent(QCloseEvent* event) override;  // closing the main window ends the program
  void changeEvent(QEvent* event) override;      // a new palette recolours the birth date
  // Up, Down and Enter on the navigation buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void MakeNavigation();
  // Handles a key on a navigation button; false when the key is not the column's.
  bool NavigationKey(QAbstractButton* button, const QKeyEvent* event);
  void SetTabOrder();
  void ConnectHandlers();
  void FormCreate();
  // Shows the page at `index`, making it the first time.
  void ShowPage(int index);
  void Ok();  // Button1

  AboutBox& about_;
  platform::TCheckBox* quitAfterResult_;    // CheckBox1
  platform::TBitBtn* showAbout_;            // BitBtn2
  platform::TBitBtn* quit_;                 // BitBtn3
  platform::TButton* ok_;                   // Button1
  QStackedWidget* pages_;                   // PageControl1
  platform::TPanel* navigation_;            // Panel1
  platform::TImage* navigationBackground_;  // Image1
  // The navigation buttons (SpeedButton<index + 1>), in the rows' order.
  std::vector<platform::TSpeedButton*> navigationButtons_;
  BirthDateEntry* birth_ = nullptr;  // read by changeEvent, which may come early
  // The day the window was made: today for the pickers' limits, and this
  // year for the reference year, whenever their pages first show.
  TDateTime startDate_ = 0;
  TDateTime today_ = 0;  // the day FollowToday last saw
  class QTimer* midnight_ = nullptr;
  void WaitForMidnight();
  std::optional<PageContext> pageContext_;
  // The pages made so far, by their index (nullptr for a page not made yet,
  // whose place in PageControl1 an empty widget holds).
  std::vector<Page*> madePages_;
};

}  // namespace nenrix::ui
