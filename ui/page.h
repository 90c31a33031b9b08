// A page of the main window, what it is handed, and the table of pages.
#pragma once

#include <QStringView>
#include <QWidget>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QString>

#include "calc/catalog.h"
#include "calc/core.h"

namespace nenrix::ui {

class BirthDateEntry;
class ResultDialog;
class SchoolListWindow;
class AgeTableWindow;

// What every page is handed when it is made: the birth-date entry of the
// main window, the windows that show its outcomes, the day the main window
// was made (the pickers' limits, this year), and the quit-after-result
// option, for a window that a page makes itself.
struct PageContext {
  BirthDateEntry& birth;
  ResultDialog& result;
  SchoolListWindow& schoolList;
  AgeTableWindow& ageTable;
  TDateTime startDate;
  std::function<bool()> quitAfterResult;
};

// A page: a widget that makes its controls when it is made, reads them, and
// shows what its calculation gives. The main window makes it the first time
// it shows and names it TabSheet<index + 1>.
class Page : public QWidget {
  Q_OBJECT
 public:
  explicit Page(const PageContext& context);

  // The page's controls that take the focus, in their tab order.
  virtual std::vector<QWidget*> FocusOrder() const { return {}; }
  // The control that Ctrl+number gives the focus to: the first of FocusOrder
  // unless the page names another; none without controls.
  virtual QWidget* FirstInput() const {
    const auto order = FocusOrder();
    return order.empty() ? nullptr : order.front();
  }
  // The main window's "OK" while the page shows; the birth-date box has been
  // filled when it was empty. A page without an answer of its own reads the
  // birth text all the same: an unreadable one reaches the default error box.
  virtual void Ok();
  // Whether "OK" first fills an empty birth-date box from the picker (a page
  // that reads a blank box as "no birth date" says no).
  virtual bool OkFillsBirthBox() const { return true; }
  // A new day has begun: a date that started at today and that the user
  // left as it was moves to the new today.
  virtual void FollowToday(TDateTime today) { (void)today; }

 protected:
  // The outcome of an "OK" use case: the answer in the result dialog, a
  // warning or an error in its box.
  void ShowResult(const Outcome<ResultTexts>& outcome);

  const PageContext& Context() const { return context_; }

 private:
  PageContext context_;
};

// One row per page, from the top of the navigation column to its bottom, in
// the order of the catalog's pages (Pages()): the only list of pages. Ctrl+1,
// Ctrl+2, ... choose the rows in this order.
struct PageRow {
  QString navigationCaption;
  // The navigation button's picture (resources/); nav-<question id> for a
  // page made from its catalog entry.
  QString picture;
  // The page's place in PageControl1: the page is TabSheet<index + 1>, its
  // navigation button SpeedButton<index + 1>, whatever the row's place.
  int index;
  const Question* question;
  // A hand-made page's class, the page made from the question's entry, or
  // the shared page of its questions (SharedPage).
  Page* (*make)(const PageContext& context, const Question& question);
  // The questions the page shows: `question` alone, or a shared page's.
  std::vector<const Question*> questions;
};

std::span<const PageRow> PageRows();
// The row of the page at `index` in PageControl1; nullptr when there is none.
const PageRow* FindPageRow(int index);

}  // namespace nenrix::ui
