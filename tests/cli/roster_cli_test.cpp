// nenrix-cli roster as a program: its exit codes and summary, code page 932
// in and out, the saved file, and its memory over long lists.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/roster.h"
#include "calc/unicode.h"
#include "files/plain_text_file.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__; the memory
// test looks at both. The #if is nested because a preprocessor without __has_feature could not
// parse its call.
#define NENRIX_ADDRESS_SANITIZER 1
#endif
#endif

namespace nenrix {
namespace {

struct CliResult {
  std::string out;
  std::string err;
  // Stays -1 when the program could not be started; a process ended by a signal gives 128 plus its
  // number.
  int exitCode = -1;
  // The peak of this run's resident set, which Linux reports in kilobytes.
  long maxRssKb = 0;
};

// Binary mode keeps CR LF and code page 932 bytes as they are. A file that cannot be opened reads
// as an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes are flushed before a
// following Cli starts the program. An earlier file of that name is truncated.
void Spit(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each test works in a fresh folder of its own, which holds its lists, its saved files and the
// captured output of its runs.
class RosterCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/nenrix-roster-cli-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Runs nenrix-cli roster ARGS with standard input from `stdinPath` (empty:
  // /dev/null) and standard output to a file, or thrown away.
  CliResult Cli(std::vector<std::string> arguments, const std::string& stdinPath = {},
                const std::string& lang = "C.UTF-8", bool keepOut = true) {
    CliResult run;
    // Both captures have fixed names and are truncated by the next run, so runs within a test must
    // follow one another; Cli waits and reads them back before it returns.
    const std::string outPath = keepOut ? Path("stdout") : "/dev/null";
    const std::string errPath = Path("stderr");
    std::vector<std::string> words{NENRIX_CLI_PATH, "roster"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv only points into the strings of `words`, which must therefore neither grow nor go away
    // before the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string langVariable = "LANG=" + lang;
    // Under AddressSanitizer freed blocks wait in a quarantine that would
    // count as resident memory; without it the sets compare as in a release.
    std::string asanOptions = "ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0";
    // This is the child's whole environment: an LC_ALL set where the tests run cannot override the
    // LANG under test.
    char* envp[] = {langVariable.data(), asanOptions.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(
        &actions, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    // No search of PATH is made, so NENRIX_CLI_PATH has to be a path. Failure comes back as the
    // return value, and the actions are destroyed either way.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start nenrix-cli";
      return run;
    }
    int status = 0;
    // wait4 gives the usage of this one child. getrusage with RUSAGE_CHILDREN would give the
    // largest of the children so far, and a small run after a large one would look large.
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    // A run ended by SIGTERM, signal 15, gives 143.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.maxRssKb = usage.ru_maxrss;
    if (keepOut) run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
  }

  std::string dir_;
};

// The quoted field holds a line break, so the two people take up three lines below the header; the
// summaries must still count 2 rows.
constexpr std::string_view kList =
    "氏名,生年月日,メモ\r\n山田 太郎,昭和55年5月3日,～\r\n鈴木,H1.1.8,\"改行\nあり\"\r\n";

// Runs the list through RosterStream within the test and joins what Feed and Finish return. The
// tests thus hold the program to the core's rows, not to a text written out here.
std::string CoreOutput(std::string_view list, CivilDate basis) {
  RosterOptions options;
  options.basis = basis;
  RosterStream stream(options);
  std::string out = stream.Feed(list);
  return out + stream.Finish();
}

TEST_F(RosterCli, ExitCodesSummariesAndTheCoresRows) {
  Spit(Path("good.csv"), kList);
  // Adds two rows that cannot be read to the two good ones: a year 32 of 平成, an era that ended in
  // its year 31, and a row of empty fields. Hence 4 rows, 2 unread, and exit code 1.
  Spit(Path("bad.csv"), std::string(kList) + "佐藤,平成32年1月1日,\r\n,,\r\n");
  Spit(Path("nocolumn.csv"), "a,b\r\n1,2\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool fromStdin;
    int exitCode;
    std::string err;  // its start
  };
  const Case kCases[] = {
      {"every row read", {Path("good.csv"), "--on", "2026/12/16"}, false, 0, "2行、読めない行 0\n"},
      {"standard input", {"-", "--on=2026/12/16"}, true, 0, "2行、読めない行 0\n"},
      {"some rows not read",
       {Path("bad.csv"), "--on", "2026/12/16"},
       false,
       1,
       "4行、読めない行 2\n"},
      {"no birth column",
       {Path("nocolumn.csv")},
       false,
       2,
       "nenrix-cli: 生年月日の列が見つかりません。"},
      {"no such column",
       {Path("good.csv"), "--column", "誕生"},
       false,
       2,
       "nenrix-cli: 列「誕生」"},
      {"a 基準日 that is no date",
       {Path("good.csv"), "--on", "x"},
       false,
       2,
       "nenrix-cli: 基準日が"},
      {"unknown option",
       {Path("good.csv"), "--bogus"},
       false,
       2,
       "nenrix-cli: unknown option '--bogus'"},
      {"unknown encoding",
       {"--encoding", "latin1"},
       false,
       2,
       "nenrix-cli: '--encoding' takes auto, utf-8 or cp932"},
      {"two files",
       {Path("good.csv"), Path("good.csv")},
       false,
       2,
       "nenrix-cli: wrong number of arguments for 'roster'"},
      {"no such file", {Path("none.csv")}, false, 2, "nenrix-cli: " + Path("none.csv")},
  };
  for (const Case& c : kCases) {
    // Only the "-" case gets the list on standard input; the others read /dev/null.
    const CliResult run = Cli(c.arguments, c.fromStdin ? Path("good.csv") : "");
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    // Compares no more than the length of the expected start, so whatever follows it is left open.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.name << ": " << run.err;
    // Exit code 2 means that no list was converted, so standard output must be empty; with code 1
    // the rows are still written.
    if (c.exitCode == 2) {
      EXPECT_EQ(run.out, "") << c.name;
    }
  }
  EXPECT_EQ(Cli({Path("good.csv"), "--on", "2026/12/16"}).out, CoreOutput(kList, {2026, 12, 16}));
  EXPECT_EQ(Cli({Path("bad.csv"), "--on", "2026/12/16"}).out,
            CoreOutput(Slurp(Path("bad.csv")), {2026, 12, 16}));
  // 4月1日 of the school year of the date given.
  EXPECT_EQ(Cli({Path("good.csv"), "--on", "2027/3/31", "--school-year"}).out,
            CoreOutput(kList, {2026, 4, 1}));
  // Without --on, the date given as --today is the basis.
  EXPECT_EQ(Cli({Path("good.csv"), "--today", "2026/12/16"}).out,
            CoreOutput(kList, {2026, 12, 16}));
}

TEST_F(RosterCli, CodePage932InAndOut) {
  const std::optional<std::string> cp932 = files::EncodeCodePage932(FromUtf8(kList));
  ASSERT_TRUE(cp932);
  Spit(Path("utf8.csv"), kList);
  Spit(Path("bom.csv"), "\xEF\xBB\xBF" + std::string(kList));
  Spit(Path("cp932.csv"), *cp932);
  const std::string expected = CoreOutput(kList, {2026, 12, 16});
  EXPECT_EQ(Cli({Path("bom.csv"), "--on", "2026/12/16"}).out, expected);
  EXPECT_EQ(Cli({Path("cp932.csv"), "--on", "2026/12/16"}).out, expected);
  EXPECT_EQ(Cli({Path("cp932.csv"), "--on", "2026/12/16", "--encoding", "CP932"}).out, expected);
  // The encoding named on the command line wins over recognition: code page 932 bytes read as
  // UTF-8 must not give the right rows.
  EXPECT_NE(Cli({Path("cp932.csv"), "--on", "2026/12/16", "--encoding", "utf-8"}).out, expected);

  // --output: the bytes the windows' save writes, by the locale's encoding;
  // a character that code page 932 lacks makes the whole file UTF-8.
  for (const char* lang : {"C", "ja_JP.SJIS", "C.UTF-8"}) {
    const files::TextEncoding encoding = std::string_view(lang) == "C.UTF-8"
                                             ? files::TextEncoding::kUtf8WithByteOrderMark
                                             : files::TextEncoding::kCodePage932;
    // The input is the same code page 932 file each time, so a difference in the saved bytes comes
    // from the locale alone.
    const CliResult run =
        Cli({Path("cp932.csv"), "--on", "2026/12/16", "--output", Path("saved.csv")}, "", lang);
    EXPECT_EQ(run.exitCode, 0) << lang;
    EXPECT_EQ(run.out, "") << lang;
    EXPECT_EQ(Slurp(Path("saved.csv")), files::EncodeTextFile(FromUtf8(expected), encoding))
        << lang;
  }
  // 𠮷 lies outside the BMP and has no code in code page 932, so even the C locale gets UTF-8 with
  // a byte order mark.
  const std::string beyond = "生年月日,名\r\nS55.5.3,𠮷野\r\n";
  Spit(Path("beyond.csv"), beyond);
  Cli({Path("beyond.csv"), "--on", "2026/12/16", "--output", Path("beyond-saved.csv")}, "", "C");
  EXPECT_EQ(Slurp(Path("beyond-saved.csv")), "\xEF\xBB\xBF" + CoreOutput(beyond, {2026, 12, 16}));

  // A run that cannot start leaves the file as it was.
  Spit(Path("kept.csv"), "old");
  // The missing column shows only once the header has been read, so the output file must not be
  // touched before that.
  Spit(Path("nocolumn.csv"), "a\r\n1\r\n");
  EXPECT_EQ(Cli({Path("nocolumn.csv"), "--output", Path("kept.csv")}).exitCode, 2);
  EXPECT_EQ(Slurp(Path("kept.csv")), "old");
}

// Memory does not grow with the rows: the largest resident set of a run over
// 10^6 rows is that of a run over 10^4, within the noise of a page or two.
TEST_F(RosterCli, MemoryStaysTheSameForAHundredTimesTheRows) {
#if defined(__SANITIZE_ADDRESS__) || defined(NENRIX_ADDRESS_SANITIZER)
  // AddressSanitizer keeps freed memory in quarantine, so the resident set
  // grows with the work done; the release build measures it.
  GTEST_SKIP() << "the resident set is measured without AddressSanitizer";
#endif
  // The birth dates go round six spellings: row 7 takes forms[1], "1980-05-03". The lists are
  // streamed to disk, not built in memory.
  const auto write = [&](const std::string& name, int rows) {
    std::ofstream out(Path(name), std::ios::binary);
    out << "番号,氏名,生年月日\r\n";
    const char* forms[] = {"S55.5.3",  "1980-05-03", "昭和55年5月3日",
                           "19800503", "29344",      "H1.1.8"};
    for (int i = 0; i < rows; ++i) out << i << ",氏名" << i << "," << forms[i % 6] << "\r\n";
  };
  write("small.csv", 10'000);
  write("large.csv", 1'000'000);
  // The last argument sends the rows to /dev/null, which spares the test storing and reading back
  // an output it does not compare.
  const CliResult small = Cli({Path("small.csv"), "--on", "2026/12/16"}, "", "C.UTF-8", false);
  const CliResult large = Cli({Path("large.csv"), "--on", "2026/12/16"}, "", "C.UTF-8", false);
  // Shows that the runs went through all their rows; a run that stopped early would make the
  // comparison of memory meaningless.
  EXPECT_EQ(small.err, "10,000行、読めない行 0\n");
  EXPECT_EQ(large.err, "1,000,000行、読めない行 0\n");
  // The small run stands for the program's fixed needs, with 1,024 KB allowed on top: after 8,000
  // KB, 9,024 passes and 9,025 fails.
  EXPECT_LE(large.maxRssKb, small.maxRssKb + 1024)
      << small.maxRssKb << " KB, then " << large.maxRssKb;
  // Written to a file, too.
  const CliResult saved =
      Cli({Path("large.csv"), "--on", "2026/12/16", "--output", Path("large-out.csv")}, "",
          "C.UTF-8", false);
  // --output takes another way out than standard output, and it must not gather the rows in memory
  // either.
  EXPECT_EQ(saved.exitCode, 0);
  EXPECT_LE(saved.maxRssKb, small.maxRssKb + 1024)
      << small.maxRssKb << " KB, then " << saved.maxRssKb;
}

}  // namespace
}  // namespace nenrix
