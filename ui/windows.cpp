/*
 * Creates the program's windows and connects them in both directions; the main window is made last
 * because its constructor takes references to the other four.
 */
#include "ui/windows.h"

#include "ui/about_box.h"
#include "ui/age_table_window.h"
#include "ui/main_window.h"
#include "ui/result_dialog.h"
#include "ui/school_list_window.h"

namespace nenrix::ui {

ProgramWindows::ProgramWindows()
    : about_(std::make_unique<AboutBox>()),
      result_(std::make_unique<ResultDialog>()),
      schoolList_(std::make_unique<SchoolListWindow>()),
      ageTable_(std::make_unique<AgeTableWindow>()),
      main_(std::make_unique<MainWindow>(*about_, *result_, *schoolList_, *ageTable_)) {
  // The main window answers the other windows' question.
  const auto quitAfterResult = [main = main_.get()] { return main->QuitAfterResult(); };
  // The callback holds a plain pointer to the main window, which is destroyed before these three,
  // so it must not run during teardown.
  result_->SetQuitOption(quitAfterResult);
  schoolList_->SetQuitOption(quitAfterResult);
  ageTable_->SetQuitOption(quitAfterResult);
}

// Defined here because unique_ptr needs the complete window types to delete them.
ProgramWindows::~ProgramWindows() = default;

}  // namespace nenrix::ui
