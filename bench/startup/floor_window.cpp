// The start-up floor: a bare Qt Widgets program of the main window's shape
// (a fixed client area 611 wide with as many navigation buttons as the main
// window has pages, given as its argument (ten by default): 402 high for
// eight and 36 more for each one beyond them; about 50 widgets at fixed
// places, IPAPGothic 12 px) with no logic, no pictures and no other windows.
// Whatever Nenrix needs beyond this to show its main window is its own cost.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Gives the widget a fixed rectangle in its parent's coordinates, with no layout involved, and
// hands back the same pointer with its concrete type, so a caller can create, place and go on in
// one expression, as with ->setChecked(true) on a QRadioButton.
template <class W>
W* Place(W* widget, int x, int y, int w, int h) {
  widget->setGeometry(x, y, w, h);
  return widget;
}

// The label belongs to `parent`, which deletes it. The default height of 12 equals the pixel size
// of the application font set in main.
QLabel* Text(QWidget* parent, const QString& text, int x, int y, int w, int h = 12) {
  return Place(new QLabel(text, parent), x, y, w, h);
}

// The date is a constant, so each run draws the same text. Only the pixel size of the font
// changes; the family stays the one the application font gave.
QDateEdit* Picker(QWidget* parent, int x, int y, int w, int h, int pixelSize) {
  auto* picker = Place(new QDateEdit(QDate(2012, 9, 6), parent), x, y, w, h);
  picker->setDisplayFormat(u"yyyy年M月d日"_s);
  picker->setCalendarPopup(true);
  QFont font = picker->font();
  font.setPixelSize(pixelSize);
  picker->setFont(font);
  return picker;
}

