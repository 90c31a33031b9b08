// The window's 保存 and nenrix-cli's --output share one writer: for the same
// folder before, they leave the same folder after (names, kinds, bytes) and
// succeed or fail alike.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/nenrix_calc.h"
#include "calc/unicode.h"
#include "platform/text_file.h"

namespace nenrix::testing {
namespace {

// A file that cannot be opened reads as "", just like an empty one; State tells the two apart by
// listing names.
std::string Slurp(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      bytes.append(buffer, n);
    std::fclose(file);
  }
  return bytes;
}

// A failed ASSERT_NE returns from Put alone; the test that called it goes on.
void Put(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// What a folder holds, name by name: "link -> text", "file: bytes", "folder".
std::map<std::string, std::string> State(const std::string& folder) {
  // The map orders the names, so two folders compare equal whatever order readdir gives.
  std::map<std::string, std::string> state;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return state;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    // lstat looks at the link itself; stat would follow it, and a link replaced by a plain file
    // would go unnoticed.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    if (S_ISLNK(st.st_mode)) {
      char text[4096] = {};
      // readlink adds no terminating zero, so the text is built from the length it returns, and is
      // empty on failure.
      const ssize_t n = ::readlink(path.c_str(), text, sizeof text - 1);
      state[name] = "link -> " + std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    } else if (S_ISDIR(st.st_mode)) {
      state[name] = "folder";
    } else if (!S_ISREG(st.st_mode)) {
      // A FIFO ends up here and is not read: opening it would block until a writer came.
      state[name] = "other";
    } else {
      // The link count is part of the state. A file with two names reads "file 2: …"; had the save
      // put a new file in its place, each name would read "file 1: …".
      state[name] = "file " + std::to_string(st.st_nlink) + ": " + Slurp(path);
    }
  }
  ::closedir(dir);
  return state;
}

// The CLI's save of the 2012 age table; its standard error, or "" on success.
std::string CliSave(const std::string& path) {
  const char* argv[] = {NENRIX_CLI_PATH, "table",    "2012",       "--today",
                        "2012/11/17",    "--output", path.c_str(), nullptr};
  char lang[] = "LANG=C.UTF-8";
  char* envp[] = {lang, nullptr};
  std::FILE* err = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child writes through a copy of this descriptor and shares its file position, hence the
  // rewind before reading, once the child has ended.
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  pid_t pid = 0;
  std::string message;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), envp) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::rewind(err);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, err)) > 0;)
      message.append(buffer, n);
    // An empty message has to stand for success, so what a successful run printed is dropped and a
    // silent failure becomes "failed".
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
      message.clear();
    else if (message.empty())
      message = "failed";
  }
  posix_spawn_file_actions_destroy(&actions);
  std::fclose(err);
  return message;
}

// The window's save of the same text; the failure's message, or "".
std::string WindowSave(const std::string& path, const std::u16string& text) {
  // Only Failure counts as a refused save; another exception leaves the function and fails the
  // test.
  try {
    platform::WriteSystemTextFile(QFile::decodeName(path.c_str()), text);
    return {};
  } catch (const Failure& failure) {
    return std::string(failure.what()) + "\n";
  }
}

TEST(WindowSave, LeavesTheFolderAsTheCommandLineDoes) {
  // WindowSave runs inside this process and under this environment, while CliSave hands its child
  // a LANG of its own. Both name C.UTF-8, so that the same encoding is asked of both.
  ASSERT_EQ(::setenv("LC_ALL", "C.UTF-8", 1), 0);
  char base[] = "/tmp/nenrix-faces-XXXXXX";
  ASSERT_NE(::mkdtemp(base), nullptr);
  const std::string root = base;
  ASSERT_TRUE(CliSave(root + "/reference.txt").empty());
  const std::string table = Slurp(root + "/reference.txt");
  ASSERT_EQ(table.substr(0, 3), "\xEF\xBB\xBF");
  // The three bytes of the byte order mark are taken off, because the window's writer is given the
  // text alone; its file must still match the command line's byte for byte.
  const std::u16string text = FromUtf8(table.substr(3));
  // 251 bytes and the 4 of ".txt" make 255, the longest name Linux file systems commonly allow.
  const std::string longName = std::string(251, 'n') + ".txt";

  struct Case {
    const char* name;
    // Called twice for a case, once for each side's folder, so it must build the same state from
    // whatever path it gets.
    std::function<void(const std::string&)> setUp;  // fills the folder
    std::string target;                             // saved, in the folder
  };
  const Case kCases[] = {
      {"new file", [](const std::string&) {}, "table.txt"},
      {"name of 255 bytes", [](const std::string&) {}, longName},
      {"name of 255 bytes replaced", [&](const std::string& f) { Put(f + "/" + longName, "old"); },
       longName},
      {"link to a file",
       [](const std::string& f) {
         Put(f + "/target.txt", "old");
         // The link's text is relative; a full path would differ between the two folders and so
         // would their states.
         ASSERT_EQ(::symlink("target.txt", (f + "/link.txt").c_str()), 0);
       },
       "link.txt"},
      {"link to no file yet",
       [](const std::string& f) { ASSERT_EQ(::symlink("new.txt", (f + "/link.txt").c_str()), 0); },
       "link.txt"},
      {"file with two names",
       [](const std::string& f) {
         Put(f + "/first.txt", "old");
         ASSERT_EQ(::link((f + "/first.txt").c_str(), (f + "/second.txt").c_str()), 0);
       },
       "first.txt"},
      {"folder of that name",
       [](const std::string& f) { ASSERT_EQ(::mkdir((f + "/table.txt").c_str(), 0755), 0); },
       "table.txt"},
      {"FIFO",
       [](const std::string& f) { ASSERT_EQ(::mkfifo((f + "/table.txt").c_str(), 0644), 0); },
       "table.txt"},
      {"missing folder", [](const std::string&) {}, "missing/table.txt"},
  };
  int n = 0;
  for (const Case& c : kCases) {
    const std::string window = root + "/window" + std::to_string(n);
    // The number goes up only here, so the pair shares it: window0 with cli0, window1 with cli1.
    const std::string cli = root + "/cli" + std::to_string(n++);
    ASSERT_EQ(::mkdir(window.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(cli.c_str(), 0755), 0);
    c.setUp(window);
    c.setUp(cli);
    const std::string windowMessage = WindowSave(window + "/" + c.target, text);
    const std::string cliMessage = CliSave(cli + "/" + c.target);
    // Only success or failure is compared, since the two messages may name different paths.
    EXPECT_EQ(windowMessage.empty(), cliMessage.empty())
        << c.name << ": window " << windowMessage << " cli " << cliMessage;
    const auto windowState = State(window);
    const auto cliState = State(cli);
    EXPECT_TRUE(windowState == cliState) << c.name;
    // Equal folders alone would also come of two saves that wrote nothing, so after a success some
    // file must hold the table. For a link that is its target, listed under its own name.
    if (cliMessage.empty()) {
      bool holdsTable = false;
      for (const auto& [name, what] : cliState) holdsTable |= what.ends_with(": " + table);
      EXPECT_TRUE(holdsTable) << c.name;
    }
  }
  // Removes the folders of all cases at once; the outcome of rm does not affect the test.
  const char* rm[] = {"rm", "-rf", base, nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "rm", nullptr, nullptr, const_cast<char**>(rm), environ) == 0)
    ::waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace nenrix::testing
