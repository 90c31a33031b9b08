// The monkey: a seeded, reproducible stream of user input over every visible,
// enabled control of the five windows: clicks, keys, typed, composed and
// pasted texts of every kind (10,000 characters included), popup choices,
// picker changes, window switches and close boxes. Boxes and the save dialogs
// of the school list and the age table are answered by FakeServices; a save
// dialog cancels, names a new or an existing file, a directory or a file in a
// missing folder.
//
// After every event the windows must still hold together (invariants below)
// and every failure must have reached the default error box; no exception may
// pass the event loop, nothing may crash or hang. A failure prints the seed
// and the events that led to it. NENRIX_MONKEY_SEED and NENRIX_MONKEY_EVENTS
// choose the run; the same pair replays the same events.
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QStyleHints>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/focus_marks.h"
#include "platform/fonts.h"
#include "platform/text_file.h"
#include "ui/age_table_window.h"
#include "ui/catalog_page.h"
#include "ui/pages/roster_page.h"
#include "ui_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NENRIX_MONKEY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NENRIX_MONKEY_ASAN 1
#endif
#ifdef NENRIX_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20121117;
constexpr long kDefaultEvents = 20000;
// Events kept for the report; the seed replays all of them.
constexpr std::size_t kEventsReported = 300;
// No single event takes this long, even under the sanitizers.
constexpr auto kHangLimit = std::chrono::seconds(120);
constexpr int kLongTextLength = 10000;
constexpr long kEventsToReachEverything = 15000;
// The most closing events of such a run: enough to show a page or open a
// window and answer there a few times, a thirtieth of the run.
constexpr int kClosingEvents = 500;

const QColor kExampleGrey(128, 128, 128);
const QString kSeparator = QString(QChar(0x2026));

// The events of this run, the last ones kept for the report. Written by the
// test, read by the watchdog and by the crash reports.
class EventLog {
 public:
  // With NENRIX_MONKEY_TRACE set, every event is printed as it completes.
  void Start(std::uint64_t seed, long events) {
    const std::lock_guard lock(mutex_);
    trace_ = qEnvironmentVariableIsSet("NENRIX_MONKEY_TRACE");
    seed_ = seed;
    planned_ = events;
    recent_.clear();
    count_ = 0;
  }
  void Add(std::string line) {
    const std::lock_guard lock(mutex_);
    ++count_;
    if (!recent_.empty() && trace_) std::fprintf(stderr, "%s\n", recent_.back().c_str());
    recent_.push_back("#" + std::to_string(count_) + " " + std::move(line));
    if (recent_.size() > kEventsReported) recent_.pop_front();
    progress_.fetch_add(1, std::memory_order_relaxed);
  }
  // Appends to the latest event what came of it.
  void Note(const std::string& text) {
    const std::lock_guard lock(mutex_);
    if (!recent_.empty()) recent_.back() += " -> " + text;
  }
  long Progress() const { return progress_.load(std::memory_order_relaxed); }
  std::string Report() const {
    const std::lock_guard lock(mutex_);
    return ReportLocked();
  }
  // For crash paths: never waits on a lock the crashing thread may hold.
  void DumpUnlocked() const {
    std::fputs(ReportLocked().c_str(), stderr);
    std::fflush(stderr);
  }

 private:
  std::string ReportLocked() const {
    // The closing clicks of a run come after all its planned events.
    std::string text =
        "Monkey seed " + std::to_string(seed_) + ", event " + std::to_string(count_) + " of " +
        std::to_string(planned_) + ". Replay: NENRIX_MONKEY_SEED=" + std::to_string(seed_) +
        " NENRIX_MONKEY_EVENTS=" + std::to_string(std::min(count_, planned_)) + "\nLast events:\n";
    for (const auto& line : recent_) text += "  " + line + "\n";
    return text;
  }

  mutable std::mutex mutex_;
  std::deque<std::string> recent_;
  std::uint64_t seed_ = 0;
  long planned_ = 0;
  long count_ = 0;
  bool trace_ = false;
  std::atomic<long> progress_{0};
};

EventLog& Log() {
  static EventLog log;
  return log;
}

std::atomic<bool> running{false};

// What passed the event loop: filled by GuardedApplication::notify.
std::string& EscapedException() {
  static std::string text;
  return text;
}

// A QApplication whose event delivery reports every exception that a
// handler let through instead of letting it unwind through Qt.
class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      EscapedException() += std::string("std::exception: ") + e.what() + "; ";
    } catch (...) {
      EscapedException() += "exception of unknown type; ";
    }
    return false;
  }
};

void ReportOnDeath() {
  if (running) Log().DumpUnlocked();
}

void ReportAndAbortOnTerminate() {
  std::fputs("std::terminate called during the monkey run\n", stderr);
  ReportOnDeath();
  std::abort();
}

#ifndef NENRIX_MONKEY_ASAN
void ReportOnSignal(int signal) {
  ReportOnDeath();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void InstallCrashReports() {
  std::set_terminate(ReportAndAbortOnTerminate);
#ifdef NENRIX_MONKEY_ASAN
  // AddressSanitizer and UndefinedBehaviorSanitizer report first, then this.
  __sanitizer_set_death_callback(ReportOnDeath);
#else
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, ReportOnSignal);
#endif
}

