// The page 名簿（一括） in the window: a pasted list read beside the window's
// thread gives the rows of the core's stream; its saved file is the bytes
// nenrix-cli roster --output writes.
#include <sys/wait.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "calc/roster.h"
#include "files/list_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/pages/roster_page.h"

namespace nenrix {
namespace {

using namespace Qt::StringLiterals;

class RosterPageTest : public testing::WindowsTest {
 protected:
  ui::RosterPage* ShowRosterPage() {
    ShowMainWindow();
    for (const ui::PageRow& row : ui::PageRows()) {
      if (row.navigationCaption == u"名簿（一括）") Click(NavigationButton(row.index));
    }
    return Main().findChild<ui::RosterPage*>();
  }
};

std::string CoreCsv(std::string_view list, const CivilDate& basis, std::string column = {}) {
  RosterOptions options;
  options.basis = basis;
  options.column = std::move(column);
  RosterStream stream(options);
  std::string out = stream.Feed(list);
  return out + stream.Finish();
}

TEST_F(RosterPageTest, PastedCellsGiveTheCoresRowsAndTheSavedFile) {
  ui::RosterPage* page = ShowRosterPage();
  ASSERT_NE(page, nullptr);
  auto* basis = Find<platform::TDateTimePicker>(Main(), u"RosterBasis");
  basis->SetValue(EncodeDate(2026, 12, 16));
  const QString pasted =
      u"氏名\t生年月日\n山田\tS55.5.3\n鈴木\t平成32年1月1日\n佐藤\t令和2年4月1日\n"_s;
  page->OpenText(pasted);
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), 10000);
  QApplication::processEvents();
  const std::string expected = CoreCsv(pasted.toStdString(), {2026, 12, 16});
  EXPECT_EQ(page->Model().Csv(), expected);
  EXPECT_EQ(page->Model().rowCount(), 3);
  EXPECT_TRUE(page->Model().Unread(1));
  EXPECT_FALSE(page->Model().Unread(0));
  EXPECT_EQ(Find<QComboBox>(Main(), u"RosterColumn")->currentIndex(), 1);
  EXPECT_EQ(Find<QLabel>(Main(), u"RosterStatus")->text(), u"3行、読めない行 1"_s);

  // コピー: every column, tab-separated.
  Click(Find<QAbstractButton>(Main(), u"RosterCopy"));
  RosterOptions tsv;
  tsv.basis = {2026, 12, 16};
  tsv.outputSeparator = '\t';
  tsv.lineEnd = "\n";
  RosterStream tsvStream(tsv);
  std::string copied = tsvStream.Feed(pasted.toStdString());
  copied += tsvStream.Finish();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(copied));
  EXPECT_TRUE(
      QApplication::clipboard()->text().startsWith(u"氏名\t生年月日\t生年月日（西暦）\t和暦\t"_s));

  // 保存: the file as the command line's --output writes it.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"roster.csv"_s);
  services->saveAnswers.push_back(platform::SaveChoice{path, 0});
  Click(Find<QAbstractButton>(Main(), u"RosterSave"));
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream saved;
  saved << in.rdbuf();
  EXPECT_EQ(saved.str(), files::EncodeTextFile(FromUtf8(expected), files::SystemTextEncoding()));
  // The same list through nenrix-cli roster --output, in this process's locale.
  const QString list = dir.filePath(u"list.tsv"_s);
  std::ofstream(list.toStdString(), std::ios::binary) << pasted.toStdString();
  const QString byCli = dir.filePath(u"cli.csv"_s);
  const std::string command = std::string("'") + NENRIX_CLI_PATH + "' roster '" +
                              list.toStdString() + "' --on 2026-12-16 --output '" +
                              byCli.toStdString() + "' 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);  // a row not read
  std::ifstream cliIn(byCli.toStdString(), std::ios::binary);
  std::ostringstream cliSaved;
  cliSaved << cliIn.rdbuf();
  EXPECT_EQ(saved.str(), cliSaved.str());

  // Another column chosen: the list is read again by it.
  auto* column = Find<QComboBox>(Main(), u"RosterColumn");
  column->setCurrentIndex(0);
  emit column->activated(0);
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), 10000);
  QApplication::processEvents();
  EXPECT_EQ(page->Model().Csv(), CoreCsv(pasted.toStdString(), {2026, 12, 16}, "1"));
}

