// The main window.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "platform/form.h"
#include "ui/main_window_pages.h"

class QKeyEvent;

namespace nenrix::ui {

// The grey example text of the birth-date box.
extern const QString EntryExampleText;

class MainWindow : public platform::TForm {
  Q_OBJECT
 public:
  MainWindow();

  // Fills an empty birth-date box, or one showing the example text, with the
  // date of DateTimePicker1 (as DateTimePicker1Change does).
  void NormalizeBirthDateEntry();

  // The quit-after-result option: whether acknowledging a result, or closing
  // the school list with its own button, ends the program.
  bool QuitAfterResult() const;

  // The navigation button that shows the page at `index` in PageControl1.
  platform::TSpeedButton* NavigationButton(int index) const;

  // Controls, in declaration order.
  platform::TCheckBox* CheckBox1;
  platform::TBitBtn* BitBtn2;
  platform::TBitBtn* BitBtn3;
  platform::TButton* Button1;
  platform::TPageControl* PageControl1;
  platform::TTabSheet* TabSheet1;
  platform::TTabSheet* TabSheet2;
  platform::TTabSheet* TabSheet3;
  platform::TPanel* Panel1;
  platform::TImage* Image1;
  platform::TSpeedButton* SpeedButton1;
  platform::TSpeedButton* SpeedButton3;
  platform::TSpeedButton* SpeedButton2;
  platform::TSpeedButton* SpeedButton4;
  platform::TSpeedButton* SpeedButton5;
  platform::TTabSheet* TabSheet4;
  platform::TTabSheet* TabSheet5;
  platform::TLabel* Label16;
  platform::TDateTimePicker* DateTimePicker1;
  platform::TLabel* Label17;
  platform::TEdit* Edit3 = nullptr;  // read by changeEvent, which may come early
  platform::TLabel* Label3;
  platform::TDateTimePicker* DateTimePicker2;
  platform::TLabel* Label8;
  platform::TLabel* Label5;
  platform::TButton* Button3;
  platform::TPanel* Panel2;
  platform::TBitBtn* BitBtn1;
  platform::TEdit* Wareki;
  platform::TComboBox* ComboBox1;
  platform::TLabel* Label6;
  platform::TLabel* Label11;
  platform::TEdit* Edit2;
  platform::TLabel* Label10;
  platform::TEdit* Edit1;
  platform::TLabel* Label9;
  platform::TButton* Button4;
  platform::TLabel* Label12;
  platform::TLabel* Label7;
  platform::TComboBox* ComboBox2;
  platform::TButton* Button2;
  platform::TTabSheet* TabSheet6;
  platform::TSpeedButton* SpeedButton6;
  platform::TLabel* Label1;
  platform::TLabel* Label2;
  platform::TEdit* Edit4;
  platform::TLabel* Label4;
  platform::TRadioButton* RadioButton1;
  platform::TRadioButton* RadioButton2;
  platform::TDateTimePicker* DateTimePicker3;
  platform::TLabel* Label13;
  platform::TLabel* Label14;
  platform::TLabel* Label15;
  platform::TTabSheet* TabSheet7;
  platform::TSpeedButton* SpeedButton7;
  platform::TLabel* Label18;
  platform::TLabel* Label19;
  platform::TEdit* Edit5;
  platform::TButton* Button5;
  platform::TLabel* Label20;

  // Handlers, in declaration order.
  void Button1Click();
  void BitBtn3Click();
  void BitBtn1Click();  // era panel
  void BitBtn2Click();  // about box
  void Button2Click();  // page 犬猫
  void FormCreate();
  void Button4Click();  // page 在籍年
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void Edit3Enter();
  void DateTimePicker1Change();
  void Button3Click();  // era panel
  void SpeedButton6Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void SpeedButton7Click();
  void Button5Click();  // page 早見表

 protected:
  void closeEvent(QCloseEvent* event) override;  // closing the main window ends the program
  void changeEvent(QEvent* event) override;      // a new palette recolours the birth date
  // Up, Down and Enter on the navigation buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend std::span<const MainWindowPage> MainWindowPages();

  // The stored value of DateTimePicker1 and DateTimePicker2:
  // 2012-09-06 22:55:11.988.
  static constexpr TDateTime kBirthPickerStored = 41158.95499986111;

  static void SetPixelFont(QWidget* control, int pixelSize, bool bold = false);
  // The standard warning that a computation failed.
  static void WarnCannotCompute();

  // Adds the pages in their order and builds each; returns the controls of
  // all pages that take the focus, in tab order.
  std::vector<QWidget*> BuildPages();
  void BuildNavigation();
  // Handles a key on a navigation button; false when the key is not the column's.
  bool NavigationKey(QAbstractButton* button, const QKeyEvent* event);
  void BuildEraPanel();
  void SetTabOrder(const std::vector<QWidget*>& pageControls);
  void ConnectHandlers();
  void ShowPage(int index);

  // The pages' builders and the computing steps of "OK" (see MainWindowPage).
  std::vector<QWidget*> BuildAgeNowPage(platform::TTabSheet* page);
  std::vector<QWidget*> BuildAgeThenPage(platform::TTabSheet* page);
  std::vector<QWidget*> BuildYearAtAgePage(platform::TTabSheet* page);
  std::vector<QWidget*> BuildSchoolPage(platform::TTabSheet* page);
  std::vector<QWidget*> BuildDogCatPage(platform::TTabSheet* page);
  std::vector<QWidget*> BuildBirthRangePage(platform::TTabSheet* page);
  std::vector<QWidget*> BuildAgeTablePage(platform::TTabSheet* page);
  OkStep AgeNowStep(const std::u16string& birthEntry);
  OkStep AgeThenStep(const std::u16string& birthEntry);
  OkStep YearAtAgeStep(const std::u16string& birthEntry);
  OkStep BirthRangeStep(const std::u16string& birthEntry);
};

extern MainWindow* Form1;

}  // namespace nenrix::ui
