// nenrix-cli's --output as a process, with the system's calls failing or a
// termination signal arriving where strace injects them: the file holds the
// old bytes or the new ones, never a mix the message does not own up to, and
// nothing is left beside it.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nenrix::testing {
namespace {

struct Outcome {
  int exitCode = -1;  // 128 + the signal for a process a signal ended
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `words` with a bare environment of LANG=C.UTF-8.
Outcome Spawn(std::vector<std::string> words) {
  Outcome run;
  std::FILE* err = std::tmpfile();
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  char lang[] = "LANG=C.UTF-8";
  char* envp[] = {lang, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp) != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
  } else {
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::rewind(err);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, err)) > 0;)
      run.err.append(buffer, n);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::fclose(err);
  return run;
}

std::vector<std::string> SaveTable(const std::string& path) {
  return {NENRIX_CLI_PATH, "table", "2012", "--today", "2012/11/17", "--output", path};
}

// The save under strace with `inject`: strace's -e inject=… values, split by ';'.
Outcome SaveWithFault(const std::string& path, const std::string& inject) {
  std::vector<std::string> words = {"strace", "-f", "-qq", "-o", "/dev/null"};
  std::istringstream values(inject);
  for (std::string value; std::getline(values, value, ';');) {
    words.push_back("-e");
    words.push_back("inject=" + value);
  }
  for (const std::string& word : SaveTable(path)) words.push_back(word);
  return Spawn(words);
}

class OutputFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/nenrix-output-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
    // The table as a save without faults writes it.
    const std::string reference = dir_ + "/reference.txt";
    ASSERT_EQ(Spawn(SaveTable(reference)).exitCode, 0);
    table_ = Slurp(reference);
    ASSERT_GT(table_.size(), 1000u);
    ::unlink(reference.c_str());
  }
  void TearDown() override { Spawn({"rm", "-rf", dir_}); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
  std::string table_;
};

// A file with a second name is written in place. Every call that can fail is
// tried before its first byte changes; a later failure puts the old bytes
// back; only when that fails too the message says so.
TEST_F(OutputFaults, FileWithSeveralNamesHoldsItsOldBytesOrSaysItMayBeDamaged) {
  struct Case {
    const char* inject;
    bool damaged;      // the old bytes cannot be put back either
    bool growingOnly;  // the call is made only for a file that grows
  };
  const Case kCases[] = {
      {"ftruncate:error=EIO", false, false},
      {"fsync:error=EIO", false, false},
      {"fallocate:error=ENOSPC", false, true},
      {"pwrite64:error=ENOSPC", false, false},
      {"ftruncate:error=EIO:when=2", false, false},
      {"fsync:error=EIO:when=2", false, false},
      {"ftruncate:error=EIO:when=2;pwrite64:error=EIO:when=2", true, false},
      {"ftruncate:error=EIO:when=2+", true, false},
      {"fsync:error=EIO:when=2+", true, false},
  };
  const std::string first = Path("first.txt");
  const std::string second = Path("second.txt");
  // Shorter and longer than the table, so that it grows and shrinks.
  for (const std::string& old : {std::string("old\r\n"), std::string(table_.size() * 2, 'o')}) {
    for (const Case& c : kCases) {
      if (c.growingOnly && old.size() > table_.size()) continue;
      const std::string what = std::string(c.inject) + ", " + std::to_string(old.size()) + " bytes";
      ::unlink(first.c_str());
      ::unlink(second.c_str());
      Put(first, old);
      ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
      const Outcome run = SaveWithFault(first, c.inject);
      EXPECT_EQ(run.exitCode, 1) << what;
      EXPECT_NE(run.err.find("\" に書き込めません。"), std::string::npos)
          << what << ": " << run.err;
      const bool saysDamaged = run.err.find("壊れている可能性があります") != std::string::npos;
      EXPECT_EQ(saysDamaged, c.damaged) << what << ": " << run.err;
      if (!c.damaged) {
        EXPECT_TRUE(Slurp(second) == old) << what;
      }
      EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"first.txt", "second.txt"})) << what;
    }
  }
  // Without a fault both names see the new text.
  const Outcome run = Spawn(SaveTable(first));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Slurp(second) == table_);
}

// A new file beside the old one replaces it only when whole.
TEST_F(OutputFaults, FailureBeforeTheReplaceKeepsTheOldFileAndLeavesNothingBeside) {
  const char* const kFaults[] = {"fsync:error=EIO", "write:error=ENOSPC:when=1",
                                 "fchmod:error=EPERM", "rename,renameat,renameat2:error=EXDEV"};
  const std::string path = Path("table.txt");
  for (const char* fault : kFaults) {
    Put(path, "old\r\n");
    const Outcome run = SaveWithFault(path, fault);
    EXPECT_EQ(run.exitCode, 1) << fault;
    EXPECT_NE(run.err.find("ファイル \"" + path + "\" "), std::string::npos) << fault << run.err;
    EXPECT_EQ(Slurp(path), "old\r\n") << fault;
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"table.txt"}) << fault;
  }
}

