/*
 * Sets up a 400 by 300 tool window with an empty caption; its global pointer starts null.
 */
#include "ui/unit5.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : TForm(u"Form5"_s, QString(), QSize(400, 300), platform::FormBorder::ToolWindow) {}

void TForm5::Button1Click() {}
void TForm5::FormCreate() {}
void TForm5::Button2Click() {}

}  // namespace nenrix::ui
