// The date operations of the core, each measured side by side with the same
// work done by glibc (strftime/strptime in ja_JP.UTF-8) and by ICU (one
// SimpleDateFormat or Calendar made before the loop).
//
//   core [benchmark flags]      timed run, then a table of ratios and targets
//   core --show                 one result of every case (to see that the
//                               three do the same work)
//   core --instructions N [SUBSTRING]
//                               every case (or those whose name holds
//                               SUBSTRING) N times between callgrind client
//                               requests (run under callgrind; run-core.sh
//                               turns the dumps into instructions per call)
//
// Every case is named Operation/Input/Implementation, with Implementation one
// of ours, glibc, icu; the ratios compare the three of one Operation/Input.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cinttypes>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/nenrix_calc.h"

namespace {

constexpr double kUnixEpochSerial = 25569.0;  // 1970-01-01 as a TDateTime
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMsPerDay = 86400000.0;

constexpr nenrix::TDateTime kOctober1st2012 = 41183.0;  // a Monday
constexpr nenrix::TDateTime kNovember17th2012 = 41230.0;
constexpr nenrix::TDateTime kBirth1980 = 29344.0;        // 1980-05-03
constexpr nenrix::TDateTime kSchoolEntry1996 = 35105.0;  // 1996-02-10, entry of a 1990-02-10 birth
constexpr std::int32_t kMonthsToAdd = 84;

// ---- the glibc side: struct tm in UTC, texts in UTF-8 ----

std::time_t ToTimeT(double serial) {
  return static_cast<std::time_t>(std::floor((serial - kUnixEpochSerial) * kSecondsPerDay));
}

double ToSerial(std::time_t t) {
  return static_cast<double>(t) / kSecondsPerDay + kUnixEpochSerial;
}

std::tm BrokenDown(double serial) {
  const std::time_t t = ToTimeT(serial);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return tm;
}

std::string GlibcFormat(const char* format, double serial) {
  const std::tm tm = BrokenDown(serial);
  char buffer[128];
  const std::size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
  return std::string(buffer, n);
}

// Year, month and day read by strptime; the fields that the text lacks come
// from `base` (the current date for a month-and-day text).
double GlibcRead(const char* text, const char* format, const std::tm& base) {
  std::tm tm = base;
  if (strptime(text, format, &tm) == nullptr) return std::nan("");
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  return ToSerial(timegm(&tm));
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// AddMonths the way a tm user writes it: move the month, let timegm
// normalise, and clamp the day when it ran into the next month.
double GlibcAddMonths(double serial, int count) {
  std::tm tm = BrokenDown(serial);
  const int day = tm.tm_mday;
  tm.tm_mon += count;
  tm.tm_mday = 1;
  timegm(&tm);
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int last = kDays[tm.tm_mon] + (tm.tm_mon == 1 && IsLeap(tm.tm_year + 1900));
  tm.tm_mday = std::min(day, last);
  return ToSerial(timegm(&tm));
}

// Whole 30.4375-day months between two dates, with the dates taken apart and
// put together again by the C library.
std::int32_t GlibcWholeMonths(double a, double b) {
  std::tm ta = BrokenDown(a);
  std::tm tb = BrokenDown(b);
  const std::int64_t seconds = std::llabs(static_cast<std::int64_t>(timegm(&ta)) - timegm(&tb));
  return static_cast<std::int32_t>(seconds * 1000 / 2629800000LL);
}

const char* const kStageUtf8[] = {"小学", "中学", "高校"};

std::string GlibcSchoolRow(double entry, int k) {
  const int stage = k <= 6 ? 0 : k <= 9 ? 1 : 2;
  const int grade = k <= 6 ? k : k <= 9 ? k - 6 : k - 9;
  std::string label = kStageUtf8[stage];
  label += std::to_string(grade);
  label += "年";
  std::string period = GlibcFormat("%Y年（%EC%-Ey年）", GlibcAddMonths(entry, 12 * (k - 1)));
  period += "4月～";
  period += GlibcFormat("%Y年（%EC%-Ey年）", GlibcAddMonths(entry, 12 * k));
  period += "3月";
  return label + period;
}

// ---- the ICU side: UTF-16 texts, GMT, objects made once ----

icu::UnicodeString U(const char* utf8) { return icu::UnicodeString::fromUTF8(utf8); }

double ToUDate(double serial) { return (serial - kUnixEpochSerial) * kMsPerDay; }
double FromUDate(UDate d) { return d / kMsPerDay + kUnixEpochSerial; }

void Check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "ICU: %s: %s\n", what, u_errorName(status));
    std::exit(2);
  }
}