// 開く: a file in code page 932 is read as the command line reads it.
TEST_F(RosterPageTest, OpensAFileInCodePage932) {
  ui::RosterPage* page = ShowRosterPage();
  ASSERT_NE(page, nullptr);
  Find<platform::TDateTimePicker>(Main(), u"RosterBasis")->SetValue(EncodeDate(2026, 12, 16));
  const std::string list = "番号,名前,誕生日\r\n1,髙橋,昭和五十五年五月三日\r\n2,～,H1.1.8\r\n";
  QTemporaryDir dir;
  const QString path = dir.filePath(u"名簿.csv"_s);
  const std::string bytes = *files::EncodeCodePage932(FromUtf8(list));
  std::ofstream(path.toStdString(), std::ios::binary)
      .write(bytes.data(), std::streamsize(bytes.size()));
  services->openAnswers.push_back(path);
  Click(Find<QAbstractButton>(Main(), u"RosterOpen"));
  EXPECT_EQ(services->openRequests, 1);
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), 10000);
  QApplication::processEvents();
  EXPECT_EQ(page->Model().Csv(), CoreCsv(list, {2026, 12, 16}));
  EXPECT_EQ(page->Model().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), u"誕生日"_s);
  EXPECT_EQ(page->Model().data(page->Model().index(0, 4), Qt::DisplayRole).toString(),
            u"昭和55年5月3日"_s);
  EXPECT_EQ(Find<QComboBox>(Main(), u"RosterColumn")->currentText(), u"3: 誕生日"_s);
}

// A list without a birth column shows by its first column and asks for the
// right one; choosing it reads the list by it.
TEST_F(RosterPageTest, AListWithoutABirthColumnAsksForIt) {
  ui::RosterPage* page = ShowRosterPage();
  ASSERT_NE(page, nullptr);
  Find<platform::TDateTimePicker>(Main(), u"RosterBasis")->SetValue(EncodeDate(2026, 12, 16));
  const QString pasted = u"名前\t日\nA\t2000/4/1\n"_s;
  // The second column's first cell is no date and no header names a birth.
  page->OpenText(u"名前\t日\nA\t?\n"_s);
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), 10000);
  QApplication::processEvents();
  EXPECT_EQ(Find<QLabel>(Main(), u"RosterStatus")->text(),
            u"生年月日の列が見つかりません。列を選んでください。　1行、読めない行 1"_s);
  EXPECT_TRUE(Find<QAbstractButton>(Main(), u"RosterSave")->isEnabled());
  page->OpenText(pasted);
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), 10000);
  auto* column = Find<QComboBox>(Main(), u"RosterColumn");
  ASSERT_EQ(column->count(), 2);
  column->setCurrentIndex(1);
  emit column->activated(1);
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), 10000);
  QApplication::processEvents();
  EXPECT_EQ(page->Model().Csv(), CoreCsv(pasted.toStdString(), {2026, 12, 16}, "2"));
  EXPECT_EQ(Find<QLabel>(Main(), u"RosterStatus")->text(), u"1行、読めない行 0"_s);
}

// Rows show while the list is still read; 中止 stops the reading with the
// rows read so far, and nothing to copy or save.
TEST_F(RosterPageTest, RowsShowWhileAListIsReadAndItCanBeStopped) {
  ui::RosterPage* page = ShowRosterPage();
  ASSERT_NE(page, nullptr);
  constexpr int kRows = 1'000'000;
  std::string list = "番号,生年月日\n";
  for (int i = 0; i < kRows; ++i) list += std::to_string(i) + ",S55.5.3\n";
  page->OpenText(QString::fromStdString(list));
  QTRY_VERIFY_WITH_TIMEOUT(page->Model().rowCount() > 0, 10000);
  Click(Find<QAbstractButton>(Main(), u"RosterCancel"));
  QTRY_VERIFY_WITH_TIMEOUT(!page->Busy() && !Find<QWidget>(Main(), u"RosterProgress")->isVisible(),
                           10000);
  const QString status = Find<QLabel>(Main(), u"RosterStatus")->text();
  if (status.startsWith(u"中止しました"_s)) {
    EXPECT_LT(page->Model().rowCount(), kRows);
    EXPECT_FALSE(Find<QAbstractButton>(Main(), u"RosterSave")->isEnabled());
  } else {
    // The whole list was read before 中止 was pressed.
    EXPECT_EQ(status, u"1,000,000行、読めない行 0"_s);
    EXPECT_EQ(page->Model().rowCount(), kRows);
  }
}

}  // namespace
}  // namespace nenrix
