#include "ui/windows.h"

#include "ui/unit1.h"
#include "ui/unit3.h"
#include "ui/unit4.h"
#include "ui/unit5.h"

namespace nenrix::ui {

ProgramWindows::ProgramWindows() {
  form1_ = std::make_unique<TForm1>();
  Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>();
  Form2 = form2_.get();
  form4_ = std::make_unique<TForm4>();
  Form4 = form4_.get();
  form5_ = std::make_unique<TForm5>();
  Form5 = form5_.get();
}

ProgramWindows::~ProgramWindows() {
  Form5 = nullptr;
  Form4 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
  form5_.reset();
  form4_.reset();
  form2_.reset();
  form1_.reset();
}

}  // namespace nenrix::ui
