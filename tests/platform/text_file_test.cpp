#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "calc/nenrix_calc.h"
#include "platform/file_write_seam.h"
#include "platform/strings.h"
#include "tests/platform/file_bytes.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

struct EncodeCase {
  const char* name;
  std::u16string_view text;
  const char* bytes;  // hex
};
const EncodeCase kEncode[] = {
    {"ASCII stays as it is", u"Ab1 /", "416231202f"},
    {"line end is CR LF bytes", u"\r\n", "0d0a"},
    {"separator U+2026", u"\u2026", "8163"},
    {"fullwidth tilde U+FF5E", u"\uFF5E", "8160"},
    {"wave dash U+301C fits the same bytes", u"\u301C", "8160"},
    {"fullwidth parentheses", u"\uFF08\uFF09", "8169816a"},
    {"minus sign U+2212 fits the fullwidth hyphen-minus", u"\u2212", "817c"},
    {"grade labels", u"小学中学高校", "8fac8a7792868a778d828d5a"},
    {"era names", u"明治大正昭和平成令和", "96be8ea191e590b38fba986195bd90ac97df9861"},
    {"year and month", u"年月", "944e8c8e"},
    {"halfwidth katakana is one byte", u"\uFF71", "b1"},
    {"NEC extension: circled one", u"\u2460", "8740"},
    {"no mapping gives the default character", u"a\u00E9b", "613f62"},
    {"a surrogate pair is one character", u"a\U0001F600b", "613f62"},
    {"a lone low surrogate",
     u"a\xDC00"
     u"b",
     "613f62"},
    {"a lone high surrogate at the end", u"a\xD800", "613f"},
    {"empty text", u"", ""},
};

TEST(EncodeAnsi, GivesCodePage932Bytes) {
  for (const auto& c : kEncode)
    EXPECT_EQ(EncodeAnsi(c.text).toHex(), Hex(c.bytes).toHex()) << c.name;
}

TEST(EncodeAnsi, LongTextCrossesTheConverterBuffer) {
  std::u16string text;
  QByteArray expected;
  for (int i = 0; i < 500; ++i) {
    text += u"年\u00E9";
    expected += Hex("944e3f");
  }
  EXPECT_EQ(EncodeAnsi(text), expected);
}

TEST(EncodeAnsi, FirstLineOfTheSchoolListFile) {
  const QByteArray line = EncodeAnsi(u"小学1年…1996年（平成8年）4月～1997年（平成9年）3月\r\n");
  EXPECT_EQ(line.toHex(' '),
            QByteArray("8f ac 8a 77 31 94 4e 81 63 31 39 39 36 94 4e 81 69 95 bd 90 ac 38 94 4e "
                       "81 6a 34 8c 8e 81 60 31 39 39 37 94 4e 81 69 95 bd 90 ac 39 94 4e 81 6a "
                       "33 8c 8e 0d 0a"));
}

using testing::ReadAll;
using testing::WriteBytes;

QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name);
}

QString FailureText(const Failure& f) { return ToQ(f.message()); }

