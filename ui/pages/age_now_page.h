// The page 現在: the age today of the birth date.
#pragma once

#include "ui/page.h"

namespace nenrix::ui {

class AgeNowPage final : public Page {
  Q_OBJECT
 public:
  explicit AgeNowPage(const PageContext& context);

  void Ok() override;
};

}  // namespace nenrix::ui