// Each page is made without a parent and passes to the stack in addWidget, which then owns it. The
// first page added becomes the current one, so `now` is the page on view, while the others are
// still built and add to the measured work.
void BuildPages(QStackedWidget* pages) {
  auto* now = new QWidget;
  Text(now, u"現在の年齢を表示するには「OK」をクリックしてください。"_s, 8, 3, 280);
  pages->addWidget(now);

  auto* then = new QWidget;
  Text(then, u"指定した時点での年齡を計算します。"_s, 8, 0, 189);
  Picker(then, 17, 18, 164, 24, 16);
  Text(then, u"時点での年齢を求める"_s, 187, 24, 115);
  pages->addWidget(then);

  auto* atAge = new QWidget;
  Text(atAge, u"指定した年齡のとき、何年何月だったかを計算します。"_s, 11, 0, 273);
  Place(new QLineEdit(atAge), 20, 18, 52, 20);
  Text(atAge, u"歳"_s, 78, 24, 12);
  Place(new QLineEdit(atAge), 101, 18, 55, 20);
  Text(atAge, u"ヶ月時点での年月を求める"_s, 162, 24, 136);
  pages->addWidget(atAge);

  auto* school = new QWidget;
  Text(school, u"生年月日を入力し、下のボタンをクリックしてください。"_s, 12, 0, 267);
  Place(new QPushButton(u"小・中・高校在籍年一覧を表示(&S)"_s, school), 71, 21, 214, 25);
  pages->addWidget(school);

  auto* pets = new QWidget;
  Text(pets, u"犬・猫の年齢を選択し、「OK」をクリックしてください。"_s, 12, 3, 258);
  auto* ages = Place(new QComboBox(pets), 59, 31, 89, 20);
  ages->addItems(
      {u"1ヶ月"_s, u"2ヶ月 "_s, u"3ヶ月"_s, u"6ヶ月 "_s, u"9ヶ月 "_s, u"1年"_s, u"1年半"_s});
  for (int years = 2; years <= 20; ++years) ages->addItem(QString::number(years) + u"年"_s);
  // Counted from zero, so 5 selects 1年; the loop above appends 2年 to 20年 after the seven fixed
  // entries.
  ages->setCurrentIndex(5);
  Place(new QPushButton(u"&OK"_s, pets), 184, 29, 113, 25);
  pages->addWidget(pets);

  auto* range = new QWidget;
  Text(range, u"年齢から誕生年を計算します。"_s, 12, 3, 156);
  Place(new QRadioButton(u"現在"_s, range), 20, 29, 73, 17)->setChecked(true);
  Place(new QRadioButton(u"指定年月日"_s, range), 20, 52, 73, 17);
  Picker(range, 99, 51, 140, 21, 13);
  Text(range, u"に"_s, 245, 55, 11);
  Text(range, u"年齢:"_s, 268, 22, 26);
  Place(new QLineEdit(range), 268, 40, 57, 20);
  Text(range, u"歳"_s, 331, 48, 12);
  Text(range, u"の人の誕生年を表示。"_s, 216, 96, 114);
  pages->addWidget(range);

  auto* table = new QWidget;
  Text(table, u"生まれ年ごとの和暦・干支・年齢・学年・厄年・長寿祝いを一覧にします。"_s, 12, 3, 330,
       30);
  Text(table, u"基準年"_s, 20, 48, 36);
  Place(new QLineEdit(u"2026"_s, table), 62, 42, 57, 20);
  Place(new QPushButton(u"早見表を表示(&H)"_s, table), 131, 40, 150, 25);
  Text(table, u"生年月日が入力されていれば、その年の行を選んだ状態で表示します。"_s, 12, 78, 330,
       30);
  pages->addWidget(table);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The application font is set before any widget exists, so all of them are created with it.
  QFont font(u"IPAPGothic"_s);
  font.setPixelSize(12);
  QApplication::setFont(font);

  // atoi gives 0 for text that is no number, which max raises to 1; the default of 10 holds only
  // when the argument is absent.
  const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  // Ten rows give (10 - 8) * 36 = 72, so the window is 474 high; eight or fewer leave it at 402.
  const int extra = rows > 8 ? (rows - 8) * 36 : 0;
  // Declared after `app`, so it is destroyed first, together with its child widgets, while the
  // QApplication still exists.
  QWidget window;
  window.setWindowTitle(u"Nenrix floor"_s);
  window.setFixedSize(611, 402 + extra);

  Text(&window, u"生年月日"_s, 9, 18, 52);
  Picker(&window, 63, 12, 164, 24, 16);
  Text(&window, u"直接入力"_s, 245, 18, 48);
  Place(new QLineEdit(u"入力例：2012年10月1日 または 2012/10/1"_s, &window), 300, 12, 301, 24);
  Place(new QPushButton(u"和暦→西暦 ▼"_s, &window), 63, 39, 90, 22);
  Place(new QCheckBox(u"結果表示後、終了する"_s, &window), 468, 42, 135, 17);

  auto* column = Place(new QFrame(&window), 6, 66, 233, 297 + extra);
  // A child widget does not paint its palette's Window colour unless this is on; without it the
  // colour set below would not show.
  column->setAutoFillBackground(true);
  QPalette sky = column->palette();
  sky.setColor(QPalette::Window, QColor(166, 202, 240));
  column->setPalette(sky);
  const QString captions[] = {u"現在の年齢"_s,
                              u"あのとき何歳？"_s,
                              u"○歳のとき、何年何月？"_s,
                              u"○歳の人の誕生年は？"_s,
                              u"小・中・高校在籍年一覧を生成"_s,
                              u"犬・猫→ヒト　年齢変換"_s,
                              u"年齢早見表"_s,
                              u"学歴（履歴書用）"_s,
                              u"誕生日から分かること"_s,
                              u"和暦・西暦の変換"_s};
  for (int i = 0; i < rows; ++i) {
    // Buttons are 37 high but 36 apart, so neighbours overlap by one pixel. The tenth starts at 3
    // + 36 * 9 = 327 and ends at 364, inside the column's 369.
    auto* button = Place(new QToolButton(column), 4, 3 + 36 * i, 225, 37);
    // The remainder keeps the index in range: an eleventh button repeats the first caption.
    button->setText(captions[i % std::size(captions)]);
    // Must come before setChecked, which has no effect on a button that is not checkable.
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setAutoRaise(true);
    button->setChecked(i == 0);
  }

  auto* pages = Place(new QStackedWidget(&window), 245, 65, 356, 298);
  BuildPages(pages);

  Place(new QPushButton(u"バージョン情報(&A)"_s, &window), 7, 369 + extra, 153, 25);
  Place(new QPushButton(u"終了(&X)"_s, &window), 166, 369 + extra, 153, 25);
  Place(new QPushButton(u"OK"_s, &window), 432, 369 + extra, 169, 25)->setDefault(true);

  // Created after the other children, so it lies above those it overlaps.
  auto* eraPanel = Place(new QFrame(&window), 186, 24, 341, 69);
  eraPanel->setFrameShape(QFrame::Panel);
  eraPanel->setFrameShadow(QFrame::Raised);
  auto* eras = Place(new QComboBox(eraPanel), 9, 15, 105, 20);
  eras->addItems({u"明治"_s, u"大正"_s, u"昭和"_s, u"平成"_s, u"令和"_s});
  eras->setCurrentIndex(2);
  Place(new QLineEdit(eraPanel), 120, 15, 81, 20);
  Text(eraPanel, u"年"_s, 206, 21, 12);
  Place(new QPushButton(u"変換(&C)"_s, eraPanel), 239, 13, 92, 25);
  Text(eraPanel, u"閉じるには「変換」または「和暦→西暦」をクリック"_s, 51, 50, 244);
  // Hidden explicitly, because window.show() would otherwise show it with the other children; its
  // widgets are built all the same.
  eraPanel->hide();

  window.show();
  return QApplication::exec();
}
