// The page 名簿（一括） opening a list of N rows (100,000 unless given): the
// time from OpenFile until the first screen of rows is painted, and until the
// whole list is read, each the median of 5 openings. Runs on the offscreen
// platform unless another is set.
//
//   page_first_screen [N]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui/page.h"
#include "ui/pages/roster_page.h"
#include "ui/windows.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::atoi(argv[1]) : 100'000;
  const std::string path = "/tmp/nenrix-roster-page-bench.csv";
  {
    std::ofstream out(path, std::ios::binary);
    const char* forms[] = {"S55.5.3",  "1980-05-03", "昭和55年5月3日",
                           "19800503", "H2.1.8",     "29344"};
    out << "番号,氏名,生年月日\r\n";
    for (int i = 0; i < rows; ++i)
      out << i + 1 << ",氏名" << i + 1 << "," << forms[i % 6] << "\r\n";
  }
  nenrix::ui::ProgramWindows windows;
  windows.Main().show();
  nenrix::ui::RosterPage* page = nullptr;
  for (const nenrix::ui::PageRow& row : nenrix::ui::PageRows()) {
    if (row.navigationCaption == u"名簿（一括）") {
      windows.Main()
          .findChild<QAbstractButton*>(QStringLiteral("SpeedButton%1").arg(row.index + 1))
          ->click();
      page = qobject_cast<nenrix::ui::RosterPage*>(&windows.Main().PageAt(row.index));
    }
  }
  if (page == nullptr) return 1;
  std::vector<double> first, all;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer timer;
    timer.start();
    page->OpenFile(QString::fromStdString(path));
    while (page->Model().rowCount() == 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const QPixmap frame = windows.Main().grab();  // the first screen, painted
    first.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    while (page->Busy()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    all.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    if (frame.isNull() || page->Model().rowCount() != rows) return 1;
  }
  std::sort(first.begin(), first.end());
  std::sort(all.begin(), all.end());
  std::printf(
      "page 名簿（一括）, %d rows: first screen painted %.1f ms, whole list read %.1f ms (medians "
      "of 5)\n",
      rows, first[2], all[2]);
  std::remove(path.c_str());
  return 0;
}
