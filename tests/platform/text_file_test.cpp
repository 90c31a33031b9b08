/*
 * Checks how text becomes the bytes of a saved file and how those bytes reach the disk. The first
 * tests give a locale, or an encoding, and compare the result with fixed hex bytes. The later ones
 * save into a temporary folder through WriteSystemTextFile, then look at the contents, the mode,
 * the links and the complete folder listing, so that a leftover partial file shows as well. Disk
 * space and locale are state outside the file under test: the fixture sets the locale before a
 * test body runs and lifts the disk limit after it. Expected contents in the save tests often come
 * from EncodeSystemTextFile under that same locale, which the encoding tests pin down first.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "calc/nenrix_calc.h"
#include "platform/file_write_seam.h"
#include "platform/strings.h"
#include "tests/platform/file_bytes.h"
#include "tests/platform/locale_environment.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

// fromHex skips characters that are not hex digits, so the tables may group bytes with spaces:
// "efbbbf e280a6" gives six bytes.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

using testing::ScopedLocaleEnvironment;

TEST(SystemTextEncoding, FollowsTheCharacterSetOfTheEnvironmentsLocale) {
  using enum TextEncoding;
  // Inside this test kCodePage932 is the enumerator, because the using enum in the function's own
  // scope hides the table of the same name at namespace scope.
  struct Case {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> environment;
    TextEncoding expected;
  };
  // Names such as xx_NOWHERE.UTF-8@test must be judged by their spelling, since no such locale can
  // be loaded: the part between the dot and the @ decides. With no character set in the name the
  // answer is code page 932, as it is for C.
  const Case cases[] = {
      {"nothing set is the C locale", {}, kCodePage932},
      {"LANG=C", {{"LANG", "C"}}, kCodePage932},
      {"LC_ALL=POSIX", {{"LC_ALL", "POSIX"}}, kCodePage932},
      {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, kUtf8WithByteOrderMark},
      {"spelt C.utf8", {{"LANG", "C.utf8"}}, kUtf8WithByteOrderMark},
      {"LC_ALL wins over LANG", {{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}}, kCodePage932},
      {"LC_CTYPE wins over LANG", {{"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}, kUtf8WithByteOrderMark},
      {"Japanese UTF-8, installed or not", {{"LANG", "ja_JP.UTF-8"}}, kUtf8WithByteOrderMark},
      {"a locale that is not installed, by its name",
       {{"LANG", "xx_NOWHERE.UTF-8@test"}},
       kUtf8WithByteOrderMark},
      {"EUC-JP, installed or not", {{"LANG", "ja_JP.eucJP"}}, kCodePage932},
      {"no character set in the name", {{"LANG", "xx_NOWHERE"}}, kCodePage932},
  };
  for (const auto& c : cases) {
    // Built anew in each pass and destroyed at its end, so the variables of one case do not reach
    // the next.
    const ScopedLocaleEnvironment locale(c.environment);
    EXPECT_EQ(SystemTextEncoding(), c.expected) << c.name;
  }
}

// One text and the bytes it must become; used for both encodings. The text is UTF-16, so a
// character above U+FFFF takes two units.
struct EncodeCase {
  const char* name;
  std::u16string_view text;
  const char* bytes;  // hex
};
// An array here, although TextEncoding has an enumerator of the same name; tests that want the
// enumerator bring it in with using enum. The mapping is not one to one: U+FF5E and U+301C both
// give 8160, so the bytes alone cannot tell which one the text held.
const EncodeCase kCodePage932[] = {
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
    {"IBM extension", u"髙", "fbfc"},
    {"empty text", u"", ""},
};

TEST(EncodeCodePage932, GivesMicrosoftsBytes) {
  for (const auto& c : kCodePage932) {
    const std::optional<QByteArray> bytes = EncodeCodePage932(c.text);
    // An assertion that returns, since the next line reads the optional. Empty text must pass it
    // too: its result is present and holds no bytes, which is different from no result.
    ASSERT_TRUE(bytes.has_value()) << c.name;
    // Both sides are compared as hex so that a mismatch prints readable digits instead of raw
    // bytes.
    EXPECT_EQ(bytes->toHex(), Hex(c.bytes).toHex()) << c.name;
  }
}

TEST(EncodeCodePage932, TextWithACharacterOutsideTheCodePageHasNoBytes) {
  // One bad character is enough to refuse the whole text, wherever it stands: at the end, in the
  // middle, or alone. The surrogate cases differ in kind: a proper pair is a real character that
  // has no code here, a lone half is no character at all.
  const std::u16string_view cases[] = {
      u"a\u00E9b",      // Latin é
      u"吉\U00020BB7",  // the kanji 𠮷, outside JIS X 0208
      u"a\U0001F600b",  // an emoji, a surrogate pair
      u"a\xDC00",       // a lone low surrogate
      u"\xD800",        // a lone high surrogate at the end
  };
  for (const auto text : cases) EXPECT_FALSE(EncodeCodePage932(text).has_value());
}

TEST(EncodeCodePage932, LongTextCrossesTheConverterBuffer) {
  std::u16string text;
  QByteArray expected;
  for (int i = 0; i < 500; ++i) {
    // Each pass adds two UTF-16 units and four bytes, so the finished text is 1000 units and 2000
    // bytes long.
    text += u"年\u2026";
    expected += Hex("944e8163");
  }
  // An optional without a value is unequal to every QByteArray, so this line also proves that
  // there is a result.
  EXPECT_EQ(EncodeCodePage932(text), expected);
  text += u"\u00E9";  // far past the first buffer
  // The 2000 good bytes before the bad character must not come back as a partial result.
  EXPECT_FALSE(EncodeCodePage932(text).has_value());
}

TEST(EncodeUtf8WithByteOrderMark, MarkThenUtf8) {
  // The last text is split into two literals because a hex escape takes every hex digit that
  // follows: written together, \xDC00b would swallow the b. The surrogate pair for U+20BB7 is D842
  // DFB7 in the text and must become one sequence, f0a0aeb7, not two of three bytes.
  const EncodeCase cases[] = {
      {"empty text is the mark alone", u"", "efbbbf"},
      {"ASCII and CR LF", u"Ab1\r\n", "efbbbf4162310d0a"},
      {"separator, tilde, parentheses", u"\u2026\uFF5E\uFF08\uFF09",
       "efbbbf e280a6 efbd9e efbc88 efbc89"},
      {"era names", u"昭和令和", "efbbbf e698ad e5928c e4bba4 e5928c"},
      {"a surrogate pair is one four-byte character", u"\U00020BB7", "efbbbf f0a0aeb7"},
      {"a lone surrogate becomes U+FFFD",
       u"a\xDC00"
       u"b\xD800",
       "efbbbf 61 efbfbd 62 efbfbd"},
  };
  for (const auto& c : cases) {
    // Unlike the code page encoder this one returns bytes directly, with no way to refuse: a unit
    // it cannot encode becomes efbfbd.
    EXPECT_EQ(EncodeUtf8WithByteOrderMark(c.text).toHex(), Hex(c.bytes).toHex()) << c.name;
  }
}

TEST(EncodeTextFile, CodePage932FallsBackToUtf8ForTheWholeTextRatherThanLoseACharacter) {
  using enum TextEncoding;
  // Each of these characters has a code in code page 932, so the requested encoding is kept and no
  // mark is written.
  const std::u16string_view fits = u"年…月\r\n";
  EXPECT_EQ(EncodeTextFile(fits, kCodePage932).toHex(), Hex("944e 8163 8c8e 0d0a").toHex());
  EXPECT_EQ(EncodeTextFile(fits, kUtf8WithByteOrderMark).toHex(),
            Hex("efbbbf e5b9b4 e280a6 e69c88 0d0a").toHex());
  // Only the last kanji lacks a code, yet 年 and … in front of it change to UTF-8 as well. A file
  // with two encodings could not be read, so the choice is made once for the whole text, and both
  // requests end in the same bytes.
  const std::u16string_view missing = u"年…\U00020BB7\r\n";
  for (const TextEncoding encoding : {kCodePage932, kUtf8WithByteOrderMark}) {
    const QByteArray bytes = EncodeTextFile(missing, encoding);
    EXPECT_EQ(bytes.toHex(), Hex("efbbbf e5b9b4 e280a6 f0a0aeb7 0d0a").toHex());
    // A converter that replaces what it cannot encode would typically leave a question mark.
    EXPECT_FALSE(bytes.contains('?'));
  }
}

TEST(EncodeSystemTextFile, TakesTheEncodingOfTheLocale) {
  const std::u16string_view text = u"小学1年…\r\n";
  {
    // The braces end this locale before the next one begins, so the two never nest.
    const ScopedLocaleEnvironment locale("C");
    EXPECT_EQ(EncodeSystemTextFile(text).toHex(), Hex("8fac8a77 31 944e 8163 0d0a").toHex());
  }
  {
    const ScopedLocaleEnvironment locale("C.UTF-8");
    EXPECT_EQ(EncodeSystemTextFile(text).toHex(),
              Hex("efbbbf e5b08fe5ada6 31 e5b9b4 e280a6 0d0a").toHex());
  }
}

using testing::ReadAll;
using testing::WriteBytes;

// Hidden and System widen the listing to dot files, FIFOs, devices and links whose target is
// missing. Without them a hidden temporary file could stay behind unnoticed. Sorting by name lets
// tests compare against a fixed list.
QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name);
}

QString FailureText(const Failure& f) { return ToQ(f.message()); }

// The message of a failed save, with the file's full path.
QString CreateFailurePrefix(const QString& path) {
  // The system's reason follows this text, so tests compare it with startsWith. Which of the two
  // prefixes appears tells where the save stopped: this one before any byte could be written, the
  // other while writing.
  return u"ファイル \"%1\" を作成できません。"_s.arg(
      QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}
QString WriteFailurePrefix(const QString& path) {
  return u"ファイル \"%1\" に書き込めません。"_s.arg(
      QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// Equal to the first line of SchoolList1990: 53 bytes in code page 932. The disk limits and the
// file size limit in the tests below are chosen around that length.
const std::u16string_view kText = u"小学1年…1996年（平成8年）4月～1997年（平成9年）3月\r\n";

// The whole saved school list of a birth on 10 February 1990.
std::u16string SchoolList1990() {
  std::u16string text;
  int year = 1996;
  for (const std::u16string_view stage : {u"小学", u"中学", u"高校"}) {
    // The grade starts again at 1 for each stage but the year runs on, giving 6 + 3 + 3 = 12 lines
    // that start in 1996 and end with the one for 2007.
    for (int grade = 1; grade <= (stage == u"小学" ? 6 : 3); ++grade, ++year) {
      // Each arg call fills the lowest-numbered marker still left, so the order of the calls is
      // the order of the markers. For year 1996 the values are 8, 1997 and 9; for 2007 they are
      // 19, 2008 and 20.
      text += FromQ(u"%1%2年…%3年（平成%4年）4月～%5年（平成%6年）3月\r\n"_s.arg(ToQ(stage))
                        .arg(grade)
                        .arg(year)
                        .arg(year - 1988)
                        .arg(year + 1)
                        .arg(year + 1 - 1988));
    }
  }
  return text;
}

// Saves under the C locale (code page 932) unless a test says otherwise.
class WriteSystemTextFileTest : public ::testing::Test {
 protected:
  // The disk limit is set through a free function and outlives the fixture. TearDown runs even
  // when an assertion has ended the test body early, so a limit does not spill over into the next
  // test.
  void TearDown() override { SetDiskSpaceForTesting(std::nullopt); }
  // In force for the whole test body. A test that needs another locale declares its own object,
  // which takes effect on top of this one.
  ScopedLocaleEnvironment locale_{"C"};
  // Deleted with its contents when the fixture is destroyed, which needs write permission on the
  // folders inside.
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(WriteSystemTextFileTest, SchoolListUnderANonUtf8LocaleIsCodePage932WithoutMark) {
  for (const char* name : {"C", "POSIX", "ja_JP.eucJP"}) {
    // From the second name on, the save replaces the file of the pass before, so the listing at
    // the end of the loop also covers replacement.
    const ScopedLocaleEnvironment locale(name);
    const QString path = Path(u"list.txt"_s);
    WriteSystemTextFile(path, SchoolList1990());
    const QByteArray saved = ReadAll(path);
    // The first line has 53 bytes (years 8 and 9), the second 54 (9 and 10) and the other ten 55
    // each: 53 + 54 + 550 = 657.
    EXPECT_EQ(saved.size(), 657) << name;
    EXPECT_EQ(saved.left(53).toHex(' '),
              QByteArray("8f ac 8a 77 31 94 4e 81 63 31 39 39 36 94 4e 81 69 95 bd 90 ac 38 94 "
                         "4e 81 6a 34 8c 8e 81 60 31 39 39 37 94 4e 81 69 95 bd 90 ac 39 94 4e "
                         "81 6a 33 8c 8e 0d 0a"))
        << name;
    // The last line, 高校3年…2007年（平成19年）4月～2008年（平成20年）3月
    EXPECT_EQ(saved.right(55).toHex(' '),
              QByteArray("8d 82 8d 5a 33 94 4e 81 63 32 30 30 37 94 4e 81 69 95 bd 90 ac 31 39 "
                         "94 4e 81 6a 34 8c 8e 81 60 32 30 30 38 94 4e 81 69 95 bd 90 ac 32 30 "
                         "94 4e 81 6a 33 8c 8e 0d 0a"))
        << name;
    EXPECT_EQ(saved.count("\x81\x63"), 12) << name;
    EXPECT_EQ(saved.count("\r\n"), 12) << name;
    // The second byte of a two-byte character in code page 932 is 0x40 or higher, so a byte 0x3F
    // can only be a real question mark.
    EXPECT_FALSE(saved.contains('?')) << name;
    EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s}) << name;
  }
}

TEST_F(WriteSystemTextFileTest, SchoolListUnderAUtf8LocaleIsUtf8WithMarkAndCrLf) {
  for (const char* name : {"C.UTF-8", "ja_JP.UTF-8"}) {
    const ScopedLocaleEnvironment locale(name);
    const QString path = Path(u"list.txt"_s);
    WriteSystemTextFile(path, SchoolList1990());
    const QByteArray saved = ReadAll(path);
    // Each line has 19 characters that take three bytes here instead of two, so 657 + 12 * 19 =
    // 885, and the mark adds 3.
    EXPECT_EQ(saved.size(), 888) << name;
    // The 75 bytes are the mark and the 72 bytes of the first line.
    EXPECT_EQ(saved.left(75).toHex(' '),
              QByteArray("ef bb bf e5 b0 8f e5 ad a6 31 e5 b9 b4 e2 80 a6 31 39 39 36 e5 b9 b4 "
                         "ef bc 88 e5 b9 b3 e6 88 90 38 e5 b9 b4 ef bc 89 34 e6 9c 88 ef bd 9e "
                         "31 39 39 37 e5 b9 b4 ef bc 88 e5 b9 b3 e6 88 90 39 e5 b9 b4 ef bc 89 "
                         "33 e6 9c 88 0d 0a"))
        << name;
    EXPECT_EQ(saved, "\xEF\xBB\xBF" + ToQ(SchoolList1990()).toUtf8()) << name;
    EXPECT_EQ(saved.count("\r\n"), 12) << name;
  }
}

TEST_F(WriteSystemTextFileTest, CharacterOutsideCodePage932GivesUtf8RatherThanQuestionMark) {
  const QString path = Path(u"list.txt"_s);
  // The fixture's C locale asks for code page 932, and the first kanji alone forces the change to
  // UTF-8; the other characters would fit.
  WriteSystemTextFile(path, u"𠮷田…\r\n");
  EXPECT_EQ(ReadAll(path).toHex(' '), QByteArray("ef bb bf f0 a0 ae b7 e7 94 b0 e2 80 a6 0d 0a"));
}

TEST_F(WriteSystemTextFileTest, NewFileHoldsExactlyTheEncodedText) {
  ASSERT_TRUE(dir_.isValid());
  const QString path = Path(u"list.txt"_s);
  WriteSystemTextFile(path, kText);
  EXPECT_EQ(ReadAll(path), EncodeSystemTextFile(kText));
  // The line above takes its expectation from the encoder under the same locale; these fixed bytes
  // show which encoding that was. They are 小 in code page 932, where a UTF-8 file would begin with
  // efbb.
  EXPECT_EQ(ReadAll(path).left(2), Hex("8fac"));
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

TEST_F(WriteSystemTextFileTest, NewFileGetsTheUsualPermissions) {
  const QString plain = Path(u"plain.txt"_s);
  // An ordinary file in the same folder serves as the measure, so the test does not depend on the
  // umask. Under umask 022 it gets 0644, and a saved file left at a private 0600 would differ.
  WriteBytes(plain, "x");
  const QString saved = Path(u"saved.txt"_s);
  WriteSystemTextFile(saved, kText);
  EXPECT_EQ(QFileInfo(saved).permissions(), QFileInfo(plain).permissions());
}

TEST_F(WriteSystemTextFileTest, LongerOldFileLeavesNothingBehind) {
  const QString path = Path(u"list.txt"_s);
  // Far longer than the 53 new bytes, so a save that overwrote without cutting the file would
  // leave a tail of x.
  WriteBytes(path, QByteArray(5000, 'x'));
  WriteSystemTextFile(path, kText);
  EXPECT_EQ(ReadAll(path), EncodeSystemTextFile(kText));
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

TEST_F(WriteSystemTextFileTest, FileThatCannotBeCreatedNamesItsPathAndTheReason) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder.txt"_s));
  // A neighbour that no failed save may touch; it belongs to the listing checked after each case.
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
      WriteSystemTextFile(c.path, kText);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Failure& f) {
      const QString text = FailureText(f);
      EXPECT_TRUE(text.startsWith(CreateFailurePrefix(c.path)))
          << c.name << ": " << qPrintable(text);
      // Longer than the prefix means that a reason stands after it. The wording is left open
      // because it comes from a different error in each case.
      EXPECT_GT(text.size(), CreateFailurePrefix(c.path).size()) << c.name << ": no reason given";
    }
    // The missing folder must not have been created, and no temporary file may lie beside the
    // target.
    EXPECT_EQ(Entries(dir_.path()), (QStringList{u"folder.txt"_s, u"keep.txt"_s})) << c.name;
    // Nor may a temporary file have been put inside the directory that was named as the target.
    EXPECT_TRUE(QDir(Path(u"folder.txt"_s)).isEmpty()) << c.name;
  }
}

TEST_F(WriteSystemTextFileTest, FullDiskKeepsTheOldFileAndLeavesNoPartialFile) {
  const QString path = Path(u"list.txt"_s);
  const QByteArray old = QByteArray(700, 'o');
  // Three ways to run out: no byte fits, a part fits, and 52 of the 53 bytes fit. The last catches
  // a save that ignores a short final write.
  for (const qint64 space : {qint64{0}, qint64{10}, EncodeSystemTextFile(kText).size() - 1}) {
    // From the second pass on, the limit of the pass before is still set, so this setup relies on
    // WriteBytes not being bound by it.
    WriteBytes(path, old);
    SetDiskSpaceForTesting(space);
    try {
      WriteSystemTextFile(path, kText);
      ADD_FAILURE() << "space " << space << ": no failure";
    } catch (const Failure& f) {
      EXPECT_TRUE(FailureText(f).startsWith(WriteFailurePrefix(path)))
          << "space " << space << ": " << qPrintable(FailureText(f));
      // The expected reason is asked from strerror instead of being written out, so the check does
      // not depend on the wording of the system's messages.
      EXPECT_TRUE(FailureText(f).endsWith(QString::fromLocal8Bit(strerror(ENOSPC))));
    }
    EXPECT_EQ(ReadAll(path), old) << "space " << space;
    EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s}) << "space " << space;
  }
}

TEST_F(WriteSystemTextFileTest, FullDiskWithNoOldFileCreatesNothing) {
  // Five of 53 bytes fit, so the failure comes after a write has begun; neither the target nor a
  // partial file may remain.
  SetDiskSpaceForTesting(5);
  EXPECT_THROW(WriteSystemTextFile(Path(u"new.txt"_s), kText), Failure);
  EXPECT_TRUE(Entries(dir_.path()).isEmpty());
}

TEST_F(WriteSystemTextFileTest, TextThatFitsTheDiskIsWritten) {
  const QString path = Path(u"list.txt"_s);
  // Exactly the 53 bytes needed. Together with the 52 that fail in the full disk test, this fixes
  // the boundary: the limit counts bytes that may be written, and reaching it is no error.
  SetDiskSpaceForTesting(EncodeSystemTextFile(kText).size());
  WriteSystemTextFile(path, kText);
  EXPECT_EQ(ReadAll(path), EncodeSystemTextFile(kText));
}

// A real failure of the operating system while writing: the file size limit
// of the process stops the write (EFBIG) as a full disk would.
TEST_F(WriteSystemTextFileTest, SystemWriteFailureKeepsTheOldFile) {
  const QString path = Path(u"list.txt"_s);
  const QByteArray old("old contents");
  WriteBytes(path, old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write call return EFBIG, which the
  // save can then report.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Less than the 53 bytes of the text, so the write stops partway. Only the soft limit is
  // lowered, because a process without privileges may raise that again up to the hard limit.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Kept for later because the limit applies to every file this process writes, a test report
  // included. It stays empty if the save does not fail, and then the prefix check below fails.
  QString message;
  try {
    WriteSystemTextFile(path, kText);
  } catch (const Failure& f) {
    message = FailureText(f);
  }
  // The limit goes back first and the signal handler second: with the default handler restored
  // while 16 bytes is still the limit, a write beyond it would kill the process.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(message.startsWith(WriteFailurePrefix(path))) << qPrintable(message);
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

// Result of one save attempt in a child process.
enum ChildResult { kFailedAsExpected = 0, kNoFailure = 1, kWrongMessage = 2, kCannotDropRoot = 3 };

// Reports by return value and makes no test assertion, since a failure recorded in a forked child
// would be lost to the parent.
ChildResult SaveIntoReadOnlyFolder(const QString& path) {
  try {
    WriteSystemTextFile(path, kText);
    return kNoFailure;
  } catch (const Failure& f) {
    return FailureText(f).startsWith(CreateFailurePrefix(path)) ? kFailedAsExpected : kWrongMessage;
  }
}

TEST_F(WriteSystemTextFileTest, ReadOnlyFolderKeepsTheOldFile) {
  const QString folder = Path(u"ro"_s);
  ASSERT_TRUE(QDir(dir_.path()).mkdir(u"ro"_s));
  const QString path = folder + u"/list.txt"_s;
  const QByteArray old("old contents\r\n");
  WriteBytes(path, old);
  // Everyone may write the file itself, so the folder's permissions are the one thing that can
  // stop the save.
  const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                   QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  ASSERT_TRUE(QFile::setPermissions(path, all));
  const auto readExec = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
  // A QTemporaryDir is open to its owner only. Another user needs execute permission on it to
  // reach the folder below, or the save would fail for the wrong reason.
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), readExec | QFileDevice::WriteOwner));
  // Mode 0555: the folder can be entered and listed, but no file can be created, renamed or
  // removed in it.
  ASSERT_TRUE(QFile::setPermissions(folder, readExec));

  int result = kNoFailure;
  if (geteuid() != 0) {
    result = SaveIntoReadOnlyFolder(path);
  } else {
    // Permission bits do not stop root: the save runs in a child as "nobody".
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group has to change first, because a process that has given up root may no longer
      // change its group. _exit leaves without running destructors or exit handlers; otherwise the
      // child could delete the temporary folder the parent still uses.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(kCannotDropRoot);
      _exit(SaveIntoReadOnlyFolder(path));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so WEXITSTATUS would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    result = WEXITSTATUS(status);
  }
  // Given back before the skip below can return, so that the temporary folder can be deleted by an
  // ordinary user too.
  QFile::setPermissions(folder, readExec | QFileDevice::WriteOwner);
  if (result == kCannotDropRoot) GTEST_SKIP() << "cannot leave root to test folder permissions";

  EXPECT_EQ(result, kFailedAsExpected);
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Entries(folder), QStringList{u"list.txt"_s});
}

// Returns the permission bits along with set-user-ID, set-group-ID and sticky. stat follows links,
// so a link reports its target's mode. A failed stat gives 0, which none of the tests expects, so
// a missing file fails the comparison.
mode_t Mode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(WriteSystemTextFileTest, ReplacedFileKeepsItsMode) {
  const QString path = Path(u"list.txt"_s);
  // Each mode lets the owner write, so WriteBytes can reopen the file in the next pass. The last
  // adds set-user-ID, which lies outside the nine ordinary permission bits.
  for (const mode_t mode : std::initializer_list<mode_t>{0600, 0640, 0604, 0664, 0755, 04750}) {
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    WriteSystemTextFile(path, kText);
    // A umask of 022 would turn 0664 into 0644 on a newly created file, so the old mode must be
    // applied explicitly, not merely requested at creation.
    EXPECT_EQ(Mode(path), mode) << std::oct << mode;
    EXPECT_EQ(ReadAll(path), EncodeSystemTextFile(kText)) << std::oct << mode;
  }
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

// Only root can replace a file it may not write; it stays read-only.
TEST_F(WriteSystemTextFileTest, ReadOnlyFileIsReplacedOnlyByRootAndStaysReadOnly) {
  const QString path = Path(u"list.txt"_s);
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  if (geteuid() == 0) {
    WriteSystemTextFile(path, kText);
    EXPECT_EQ(ReadAll(path), EncodeSystemTextFile(kText));
  } else {
    // The folder is writable, so renaming a new file over this one would succeed. The save must
    // therefore respect the file's own permissions and refuse.
    try {
      WriteSystemTextFile(path, kText);
      ADD_FAILURE() << "a read-only file was replaced";
    } catch (const Failure& f) {
      EXPECT_TRUE(FailureText(f).startsWith(CreateFailurePrefix(path)))
          << qPrintable(FailureText(f));
    }
    EXPECT_EQ(ReadAll(path), "old");
  }
  EXPECT_EQ(Mode(path), 0444u);
  EXPECT_EQ(Entries(dir_.path()), QStringList{u"list.txt"_s});
}

TEST_F(WriteSystemTextFileTest, FileOfAnotherUserSavedByRootKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can save a file that stays another user's";
  const QString path = Path(u"list.txt"_s);
  const QByteArray native = QFile::encodeName(path);
  WriteBytes(path, "old");
  // nobody and nogroup; set-user-ID too, which a change of owner would clear.
  ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
  // Comes after the change of owner, since the other order would lose the 04000 bit before the
  // save even starts. The save faces the same order when it restores both.
  ASSERT_EQ(::chmod(native.constData(), 04640), 0);
  WriteSystemTextFile(path, kText);
  struct stat st {};
  ASSERT_EQ(::stat(native.constData(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 04640u);
  EXPECT_EQ(ReadAll(path), EncodeSystemTextFile(kText));
}

TEST_F(WriteSystemTextFileTest, TargetThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
  const QString fifo = Path(u"fifo.txt"_s);
  // Opening a FIFO for writing waits until a reader appears, and there is none. The type has to be
  // found out before such an open, or the test would hang.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString linkToFifo = Path(u"link-to-fifo.txt"_s);
  // The target is given relative to the folder of the link, here and in the links below.
  ASSERT_TRUE(QFile::link(u"fifo.txt"_s, linkToFifo));
  struct Case {
    const char* name;
    QString path;
    mode_t type;  // of what the path names
  };
  std::vector<Case> cases = {
      {"FIFO", fifo, S_IFIFO},
      {"symbolic link to a FIFO", linkToFifo, S_IFIFO},
  };
  // A symbolic link that names itself, and two that name each other.
  const QString loop = Path(u"loop.txt"_s);
  ASSERT_TRUE(QFile::link(u"loop.txt"_s, loop));
  const QString pingLink = Path(u"ping.txt"_s);
  ASSERT_TRUE(QFile::link(u"pong.txt"_s, pingLink));
  ASSERT_TRUE(QFile::link(u"ping.txt"_s, Path(u"pong.txt"_s)));
  // Kept apart from the other cases because stat cannot resolve a ring of links and fails, which
  // leaves no type to compare.
  const std::pair<const char*, QString> loops[] = {{"link to itself", loop},
                                                   {"two links in a ring", pingLink}};
  // A device of our own needs root; a link to /dev/null is safe only for
  // other users, who could not replace it anyway.
  const QString device = Path(u"device.txt"_s);
  if (geteuid() == 0) {
    // Even root may be denied this, for instance in a container; the case is then left out instead
    // of failing the test.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
      cases.push_back({"character device", device, S_IFCHR});
  } else if (QFile::link(u"/dev/null"_s, device)) {
    cases.push_back({"symbolic link to /dev/null", device, S_IFCHR});
  }
  // Taken after all the setup, because the device is not present on every system.
  const QStringList before = Entries(dir_.path());
  for (const auto& c : cases) {
    try {
      WriteSystemTextFile(c.path, kText);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(FailureText(f), u"ファイル \"%1\" は通常のファイルではないため保存できません"_s.arg(
                                    QDir::toNativeSeparators(c.path)))
          << c.name;
    }
    struct stat st {};
    // Follows the link, so for linked cases it shows that the target is still the FIFO or the
    // device.
    ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &st), 0) << c.name;
    EXPECT_EQ(st.st_mode & S_IFMT, c.type) << c.name;
  }
  for (const auto& [name, path] : loops) {
    try {
      WriteSystemTextFile(path, kText);
      ADD_FAILURE() << name << ": no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(FailureText(f), u"ファイル \"%1\" は通常のファイルではないため保存できません"_s.arg(
                                    QDir::toNativeSeparators(path)))
          << name;
    }
    // isSymLink looks at the link itself, so it works although the link leads nowhere.
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << name;
  }
  EXPECT_EQ(Entries(dir_.path()), before);
  EXPECT_TRUE(QFileInfo(linkToFifo).isSymLink());
}

TEST_F(WriteSystemTextFileTest, FileWithSeveralNamesKeepsThemAllAndTheyAllSeeTheNewText) {
  const QString first = Path(u"first.txt"_s);
  const QString second = Path(u"second.txt"_s);
  // One old text is shorter than the 53 new bytes and one longer, so the save must both extend the
  // shared file and cut it.
  for (const QByteArray& old : {QByteArray("short"), QByteArray(4096, 'x')}) {
    // Both names go before each pass: link fails if the second name exists, and writing to a first
    // name still shared would change both.
    QFile::remove(first);
    QFile::remove(second);
    WriteBytes(first, old);
    ASSERT_EQ(::chmod(QFile::encodeName(first).constData(), 0640), 0);
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()),
              0);
    WriteSystemTextFile(first, kText);
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(second).constData(), &b), 0);
    // Renaming a new file over one name would give that name a new inode and leave the other with
    // the old text. The same inode under both names means the existing file was written in place.
    EXPECT_EQ(a.st_ino, b.st_ino) << old.size() << " bytes before";
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(ReadAll(second), EncodeSystemTextFile(kText)) << old.size() << " bytes before";
    EXPECT_EQ(Mode(first), 0640u);
  }
  EXPECT_EQ(Entries(dir_.path()), (QStringList{u"first.txt"_s, u"second.txt"_s}));
}

TEST_F(WriteSystemTextFileTest, FileWithSeveralNamesOnAFullDiskKeepsItsOldText) {
  const QString first = Path(u"first.txt"_s);
  WriteBytes(first, "old");
  ASSERT_EQ(::link(QFile::encodeName(first).constData(),
                   QFile::encodeName(Path(u"second.txt"_s)).constData()),
            0);
  // Writing in place has no old copy to fall back on, so the lack of space must be noticed before
  // the old text is cut off.
  SetDiskSpaceForTesting(0);
  try {
    WriteSystemTextFile(first, kText);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_TRUE(FailureText(f).startsWith(WriteFailurePrefix(first)))
        << FailureText(f).toStdString();
  }
  // Read through the other name, which shares the contents that would have been damaged.
  EXPECT_EQ(ReadAll(Path(u"second.txt"_s)), QByteArray("old"));
}

TEST_F(WriteSystemTextFileTest, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  const QString target = Path(u"target.txt"_s);
  const QString link = Path(u"link.txt"_s);
  WriteBytes(target, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(u"target.txt"_s, link));
  WriteSystemTextFile(link, kText);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  // symLinkTarget gives an absolute path, even though the link was made with a relative one.
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
  EXPECT_EQ(ReadAll(target), EncodeSystemTextFile(kText));
  EXPECT_EQ(Mode(target), 0640u);

  // A link to a file not yet there creates that file, as writing through it would.
  const QString dangling = Path(u"new-link.txt"_s);
  ASSERT_TRUE(QFile::link(u"new-target.txt"_s, dangling));
  WriteSystemTextFile(dangling, kText);
  EXPECT_TRUE(QFileInfo(dangling).isSymLink());
  // The new file lies where the link points, in the link's own folder, and does not take the place
  // of the link.
  EXPECT_EQ(ReadAll(Path(u"new-target.txt"_s)), EncodeSystemTextFile(kText));
  EXPECT_EQ(Entries(dir_.path()),
            (QStringList{u"link.txt"_s, u"new-link.txt"_s, u"new-target.txt"_s, u"target.txt"_s}));
}

}  // namespace
}  // namespace nenrix::platform
