/*
 * Sets up a 400 by 300 dialog form with an empty caption; the global pointer to it starts null.
 */
#include "ui/unit3.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(u"Form2"_s, QString(), QSize(400, 300), platform::FormBorder::Dialog) {}

void TForm2::Label4MouseEnter() {}
void TForm2::Label4MouseLeave() {}
void TForm2::Button1Click() {}
void TForm2::Label4Click() {}
void TForm2::FormCreate() {}

}  // namespace nenrix::ui
