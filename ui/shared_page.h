// A page that shows several questions of the catalog (those that name one
// `page`, as 日付の計算 holds 日数, 日付の加算, 営業日 and 祝日一覧): a row of
// radio buttons, one per question by its title, chooses which question's
// page (made from its entry) shows below. The buttons are one group: Tab
// reaches them, the arrow keys choose among them, and a screen reader hears
// each by its question's title.
#pragma once

#include <vector>

#include "calc/catalog.h"
#include "ui/page.h"

class QButtonGroup;
class QStackedWidget;

namespace nenrix::ui {

class CatalogPage;

class SharedPage final : public Page {
  Q_OBJECT
 public:
  // The shared page of `question` (its `pageId`), its first question showing.
  SharedPage(const PageContext& context, const Question& question);

  // The buttons, then every question's controls (those of the questions not
  // shown are hidden, so the Tab key passes them by).
  std::vector<QWidget*> FocusOrder() const override;
  // The chosen question's button: the arrow keys then choose another.
  QWidget* FirstInput() const override;
  // The question showing answers.
  void Ok() override;
  bool OkFillsBirthBox() const override;
  void FollowToday(TDateTime today) override;

  // The page of the question showing, and the pages in the catalog's order.
  CatalogPage* Current() const;
  const std::vector<CatalogPage*>& Parts() const { return parts_; }
  // Shows the part at `index`, as a click on its button does.
  void Choose(int index);

 private:
  QButtonGroup* choices_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::vector<CatalogPage*> parts_;
};

}  // namespace nenrix::ui