// A termination signal during the write takes effect once the file is whole:
// the process ends by it, and no temporary file stays.
TEST_F(OutputFaults, TerminationSignalDuringTheWriteLeavesAWholeFileAndNoTemporary) {
  const std::string path = Path("table.txt");
  const std::string first = Path("first.txt");
  const std::string second = Path("second.txt");
  for (const char* signal : {"SIGTERM", "SIGHUP", "SIGINT"}) {
    for (const char* call : {"write", "fsync", "renameat,rename,renameat2"}) {
      const std::string what = std::string(signal) + " at " + call;
      for (const std::string& name : {path, first, second}) ::unlink(name.c_str());
      const Outcome run = SaveWithFault(path, std::string(call) + ":signal=" + signal + ":when=1");
      EXPECT_GT(run.exitCode, 128) << what << ": " << run.err;
      EXPECT_TRUE(Slurp(path) == table_) << what;
      EXPECT_EQ(Entries(dir_), std::vector<std::string>{"table.txt"}) << what;
    }
    for (const char* call : {"pwrite64", "ftruncate:when=2"}) {
      const std::string what = std::string(signal) + " in place at " + call;
      for (const std::string& name : {path, first, second}) ::unlink(name.c_str());
      Put(first, "old\r\n");
      ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
      const Outcome run = SaveWithFault(first, std::string(call) + ":signal=" + signal);
      EXPECT_GT(run.exitCode, 128) << what << ": " << run.err;
      EXPECT_TRUE(Slurp(second) == table_) << what;
      EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"first.txt", "second.txt"})) << what;
    }
  }
}

// Names as long as the system allows: 255 bytes, and a path of 4,095.
TEST_F(OutputFaults, LongestNamesAndPathsAreSaved) {
  const std::string longName = std::string(251, 'n') + ".txt";
  std::string folder = dir_;
  while (folder.size() + 1 + 200 + 1 + longName.size() <= 4095) {
    folder += "/" + std::string(200, 'd');
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder.size();
  }
  // The last folder's name makes the path exactly 4,095 bytes long.
  folder += "/" + std::string(4095 - folder.size() - 2 - longName.size(), 'e');
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  for (const std::string& path : {Path(longName), folder + "/" + longName}) {
    for (const char* old : {"", "old\r\n"}) {
      if (*old != '\0') Put(path, old);
      const Outcome run = Spawn(SaveTable(path));
      EXPECT_EQ(run.exitCode, 0) << path.size() << ": " << run.err;
      EXPECT_TRUE(Slurp(path) == table_) << path.size();
    }
    const std::string parent = path.substr(0, path.rfind('/'));
    EXPECT_EQ(Entries(parent).size(), parent == dir_ ? 2u : 1u) << path.size();
    EXPECT_EQ(path.size(), parent == dir_ ? dir_.size() + 256 : 4095u);
  }
}

// A symbolic link stays a link; one to no file yet gets its file.
TEST_F(OutputFaults, SymbolicLinksStayLinks) {
  ASSERT_EQ(::symlink("target.txt", Path("link.txt").c_str()), 0);
  ASSERT_EQ(::mkdir(Path("sub").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("sub/../sub/new.txt", Path("dangling.txt").c_str()), 0);
  Put(Path("target.txt"), "old");
  for (const char* name : {"link.txt", "dangling.txt"}) {
    const Outcome run = Spawn(SaveTable(Path(name)));
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
    struct stat link {};
    ASSERT_EQ(::lstat(Path(name).c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << name;
  }
  EXPECT_TRUE(Slurp(Path("target.txt")) == table_);
  EXPECT_TRUE(Slurp(Path("sub/new.txt")) == table_);
  EXPECT_EQ(Entries(dir_),
            (std::vector<std::string>{"dangling.txt", "link.txt", "sub", "target.txt"}));
  EXPECT_EQ(Entries(Path("sub")), std::vector<std::string>{"new.txt"});
}

// A file its user may not write is refused and kept, in a folder they may
// write (so that nothing but the file's own mode stops the save). Root runs
// the program as "nobody".
TEST_F(OutputFaults, ReadOnlyFileIsRefusedAndKept) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const std::string path = Path("table.txt");
  Put(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  std::vector<std::string> words = SaveTable(path);
  if (::geteuid() == 0) {
    words.insert(words.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  const Outcome run = Spawn(words);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("ファイル \"" + path + "\" を作成できません。"), std::string::npos)
      << run.err;
  EXPECT_EQ(Slurp(path), "old");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"table.txt"});
}

}  // namespace
}  // namespace nenrix::testing
