// The program's windows, created at start in the order Form1, Form2, Form4,
// Form5, Form6 (Form1 is the main window) and destroyed together at the end.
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
  // Creates the windows, each running its created handler, sets the globals
  // Form1, Form2, Form4, Form5 and Form6, and lets the result dialog, the
  // school list and the age table window ask the main window for the
  // quit-after-result option.
  ProgramWindows();
  // Clears the globals and destroys the windows.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

 private:
  std::unique_ptr<MainWindow> form1_;
  std::unique_ptr<AboutBox> form2_;
  std::unique_ptr<ResultDialog> form4_;
  std::unique_ptr<SchoolListWindow> form5_;
  std::unique_ptr<AgeTableWindow> form6_;
};

}  // namespace nenrix::ui
