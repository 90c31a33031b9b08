/*
 * Collects the choices for a school history and shows the resulting lines in a window of its own.
 * The constructor fills five lists in the order of the use case's values, so Options can turn a
 * list's index straight back into a year count or a table entry. UpdateGraduate keeps the graduate
 * list enabled only while the choice after high school allows it, and Options relies on that
 * state. ShowLines joins the options with the birth entry and reuses one window for later answers.
 */
#include "ui/pages/education_page.h"

#include <array>

#include "platform/application.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"
#include "ui/education_window.h"
#include "ui/outcome_view.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

constexpr int kLabelLeft = 20;
constexpr int kLabelWidth = 72;
constexpr int kListLeft = 96;
constexpr int kListWidth = 150;
constexpr int kFirstRowTop = 40;
// Row n starts at 40 + 28n, so the five lists stand at 40, 68, 96, 124 and 152.
constexpr int kRowStep = 28;

}  // namespace

EducationPage::EducationPage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(
      u"Label21"_s, u"生年月日から、履歴書の学歴欄に書く入学・卒業の年月を求めます。"_s, this);
  intro->SetWrapping(true);
  intro->setGeometry(12, 3, 330, 30);

  // Counts the lists made so far. The lambda holds it by reference, so the order of the calls is
  // the order on the page, and the final 5 places the button at 186 and the note at 224.
  int row = 0;
  // A list with its label on the left; Alt and the label's letter reach it.
  const auto list = [this, &row](const QString& name, const QString& labelName,
                                 const QString& caption, const QString& spoken) {
    auto* box = new platform::TComboBox(name, this);
    box->setAccessibleName(spoken);
    const int top = kFirstRowTop + row * kRowStep;
    box->setGeometry(kListLeft, top, kListWidth, 20);
    auto* label = new platform::TLabel(labelName, caption, this);
    // One width for the five labels, room for the widest with its letter.
    label->SetAutoSize(false);
    // The label is 12 high and the list 20, so 4 pixels down centres one on the other.
    label->setGeometry(kLabelLeft, top + 4, kLabelWidth, 12);
    label->setBuddy(box);
    ++row;
    return box;
  };
  kindergarten_ = list(u"ComboBox3"_s, u"Label22"_s, u"幼稚園(&K)"_s, u"幼稚園"_s);
  // Starts at 0 without gaps because Options takes the item's index as the number of years; the
  // lists of years below depend on the same rule.
  for (int years = 0; years <= kMaxKindergartenYears; ++years)
    kindergarten_->addItem(platform::ToQ(KindergartenChoiceText(years)));
  afterHigh_ = list(u"ComboBox4"_s, u"Label23"_s, u"進学(&N)"_s, u"進学"_s);
  for (const AfterHighSchool after : kAfterHighSchoolChoices)
    afterHigh_->addItem(platform::ToQ(AfterHighChoiceText(after)));
  graduate_ = list(u"ComboBox5"_s, u"Label24"_s, u"大学院(&D)"_s, u"大学院"_s);
  for (const GraduateSchool graduate : kGraduateSchoolChoices)
    graduate_->addItem(platform::ToQ(GraduateChoiceText(graduate)));
  ronin_ = list(u"ComboBox6"_s, u"Label25"_s, u"浪人(&R)"_s, u"浪人"_s);
  for (int years = 0; years <= kMaxRoninYears; ++years) ronin_->addItem(u"%1年"_s.arg(years));
  repeat_ = list(u"ComboBox7"_s, u"Label26"_s, u"留年(&Y)"_s, u"留年"_s);
  for (int years = 0; years <= kMaxRepeatYears; ++years) repeat_->addItem(u"%1年"_s.arg(years));

  show_ = new platform::TButton(u"Button6"_s, u"学歴を表示(&G)"_s, this);
  show_->setGeometry(kListLeft, kFirstRowTop + row * kRowStep + 6, kListWidth, 25);

  auto* note = new platform::TLabel(
      u"Label27"_s, u"大学院は、進学が大学のときに選べます。留年の年数は最後の学校に加えます。"_s,
      this);
  note->SetWrapping(true);
  note->setGeometry(12, kFirstRowTop + row * kRowStep + 44, 330, 30);

  // The handler is not connected yet, so the first state is set by hand. The list after high
  // school must be filled by now, since its current index is used as a subscript.
  UpdateGraduate();
  platform::Connect(afterHigh_, &QComboBox::currentIndexChanged, this,
                    [this] { UpdateGraduate(); });
  platform::Connect(show_, &QPushButton::clicked, this, [this] { ShowLines(); });
}

// Defined here, where EducationWindow is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
EducationPage::~EducationPage() = default;

std::vector<QWidget*> EducationPage::FocusOrder() const {
  return {kindergarten_, afterHigh_, graduate_, ronin_, repeat_, show_};
}

EducationOptions EducationPage::Options() const {
  EducationOptions options;
  options.kindergartenYears = kindergarten_->currentIndex();
  // Needs a selected item: an index of -1 would become a huge subscript in the cast.
  options.afterHigh = kAfterHighSchoolChoices[static_cast<std::size_t>(afterHigh_->currentIndex())];
  // A disabled list still keeps its item, so the enabled state decides: after a switch away from
  // 大学 the result is None whatever the list shows.
  options.graduate =
      graduate_->isEnabled()
          ? kGraduateSchoolChoices[static_cast<std::size_t>(graduate_->currentIndex())]
          : GraduateSchool::None;
  options.roninYears = ronin_->currentIndex();
  options.repeatYears = repeat_->currentIndex();
  return options;
}

// 大学院 follows 大学 only; with another choice the list is disabled and
// keeps its item for when 大学 is chosen again.
void EducationPage::UpdateGraduate() {
  graduate_->setEnabled(GraduateSchoolMayFollow(
      kAfterHighSchoolChoices[static_cast<std::size_t>(afterHigh_->currentIndex())]));
}

// The birth-date box is filled from the picker first, as for the school list.
// The window is made the first time there are lines to show.
void EducationPage::ShowLines() {
  BirthDateEntry& birth = Context().birth;
  birth.Normalize();
  // The entry is read after Normalize, so it holds the completed birth date.
  ShowOutcome(EducationHistoryPage({birth.Entry(), Options()}), window(),
              [this](const EducationAnswer& answer) {
                // Later answers go to the same window; the quit option is handed over once, when
                // the window is made.
                if (!window_) {
                  window_ = std::make_unique<EducationWindow>();
                  window_->SetQuitOption(Context().quitAfterResult);
                }
                window_->ShowAnswer(answer);
              });
}

}  // namespace nenrix::ui
