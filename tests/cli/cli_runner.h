// Runs the built nenrix-cli with given arguments and collects what it prints.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace nenrix::testing {

struct CliRun {
  std::string out;
  std::string err;
  // Stays -1 when the program could not be started, which matches no expected exit code.
  int exitCode = -1;
};

struct CliEnvironment {
  std::string lang = "C.UTF-8";
  // Where standard output goes; empty: a file the run reads back.
  std::string stdoutPath;
};

inline std::string ReadAll(std::FILE* file) {
  std::string text;
  // The program wrote through the same open file, so the position is at the end of its output.
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

inline CliRun RunCli(const std::vector<std::string>& arguments, const CliEnvironment& env = {}) {
  CliRun run;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) {
    ADD_FAILURE() << "no temporary files";
    return run;
  }
  std::vector<std::string> words{NENRIX_CLI_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers refer into the strings of words, which must not change or go away before the
  // program is started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // A bare environment: the language alone, so that nothing of the caller's locale leaks in.
  std::string langVariable = "LANG=" + env.lang;
  char* envp[] = {langVariable.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (env.stdoutPath.empty()) {
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
  } else {
    // Opened without being created, so the path must already exist. The temporary file is then
    // left empty, and so is the collected output.
    posix_spawn_file_actions_addopen(&actions, 1, env.stdoutPath.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
  } else {
    int status = 0;
    // Waits for the end first, so that both files are complete when read.
    waitpid(pid, &status, 0);
    // Death by a signal becomes 128 plus its number, as in a shell: signal 6 gives 134.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
  }
  std::fclose(out);
  std::fclose(err);
  return run;
}

}  // namespace nenrix::testing
