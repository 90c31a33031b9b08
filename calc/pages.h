// The steps of the main window's pages, free of windows. Each page has a
// computing step (run inside its use case's guard: any failure there becomes
// the warning kCannotComputeText, except a PageWarning, which is shown as it
// stands) and a text step that builds the answer's texts. They are declared
// here, where the fixed API (calc/nenrix_calc.h) has always offered them, and
// defined with their page's use case in calc/use_cases/ (age_now.cpp,
// school_years.cpp …): one set of files per page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nenrix {

// The fixed API (calc/nenrix_calc.h) includes this header at its end, so it
// does not include the fixed API back: the types it names from there are
// declared here only.
using TDateTime = double;
struct Age;
struct ResultTexts;
struct SchoolYearTexts;

// The warning of the computing steps' guard for every other failure.
inline constexpr std::u16string_view kCannotComputeText =
    u"計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。";

// Birth date of the birth-date box rendered with DayWeekdayPattern
// (1980年05月03日(土)). Fails where ReadDateText fails.
std::u16string BirthText(std::u16string_view birthEntry);

// The warning of the age pages for a birth date after the reference date.
inline constexpr std::u16string_view kBirthAfterReferenceText =
    u"生年月日が基準日より後の日付です。";

// Page 現在: age at `today` of the birth date in the box. A birth on a later
// calendar day than `today` throws PageWarning(kBirthAfterReferenceText); a
// birth on that day itself is age 0.
Age CurrentAge(std::u16string_view birthEntry, TDateTime today);
ResultTexts CurrentAgeResult(std::u16string_view birthText, Age age);

// Page あのとき: age at `reference` (the picker's whole value, time of day
// included in the age). As on page 現在, a birth on a later calendar day than
// the reference's throws PageWarning(kBirthAfterReferenceText): only the days
// are compared, so a birth on the chosen day is age 0 whatever the picker's
// time of day.
Age AgeAtDate(std::u16string_view birthEntry, TDateTime reference);
ResultTexts AgeAtDateResult(std::u16string_view birthText, TDateTime reference, Age age);

// Page ○歳: year and month at an age of `yearsText` years and `monthsText`
// months (both non-empty; YearMonthAtAgePage handles the empty boxes). A negative
// number or a minus sign in either text fails (a Failure carrying
// kCannotComputeText): there are no negative ages.
TDateTime YearMonthAtAge(std::u16string_view birthEntry, std::u16string_view yearsText,
                         std::u16string_view monthsText);
ResultTexts YearMonthAtAgeResult(std::u16string_view birthText, std::u16string_view yearsText,
                                 std::u16string_view monthsText, TDateTime target);

// Page 誕生年: birth dates of a person aged `ageText` at `reference`. A
// negative age or a minus sign in the text fails like a negative age on page ○歳.
struct BirthRange {
  TDateTime earliest;
  TDateTime latest;
};
BirthRange BirthDateRange(std::u16string_view ageText, TDateTime reference);
enum class RangeReference { Today, ChosenDate };
ResultTexts BirthDateRangeResult(std::u16string_view ageText, RangeReference which,
                                 TDateTime reference, BirthRange range);

// Page 犬猫: the 26 items of the age list, in order (three end in a blank).
std::span<const std::u16string_view> DogCatItems();

// Page 在籍年: header texts of the school table (row 0, columns 0 and 1).
inline constexpr std::u16string_view SchoolHeaderGrade = u"学年";
inline constexpr std::u16string_view SchoolHeaderPeriod = u"開始年月～修了年月";
// Grade label of school year row k (1 to 12): 小学1年 … 高校3年. It depends on
// the row alone, so it never fails for k in range.
std::u16string SchoolGradeLabel(int k);

// The saved school list: for each of the 12 rows, column 0, U+2026 and
// column 1, each line ending in CR LF.
using SchoolGridTexts = std::array<SchoolYearTexts, 12>;
std::u16string SchoolListText(const SchoolGridTexts& rows);

// Era panel: the items of the era list, in order (明治, 大正, 昭和, 平成, 令和).
std::span<const std::u16string_view> EraItems();
inline constexpr int kDefaultEraIndex = 2;  // 昭和

// The warning box of an era year beyond its era or below 1 (caption
// "年が正しくありません", text "1以上の年を入力してください。"), or nothing
// when the year is accepted.
struct EraWarning {
  std::u16string caption;
  std::u16string text;
};
std::optional<EraWarning> EraYearWarning(int eraIndex, std::int32_t eraYear);

// Western year of an accepted era year (may lie outside 1 to 9999).
std::int64_t WesternYear(int eraIndex, std::int32_t eraYear);

// The picker's date with its year replaced by `westernYear`, read back by
// ReadShortDate at 00:00 (so 29 February into a common year fails).
TDateTime ReplaceYear(TDateTime pickerValue, std::int64_t westernYear);

}  // namespace nenrix
