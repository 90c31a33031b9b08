// Prints the number of pages of the main window (its rows of the navigation
// column, from the catalog), for the tests that size the window from it.
#include <cstdio>

#include "ui/page.h"

int main() {
  std::printf("%zu\n", nenrix::ui::PageRows().size());
  return 0;
}
