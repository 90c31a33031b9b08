// Prints the number of pages of the main window (its rows of the navigation
// column, from the catalog), for the tests and the benchmark that size the
// window from it; with --captions, each row's navigation caption instead,
// one a line, from the top of the column.
#include <cstdio>
#include <cstring>

#include "ui/page.h"

int main(int argc, char** argv) {
  const auto rows = nenrix::ui::PageRows();
  if (argc > 1 && std::strcmp(argv[1], "--captions") == 0) {
    for (const nenrix::ui::PageRow& row : rows) {
      std::printf("%s\n", row.navigationCaption.toUtf8().constData());
    }
    return 0;
  }
  std::printf("%zu\n", rows.size());
  return 0;
}