// The message of a failed save, with the file's full path.
QString CreateFailurePrefix(const QString& path) {
  return u"ファイル \"%1\" を作成できません。"_s.arg(
      QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}
QString WriteFailurePrefix(const QString& path) {
  return u"ファイル \"%1\" に書き込めません。"_s.arg(
      QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

const std::u16string_view kText = u"小学1年…1996年（平成8年）4月～1997年（平成9年）3月\r\n";

class WriteAnsiTextFileTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDiskSpaceForTesting(std::nullopt); }
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(WriteAnsiTextFileTest, NewFileHoldsExactlyTheEncodedTextWithoutByteOrderMark) {
  ASSERT_TRUE(dir_.isValid());
  const QString path = Path(u"list.txt"_s);
  WriteAnsiTextFile(path, kText);
  EXPECT_EQ(ReadAll(path), EncodeAnsi(kText));
  EXPECT_EQ(ReadAll(path).left(2), Hex("8fac"));
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

TEST_F(WriteAnsiTextFileTest, NewFileGetsTheUsualPermissions) {
  const QString plain = Path(u"plain.txt"_s);
  WriteBytes(plain, "x");
  const QString saved = Path(u"saved.txt"_s);
  WriteAnsiTextFile(saved, kText);
  EXPECT_EQ(QFileInfo(saved).permissions(), QFileInfo(plain).permissions());
}

TEST_F(WriteAnsiTextFileTest, LongerOldFileLeavesNothingBehind) {
  const QString path = Path(u"list.txt"_s);
  WriteBytes(path, QByteArray(5000, 'x'));
  WriteAnsiTextFile(path, kText);
  EXPECT_EQ(ReadAll(path), EncodeAnsi(kText));
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

TEST_F(WriteAnsiTextFileTest, FileThatCannotBeCreatedNamesItsPathAndTheReason) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder.txt"_s));
  WriteBytes(Path(u"keep.txt"_s), "old");
  struct Case {
    const char* name;
    QString path;
  };
  const Case cases[] = {
      {"path is a directory", Path(u"folder.txt"_s)},
      {"folder does not exist", Path(u"missing/list.txt"_s)},
  };
  for (const auto& c : cases) {
    try {
      WriteAnsiTextFile(c.path, kText);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Failure& f) {
      const QString text = FailureText(f);
      EXPECT_TRUE(text.startsWith(CreateFailurePrefix(c.path)))
          << c.name << ": " << qPrintable(text);
      EXPECT_GT(text.size(), CreateFailurePrefix(c.path).size()) << c.name << ": no reason given";
    }
    EXPECT_EQ(Entries(dir_.path()), (QStringList{u"folder.txt"_s, u"keep.txt"_s})) << c.name;
    EXPECT_TRUE(QDir(Path(u"folder.txt"_s)).isEmpty()) << c.name;
  }
}

TEST_F(WriteAnsiTextFileTest, FullDiskKeepsTheOldFileAndLeavesNoPartialFile) {
  const QString path = Path(u"list.txt"_s);
  const QByteArray old = QByteArray(700, 'o');
  for (const qint64 space : {qint64{0}, qint64{10}, EncodeAnsi(kText).size() - 1}) {
    WriteBytes(path, old);
    SetDiskSpaceForTesting(space);
    try {
      WriteAnsiTextFile(path, kText);
      ADD_FAILURE() << "space " << space << ": no failure";
    } catch (const Failure& f) {
      EXPECT_TRUE(FailureText(f).startsWith(WriteFailurePrefix(path)))
          << "space " << space << ": " << qPrintable(FailureText(f));
      EXPECT_TRUE(FailureText(f).endsWith(QString::fromLocal8Bit(strerror(ENOSPC))));
    }
    EXPECT_EQ(ReadAll(path), old) << "space " << space;
    EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s}) << "space " << space;
  }
}

TEST_F(WriteAnsiTextFileTest, FullDiskWithNoOldFileCreatesNothing) {
  SetDiskSpaceForTesting(5);
  EXPECT_THROW(WriteAnsiTextFile(Path(u"new.txt"_s), kText), Failure);
  EXPECT_TRUE(Entries(dir_.path()).isEmpty());
}

TEST_F(WriteAnsiTextFileTest, TextThatFitsTheDiskIsWritten) {
  const QString path = Path(u"list.txt"_s);
  SetDiskSpaceForTesting(EncodeAnsi(kText).size());
  WriteAnsiTextFile(path, kText);
  EXPECT_EQ(ReadAll(path), EncodeAnsi(kText));
}

// A real failure of the operating system while writing: the file size limit
// of the process stops the write (EFBIG) as a full disk would.
TEST_F(WriteAnsiTextFileTest, SystemWriteFailureKeepsTheOldFile) {
  const QString path = Path(u"list.txt"_s);
  const QByteArray old("old contents");
  WriteBytes(path, old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QString message;
  try {
    WriteAnsiTextFile(path, kText);
  } catch (const Failure& f) {
    message = FailureText(f);
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(message.startsWith(WriteFailurePrefix(path))) << qPrintable(message);
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

// Result of one save attempt in a child process.
enum ChildResult { kFailedAsExpected = 0, kNoFailure = 1, kWrongMessage = 2, kCannotDropRoot = 3 };

ChildResult SaveIntoReadOnlyFolder(const QString& path) {
  try {
    WriteAnsiTextFile(path, kText);
    return kNoFailure;
  } catch (const Failure& f) {
    return FailureText(f).startsWith(CreateFailurePrefix(path)) ? kFailedAsExpected : kWrongMessage;
  }
}

TEST_F(WriteAnsiTextFileTest, ReadOnlyFolderKeepsTheOldFile) {
  const QString folder = Path(u"ro"_s);
  ASSERT_TRUE(QDir(dir_.path()).mkdir(u"ro"_s));
  const QString path = folder + u"/list.txt"_s;
  const QByteArray old("old contents\r\n");
  WriteBytes(path, old);
  const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                   QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  ASSERT_TRUE(QFile::setPermissions(path, all));
  const auto readExec = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), readExec | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(folder, readExec));

  int result = kNoFailure;
  if (geteuid() != 0) {
    result = SaveIntoReadOnlyFolder(path);
  } else {
    // Permission bits do not stop root: the save runs in a child as "nobody".
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(kCannotDropRoot);
      _exit(SaveIntoReadOnlyFolder(path));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    result = WEXITSTATUS(status);
  }
  QFile::setPermissions(folder, readExec | QFileDevice::WriteOwner);
  if (result == kCannotDropRoot) GTEST_SKIP() << "cannot leave root to test folder permissions";

  EXPECT_EQ(result, kFailedAsExpected);
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Entries(folder), QStringList{u"list.txt"_s});
}

}  // namespace
}  // namespace nenrix::platform