// Aborts with the report when no event completes within kHangLimit.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          long seen = Log().Progress();
          auto since = std::chrono::steady_clock::now();
          std::unique_lock lock(mutex_);
          while (!stop_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            const long now = Log().Progress();
            if (now != seen) {
              seen = now;
              since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kHangLimit) {
              std::fputs("The monkey run hangs: no event completed within the limit\n", stderr);
              std::fputs(Log().Report().c_str(), stderr);
              std::fflush(stderr);
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// The texts of the log: printable ASCII as it is, the rest as \uXXXX, long
// texts cut short with their length.
std::string Printable(const QString& text, qsizetype limit = 48) {
  std::string out;
  const qsizetype shown = std::min(text.size(), limit);
  for (qsizetype i = 0; i < shown; ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x20 && c < 0x7f && c != u'\\') {
      out += char(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", unsigned(c));
      out += code;
    }
  }
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " chars)";
  return "\"" + out + "\"";
}

std::string NameOf(const QWidget* w) {
  if (!w) return "(none)";
  std::string name = w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                               : w->objectName().toStdString();
  if (!w->isWindow() && w->window()) name = w->window()->objectName().toStdString() + "." + name;
  return name;
}

struct KeyChoice {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Keys of a keyboard, navigation and editing; no context-menu keys (their
// menus run a loop of their own).
const KeyChoice kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},
    {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
    {Qt::Key_Up, Qt::AltModifier, "Alt+Up"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
    {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Return, Qt::AltModifier, "Alt+Return"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
};

// Keys of a drop-down calendar: navigation, choice and Esc, none with text.
const KeyChoice kCalendarKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
};

// The accelerators of the windows' buttons, and three that none has.
const char kAcceleratorLetters[] = {'A', 'X', 'C', 'S', 'H', 'O', 'Q', 'Z'};

const char16_t* const kDateTexts[] = {
    u"2012年10月1日",  u"2012/10/1",     u"昭和55年5月3日",  u"1月1日",
    u"1980年05月03日", u"平成1年1月8日", u"明治45年7月30日", u"大正15年12月25日",
    u"令和1年5月1日",  u"H1.1.8",        u"S64/1/7",         u"２０１２年１０月１日",
    u"2012-10-01",     u"12/10/1",       u"9999/12/31",      u"100/1/1",
    u"0/0/0",          u"2012年2月30日", u"2100/2/29",       u"2000/2/29",
    u"１９８０/５/３", u" 2012/10/1 ",   u"2012/10/1 12:00", u"昭和元年12月25日",
    u"元年",
};

// Numbers at the edges of the boxes' ranges and of the integer types, ages and
// years.
const char16_t* const kNumberTexts[] = {u"0",          u"00",          u"2147483647", u"2147483648",
                                        u"4294967296", u"99999999999", u"0000000001", u"120",
                                        u"64",         u"1867",        u"1868",       u"1980",
                                        u"2012",       u"9999",        u"10000"};

char16_t RandomInRange(std::mt19937_64& rng, char16_t first, char16_t last) {
  return char16_t(first + rng() % (unsigned(last - first) + 1));
}

enum class TextKind { Digits, DateLike, Ascii, FullWidth, Kanji, Emoji, Control, Mixed };
constexpr int kTextKinds = 8;
const char* const kTextKindNames[] = {"digits",     "date",  "ascii",   "full-width",
                                      "kana/kanji", "emoji", "control", "mixed"};

void AppendOne(std::mt19937_64& rng, TextKind kind, QString& text) {
  switch (kind) {
    case TextKind::Digits:
      text += QChar(RandomInRange(rng, u'0', u'9'));
      return;
    case TextKind::DateLike: {
      static const QString kPieces = u"0123456789年月日/-.昭和平成令和大正明治元 "_s;
      text += kPieces[qsizetype(rng() % std::uint64_t(kPieces.size()))];
      return;
    }
    case TextKind::Ascii:
      text += QChar(RandomInRange(rng, 0x20, 0x7e));
      return;
    case TextKind::FullWidth:
      text += rng() % 8 == 0 ? QChar(0x3000) : QChar(RandomInRange(rng, 0xff01, 0xff5e));
      return;
    case TextKind::Kanji:
      switch (rng() % 3) {
        case 0:
          text += QChar(RandomInRange(rng, 0x3041, 0x3096));
          return;
        case 1:
          text += QChar(RandomInRange(rng, 0x30a1, 0x30fa));
          return;
        default:
          text += QChar(RandomInRange(rng, 0x4e00, 0x9fff));
          return;
      }
    case TextKind::Emoji: {
      // A character beyond the BMP as its surrogate pair, now and then joined.
      const char32_t code = char32_t(0x1f300 + rng() % 0x700);
      text += QString::fromUcs4(&code, 1);
      if (rng() % 6 == 0) text += QChar(0x200d);
      return;
    }
    case TextKind::Control: {
      static const char16_t kControls[] = {0x0000, 0x0001, 0x0008, 0x0009, 0x000a, 0x000d,
                                           0x001b, 0x007f, 0x0085, 0x00a0, 0x200b, 0x200e,
                                           0x2028, 0x202e, 0xfeff, 0xfffd, 0xd800, 0xdc00};
      text += QChar(kControls[rng() % std::size(kControls)]);
      return;
    }
    case TextKind::Mixed:
      AppendOne(rng, TextKind(rng() % (kTextKinds - 1)), text);
      return;
  }
}

QString RandomText(std::mt19937_64& rng, TextKind kind, int length) {
  QString text;
  if (kind == TextKind::DateLike && rng() % 2 == 0) {
    text = QString::fromUtf16(kDateTexts[rng() % std::size(kDateTexts)]);
    if (rng() % 4 == 0) AppendOne(rng, TextKind::Mixed, text);
    return text;
  }
  if (kind == TextKind::Digits && rng() % 4 == 0) {
    return QString::fromUtf16(kNumberTexts[rng() % std::size(kNumberTexts)]);
  }
  while (text.size() < length) AppendOne(rng, kind, text);
  return text;
}

// What a user types into a box of digits: an age, a year around those the
// program knows, or a number of note.
QString RandomNumberText(std::mt19937_64& rng) {
  switch (rng() % 5) {
    case 0:
    case 1:
      return QString::number(rng() % 121);
    case 2:
    case 3:
      return QString::number(1800 + rng() % 401);
    default:
      return QString::fromUtf16(kNumberTexts[rng() % std::size(kNumberTexts)]);
  }
}

enum class SaveAnswer { Cancel, NewFile, ExistingFile, JapaneseName, Directory, MissingFolder };
const char* const kSaveAnswerNames[] = {"cancel",        "new file",  "existing file",
                                        "Japanese name", "directory", "file in a missing folder"};

class MonkeyTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ASSERT_TRUE(files_.isValid());
    ShowMainWindow();
    windows_ = {&Main(), &About(), &Result(), &SchoolList(), &AgeTable()};
    for (QWidget* w : windows_) guards_.emplace_back(w);
    QObject::connect(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1"),
                     &platform::TDateTimePicker::Change, &Main(),
                     [this] { birthPickerChanged_ = true; });
    // A text the picker hands on to the box (昭和55年…) is the box's, not
    // the picker's date; the picker went back to what it was.
    QObject::connect(Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1"),
                     &platform::TDateTimePicker::TextTyped, &Main(),
                     [this] { birthPickerChanged_ = false; });
  }

  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    WindowsTest::TearDown();
  }

  // Runs `events` events from `seed`; stops at the first broken invariant.
  void Run(std::uint64_t seed, long events) {
    rng_.seed(seed);
    Log().Start(seed, events);
    running = true;
    for (long i = 0; i < events && !failed_; ++i) Event([this] { Step(); });
    running = false;
  }

  // The closing events of a run that is to reach every control, while some
  // is unreached: steered clicks only, each with a flush after it and the
  // checks (a control in sight first, else its page or the button of its
  // window, after the boxes there got what users type). A
  // control that the last events made, such as the sentence of an answer
  // given just before the end, gets its click as one made earlier did; one
  // the monkey has lost its way to stays unreached.
  void ReachTheRest() {
    running = true;
    closing_ = true;
    for (int i = 0; i < kClosingEvents && !failed_ && !Unreached().empty(); ++i) {
      Event([this] {
        Step();
        FlushStep();
      });
    }
    closing_ = false;
    running = false;
  }

  // The named controls of the five windows that no click was aimed at. The
  // controls of a page or a window are made when it first shows; those of one
  // that never showed do not exist yet, and its page or window itself is then
  // the one missed.
  std::vector<std::string> Unreached() const {
    std::vector<std::string> missed;
    for (QWidget* window : windows_) {
      if (!reached_.contains(NameOf(window))) missed.push_back(NameOf(window));
      for (QWidget* w : window->findChildren<QWidget*>()) {
        // Qt's inner parts: named qt_..., or the scroll buttons of the page
        // control's tab bar, which stays hidden.
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s) ||
            qobject_cast<QTabBar*>(w->parentWidget()))
          continue;
        if (!reached_.contains(NameOf(w))) missed.push_back(NameOf(w));
      }
    }
    return missed;
  }

 private:
  std::uint64_t Pick(std::uint64_t n) { return rng_() % n; }
  bool Chance(int percent) { return int(Pick(100)) < percent; }

  // One event: `step`, then the checks.
  void Event(const std::function<void()>& step) {
    AwaitListReading();
    PrepareSaveAnswer();
    WatchAgeTableCopy();
    boxesBefore_ = Boxes().size();
    savesBefore_ = services->saveRequests.size();
    addressesBefore_ = services->openedAddresses.size();
    birthPickerChanged_ = false;
    copiedAgeTable_ = false;
    step();
    Check();
    if (!failed_) EndOfStep();
  }

  // The 名簿 page reads a list on a thread beside the window's and posts
  // its rows and its end to the window's thread. Before every event that
  // thread has done its work: what the window shows then depends on the
  // events alone (the posted rows come in at the next pass of the event
  // loop, at a flush), never on how fast the thread ran beside them.
  void AwaitListReading() {
    for (const ui::RosterPage* page : Main().findChildren<ui::RosterPage*>()) {
      while (page->Busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }

  void Fail(const std::string& what) {
    failed_ = true;
    ADD_FAILURE() << what << "\n" << Log().Report();
  }

  // The controls the user can reach: visible, enabled and named, in the
  // visible windows; Qt's inner parts (qt_...) are reached through them.
  std::vector<QWidget*> Reachable() const {
    std::vector<QWidget*> controls;
    for (QWidget* window : windows_) {
      if (!window->isVisible()) continue;
      controls.push_back(window);
      for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(u"qt_"_s)) {
          controls.push_back(w);
        }
      }
    }
    return controls;
  }

  std::vector<QWidget*> VisibleWindows() const {
    std::vector<QWidget*> shown;
    for (QWidget* w : windows_)
      if (w->isVisible()) shown.push_back(w);
    return shown;
  }

  template <class T>
  std::vector<T*> ReachableOf() const {
    std::vector<T*> found;
    for (QWidget* w : Reachable())
      if (auto* t = qobject_cast<T*>(w)) found.push_back(t);
    return found;
  }

  // Where the keyboard goes: the focus widget of the active window.
  QWidget* KeyboardTarget() const {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible()) return focus;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
  }

  // A date picker's drop-down calendar.
  static bool IsCalendar(const QWidget* popup) {
    return popup->findChild<QCalendarWidget*>() != nullptr;
  }

  void Step() {
    if (!followUps_.empty()) {
      const auto next = std::move(followUps_.front());
      followUps_.pop_front();
      return next();
    }
    // A calendar takes typed text as a date that it applies after a pause
    // (a timer of its own), at a moment the sequence cannot fix; so while it
    // is open, everything goes to it and no key carries text.
    if (QWidget* popup = QApplication::activePopupWidget()) {
      if (IsCalendar(popup) || Chance(70)) return PopupStep();
    }
    if (closing_) return ClickStep();
    const int roll = int(Pick(1000));
    if (roll < 300) return ClickStep();
    if (roll < 520) return KeyStep();
    if (roll < 700) return TypeStep();
    if (roll < 740) return ComposeStep();
    if (roll < 770) return PasteStep();
    if (roll < 820) return PickerStep();
    if (roll < 850) return WheelStep();
    if (roll < 900) return WindowStep();
    if (roll < 915) return HoverStep();
    if (roll < 920) return AcceleratorStep();
    if (roll < 922) return LocaleStep();
    if (roll < 982) return FillStep();
    FlushStep();
  }

  // Posted and window system events (painting, activation), then the
  // timers of no delay, due at once at any speed; no other timers: which
  // of those are due depends on the clock.
  void FlushStep() {
    Log().Add("flush pending events");
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    DeliverTimersOfNoDelay();
  }

  // The timers of no delay of the windows' objects (a line edit's
  // triple-click timer, an item view's delayed edit), each delivered once,
  // in the order of the windows and their objects.
  void DeliverTimersOfNoDelay() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::vector<std::pair<QPointer<QObject>, int>> due;
    for (QWidget* window : windows_) {
      auto objects = window->findChildren<QObject*>();
      objects.prepend(window);
      for (QObject* object : objects) {
        for (const auto& timer : dispatcher->registeredTimers(object))
          if (timer.interval == 0) due.emplace_back(object, timer.timerId);
      }
    }
    for (auto& [object, id] : due) {
      // An earlier one may have stopped it, or taken its object away.
      if (!object) continue;
      const auto timers = dispatcher->registeredTimers(object);
      const int timerId = id;
      if (std::ranges::none_of(timers, [timerId](const auto& t) { return t.timerId == timerId; }))
        continue;
      QTimerEvent event(timerId);
      QCoreApplication::sendEvent(object, &event);
    }
  }

  // Where a click is steered to, half of the time: a control in sight that no
  // click has reached yet. With none in sight while some are unreached (on a
  // page not shown, in a window closed or never opened): a page's speed
  // button, or, after the birth box got a date a user types, a button of the
  // page in view, as the windows open from the pages' buttons. Nothing when
  // every control is reached.
  QWidget* Steered() {
    std::vector<QWidget*> fresh;
    for (QWidget* w : Reachable())
      if (!reached_.contains(NameOf(w))) fresh.push_back(w);
    if (!fresh.empty()) return fresh[Pick(fresh.size())];
    if (Unreached().empty()) return nullptr;
    // A control in sight but disabled is enabled by an input beside it (a
    // list that a choice in its neighbour opens up): one of those.
    const auto isInput = [](const QWidget* w) {
      return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
             qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
    };
    std::vector<QWidget*> neighbours;
    for (QWidget* window : VisibleWindows()) {
      for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isEnabled() || w->objectName().isEmpty() ||
            reached_.contains(NameOf(w)))
          continue;
        for (QWidget* other : Reachable()) {
          if (other != w && other->parentWidget() == w->parentWidget() && isInput(other))
            neighbours.push_back(other);
        }
      }
    }
    if (!neighbours.empty()) {
      QWidget* neighbour = neighbours[Pick(neighbours.size())];
      // A free box beside it (a page's amount, a second date) filled as a
      // user fills it, then OK, which answers: an answer enables コピー.
      if (auto* box = qobject_cast<platform::TEdit*>(neighbour);
          box && !box->inputMethodHints().testFlag(Qt::ImhDigitsOnly) && Chance(50)) {
        const QString text = Chance(50) ? QString::number(1 + Pick(400)) + u"日"_s
                                        : QString::fromUtf16(kDateTexts[Pick(6)]);
        Log().Add("fill " + NameOf(box) + " with " + Printable(text) + " for its neighbour");
        const QPointer<QWidget> guard(box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        if (!guard || !guard->isVisible()) return nullptr;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        TypeKeys(guard, text);
        followUps_.push_back([this] { ClickReadingButton("after filling a neighbour"); });
        return nullptr;
      }
      auto* list = qobject_cast<QComboBox*>(neighbour);
      if (!list || Chance(50)) return neighbour;
      // A list steps to its next or previous choice by a key, as a click
      // on its popup may leave it as it was.
      const bool down = Chance(50);
      Log().Add(std::string("key ") + (down ? "Down" : "Up") + " to " + NameOf(list) +
                " for its neighbour");
      QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
      return nullptr;
    }
    // Each page in turn, the one steered to least; there, the boxes filled
    // and the button pressed least, on the button itself.
    const bool toPage = Chance(50);
    // A page known to hold a control not reached yet goes first (a page's
    // button is known by the page it showed when clicked).
    const auto holdsUnreached = [this](const QAbstractButton* b) {
      const auto page = pageOfButton_.find(NameOf(b));
      if (page == pageOfButton_.end() || !page->second) return false;
      for (const QWidget* w : page->second->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s) &&
            !reached_.contains(NameOf(w)))
          return true;
      }
      return false;
    };
    QAbstractButton* least = nullptr;
    bool leastHoldsUnreached = false;
    for (QAbstractButton* b : ReachableOf<QAbstractButton>()) {
      if (b->window() != &Main() || b->objectName().startsWith(u"SpeedButton"_s) != toPage)
        continue;
      const bool holds = toPage && holdsUnreached(b);
      if (!least || (holds && !leastHoldsUnreached) ||
          (holds == leastHoldsUnreached &&
           steeredPresses_[NameOf(b)] < steeredPresses_[NameOf(least)])) {
        least = b;
        leastHoldsUnreached = holds;
      }
    }
    if (!least) return nullptr;
    ++steeredPresses_[NameOf(least)];
    if (toPage) return least;
    // The page's boxes filled as a user fills them: dates (the birth date
    // always), amounts (100日) in a page's free boxes now and then, and
    // numbers in the boxes of digits.
    for (platform::TEdit* box : ReachableOf<platform::TEdit>()) {
      if (box->window() != &Main()) continue;
      const QString text =
          box->inputMethodHints().testFlag(Qt::ImhDigitsOnly) ? RandomNumberText(rng_)
          : box->parentWidget() != &Main() && Chance(50) ? QString::number(1 + Pick(400)) + u"日"_s
                                                         : QString::fromUtf16(kDateTexts[Pick(6)]);
      Log().Add("fill " + NameOf(box) + " with " + Printable(text) + " to open a window");
      const QPointer<QWidget> guard(box);
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
      if (!guard || !guard->isVisible()) continue;
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      TypeKeys(guard, text);
    }
    const QPointer<QAbstractButton> button(least);
    if (button && button->isVisible() && button->isEnabled()) {
      reached_.insert(NameOf(button));
      Log().Add("click " + NameOf(button) + " to open a window");
      Click(button);
    }
    return kSteeredAlready;
  }

  void ClickStep() {
    const auto controls = Reachable();
    if (controls.empty()) return Idle("click: nothing reachable");
    // Half of the clicks are steered; all of the closing ones.
    QWidget* aimed = closing_ || Chance(50) ? Steered() : nullptr;
    if (aimed == kSteeredAlready) return;
    if (aimed == nullptr) aimed = controls[Pick(controls.size())];
    const QRect r = aimed->rect();
    const QPoint inAimed = Chance(60) ? r.center()
                                      : QPoint(int(Pick(std::uint64_t(std::max(1, r.width())))),
                                               int(Pick(std::uint64_t(std::max(1, r.height())))));
    // The click lands on whatever lies topmost at that point of the window.
    QWidget* window = aimed->window();
    QWidget* target = window->childAt(aimed->mapTo(window, inAimed));
    if (!target) target = window;
    const QPoint at = target->mapFrom(window, aimed->mapTo(window, inAimed));
    const bool twice = Chance(4);
    reached_.insert(NameOf(aimed));
    Log().Add(std::string(twice ? "double-click " : "click ") + NameOf(target) + " at (" +
              std::to_string(at.x()) + "," + std::to_string(at.y()) + ") aimed at " +
              NameOf(aimed));
    QPointer<QWidget> guard(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    // Which page a speed button shows, for the steering.
    if (guard && target->objectName().startsWith(u"SpeedButton"_s) && target->window() == &Main())
      pageOfButton_[NameOf(target)] = Pages()->currentWidget();
    if (twice && guard && guard->isVisible()) {
      QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
      if (guard) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    }
  }

  void KeyStep() {
    QWidget* target = KeyboardTarget();
    if (!target) return Idle("key: no window active");
    const KeyChoice& k = kKeys[Pick(std::size(kKeys))];
    Log().Add(std::string("key ") + k.name + " to " + NameOf(target));
    QTest::keyClick(target, k.key, k.modifiers);
  }

  TextKind PickTextKind() { return TextKind(Pick(kTextKinds)); }

  // Typed key by key: ASCII as its key, anything else as a key that carries
  // its text, as from a keyboard layout that has it. Now and then the whole
  // box is selected first (Ctrl+A), so that the text replaces what it held.
  void TypeStep() {
    QWidget* target = KeyboardTarget();
    if (!target) return Idle("type: no window active");
    const TextKind kind = PickTextKind();
    const QString text = RandomText(rng_, kind, 1 + int(Pick(12)));
    const bool replace = Chance(25);
    Log().Add(std::string("type ") + kTextKindNames[int(kind)] + " " + Printable(text) +
              (replace ? " over all of " : " to ") + NameOf(target));
    QPointer<QWidget> guard(target);
    if (replace) QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(guard, text);
  }

  static void TypeKeys(const QPointer<QWidget>& guard, const QString& text) {
    for (const QChar c : text) {
      if (!guard || !guard->isVisible()) break;
      if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
        QTest::keyClick(guard, char(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, guard, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  // A box filled in as a user fills it: clicked, all of it selected and a
  // date typed over it, or a number where the box takes digits only; then,
  // as an event of its own, a button that reads the boxes is clicked most
  // of the time, the one beside the box if there is one. Random typing alone
  // seldom leaves a box holding a value that opens what lies behind it (the
  // age table needs a year).
  void FillStep() {
    const auto boxes = ReachableOf<platform::TEdit>();
    if (boxes.empty()) return Idle("fill: no box reachable");
    platform::TEdit* box = boxes[Pick(boxes.size())];
    // A free box takes a number now and then, bare or with what it counts
    // (an amount such as 100日 or 3w).
    static const QString kCounters[] = {u""_s,   u"日"_s, u"週"_s, u"ヶ月"_s,
                                        u"年"_s, u"d"_s,  u"m"_s};
    const QString text =
        box->inputMethodHints().testFlag(Qt::ImhDigitsOnly) ? RandomNumberText(rng_)
        : Chance(25) ? RandomNumberText(rng_) + kCounters[Pick(std::size(kCounters))]
                     : RandomText(rng_, TextKind::DateLike, 1 + int(Pick(12)));
    Log().Add("fill " + NameOf(box) + " with " + Printable(text));
    const QPointer<QWidget> guard(box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    if (!guard || !guard->isVisible()) return;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(guard, text);
    if (Chance(75)) {
      followUps_.push_back([this, guard] {
        ClickReadingButton("after filling a box", guard ? guard->parentWidget() : nullptr);
      });
    }
  }

  // What an input method commits: kanji, kana, full-width, emoji and long
  // texts in one piece, after a preedit now and then.
  void ComposeStep() {
    QWidget* target = KeyboardTarget();
    if (!target || !target->testAttribute(Qt::WA_InputMethodEnabled))
      return Idle("compose: the focus takes no input method");
    const TextKind kind = PickTextKind();
    const int length = Chance(10) ? kLongTextLength : 1 + int(Pick(20));
    const QString text = RandomText(rng_, kind, length);
    Log().Add(std::string("compose ") + kTextKindNames[int(kind)] + " " + Printable(text) +
              " into " + NameOf(target));
    QPointer<QWidget> guard(target);
    if (Chance(50)) {
      QInputMethodEvent preedit(text.left(8), {});
      QApplication::sendEvent(target, &preedit);
    }
    if (!guard) return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(target, &commit);
    if (text.size() >= kLongTextLength) AfterLongText(target);
  }

  // A text put on the clipboard and pasted with Ctrl+V; the long texts of
  // 10,000 characters come this way.
  void PasteStep() {
    QWidget* target = KeyboardTarget();
    if (!target) return Idle("paste: no window active");
    const TextKind kind = PickTextKind();
    const int length = Chance(25) ? kLongTextLength : 1 + int(Pick(60));
    const QString text = RandomText(rng_, kind, length);
    Log().Add(std::string("paste ") + kTextKindNames[int(kind)] + " " + Printable(text) + " into " +
              NameOf(target));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    if (text.size() >= kLongTextLength) AfterLongText(target);
  }

  // A long text is mostly used at once and then cleared, as a user would: a
  // button that reads the boxes, then select all and delete, each an event
  // of its own. Left in its box, it would have every later key there lay out
  // 10,000 characters again, which only slows the run.
  void AfterLongText(QWidget* box) {
    if (Chance(10)) return;
    followUps_.push_back([this] { ClickReadingButton("with the long text in place"); });
    const QPointer<QWidget> guard(box);
    for (const KeyChoice& k : {KeyChoice{Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
                               KeyChoice{Qt::Key_Backspace, Qt::NoModifier, "Backspace"}}) {
      followUps_.push_back([this, guard, k] {
        if (!guard || !guard->isVisible()) return Idle("long text: its box went away");
        Log().Add(std::string("key ") + k.name + " to " + NameOf(guard) + " to clear it");
        QTest::keyClick(guard, k.key, k.modifiers);
      });
    }
  }

  // A visible button of the main window that reads its boxes, one beside
  // them (on `place`) if there is one. Looked up by name: a page's button
  // exists only once the page showed.
  void ClickReadingButton(const std::string& when, const QWidget* place = nullptr) {
    std::vector<QAbstractButton*> readers;
    for (const QString& name :
         {u"Button1"_s, u"Button4"_s, u"BitBtn1"_s, u"Button2"_s, u"Button5"_s}) {
      auto* b = Main().findChild<QAbstractButton*>(name);
      if (b && b->isVisible() && b->isEnabled()) readers.push_back(b);
    }
    if (place &&
        std::ranges::any_of(readers, [place](auto* b) { return b->parentWidget() == place; }))
      std::erase_if(readers, [place](auto* b) { return b->parentWidget() != place; });
    if (readers.empty()) return Idle("no button reads the boxes " + when);
    QAbstractButton* reader = readers[Pick(readers.size())];
    Log().Add("click " + NameOf(reader) + " " + when);
    Click(reader);
  }

  // A date chosen in the picker as its calendar would: any day of the
  // picker's range, its ends included.
  void PickerStep() {
    const auto pickers = ReachableOf<platform::TDateTimePicker>();
    if (pickers.empty()) return Idle("picker: none reachable");
    platform::TDateTimePicker* picker = pickers[Pick(pickers.size())];
    const qint64 first = picker->minimumDate().toJulianDay();
    const qint64 last = picker->maximumDate().toJulianDay();
    QDate date;
    switch (Pick(4)) {
      case 0:
        date = picker->minimumDate();
        break;
      case 1:
        date = picker->maximumDate();
        break;
      case 2:
        date = picker->date().addDays(qint64(Pick(800)) - 400);
        break;
      default:
        date = QDate::fromJulianDay(first + qint64(Pick(std::uint64_t(last - first + 1))));
        break;
    }
    Log().Add("pick " + date.toString(Qt::ISODate).toStdString() + " in " + NameOf(picker));
    picker->setDate(date);
  }

  void WheelStep() {
    std::vector<QWidget*> targets;
    for (auto* c : ReachableOf<QComboBox>()) targets.push_back(c);
    for (auto* p : ReachableOf<platform::TDateTimePicker>()) targets.push_back(p);
    if (targets.empty()) return Idle("wheel: nothing reachable");
    QWidget* target = targets[Pick(targets.size())];
    const int delta = Chance(50) ? 120 : -120;
    Log().Add("wheel " + std::to_string(delta) + " on " + NameOf(target));
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }

  // Another window brought to the front, or a window's close box used.
  void WindowStep() {
    const auto shown = VisibleWindows();
    if (shown.empty()) return Idle("window: none visible");
    QWidget* window = shown[Pick(shown.size())];
    if (Chance(70)) {
      Log().Add("activate " + NameOf(window));
      QApplication::setActiveWindow(window);
    } else {
      Log().Add("close box of " + NameOf(window));
      window->close();
    }
  }

  // The mouse enters or leaves a label (the about box's link reacts).
  void HoverStep() {
    const auto labels = ReachableOf<platform::TLabel>();
    if (labels.empty()) return Idle("hover: no label reachable");
    platform::TLabel* label = labels[Pick(labels.size())];
    if (Chance(50)) {
      Log().Add("mouse enters " + NameOf(label));
      const QPointF at(1, 1);
      QEnterEvent enter(at, at, label->mapToGlobal(at));
      QApplication::sendEvent(label, &enter);
    } else {
      Log().Add("mouse leaves " + NameOf(label));
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(label, &leave);
    }
  }

  // Alt with a letter. A button's accelerator presses it, and a timer of the
  // button clicks it a moment later. That moment comes as soon as the key
  // is handled: the button's new timer is delivered to it, and nothing
  // else, so that no other timer falls due by the clock (the run stays the
  // same at any speed) and the click comes within this event. A button that
  // loses the focus comes up at once, so the click is what is waited for,
  // not the button coming up.
  void AcceleratorStep() {
    QWidget* target = KeyboardTarget();
    if (!target) return Idle("accelerator: no window active");
    const char letter = kAcceleratorLetters[Pick(std::size(kAcceleratorLetters))];
    Log().Add(std::string("Alt+") + letter + " to " + NameOf(target));
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const auto timersOf = [dispatcher](const QAbstractButton* b) {
      std::set<int> ids;
      for (const auto& timer : dispatcher->registeredTimers(const_cast<QAbstractButton*>(b)))
        ids.insert(timer.timerId);
      return ids;
    };
    std::map<const QAbstractButton*, std::set<int>> timersBefore;
    for (const auto* b : ReachableOf<QAbstractButton>()) timersBefore[b] = timersOf(b);
    QTest::keyClick(target, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    std::vector<QPointer<QAbstractButton>> pressed;
    for (auto* b : ReachableOf<QAbstractButton>())
      if (b->isDown()) pressed.emplace_back(b);
    if (pressed.empty()) return;
    std::vector<QMetaObject::Connection> connections;
    for (const auto& b : pressed) {
      connections.push_back(
          QObject::connect(b, &QAbstractButton::clicked, b, [&pressed, b = b.data()] {
            for (auto& p : pressed)
              if (p == b) p = nullptr;
          }));
    }
    // The timers each pressed button started for its click.
    std::vector<std::pair<QPointer<QAbstractButton>, int>> clicks;
    for (const auto& b : pressed) {
      const std::set<int> before = timersBefore[b.data()];
      for (const int id : timersOf(b))
        if (!before.contains(id)) clicks.emplace_back(b, id);
    }
    for (auto& [button, id] : clicks) {
      if (!button) continue;
      QTimerEvent due(id);
      QCoreApplication::sendEvent(button, &due);
    }
    for (const auto& c : connections) QObject::disconnect(c);
    if (!std::ranges::all_of(pressed, [](const auto& p) { return p.isNull(); }))
      Fail("a button pressed by its accelerator was not clicked");
  }

  // The system announces changed regional settings.
  void LocaleStep() {
    Log().Add("regional settings changed");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&Main(), &change);
  }

  // An open drop-down list or calendar: a choice by mouse or key, or closed.
  void PopupStep() {
    QWidget* popup = QApplication::activePopupWidget();
    const auto roll = Pick(10);
    if (roll < 4) {
      std::vector<QAbstractItemView*> views;
      for (auto* v : popup->findChildren<QAbstractItemView*>())
        if (v->isVisible() && v->model() && v->model()->rowCount() > 0) views.push_back(v);
      if (!views.empty()) {
        QAbstractItemView* view = views[Pick(views.size())];
        const int rows = view->model()->rowCount(view->rootIndex());
        const int columns = std::max(1, view->model()->columnCount(view->rootIndex()));
        const QModelIndex index =
            view->model()->index(int(Pick(std::uint64_t(std::max(1, rows)))),
                                 int(Pick(std::uint64_t(columns))), view->rootIndex());
        const QRect cell = view->visualRect(index);
        if (cell.isValid() && view->viewport()->rect().contains(cell.center())) {
          Log().Add("choose " + Printable(index.data().toString()) + " in popup " + NameOf(view));
          QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
          return;
        }
      }
    }
    if (roll < 8) {
      QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
      const KeyChoice& k = IsCalendar(popup) ? kCalendarKeys[Pick(std::size(kCalendarKeys))]
                                             : kKeys[Pick(std::size(kKeys))];
      Log().Add(std::string("key ") + k.name + " to popup " + NameOf(target));
      QTest::keyClick(target, k.key, k.modifiers);
      return;
    }
    // A click outside closes it.
    Log().Add("click outside popup " + NameOf(popup));
    popup->close();
  }

  void Idle(const std::string& why) { Log().Add("(skipped) " + why); }

  // The save dialog's next answer, chosen before every event.
  void PrepareSaveAnswer() {
    services->saveAnswers.clear();
    nextSave_ = SaveAnswer(Pick(std::size(kSaveAnswerNames)));
    const QString dir = files_.path();
    const int filter = int(Pick(2));
    QString path;
    switch (nextSave_) {
      case SaveAnswer::Cancel:
        services->saveAnswers.push_back(std::nullopt);
        return;
      case SaveAnswer::NewFile:
        path = dir + u"/list"_s + QString::number(++savedFiles_) + u".txt"_s;
        break;
      case SaveAnswer::ExistingFile:
        path = dir + u"/kept.txt"_s;
        if (!QFileInfo::exists(path)) {
          QFile existing(path);
          if (!existing.open(QIODevice::WriteOnly) || existing.write("old contents\r\n") < 0) {
            return Fail("cannot prepare an existing file");
          }
        }
        break;
      case SaveAnswer::JapaneseName:
        path = dir + u"/在籍年一覧 "_s + QString::number(++savedFiles_) + u".txt"_s;
        break;
      case SaveAnswer::Directory:
        path = dir + u"/a folder"_s;
        if (!QDir(dir).mkpath(u"a folder"_s)) return Fail("cannot prepare a folder");
        break;
      case SaveAnswer::MissingFolder:
        path = dir + u"/missing/list.txt"_s;
        break;
    }
    services->saveAnswers.push_back(platform::SaveChoice{path, filter});
    nextSavePath_ = path;
    nextSaveFilter_ = filter;
  }

  void Check() {
    if (!EscapedException().empty()) {
      const std::string what = EscapedException();
      EscapedException().clear();
      return Fail("An exception passed the event loop: " + what);
    }
    for (std::size_t i = 0; i < windows_.size(); ++i) {
      if (!guards_[i]) return Fail("a window was destroyed");
    }
    if (&Main() != windows_[0] || &About() != windows_[1] || &Result() != windows_[2] ||
        &SchoolList() != windows_[3] || &AgeTable() != windows_[4]) {
      return Fail("a window was replaced");
    }
    CheckBoxes();
    if (failed_) return;
    CheckSave();
    if (failed_) return;
    CheckAgeTable();
    if (failed_) return;
    CheckMainWindow();
    if (failed_) return;

    for (std::size_t i = addressesBefore_; i < services->openedAddresses.size(); ++i) {
      if (services->openedAddresses[i] != QUrl(platform::ToQ(ui::SupportSiteAddress)))
        return Fail("opened another address: " +
                    services->openedAddresses[i].toString().toStdString());
    }
    // A window's controls are made when it first shows; the grid is looked
    // for without making it.
    if (const auto* grid = SchoolList().findChild<QTableWidget*>(u"StringGrid1"_s);
        grid && (grid->rowCount() != 12 || grid->columnCount() != 2))
      return Fail("the school grid lost its shape");
    if (QWidget* modal = QApplication::activeModalWidget())
      return Fail("a modal window is open: " + NameOf(modal));
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->isModal()) return Fail("a box is open: " + NameOf(top));
    }
  }

  // Every box has its kind's caption and a text; the default error box's text
  // ends as its rule says (a full stop, or a character not above '.').
  void CheckBoxes() {
    for (std::size_t i = boxesBefore_; i < Boxes().size(); ++i) {
      const ShownBox& box = Boxes()[i];
      switch (box.kind) {
        case ShownBox::Kind::Error:
          Log().Note("error box " + Printable(box.text, 80));
          if (box.caption != u"Nenrix"_s)
            return Fail("error box caption " + Printable(box.caption));
          if (box.text.isEmpty()) return Fail("an empty error box");
          if (box.text.back() > u'.') return Fail("error box text without its full stop");
          break;
        case ShownBox::Kind::Warning:
          Log().Note("warning " + Printable(box.text, 40));
          if (box.caption != u"警告"_s || box.text.isEmpty()) return Fail("a malformed warning");
          break;
        case ShownBox::Kind::Message:
          Log().Note("message box " + Printable(box.caption) + " " + Printable(box.text, 40));
          if (box.owner != &Main() || box.caption.isEmpty() || box.text.isEmpty())
            return Fail("a malformed message box");
          break;
      }
    }
  }

  bool ErrorBoxThisStep() {
    for (std::size_t i = boxesBefore_; i < Boxes().size(); ++i)
      if (Boxes()[i].kind == ShownBox::Kind::Error) return true;
    return false;
  }

  // A save dialog belongs to the school list or the age table and offers
  // the name and filter of that window's last confirmed save (each window
  // keeps its own). The
  // school list's file holds grid rows 1 to 12 as they stand, each ending in
  // CR LF; the age table's holds the table it shows as CSV. A save that
  // cannot go through reaches the default error box and leaves the folder,
  // the directory and any old file as they were. Only the first save dialog
  // of an event has a scripted answer; a second one (a double click) is
  // cancelled.
  void CheckSave() {
    for (std::size_t i = savesBefore_; i < services->saveRequests.size(); ++i) {
      const platform::SaveRequest& request = services->saveRequests[i];
      const QWidget* owner = services->saveOwners[i];
      if (owner == &Main()) return;  // the 名簿 page's save is checked by its own test
      const auto* page = qobject_cast<const ui::CatalogPage*>(owner);
      LastSave* last = owner == &SchoolList() ? &schoolListSave_
                       : owner == &AgeTable() ? &ageTableSave_
                       : page                 ? &pageSaves_[page]
                                              : nullptr;
      if (!last) return Fail("the save dialog has another owner: " + NameOf(owner));
      // The last confirmed name, or before the first the suggested one (the
      // age table's after its reference year, a page's the core's), alone.
      const bool named =
          !last->fileName.isEmpty() ? request.fileName == last->fileName
          : owner == &SchoolList()  ? request.fileName == u"在籍年一覧.txt"_s
          : page ? request.fileName.endsWith(u".csv"_s) && !request.fileName.contains(u'/')
                 : request.fileName.startsWith(u"年齢早見表_"_s) &&
                       request.fileName.endsWith(u".csv"_s) && !request.fileName.contains(u'/');
      if (!named || request.filterIndex != last->filter)
        return Fail("the save dialog of " + NameOf(owner) +
                    " did not start from its last confirmed name and filter");
      const SaveAnswer answer = i == savesBefore_ ? nextSave_ : SaveAnswer::Cancel;
      Log().Note(std::string("save dialog of ") + NameOf(owner) +
                 " answered: " + kSaveAnswerNames[int(answer)]);
      if (answer == SaveAnswer::Cancel) continue;
      last->fileName = nextSavePath_;
      last->filter = nextSaveFilter_;
    }
    if (services->saveRequests.size() == savesBefore_) return;
    switch (nextSave_) {
      case SaveAnswer::Cancel:
        if (ErrorBoxThisStep()) return Fail("a cancelled save showed an error");
        return;
      case SaveAnswer::Directory:
        if (!ErrorBoxThisStep()) return Fail("saving over a directory reported nothing");
        if (!QFileInfo(nextSavePath_).isDir()) return Fail("the directory was replaced");
        return;
      case SaveAnswer::MissingFolder:
        if (!ErrorBoxThisStep()) return Fail("saving into a missing folder reported nothing");
        if (QFileInfo::exists(QFileInfo(nextSavePath_).path()))
          return Fail("the missing folder was created");
        return;
      default:
        break;
    }
    if (ErrorBoxThisStep()) return Fail("saving to a writable file failed");
    QFile saved(nextSavePath_);
    if (!saved.open(QIODevice::ReadOnly)) return Fail("the saved file is missing");
    if (services->saveOwners[savesBefore_] == &AgeTable()) {
      if (saved.readAll() != platform::EncodeSystemTextFile(platform::FromQ(ShownAgeTable(true))))
        return Fail("the saved file differs from the age table");
      return;
    }
    if (const auto* page =
            qobject_cast<const ui::CatalogPage*>(services->saveOwners[savesBefore_])) {
      // The core's file of the answer shown.
      if (!page->Shown() || saved.readAll() != platform::EncodeSystemTextFile(page->Shown()->csv))
        return Fail("the saved file differs from the answer of " + NameOf(page));
      return;
    }
    QString text;
    const auto* grid = Find<platform::TStringGrid>(SchoolList(), u"StringGrid1");
    for (int row = 1; row <= 12; ++row) {
      text += grid->Cell(0, row) + kSeparator + grid->Cell(1, row) + u"\r\n"_s;
    }
    if (saved.readAll() != platform::EncodeSystemTextFile(platform::FromQ(text)))
      return Fail("the saved file differs from the grid");
  }

  // The table the age table window shows, its header line first: as CSV,
  // cells joined by commas and lines ending in CR LF, a cell holding a
  // comma, a double quote, CR or LF quoted with its double quotes doubled;
  // otherwise as the clipboard takes it, tabs and LF.
  QString ShownAgeTable(bool csv) {
    const QAbstractItemModel* model = Find<QTableView>(AgeTable(), u"StringGrid1")->model();
    const QString separator = csv ? u","_s : u"\t"_s;
    const QString lineEnd = csv ? u"\r\n"_s : u"\n"_s;
    const auto cell = [csv](QString text) {
      if (!csv || !(text.contains(u',') || text.contains(u'"') || text.contains(u'\r') ||
                    text.contains(u'\n')))
        return text;
      return u"\""_s + text.replace(u"\""_s, u"\"\""_s) + u"\""_s;
    };
    const int columns = model->columnCount();
    QString text;
    for (int column = 0; column < columns; ++column) {
      if (column > 0) text += separator;
      text += cell(model->headerData(column, Qt::Horizontal).toString());
    }
    text += lineEnd;
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < columns; ++column) {
        if (column > 0) text += separator;
        text += cell(model->index(row, column).data().toString());
      }
      text += lineEnd;
    }
    return text;
  }

  // Whether the age table window has made its controls (at its first
  // showing), looked for without making them.
  bool AgeTableMade() { return AgeTable().findChild<QTableView*>(u"StringGrid1"_s) != nullptr; }

  // The copy button of the age table is watched from the moment the window
  // has made it (at its first showing).
  void WatchAgeTableCopy() {
    if (copyWatched_ || !AgeTableMade()) return;
    copyWatched_ = true;
    QObject::connect(Find<QAbstractButton>(AgeTable(), u"Button2"), &QAbstractButton::clicked,
                     &AgeTable(), [this] { copiedAgeTable_ = true; });
  }

  // Once shown, the age table holds the rows of the year its caption names
  // down to 1868, ten columns; a copy puts exactly that table on the
  // clipboard and never fails.
  void CheckAgeTable() {
    if (!AgeTableMade()) return;
    const QAbstractItemModel* model = Find<QTableView>(AgeTable(), u"StringGrid1")->model();
    const QString caption = Find<QLabel>(AgeTable(), u"Label1")->text();
    const int year = caption.left(caption.indexOf(u'年')).toInt();
    const int rows = model->rowCount();
    if (year < kAgeTableFirstYear || year > kAgeTableLastYear || model->columnCount() != 10 ||
        rows != year - kAgeTableFirstYear + 1 ||
        model->index(0, 0).data().toString() != QString::number(year) + u"年"_s ||
        model->index(rows - 1, 0).data().toString() !=
            QString::number(kAgeTableFirstYear) + u"年"_s)
      return Fail("the age table lost its shape: " + Printable(caption) + ", " +
                  std::to_string(rows) + " rows");
    if (!copiedAgeTable_) return;
    Log().Note("age table copied");
    // A save that was to fail in the same step (into a directory or a
    // missing folder, in another window) shows its own error box.
    const bool failingSave =
        services->saveRequests.size() > savesBefore_ &&
        (nextSave_ == SaveAnswer::Directory || nextSave_ == SaveAnswer::MissingFolder);
    if (ErrorBoxThisStep() && !failingSave) return Fail("copying the age table showed an error");
    if (QGuiApplication::clipboard()->text() != ShownAgeTable(false))
      return Fail("the clipboard differs from the age table");
  }

  void CheckMainWindow() {
    if (!Main().isVisible() && !platform::TerminateRequested())
      return Fail("the main window hid without the program ending");
    const QStackedWidget* pages = Pages();
    if (PageHeadersShown()) return Fail("a tab header shows");
    if (Main().isVisible()) {
      int showing = 0;
      for (int i = 0; i < pages->count(); ++i) showing += pages->widget(i)->isVisible() ? 1 : 0;
      if (showing != 1) return Fail(std::to_string(showing) + " pages show");
    }
    // Only the navigation button of the page that shows is down.
    const int page = pages->currentIndex();
    if (page < 0 || page >= pages->count()) return Fail("no page is active");
    for (const ui::PageRow& row : ui::PageRows()) {
      const QAbstractButton* button = NavigationButton(row.index);
      if (button->isChecked() != (row.index == page))
        return Fail("page " + std::to_string(page) + " shows, but " + NameOf(button) +
                    (button->isChecked() ? " is down" : " is up"));
    }
    if (Find<platform::TEdit>(Main(), u"Edit3")->TextColor() != kExampleGrey) leftExample_ = true;
    if (leftExample_ && Find<platform::TEdit>(Main(), u"Edit3")->TextColor() == kExampleGrey)
      return Fail("the example text's grey came back");
    if (birthPickerChanged_ &&
        Find<QLineEdit>(Main(), u"Edit3")->text() !=
            platform::ToQ(FormatDate(
                DayPattern, Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value())))
      return Fail("the birth-date box does not follow the picker");
    const QDate today(kFixedToday.year, kFixedToday.month, kFixedToday.day);
    if (Find<QDateTimeEdit>(Main(), u"DateTimePicker1")->date() > today.addDays(1))
      return Fail("the birth-date picker went past tomorrow");
    // The second page's picker exists once that page showed.
    const auto* datePicker = Main().findChild<platform::TDateTimePicker*>(u"DateTimePicker2"_s);
    if (datePicker && datePicker->date() > today) return Fail("the date picker went past today");
  }

  // An end request is taken back so that the run goes on; the window that
  // the window manager would activate gets the focus back.
  void EndOfStep() {
    if (platform::TerminateRequested()) {
      Log().Note("the program would end; going on");
      platform::ResetTerminateRequest();
      if (!Main().isVisible()) Main().ShowForm();
    }
    if (!QApplication::activeWindow() && !QApplication::activePopupWidget()) {
      const auto shown = VisibleWindows();
      if (!shown.empty()) QApplication::setActiveWindow(shown.back());
    }
  }

  QTemporaryDir files_;
  std::mt19937_64 rng_;
  std::vector<QWidget*> windows_;
  std::vector<QPointer<QWidget>> guards_;
  std::deque<std::function<void()>> followUps_;
  std::set<std::string> reached_;
  bool failed_ = false;
  bool leftExample_ = false;
  bool birthPickerChanged_ = false;
  std::size_t boxesBefore_ = 0;
  std::size_t savesBefore_ = 0;
  std::size_t addressesBefore_ = 0;
  SaveAnswer nextSave_ = SaveAnswer::Cancel;
  QString nextSavePath_;
  int nextSaveFilter_ = 0;
  // The file name and filter of a window's last confirmed save.
  struct LastSave {
    QString fileName;
    int filter = 0;
  };
  LastSave schoolListSave_;
  LastSave ageTableSave_;
  std::map<const QWidget*, LastSave> pageSaves_;
  // The buttons steered to, by name, and how often.
  std::map<std::string, int> steeredPresses_;
  // The page each speed button showed when last clicked.
  std::map<std::string, QPointer<QWidget>> pageOfButton_;
  // What Steered() gives when it has pressed a button itself.
  static inline QWidget* const kSteeredAlready = reinterpret_cast<QWidget*>(std::uintptr_t{1});
  int savedFiles_ = 0;
  bool copyWatched_ = false;
  bool copiedAgeTable_ = false;
  // In the closing events (ReachTheRest).
  bool closing_ = false;
};

// The guard itself: an exception that a handler lets through is caught at
// the event loop and reported, not lost.
TEST(GuardedApplicationTest, ReportsAnExceptionThatPassesTheEventLoop) {
  struct Thrower : QObject {
    bool event(QEvent*) override { throw std::runtime_error("thrown by a handler"); }
  } thrower;
  QEvent event(QEvent::User);
  EscapedException().clear();
  EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
  EXPECT_NE(EscapedException().find("thrown by a handler"), std::string::npos);
  EscapedException().clear();
}

// Found by the monkey: Ctrl+Tab inside the page control stepped to the next
// page although every header is hidden, and the speed button that was down
// no longer matched the page.
class PageKeysTest : public WindowsTest {};

TEST_F(PageKeysTest, CtrlTabLeavesThePageToTheSpeedButtons) {
  ShowMainWindow();
  Click(Find<QAbstractButton>(Main(), u"SpeedButton6"));
  Find<QLineEdit>(Main(), u"Edit4")->setFocus();
  QTest::keyClick(Find<QLineEdit>(Main(), u"Edit4"), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Pages()->currentIndex(), 5);
  QTest::keyClick(Find<QLineEdit>(Main(), u"Edit4"), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Pages()->currentIndex(), 5);
  EXPECT_TRUE(Find<QAbstractButton>(Main(), u"SpeedButton6")->isChecked());
  EXPECT_TRUE(Find(Main(), u"TabSheet6")->isVisible());
}

template <class T>
T FromEnvironment(const char* name, T fallback) {
  bool ok = false;
  const qulonglong value = qgetenv(name).toULongLong(&ok);
  return ok ? T(value) : fallback;
}

// The seeds of a run: NENRIX_MONKEY_SEED alone when it is set; else the
// usual one and three new ones, so that no property holds for one seed only.
// Each is printed, and a failure names its seed for the replay.
std::vector<std::uint64_t> Seeds() {
  const auto given = FromEnvironment<std::uint64_t>("NENRIX_MONKEY_SEED", 0);
  if (given != 0) return {given};
  std::random_device fresh;
  std::vector<std::uint64_t> seeds = {kDefaultSeed};
  for (int i = 0; i < 3; ++i) seeds.push_back((std::uint64_t{fresh()} << 32 | fresh()) | 1);
  return seeds;
}

class MonkeySeedTest : public MonkeyTest, public ::testing::WithParamInterface<std::uint64_t> {};

// The usual seed runs the events of NENRIX_MONKEY_EVENTS; the others as many
// as reach every control.
TEST_P(MonkeySeedTest, EveryWindowSurvivesRandomInput) {
  const std::uint64_t seed = GetParam();
  const long configured = FromEnvironment<long>("NENRIX_MONKEY_EVENTS", kDefaultEvents);
  const long events = seed == kDefaultSeed || qEnvironmentVariableIsSet("NENRIX_MONKEY_SEED")
                          ? configured
                          : std::min(configured, kEventsToReachEverything);
  const Watchdog watchdog;
  // A list on the clipboard, so that the 名簿 page's 貼り付け gives rows (and
  // its コピー puts a list back there).
  QGuiApplication::clipboard()->setText(u"氏名\t生年月日\n山田\tS55.5.3\n"_s);
  const long before = Log().Progress();
  Run(seed, events);
  // A run of this length reaches every control, or the monkey has lost its
  // way to some (a window it can no longer open, a control it cannot find).
  if (events >= kEventsToReachEverything) {
    ReachTheRest();
    for (const auto& name : Unreached())
      ADD_FAILURE() << "no click reached " << name << " (NENRIX_MONKEY_SEED=" << seed << ")";
  }
  std::fprintf(stderr, "Monkey seed %llu: %ld events, %zu boxes, %zu saves\n",
               static_cast<unsigned long long>(seed), Log().Progress() - before, Boxes().size(),
               services->saveRequests.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::ValuesIn(Seeds()));

QtMessageHandler previousMessageHandler = nullptr;

// QTest complains of every event no widget took; a monkey sends many.
void QuietUnacceptedEvents(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  // The offscreen platform cannot raise windows or grab the keyboard, and
  // says so each time.
  if (message.contains(u"not accepted by receiving widget"_s) ||
      message.startsWith(u"This plugin does not support"_s))
    return;
  if (previousMessageHandler) previousMessageHandler(type, context, message);
}

}  // namespace
}  // namespace nenrix::testing

int main(int argc, char* argv[]) {
  using namespace nenrix;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  nenrix::testing::InstallCrashReports();
  nenrix::testing::GuardedApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // Nothing of the run may depend on the clock: no blinking cursor, no
  // animations, a keyboard search that never times out.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  QGuiApplication::styleHints()->setKeyboardInputInterval(std::numeric_limits<int>::max());
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
  for (const auto effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                            Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip, Qt::UI_AnimateToolBox})
    QApplication::setEffectEnabled(effect, false);
  nenrix::testing::previousMessageHandler =
      qInstallMessageHandler(nenrix::testing::QuietUnacceptedEvents);
  platform::SetUpFonts();
  platform::SetUpFocusMarks();
  platform::SetApplicationTitle(QStringLiteral(u"Nenrix"));
  return RUN_ALL_TESTS();
}
