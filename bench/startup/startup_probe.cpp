// Times one launch of a program on the X display in $DISPLAY, from exec to
// its main window mapped and painted complete, and reads its memory.
//
//   startup_probe [--size WxH] [--quiet-ms 200] [--settle-ms 1000]
//                 [--timeout-ms 15000] [--callgrind-dumps] -- program [args...]
//
// The main window is the first top-level, not override-redirect window that
// gets mapped (of the given size, when --size is given). Every top-level
// window gets a DAMAGE object when it is created, so no drawing after the map
// is missed; the window counts as painted complete once no damage has come
// for --quiet-ms, and the time of its last damage is the result (a blinking
// text cursor's thin rectangles do not count). The memory
// is read from /proc/<pid>/status --settle-ms after the map; then the
// program is ended with SIGTERM.
//
// With --callgrind-dumps, for a program run under callgrind, every damage
// that counts makes callgrind dump its counts so far (callgrind_control -d):
// the dumps together count the instructions up to the complete window, and
// none of the idling after it (a blinking cursor, the quiet time).
//
// With STARTUP_PROBE_DEBUG set, every X event, the main window ("main 0x...")
// and every damage rectangle ("damage 0x... WxH+X+Y") are logged on stderr
// with their time.
//
// Prints one line of key=value pairs (times in ms, memory in KiB):
//   paint_ms map_ms first_damage_ms damage_events cpu_ms rss_kb anon_kb file_kb shmem_kb
//   minor_faults major_faults
// cpu_ms is the CPU time the program's threads had used when the window was
// found complete (its last damage plus the quiet time, in which it idles),
// and the page faults are counted at the same moment.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

constexpr int kCaretMaxWidth = 8;
constexpr int kCaretMaxHeight = 40;

// Windows may vanish between their CreateNotify and our requests on them.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct Options {
  int width = 0;  // 0: any size
  int height = 0;
  double quietMs = 200;
  double settleMs = 1000;
  double timeoutMs = 15000;
  bool callgrindDumps = false;
  char** program = nullptr;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: startup_probe [--size WxH] [--quiet-ms N] [--settle-ms N] "
               "[--timeout-ms N] [--callgrind-dumps] -- program [args...]\n");
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      if (i + 1 >= argc) Usage();
      o.program = argv + i + 1;
      return o;
    }
    if (a == "--callgrind-dumps") {
      o.callgrindDumps = true;
      continue;
    }
    if (i + 1 >= argc) Usage();
    const char* v = argv[++i];
    if (a == "--size") {
      if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) Usage();
    } else if (a == "--quiet-ms") {
      o.quietMs = std::atof(v);
    } else if (a == "--settle-ms") {
      o.settleMs = std::atof(v);
    } else if (a == "--timeout-ms") {
      o.timeoutMs = std::atof(v);
    } else {
      Usage();
    }
  }
  Usage();
}

struct Memory {
  long rss = -1, anon = -1, file = -1, shmem = -1;
};

Memory ReadMemory(pid_t pid) {
  Memory m;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    char key[32];
    long value = 0;
    if (std::sscanf(line.c_str(), "%31s %ld", key, &value) != 2) continue;
    if (std::strcmp(key, "VmRSS:") == 0) m.rss = value;
    if (std::strcmp(key, "RssAnon:") == 0) m.anon = value;
    if (std::strcmp(key, "RssFile:") == 0) m.file = value;
    if (std::strcmp(key, "RssShmem:") == 0) m.shmem = value;
  }
  return m;
}

// CPU time of all the program's threads so far, in ms (from the scheduler's
// nanosecond counters, so it barely moves with other load on the machine).
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
      double runNs = 0;
      if (schedstat >> runNs) total += runNs / 1e6;
    }
    closedir(dir);
  }
  return total;
}