std::unique_ptr<icu::SimpleDateFormat> IcuFormat(const char* pattern, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  auto f = std::make_unique<icu::SimpleDateFormat>(U(pattern), icu::Locale(locale), status);
  Check(status, pattern);
  f->setTimeZone(*icu::TimeZone::getGMT());
  return f;
}

std::unique_ptr<icu::Calendar> IcuCalendar() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> c(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                                 icu::Locale("ja_JP"), status));
  Check(status, "calendar");
  return c;
}

constexpr const char* kJapanese = "ja_JP";
constexpr const char* kJapaneseEras = "ja_JP@calendar=japanese";

// ---- cases ----

struct Case {
  std::string name;
  std::function<void(std::int64_t)> repeat;
  std::function<std::string()> show;  // one call's result as UTF-8
};

std::vector<Case>& Cases() {
  static std::vector<Case> cases;
  return cases;
}

std::string Show(const std::u16string& s) {
  std::string out;
  icu::UnicodeString(false, s.data(), static_cast<int32_t>(s.size())).toUTF8String(out);
  return out;
}
std::string Show(const std::string& s) { return s; }
std::string Show(const icu::UnicodeString& s) {
  std::string out;
  return s.toUTF8String(out);
}
std::string Show(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}
std::string Show(std::int32_t v) { return std::to_string(v); }
std::string Show(std::size_t v) { return std::to_string(v) + " characters"; }

template <class Work>
void Add(const std::string& name, Work work) {
  benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State& state) {
    for (auto _ : state) {
      auto result = work();
      benchmark::DoNotOptimize(result);
    }
  });
  Cases().push_back({name,
                     [work](std::int64_t n) {
                       for (std::int64_t i = 0; i < n; ++i) {
                         auto result = work();
                         benchmark::DoNotOptimize(result);
                       }
                     },
                     [work] { return Show(work()); }});
}

struct PatternCase {
  const char* name;
  std::u16string_view ours;
  const char* strftime;
  const char* icu;
  const char* icuLocale;
};

const PatternCase kPatterns[] = {
    {"DayPattern", nenrix::DayPattern, "%Y年%m月%d日", "yyyy年MM月dd日", kJapanese},
    {"DayWeekdayPattern", nenrix::DayWeekdayPattern, "%Y年%m月%d日(%a)", "yyyy年MM月dd日(EEE)",
     kJapanese},
    {"MonthPattern", nenrix::MonthPattern, "%Y年%m月", "yyyy年MM月", kJapanese},
    // The era form: the Western year, then era name and era year. ICU's r is
    // the Gregorian year of a date of the Japanese calendar.
    {"EraYearPattern", nenrix::EraYearPattern, "%Y年（%EC%-Ey年）", "rrrr年（Gy年）",
     kJapaneseEras},
    {"MonthDayPattern", nenrix::MonthDayPattern, "%m/%d", "MM/dd", kJapanese},
    {"YearPattern", nenrix::YearPattern, "%Y", "yyyy", kJapanese},
};

struct ReadCase {
  const char* name;
  std::u16string_view ours;
  const char* utf8;
  const char* strptime;
  const char* icu;
  const char* icuLocale;
  bool needsCurrentYear;
};

