// The "OK" button: the pages 現在, あのとき, ○歳 and 誕生年.
#include <functional>

#include "platform/application.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/main_window.h"
#include "ui/result_dialog.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

using platform::FromQ;
using platform::ToQ;

const QString kCannotCompute =
    u"計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。"_s;
// Written with the variant 齡.
const QString kNoYearsEntered = u"年齡が入力されていません。"_s;

enum class Page { AgeNow = 0, AgeThen = 1, YearAtAge = 2, School = 3, DogCat = 4, BirthRange = 5 };

// What the computing step of the showing page leaves for the text step.
struct Computed {
  bool stopped = false;  // the page gave its own warning; the handler ends
  // Builds the answer from the birth text; empty on pages without an answer.
  std::function<ResultTexts(const std::u16string& birthText)> answer;
};

}  // namespace

void MainWindow::Button1Click() {
  NormalizeBirthDateEntry();

  Computed computed;
  try {
    const std::u16string birthEntry = FromQ(Edit3->text());
    switch (static_cast<Page>(PageControl1->ActivePageIndex())) {
      case Page::AgeNow: {
        const Age age = CurrentAge(birthEntry, TodayDate());
        computed.answer = [age](const std::u16string& birth) {
          return CurrentAgeResult(birth, age);
        };
        break;
      }
      case Page::AgeThen: {
        const TDateTime reference = DateTimePicker2->DateTime();
        const Age age = AgeAtDate(birthEntry, reference);
        computed.answer = [age, reference](const std::u16string& birth) {
          return AgeAtDateResult(birth, reference, age);
        };
        break;
      }
      case Page::YearAtAge: {
        if (Edit2->text().isEmpty()) Edit2->setText(u"0"_s);
        if (Edit1->text().isEmpty()) {
          platform::TheServices().WarningBox(kNoYearsEntered);
          computed.stopped = true;
          break;
        }
        const std::u16string years = FromQ(Edit1->text());
        const std::u16string months = FromQ(Edit2->text());
        const TDateTime target = YearMonthAtAge(birthEntry, years, months);
        computed.answer = [years, months, target](const std::u16string& birth) {
          return YearMonthAtAgeResult(birth, years, months, target);
        };
        break;
      }
      case Page::BirthRange: {
        const std::u16string ageText = FromQ(Edit4->text());
        const RangeReference which =
            RadioButton1->isChecked() ? RangeReference::Today : RangeReference::ChosenDate;
        const TDateTime reference =
            which == RangeReference::Today ? TodayDate() : DateTimePicker3->DateTime();
        const BirthRange range = BirthDateRange(ageText, reference);
        computed.answer = [ageText, which, reference, range](const std::u16string&) {
          return BirthDateRangeResult(ageText, which, reference, range);
        };
        break;
      }
      case Page::School:
      case Page::DogCat:
        break;
    }
  } catch (const std::exception&) {
    platform::TheServices().WarningBox(kCannotCompute);
    return;
  }
  if (computed.stopped) return;

  // Read again outside the guard, on every page: an unreadable box reaches
  // the default error box here.
  const std::u16string birthText = BirthText(FromQ(Edit3->text()));
  if (computed.answer) Form4->ShowResult(computed.answer(birthText));
}

}  // namespace nenrix::ui
