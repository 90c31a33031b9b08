/*
 * Puts the questions that share one page id behind a row of radio buttons, with one CatalogPage
 * for each in a stack. The constructor builds both from the catalog, and Choose keeps the checked
 * button and the visible page in step. Answering goes to the page on top, while a change of
 * today's date goes to each of them.
 */
#include "ui/shared_page.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/strings.h"
#include "ui/catalog_page.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

QString Latin(std::string_view text) {
  // The size is passed along because a string_view need not end in a null character.
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace

SharedPage::SharedPage(const PageContext& context, const Question& question) : Page(context) {
  const QString id = Latin(question.pageId);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(8, 2, 8, 0);
  row->setSpacing(10);
  layout->addLayout(row);
  stack_ = new QStackedWidget(this);
  stack_->setObjectName(id + u"/parts"_s);
  stack_->setAccessibleName(platform::ToQ(question.page));
  layout->addWidget(stack_, 1);
  choices_ = new QButtonGroup(this);
  choices_->setExclusive(true);
  for (const QuestionPage& page : Pages()) {
    if (page.id != question.pageId) continue;
    for (const Question* part : page.questions) {
      // Taken before the push below, so one number serves as the button's id, the stack index and
      // the place in parts_. Choose relies on the three agreeing: the third question has 2 in
      // each.
      const int index = static_cast<int>(parts_.size());
      auto* button =
          new platform::TRadioButton(id + u'/' + Latin(part->id), platform::ToQ(part->title), this);
      button->setAccessibleName(platform::ToQ(part->title));
      button->setAccessibleDescription(platform::ToQ(part->synopsisJa));
      choices_->addButton(button, index);
      row->addWidget(button);
      auto* made = new CatalogPage(context, *part);
      made->setObjectName(Latin(part->id));
      made->setAccessibleName(platform::ToQ(part->title));
      // The stack becomes the page's parent and deletes it; parts_ only points to it.
      stack_->addWidget(made);
      parts_.push_back(made);
    }
  }
  row->addStretch(1);
  // idClicked reports clicks, not setChecked, so Choose can check a button without being called
  // again.
  QObject::connect(choices_, &QButtonGroup::idClicked, this,
                   [this](int index) { platform::RunHandler([this, index] { Choose(index); }); });
  // With no matching question this returns at the range check, leaving no button checked and the
  // stack empty.
  Choose(0);
}

void SharedPage::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(parts_.size())) return;
  // After a click the button is already checked; this matters for calls from code. The exclusive
  // group unchecks the previous one.
  choices_->button(index)->setChecked(true);
  stack_->setCurrentIndex(index);
}

std::vector<QWidget*> SharedPage::FocusOrder() const {
  std::vector<QWidget*> order;
  for (QAbstractButton* button : choices_->buttons()) order.push_back(button);
  for (const CatalogPage* part : parts_) {
    const auto controls = part->FocusOrder();
    order.insert(order.end(), controls.begin(), controls.end());
  }
  return order;
}

QWidget* SharedPage::FirstInput() const { return choices_->checkedButton(); }

CatalogPage* SharedPage::Current() const {
  // Null when the stack is empty, which is why the callers here test it.
  return qobject_cast<CatalogPage*>(stack_->currentWidget());
}

void SharedPage::Ok() {
  if (CatalogPage* part = Current()) part->Ok();
}

bool SharedPage::OkFillsBirthBox() const {
  const CatalogPage* part = Current();
  return part != nullptr && part->OkFillsBirthBox();
}

void SharedPage::FollowToday(TDateTime today) {
  // Hidden pages are told too, so one chosen later does not show a stale date.
  for (CatalogPage* part : parts_) part->FollowToday(today);
}

}  // namespace nenrix::ui
