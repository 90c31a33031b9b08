// The program's windows, made once at start and handed to each other: the
// main window is given the windows its buttons and pages show, and those
// windows ask it for the quit-after-result option. They are destroyed
// together at the end.
#pragma once

#include <memory>

namespace nenrix::ui {

class MainWindow;
class AboutBox;
class ResultDialog;
class SchoolListWindow;
class AgeTableWindow;

class ProgramWindows {
 public:
  ProgramWindows();
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  MainWindow& Main() const { return *main_; }
  AboutBox& About() const { return *about_; }
  ResultDialog& Result() const { return *result_; }
  SchoolListWindow& SchoolList() const { return *schoolList_; }
  AgeTableWindow& AgeTable() const { return *ageTable_; }

 private:
  // Destroyed in the reverse order: the main window first.
  std::unique_ptr<AboutBox> about_;
  std::unique_ptr<ResultDialog> result_;
  std::unique_ptr<SchoolListWindow> schoolList_;
  std::unique_ptr<AgeTableWindow> ageTable_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace nenrix::ui