const ReadCase kReads[] = {
    {"2012年10月1日", u"2012年10月1日", "2012年10月1日", "%Y年%m月%d日", "y年M月d日", kJapanese,
     false},
    {"2012/10/1", u"2012/10/1", "2012/10/1", "%Y/%m/%d", "y/M/d", kJapanese, false},
    {"昭和55年5月3日", u"昭和55年5月3日", "昭和55年5月3日", "%EC%Ey年%m月%d日", "Gy年M月d日",
     kJapaneseEras, false},
    {"1月1日", u"1月1日", "1月1日", "%m月%d日", "M月d日", kJapanese, true},
};

void RegisterAll() {
  for (const auto& p : kPatterns) {
    const std::string base = std::string("FormatDate/") + p.name + "/";
    const std::u16string_view pattern = p.ours;
    Add(base + "ours", [pattern] { return nenrix::FormatDate(pattern, kOctober1st2012); });
    const char* format = p.strftime;
    Add(base + "glibc", [format] { return GlibcFormat(format, kOctober1st2012); });
    std::shared_ptr<icu::SimpleDateFormat> f = IcuFormat(p.icu, p.icuLocale);
    Add(base + "icu", [f] {
      icu::UnicodeString out;
      f->format(ToUDate(kOctober1st2012), out);
      return out;
    });
  }

  for (const auto& r : kReads) {
    const std::string base = std::string("ReadDateText/") + r.name + "/";
    const std::u16string_view text = r.ours;
    Add(base + "ours", [text] { return nenrix::ReadDateText(text); });
    const char* utf8 = r.utf8;
    const char* format = r.strptime;
    if (r.needsCurrentYear) {
      Add(base + "glibc", [utf8, format] { return GlibcRead(utf8, format, LocalNow()); });
    } else {
      Add(base + "glibc", [utf8, format] { return GlibcRead(utf8, format, std::tm{}); });
    }
    std::shared_ptr<icu::SimpleDateFormat> f = IcuFormat(r.icu, r.icuLocale);
    std::shared_ptr<icu::Calendar> cal(f->getCalendar()->clone());
    const icu::UnicodeString input = U(r.utf8);
    if (r.needsCurrentYear) {
      // The calendar, cleared to the current year, supplies the year that
      // the text lacks.
      Add(base + "icu", [f, cal, input] {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime(icu::Calendar::getNow(), status);
        const int32_t year = cal->get(UCAL_YEAR, status);
        cal->clear();
        cal->set(UCAL_YEAR, year);
        icu::ParsePosition pos(0);
        f->parse(input, *cal, pos);
        return FromUDate(cal->getTime(status));
      });
    } else {
      Add(base + "icu", [f, input] {
        icu::ParsePosition pos(0);
        return FromUDate(f->parse(input, pos));
      });
    }
  }

  {
    const std::string base = "ReadShortDate/2012/10/01/";
    Add(base + "ours", [] { return nenrix::ReadShortDate(u"2012/10/01"); });
    Add(base + "glibc", [] { return GlibcRead("2012/10/01", "%Y/%m/%d", std::tm{}); });
    std::shared_ptr<icu::SimpleDateFormat> f = IcuFormat("yyyy/MM/dd", kJapanese);
    const icu::UnicodeString input = U("2012/10/01");
    Add(base + "icu", [f, input] {
      icu::ParsePosition pos(0);
      return FromUDate(f->parse(input, pos));
    });
  }

  {
    const std::string base = "AddMonths/+84/";
    Add(base + "ours", [] { return nenrix::AddMonths(kBirth1980, kMonthsToAdd); });
    Add(base + "glibc", [] { return GlibcAddMonths(kBirth1980, kMonthsToAdd); });
    std::shared_ptr<icu::Calendar> cal = IcuCalendar();
    Add(base + "icu", [cal] {
      UErrorCode status = U_ZERO_ERROR;
      cal->setTime(ToUDate(kBirth1980), status);
      cal->add(UCAL_MONTH, kMonthsToAdd, status);
      return FromUDate(cal->getTime(status));
    });
  }

  {
    const std::string base = "WholeMonthsBetween/1980-2012/";
    Add(base + "ours", [] { return nenrix::WholeMonthsBetween(kNovember17th2012, kBirth1980); });
    Add(base + "glibc", [] { return GlibcWholeMonths(kNovember17th2012, kBirth1980); });
    std::shared_ptr<icu::Calendar> cal = IcuCalendar();
    Add(base + "icu", [cal] {
      UErrorCode status = U_ZERO_ERROR;
      cal->setTime(ToUDate(kBirth1980), status);
      return cal->fieldDifference(ToUDate(kNovember17th2012), UCAL_MONTH, status);
    });
  }

  {
    // All twelve rows of one school table per call.
    const std::string base = "SchoolYearRow/rows1-12/";
    Add(base + "ours", [] {
      std::size_t size = 0;
      for (int k = 1; k <= 12; ++k) {
        const auto row = nenrix::SchoolYearRow(kSchoolEntry1996, k);
        size += row.gradeLabel.size() + row.periodText.size();
      }
      return size;
    });
    Add(base + "glibc", [] {
      std::size_t size = 0;
      for (int k = 1; k <= 12; ++k) size += GlibcSchoolRow(kSchoolEntry1996, k).size();
      return size;
    });
    std::shared_ptr<icu::SimpleDateFormat> f = IcuFormat("rrrr年（Gy年）", kJapaneseEras);
    std::shared_ptr<icu::Calendar> cal(f->getCalendar()->clone());
    Add(base + "icu", [f, cal] {
      static const icu::UnicodeString kStage[] = {U("小学"), U("中学"), U("高校")};
      static const icu::UnicodeString kYear = U("年"), kApril = U("4月～"), kMarch = U("3月");
      std::size_t size = 0;
      for (int k = 1; k <= 12; ++k) {
        const int stage = k <= 6 ? 0 : k <= 9 ? 1 : 2;
        const int grade = k <= 6 ? k : k <= 9 ? k - 6 : k - 9;
        icu::UnicodeString label = kStage[stage];
        label.append(static_cast<char16_t>(u'0' + grade)).append(kYear);
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime(ToUDate(kSchoolEntry1996), status);
        cal->add(UCAL_MONTH, 12 * (k - 1), status);
        icu::UnicodeString period;
        icu::FieldPosition fp;
        f->format(*cal, period, fp);
        period.append(kApril);
        cal->add(UCAL_MONTH, 12, status);
        f->format(*cal, period, fp);
        period.append(kMarch);
        size += static_cast<std::size_t>(label.length() + period.length());
      }
      return size;
    });
  }

  {
    // The largest 年齢早見表 (8132 rows) and its clipboard text; nothing in
    // glibc or ICU builds such a table, so only ours runs.
    Add("AgeTable/9999+Tsv/ours", [] {
      const std::vector<nenrix::AgeTableRow> rows = nenrix::AgeTable(nenrix::kAgeTableLastYear);
      return nenrix::AgeTableTsv(rows).size();
    });
  }
}

