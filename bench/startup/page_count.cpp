// Prints the number of pages of the main window (its rows of the navigation
// column, from the catalog), for the tests and the benchmark that size the
// window from it; with --captions, each row's navigation caption instead,
// one a line, from the top of the column; with --size, the main window's
// client size as WIDTHxHEIGHT.
#include <cstdio>
#include <cstring>

#include "ui/main_window.h"
#include "ui/page.h"

int main(int argc, char** argv) {
  const auto rows = nenrix::ui::PageRows();
  if (argc > 1 && std::strcmp(argv[1], "--captions") == 0) {
    for (const nenrix::ui::PageRow& row : rows) {
      std::printf("%s\n", row.navigationCaption.toUtf8().constData());
    }
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--size") == 0) {
    const QSize size = nenrix::ui::MainWindowClientSize();
    std::printf("%dx%d\n", size.width(), size.height());
    return 0;
  }
  std::printf("%zu\n", rows.size());
  return 0;
}
