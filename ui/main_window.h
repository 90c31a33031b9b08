// The main window.
#pragma once

#include <span>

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

  // The controls of each page, made when the page first shows (the first
  // page's with the window), and those of the era panel, made when it first
  // opens; the controls of a group are reached through LaterParts.
  platform::ControlGroup pageControls_[kMainWindowPageCount] = {
      platform::ControlGroup{this}, platform::ControlGroup{this}, platform::ControlGroup{this},
      platform::ControlGroup{this}, platform::ControlGroup{this}, platform::ControlGroup{this},
      platform::ControlGroup{this}};
  platform::ControlGroup eraPanelControls_{this};
  template <class T>
  using LaterPart = platform::Part<T, platform::ControlGroup>;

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
  LaterPart<platform::TDateTimePicker> DateTimePicker2{&pageControls_[1]};
  LaterPart<platform::TLabel> Label8{&pageControls_[1]};
  LaterPart<platform::TLabel> Label5{&pageControls_[1]};
  platform::TButton* Button3;
  platform::TPanel* Panel2;
  LaterPart<platform::TBitBtn> BitBtn1{&eraPanelControls_};
  LaterPart<platform::TEdit> Wareki{&eraPanelControls_};
  LaterPart<platform::TComboBox> ComboBox1{&eraPanelControls_};
  LaterPart<platform::TLabel> Label6{&eraPanelControls_};
  LaterPart<platform::TLabel> Label11{&pageControls_[2]};
  LaterPart<platform::TEdit> Edit2{&pageControls_[2]};
  LaterPart<platform::TLabel> Label10{&pageControls_[2]};
  LaterPart<platform::TEdit> Edit1{&pageControls_[2]};
  LaterPart<platform::TLabel> Label9{&pageControls_[2]};
  LaterPart<platform::TButton> Button4{&pageControls_[3]};
  LaterPart<platform::TLabel> Label12{&pageControls_[3]};
  LaterPart<platform::TLabel> Label7{&pageControls_[4]};
  LaterPart<platform::TComboBox> ComboBox2{&pageControls_[4]};
  LaterPart<platform::TButton> Button2{&pageControls_[4]};
  platform::TTabSheet* TabSheet6;
  platform::TSpeedButton* SpeedButton6;
  LaterPart<platform::TLabel> Label1{&pageControls_[5]};
  LaterPart<platform::TLabel> Label2{&pageControls_[5]};
  LaterPart<platform::TEdit> Edit4{&pageControls_[5]};
  LaterPart<platform::TLabel> Label4{&pageControls_[5]};
  LaterPart<platform::TRadioButton> RadioButton1{&pageControls_[5]};
  LaterPart<platform::TRadioButton> RadioButton2{&pageControls_[5]};
  LaterPart<platform::TDateTimePicker> DateTimePicker3{&pageControls_[5]};
  LaterPart<platform::TLabel> Label13{&pageControls_[5]};
  LaterPart<platform::TLabel> Label14{&pageControls_[5]};
  LaterPart<platform::TLabel> Label15{&eraPanelControls_};
  platform::TTabSheet* TabSheet7;
  platform::TSpeedButton* SpeedButton7;
  LaterPart<platform::TLabel> Label18{&pageControls_[6]};
  LaterPart<platform::TLabel> Label19{&pageControls_[6]};
  LaterPart<platform::TEdit> Edit5{&pageControls_[6]};
  LaterPart<platform::TButton> Button5{&pageControls_[6]};
  LaterPart<platform::TLabel> Label20{&pageControls_[6]};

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
  // The labels on `parent` that size themselves take the size of their text.
  static void SizeLabelsToText(QWidget* parent);
  // The standard warning that a computation failed.
  static void WarnCannotCompute();

  // Adds the pages in their order; the first page's controls are made now,
  // the others' when their page first shows.
  void BuildPages();
  // Makes the controls of a page and puts those that take the focus in the
  // tab order, after the controls of the pages before it.
  void BuildPage(const MainWindowPage& page, platform::TTabSheet* sheet);
  void BuildNavigation();
  // Handles a key on a navigation button; false when the key is not the column's.
  bool NavigationKey(QAbstractButton* button, const QKeyEvent* event);
  // Puts `controls` in the tab order one after the other, the first after `previous`.
  static void PlaceInTabOrder(QWidget* previous, std::span<QWidget* const> controls);
  // Makes the era panel's controls; they come after Button3 in the tab order.
  void BuildEraPanel();
  void SetTabOrder();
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

  // The controls of each built page that take the focus, in their tab order.
  std::vector<QWidget*> pageFocusOrder_[kMainWindowPageCount];
  // The day the window was made: today for the pickers' limits, and this
  // year for the reference year, whenever their pages first show.
  TDateTime startDate_ = 0;
};

extern MainWindow* Form1;

}  // namespace nenrix::ui