// ---- summary ----

// Keeps each case's time per call (the median when repetitions are asked
// for).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  // Shows only the medians when repetitions are asked for.
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
      times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
  const std::map<std::string, double>& times() const { return times_; }

 private:
  std::map<std::string, double> times_;
};

struct Target {
  const char* group;
  const char* against;
  double factor;
};

constexpr Target kTargets[] = {
    {"FormatDate/DayPattern", "glibc", 2.0},      {"FormatDate/DayPattern", "icu", 30.0},
    {"ReadDateText/2012年10月1日", "glibc", 2.0}, {"ReadDateText/2012年10月1日", "icu", 30.0},
    {"FormatDate/EraYearPattern", "glibc", 2.0},
};

// `text` padded with blanks to `columns` terminal columns (CJK characters
// take two).
std::string Padded(const std::string& text, int columns) {
  int width = 0;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (c < 0x80) width += 1;
    if (c >= 0xE0) width += 2;  // lead byte of a three- or four-byte character
  }
  return text + std::string(static_cast<std::size_t>(std::max(0, columns - width)), ' ');
}

// Cases with a ceiling on their own time per call.
struct TimeLimit {
  const char* name;
  double nanoseconds;
};

constexpr TimeLimit kTimeLimits[] = {
    {"AgeTable/9999+Tsv/ours", 5e6},
};

