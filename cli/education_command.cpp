/*
 * Turns the words and digits given to the education options into an EducationOptions, and lays out
 * the resulting rows as a text table. Parsing works one option at a time: IsEducationOption
 * recognises a name, ReadEducationOption stores its value, and CheckEducationOptions judges the
 * finished combination. The readers report a bad value by returning a message instead of throwing,
 * and an empty optional means success. EducationColumns is independent of them and needs only the
 * rows.
 */
#include "cli/education_command.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/text.h"

namespace nenrix::cli {
namespace {

struct Choice {
  std::string_view word;
  AfterHighSchool afterHigh;
};
// The usage message in ReadEducationOption spells these words out again, so a word added here must
// be added there in both languages.
constexpr std::array<Choice, 6> kAfterHighWords = {{
    {"university", AfterHighSchool::University},
    {"university6", AfterHighSchool::University6},
    {"junior-college", AfterHighSchool::JuniorCollege},
    {"vocational2", AfterHighSchool::Vocational2},
    {"vocational3", AfterHighSchool::Vocational3},
    {"kosen", AfterHighSchool::TechnicalCollege},
}};

// A count from 0 to `most`, one ASCII digit.
std::optional<int> Count(std::string_view value, int most) {
  // MOST may be at most 9, as a single character is compared: with 3, "3" passes, while "4", "03"
  // and an empty value give nullopt.
  if (value.size() != 1 || value[0] < '0' || value[0] > '0' + most) return std::nullopt;
  return value[0] - '0';
}

std::string Reason(bool japanese, std::string_view name, std::string_view en, std::string_view ja) {
  return japanese ? "'" + std::string(name) + "' " + std::string(ja)
                  : "'" + std::string(name) + "' " + std::string(en);
}

}  // namespace

std::u16string EducationColumns(std::span<const EducationRow> rows) {
  constexpr std::size_t kColumns = kEducationHeaders.size();
  // The cells are views, so the texts behind them must outlive this table.
  std::vector<std::array<std::u16string_view, kColumns>> lines{kEducationHeaders};
  for (const EducationRow& row : rows) lines.push_back(EducationCells(row));
  std::array<int, kColumns> widths{};
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < kColumns; ++i) {
      widths[i] = std::max(widths[i], DisplayWidth(line[i]));
    }
  }
  std::u16string out;
  for (const auto& line : lines) {
    std::u16string text;
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (i > 0) text.append(2, u' ');
      text += line[i];
      // Never negative, since the width is the maximum over these same lines: in a column 8 wide,
      // two kanji take 4 columns and get 4 blanks.
      text.append(static_cast<std::size_t>(widths[i] - DisplayWidth(line[i])), u' ');
    }
    // For a line of blanks only, npos + 1 wraps to 0 and the whole line is erased.
    text.erase(text.find_last_not_of(u' ') + 1);
    out += text;
    out += u'\n';
  }
  return out;
}

bool IsEducationOption(std::string_view name) {
  return name == "--kindergarten" || name == "--after-high" || name == "--graduate" ||
         name == "--ronin" || name == "--repeat";
}

std::optional<std::string> ReadEducationOption(std::string_view name, std::string_view value,
                                               EducationOptions& options, bool japanese) {
  if (name == "--after-high") {
    for (const Choice& choice : kAfterHighWords) {
      if (choice.word == value) {
        options.afterHigh = choice.afterHigh;
        return std::nullopt;
      }
    }
    return Reason(japanese, name,
                  "takes university, university6, junior-college, vocational2, vocational3 "
                  "or kosen",
                  "には university university6 junior-college vocational2 vocational3 kosen "
                  "のどれかを指定します");
  }
  if (name == "--graduate") {
    if (value == "master" || value == "doctor") {
      options.graduate = value == "master" ? GraduateSchool::Master : GraduateSchool::Doctor;
      return std::nullopt;
    }
    return Reason(japanese, name, "takes master or doctor", "には master か doctor を指定します");
  }
  // Any name not matched by now ends up as --repeat, so callers must pass only names that
  // IsEducationOption accepts.
  const bool kindergarten = name == "--kindergarten";
  const int most = kindergarten        ? kMaxKindergartenYears
                   : name == "--ronin" ? kMaxRoninYears
                                       : kMaxRepeatYears;
  const std::optional<int> count = Count(value, most);
  if (!count) {
    return Reason(japanese, name, "takes a number from 0 to " + std::to_string(most),
                  "には0から" + std::to_string(most) + "までの数を指定します");
  }
  (kindergarten        ? options.kindergartenYears
   : name == "--ronin" ? options.roninYears
                       : options.repeatYears) = *count;
  return std::nullopt;
}

std::optional<std::string> CheckEducationOptions(const EducationOptions& options, bool japanese) {
  // Needs the options after all have been read, so that --graduate may stand before --after-high.
  if (options.graduate == GraduateSchool::None || GraduateSchoolMayFollow(options.afterHigh))
    return std::nullopt;
  return Reason(japanese, "--graduate", "needs --after-high university or university6",
                "は --after-high university か university6 と一緒に使います");
}

}  // namespace nenrix::cli
