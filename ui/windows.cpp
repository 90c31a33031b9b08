#include "ui/windows.h"

#include "ui/about_box.h"
#include "ui/age_table_window.h"
#include "ui/main_window.h"
#include "ui/result_dialog.h"
#include "ui/school_list_window.h"

namespace nenrix::ui {

ProgramWindows::ProgramWindows() {
  form1_ = std::make_unique<MainWindow>();
  Form1 = form1_.get();
  form2_ = std::make_unique<AboutBox>();
  Form2 = form2_.get();
  form4_ = std::make_unique<ResultDialog>();
  Form4 = form4_.get();
  form5_ = std::make_unique<SchoolListWindow>();
  Form5 = form5_.get();
  form6_ = std::make_unique<AgeTableWindow>();
  Form6 = form6_.get();

  // The main window answers the other windows' questions.
  const auto quitAfterResult = [main = form1_.get()] { return main->QuitAfterResult(); };
  form4_->SetQuitOption(quitAfterResult);
  form5_->SetQuitOption(quitAfterResult);
  form6_->SetQuitOption(quitAfterResult);
}

ProgramWindows::~ProgramWindows() {
  Form6 = nullptr;
  Form5 = nullptr;
  Form4 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
  form6_.reset();
  form5_.reset();
  form4_.reset();
  form2_.reset();
  form1_.reset();
}

}  // namespace nenrix::ui
