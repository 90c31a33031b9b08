// The page 学歴（履歴書用）: the choices of a 学歴 (幼稚園, the school after
// high school, 大学院, 浪人 and 留年) and the button that shows its lines in
// the window 学歴, made the first time it is asked for.
#pragma once

#include <memory>

#include "calc/use_cases/education.h"
#include "platform/controls.h"
#include "ui/page.h"

namespace nenrix::ui {

class EducationWindow;

class EducationPage final : public Page {
  Q_OBJECT
 public:
  explicit EducationPage(const PageContext& context);
  ~EducationPage() override;

  std::vector<QWidget*> FocusOrder() const override;

  // The choices as the lists show them.
  EducationOptions Options() const;
  // The window 学歴; nullptr until the lines were first shown.
  EducationWindow* Window() const { return window_.get(); }

 private:
  void ShowLines();       // 学歴を表示(&G)
  void UpdateGraduate();  // 大学院 only after 大学

  platform::TComboBox* kindergarten_;  // 幼稚園
  platform::TComboBox* afterHigh_;     // 進学
  platform::TComboBox* graduate_;      // 大学院
  platform::TComboBox* ronin_;         // 浪人
  platform::TComboBox* repeat_;        // 留年
  platform::TButton* show_;            // 学歴を表示(&G)
  std::unique_ptr<EducationWindow> window_;
};

}  // namespace nenrix::ui