void PrintSummary(const std::map<std::string, double>& times) {
  std::printf("\n%s %10s %10s %10s %9s %9s\n", Padded("time per call (ns, CPU)", 36).c_str(),
              "ours", "glibc", "icu", "glibc/ours", "icu/ours");
  std::vector<std::string> groups;
  for (const auto& c : Cases()) {
    const std::string group = c.name.substr(0, c.name.rfind('/'));
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  auto at = [&](const std::string& key) {
    const auto it = times.find(key);
    return it == times.end() ? std::nan("") : it->second;
  };
  for (const auto& g : groups) {
    const double ours = at(g + "/ours"), glibc = at(g + "/glibc"), icu = at(g + "/icu");
    if (std::isnan(ours) && std::isnan(glibc) && std::isnan(icu)) continue;  // filtered out
    if (std::isnan(glibc) && std::isnan(icu)) {                              // a case of ours alone
      std::printf("%s %10.1f\n", Padded(g, 36).c_str(), ours);
      continue;
    }
    std::printf("%s %10.1f %10.1f %10.1f %8.2fx %8.1fx\n", Padded(g, 36).c_str(), ours, glibc, icu,
                glibc / ours, icu / ours);
  }
  std::printf("\ntargets (speed-up of ours, CPU time)\n");
  for (const auto& t : kTargets) {
    if (std::isnan(at(std::string(t.group) + "/ours"))) continue;
    const double ratio =
        at(std::string(t.group) + "/" + t.against) / at(std::string(t.group) + "/ours");
    std::printf("  %s vs %-5s %8.2fx  (target >= %4.1fx)  %s\n", Padded(t.group, 32).c_str(),
                t.against, ratio, t.factor, ratio >= t.factor ? "met" : "MISSED");
  }
  for (const auto& limit : kTimeLimits) {
    const double ns = at(limit.name);
    if (std::isnan(ns)) continue;
    std::printf("  %s %10.3f ms  (target < %.1f ms)  %s\n", Padded(limit.name, 41).c_str(),
                ns / 1e6, limit.nanoseconds / 1e6, ns < limit.nanoseconds ? "met" : "MISSED");
  }
}

// Runs every case `calls` times between client requests; each case becomes
// one callgrind dump named after it.
int CountInstructions(std::int64_t calls, std::string_view only) {
  for (const auto& c : Cases()) {
    if (c.name.find(only) == std::string::npos) continue;
    c.repeat(16);  // first-use work (ICU data, locale tables) stays outside the count
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    c.repeat(calls);
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(c.name.c_str());
  }
  std::printf("%" PRId64 " calls per case\n", calls);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::setlocale(LC_ALL, "ja_JP.UTF-8") == nullptr) {
    std::fprintf(stderr, "the ja_JP.UTF-8 locale is missing (bench/setup-locale.sh makes it)\n");
    return 2;
  }
  RegisterAll();

  if (argc == 2 && std::strcmp(argv[1], "--show") == 0) {
    for (const auto& c : Cases())
      std::printf("%s %s\n", Padded(c.name, 40).c_str(), c.show().c_str());
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--instructions") == 0) {
    return CountInstructions(std::strtoll(argv[2], nullptr, 10), argc == 4 ? argv[3] : "");
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintSummary(reporter.times());
  return 0;
}