// The page faults the program has taken, minor and major (from
// /proc/<pid>/stat: a fault that maps a page already in memory, and one that
// reads it from disk).
struct Faults {
  long minor = 0;
  long major = 0;
};
Faults ReadFaults(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  Faults faults;
  // The fields after the command name, which may hold spaces: state ppid
  // pgrp session tty_nr tpgid flags minflt cminflt majflt.
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return faults;
  char state = 0;
  long ppid = 0, pgrp = 0, session = 0, tty = 0, tpgid = 0;
  unsigned long flags = 0, cminflt = 0;
  unsigned long minflt = 0, majflt = 0;
  if (std::sscanf(line.c_str() + close + 1, " %c %ld %ld %ld %ld %ld %lu %lu %lu %lu", &state,
                  &ppid, &pgrp, &session, &tty, &tpgid, &flags, &minflt, &cminflt, &majflt) == 10) {
    faults.minor = static_cast<long>(minflt);
    faults.major = static_cast<long>(majflt);
  }
  return faults;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Asks callgrind, running as `pid`, to dump its counts so far; returns the
// asking process, or -1.
pid_t RequestCallgrindDump(pid_t pid) {
  const pid_t helper = fork();
  if (helper == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string target = std::to_string(pid);
    execlp("callgrind_control", "callgrind_control", "-d", target.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  return helper;
}

struct TopLevel {
  Damage damage = 0;
  int width = 0;
  int height = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);
  const int xfd = ConnectionNumber(display);
  fcntl(xfd, F_SETFD, FD_CLOEXEC);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return 2;
  }
  if (pid == 0) {
    execvp(options.program[0], options.program);
    std::perror(options.program[0]);
    _exit(127);
  }

  const bool debug = std::getenv("STARTUP_PROBE_DEBUG") != nullptr;
  std::map<Window, TopLevel> topLevels;
  Window main = 0;
  double mapped = -1, firstDamage = -1, lastDamage = -1;
  long damageEvents = 0;
  const char* failure = nullptr;
  std::vector<pid_t> dumpRequests;

  for (;;) {
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      const double t = NowMs();
      if (debug && e.type != damageEvent + XDamageNotify) {
        std::fprintf(stderr, "%8.1f event %d window 0x%lx\n", t - start, e.type, e.xany.window);
      }
      if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
          !e.xcreatewindow.override_redirect) {
        TopLevel& w = topLevels[e.xcreatewindow.window];
        w.width = e.xcreatewindow.width;
        w.height = e.xcreatewindow.height;
        w.damage = XDamageCreate(display, e.xcreatewindow.window, XDamageReportRawRectangles);
      } else if (e.type == ConfigureNotify && topLevels.count(e.xconfigure.window) != 0) {
        TopLevel& w = topLevels[e.xconfigure.window];
        w.width = e.xconfigure.width;
        w.height = e.xconfigure.height;
      } else if (e.type == MapNotify && main == 0 && topLevels.count(e.xmap.window) != 0) {
        const TopLevel& w = topLevels[e.xmap.window];
        if (options.width == 0 || (w.width == options.width && w.height == options.height)) {
          main = e.xmap.window;
          mapped = t;
          if (debug) std::fprintf(stderr, "%8.1f main 0x%lx\n", t - start, main);
        }
      } else if (e.type == damageEvent + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        if (debug) {
          std::fprintf(stderr, "%8.1f damage 0x%lx %dx%d+%d+%d\n", t - start, d.drawable,
                       d.area.width, d.area.height, d.area.x, d.area.y);
        }
        // A text cursor blinking in the focused box keeps damaging a thin
        // rectangle every half second; that is no painting of the window.
        const bool caret =
            firstDamage >= 0 && d.area.width <= kCaretMaxWidth && d.area.height <= kCaretMaxHeight;
        if (main != 0 && d.drawable == main && !caret) {
          if (firstDamage < 0) firstDamage = t;
          lastDamage = t;
          ++damageEvents;
          if (options.callgrindDumps) dumpRequests.push_back(RequestCallgrindDump(pid));
        }
      }
    }

    const double now = NowMs();
    if (main != 0 && lastDamage >= 0 && now - lastDamage >= options.quietMs) break;
    if (now - start > options.timeoutMs) {
      failure = main == 0 ? "no main window mapped" : "no damage after the map";
      break;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "startup_probe: %s ended before its window was complete\n",
                   options.program[0]);
      return 1;
    }
    pollfd p{xfd, POLLIN, 0};
    double wait = 20;
    if (lastDamage >= 0) wait = std::min(wait, options.quietMs - (now - lastDamage) + 1);
    poll(&p, 1, static_cast<int>(wait < 1 ? 1 : wait));
  }

  const double cpuMs = CpuMs(pid);
  const Faults faults = ReadFaults(pid);
  bool dumped = !dumpRequests.empty();
  for (const pid_t request : dumpRequests) {
    int status = 0;
    if (request < 0 || waitpid(request, &status, 0) != request || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      dumped = false;
    }
  }
  if (options.callgrindDumps && !dumped && failure == nullptr) failure = "callgrind did not dump";
  if (failure != nullptr) {
    std::fprintf(stderr, "startup_probe: %s: %s\n", options.program[0], failure);
    Stop(pid);
    return 1;
  }

  const double settleAt = mapped + options.settleMs;
  while (NowMs() < settleAt) usleep(static_cast<useconds_t>((settleAt - NowMs()) * 1000) + 1);
  const Memory m = ReadMemory(pid);
  Stop(pid);

  std::printf(
      "paint_ms=%.1f map_ms=%.1f first_damage_ms=%.1f damage_events=%ld cpu_ms=%.1f rss_kb=%ld "
      "anon_kb=%ld file_kb=%ld shmem_kb=%ld minor_faults=%ld major_faults=%ld\n",
      lastDamage - start, mapped - start, firstDamage - start, damageEvents, cpuMs, m.rss, m.anon,
      m.file, m.shmem, faults.minor, faults.major);
  XCloseDisplay(display);
  return 0;
}
