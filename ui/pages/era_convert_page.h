// The page 和暦・西暦の変換: a Western year, an era year or a date typed in
// one box, converted the other way; the answer shows in the page.
#pragma once

#include "platform/controls.h"
#include "ui/page.h"

namespace nenrix::ui {

class EraConvertPage final : public Page {
  Q_OBJECT
 public:
  explicit EraConvertPage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;
  // "OK" (and Enter in the box) converts as the page's own button does.
  void Ok() override;

 private:
  void Convert();  // 変換
  void Copy();     // コピー: the answer

  platform::TEdit* input_;
  platform::TButton* convert_;
  QLabel* answer_;
  platform::TButton* copy_;
};

}  // namespace nenrix::ui
