#include "ui/school_list_window.h"

#include <QHeaderView>

#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "platform/text_file.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

constexpr int kColumns = 2;
constexpr int kRows = 13;  // the header and twelve school years
constexpr int kFixedRows = 1;
constexpr int kDefaultColumnWidth = 60;
constexpr int kDefaultRowHeight = 18;
constexpr int kPeriodColumnWidth = 300;

}  // namespace

SchoolListWindow* Form5 = nullptr;

SchoolListWindow::SchoolListWindow()
    : TForm(u"Form5"_s, u"小・中・高校在籍年一覧"_s, QSize(386, 332),
            platform::FormBorder::ToolWindow) {
  SaveDialog1.filter = u"テキストファイル（*.txt）|*.txt|すべてのファイル（*.*）|*.*"_s;
  SaveDialog1.filterIndex = 0;
  SaveDialog1.defaultSuffix = u"txt"_s;
}

void SchoolListWindow::Build() {
  Button1 = new platform::TButton(u"Button1"_s, u"閉じる(&C)"_s, this);
  Button1->setGeometry(100, 298, 75, 25);

  StringGrid1 = new platform::TStringGrid(u"StringGrid1"_s, kColumns, kRows, kFixedRows, this);
  StringGrid1->setGeometry(8, 36, 370, 255);
  StringGrid1->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  StringGrid1->verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  for (int column = 0; column < kColumns; ++column)
    StringGrid1->setColumnWidth(column, kDefaultColumnWidth);
  for (int row = 0; row < kRows; ++row) StringGrid1->setRowHeight(row, kDefaultRowHeight);
  StringGrid1->setShowGrid(true);
  StringGrid1->setAccessibleName(u"在籍年一覧"_s);

  Button2 = new platform::TButton(u"Button2"_s, u"リストを保存(&S)"_s, this);
  Button2->setGeometry(188, 298, 97, 25);

  Label1 = new platform::TLabel(u"Label1"_s,
                                u"日本の学校における標準的な在籍期間を表示しています。"_s, this);
  Label1->move(8, 12);
  Label1->SetAutoSize(true);
  Label1->setAccessibleName(Label1->text());

  setTabOrder(Button1, StringGrid1);
  setTabOrder(StringGrid1, Button2);

  platform::Connect(Button1.get(), &QPushButton::clicked, this, [this] { Button1Click(); });
  platform::Connect(Button2.get(), &QPushButton::clicked, this, [this] { Button2Click(); });

  FormCreate();
}

// Only this button carries out the main window's quit option; the close box
// just hides the window.
void SchoolListWindow::Button1Click() {
  HideForm();
  if (quitAfterResult_ && quitAfterResult_()) platform::Terminate();
}

void SchoolListWindow::ShowRows(const QList<QStringList>& rows) {
  for (int row = 0; row < rows.size() && row < kRows; ++row) {
    const QStringList& texts = rows[row];
    for (int column = 0; column < texts.size() && column < kColumns; ++column) {
      StringGrid1->SetCell(column, row, texts[column]);
    }
  }
}

void SchoolListWindow::SetQuitOption(std::function<bool()> quitAfterResult) {
  quitAfterResult_ = std::move(quitAfterResult);
}

void SchoolListWindow::FormCreate() { StringGrid1->setColumnWidth(1, kPeriodColumnWidth); }

// Saves rows 1 to 12 as they stand; the header row is not saved.
void SchoolListWindow::Button2Click() {
  SchoolGridTexts rows;
  for (int k = 1; k < kRows; ++k) {
    rows[static_cast<std::size_t>(k - 1)] = {platform::FromQ(StringGrid1->Cell(0, k)),
                                             platform::FromQ(StringGrid1->Cell(1, k))};
  }
  const std::u16string text = SchoolListText(rows);

  const auto choice = platform::TheServices().SaveFileName(this, SaveDialog1);
  if (!choice) return;
  SaveDialog1.fileName = choice->fileName;
  SaveDialog1.filterIndex = choice->filterIndex;
  platform::WriteSystemTextFile(choice->fileName, text);
}

}  // namespace nenrix::ui
