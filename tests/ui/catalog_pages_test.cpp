// The pages made from their catalog entries (every question without a
// hand-made page): one control per input with its label, accessible name and
// accelerator, the answers as the core gives them (sentence, table, facts),
// the warnings, コピー and 保存, what a screen reader reads, text that never
// breaks between a number and its counter, and the day moving at midnight.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <variant>

#include "calc/catalog.h"
#include "platform/text_file.h"
#include "tests/platform/file_bytes.h"
#include "tests/platform/locale_environment.h"
#include "text_fits.h"
#include "ui/catalog_page.h"
#include "ui/shared_page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

QString Id(std::string_view id) { return QString::fromLatin1(id.data(), qsizetype(id.size())); }

// The inputs a form offers.
bool OnForm(const InputSpec& input) {
  return input.faces != InputFaces::CommandLineOnly && input.kind != InputKind::Birth &&
         input.kind != InputKind::File;
}

// The questions whose page is made from their entry.
std::vector<const Question*> FormQuestions() {
  std::vector<const Question*> out;
  for (const Question& q : Questions()) {
    if (!q.handMadePage && q.answer && q.id != kEraPanelId) out.push_back(&q);
  }
  return out;
}

// Without the joiners that keep a number with its counter.
QString Plain(QString text) { return text.remove(QChar(0x2060)); }

class CatalogPagesTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ShowMainWindow();
  }

  // The row of the page that shows the question (its own, or a shared one).
  const ui::PageRow& RowOf(std::string_view id) {
    for (const ui::PageRow& row : ui::PageRows()) {
      for (const Question* q : row.questions) {
        if (q->id == id) return row;
      }
    }
    ADD_FAILURE() << "no row " << id;
    return ui::PageRows().front();
  }
  // The question's page, shown as a user reaches it: its row clicked, and
  // on a shared page its button.
  ui::CatalogPage& ShowPage(std::string_view id) {
    const ui::PageRow& row = RowOf(id);
    Click(NavigationButton(row.index));
    if (auto* shared = qobject_cast<ui::SharedPage*>(Pages()->currentWidget())) {
      Click(Find<QAbstractButton>(*shared, Id(row.question->pageId) + u'/' + Id(id)));
      EXPECT_EQ(&shared->Current()->Asked(), FindQuestion(id));
      return *shared->Current();
    }
    auto* page = qobject_cast<ui::CatalogPage*>(Pages()->currentWidget());
    EXPECT_NE(page, nullptr) << id;
    return *page;
  }
  template <class T = QWidget>
  T* Control(std::string_view question, QStringView part) {
    return Find<T>(Main(), Id(question) + u'/' + part.toString());
  }
  void EnterBirth(const QString& text) { Find<QLineEdit>(Main(), u"Edit3")->setText(text); }
  void Press(std::string_view question) { Click(Control<QAbstractButton>(question, u"answer")); }

  // What the core answers for the question with these values, as the page
  // reads the birth-date entry.
  Outcome<Reply> CoreAnswer(std::string_view question,
                            std::map<std::string, std::u16string, std::less<>> values) {
    Inputs inputs;
    inputs.values = std::move(values);
    auto* box = Find<QLineEdit>(Main(), u"Edit3");
    const bool blank = box->text().isEmpty() || box->text() == ui::EntryExampleText;
    inputs.birth = BirthEntry{blank ? std::u16string() : platform::FromQ(box->text()),
                              Find<platform::TDateTimePicker>(Main(), u"DateTimePicker1")->Value(),
                              TodayDate()};
    inputs.today = TodayDate();
    return Answer(question, inputs);
  }

  // The facts listed: (label, value) as a screen reader gets them.
  std::vector<std::pair<QString, QString>> Facts(std::string_view question) {
    std::vector<std::pair<QString, QString>> facts;
    for (QLabel* value : Control(question, u"answer-area")->findChildren<QLabel*>()) {
      if (value->accessibleDescription().isEmpty()) continue;
      facts.emplace_back(value->accessibleDescription(), value->accessibleName());
    }
    return facts;
  }

  QStringList TableLines(std::string_view question) {
    auto* table = Control<QTableWidget>(question, u"table");
    QStringList lines;
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
      lines << cells.join(u' ');
    }
    return lines;
  }
};

// Each question without a hand-made page is a row of the column with its
// title and picture, made when first shown, one control per input of its
// entry, each with the entry's label as its name and its label as its buddy.
TEST_F(CatalogPagesTest, EveryQuestionWithoutAHandMadePageIsMadeFromItsEntry) {
  const auto questions = FormQuestions();
  ASSERT_FALSE(questions.empty());
  for (const Question* q : questions) {
    SCOPED_TRACE(q->id);
    const ui::PageRow& row = RowOf(q->id);
    // A shared page's row has the page's title and its first question's picture.
    EXPECT_EQ(row.navigationCaption, Q(q->page.empty() ? q->title : q->page));
    EXPECT_EQ(row.picture, u"nav-"_s + Id(row.questions.front()->id));
    // A page is made when it first shows (a shared page with all its questions).
    if (q == row.questions.front()) {
      EXPECT_EQ(Main().findChild<QWidget*>(Id(q->id) + u"/answer"_s), nullptr) << "not made yet";
    }
    ui::CatalogPage& page = ShowPage(q->id);
    EXPECT_EQ(&page.Asked(), q);
    EXPECT_FALSE(NavigationButton(row.index)->icon().isNull());
    std::size_t controls = 0;
    for (const InputSpec& input : q->inputs) {
      if (!OnForm(input)) continue;
      ++controls;
      QWidget* control = Control(q->id, Id(input.id));
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->accessibleName(), Q(input.label));
      if (input.kind == InputKind::Flag) {  // a check box is its own label
        auto* box = qobject_cast<QAbstractButton*>(control);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith(Q(input.label) + u"(&"_s)) << box->text().toStdString();
      } else {
        auto* label = Control<QLabel>(q->id, Id(input.id) + u"/label"_s);
        EXPECT_EQ(label->buddy(), control);
        EXPECT_TRUE(Plain(label->text()).startsWith(Q(input.label) + u"(&"_s))
            << label->text().toStdString();
        EXPECT_EQ(label->accessibleName(), Q(input.label));
        // A long label wraps within the page instead of being cut.
        EXPECT_TRUE(LabelShowsWholeText(label));
      }
      if (input.kind == InputKind::Choice) {
        auto* list = qobject_cast<QComboBox*>(control);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), int(input.choices.size()));
        for (int i = 0; i < list->count(); ++i) {
          EXPECT_EQ(list->itemText(i), Q(input.choices[std::size_t(i)].label));
        }
        if (input.defaultText) {
          EXPECT_EQ(FromUtf8(input.choices[std::size_t(list->currentIndex())].key),
                    input.defaultText(TodayDate()));
        }
      }
    }
    // The inputs, 表示 and コピー (and for a table, the table and 保存).
    const auto order = page.FocusOrder();
    const bool table = Main().findChild<QTableWidget*>(Id(q->id) + u"/table"_s) != nullptr;
    EXPECT_EQ(order.size(), controls + (table ? 4 : 2));
  }
  EXPECT_TRUE(Boxes().empty());
}

// The table of 学歴 is the core's for every set of choices; 大学院 applies
// only after a 大学 and keeps its item meanwhile.
// The questions of a shared page (日付の計算) are one row of the column, in
// the catalog's order behind radio buttons named by their titles; the arrow
// keys choose among them, the chosen one is the page's first input, and
// the window's OK answers the question showing.
TEST_F(CatalogPagesTest, ASharedPageIsOneRowWithAButtonPerQuestion) {
  std::size_t shared = 0;
  for (const QuestionPage& page : nenrix::Pages()) {
    if (!page.shared()) continue;
    ++shared;
    SCOPED_TRACE(std::string(page.id));
    std::size_t rows = 0;
    for (const ui::PageRow& row : ui::PageRows()) {
      if (row.questions == page.questions) ++rows;
    }
    EXPECT_EQ(rows, 1u);
    const ui::PageRow& row = RowOf(page.questions.front()->id);
    EXPECT_EQ(row.navigationCaption, Q(page.title));
    Click(NavigationButton(row.index));
    auto* sharedPage = qobject_cast<ui::SharedPage*>(Pages()->currentWidget());
    ASSERT_NE(sharedPage, nullptr);
    ASSERT_EQ(sharedPage->Parts().size(), page.questions.size());
    // What Ctrl+number focuses: the chosen question's button.
    QWidget* first = sharedPage->FirstInput();
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::ShortcutFocusReason);
    for (std::size_t k = 0; k < page.questions.size(); ++k) {
      const Question& q = *page.questions[k];
      EXPECT_EQ(&sharedPage->Parts()[k]->Asked(), &q);
      auto* button = Find<QAbstractButton>(*sharedPage, Id(page.id) + u'/' + Id(q.id));
      EXPECT_EQ(button->text(), Q(q.title));
      EXPECT_EQ(button->accessibleName(), Q(q.title));
      // The chosen question's button has the focus; Right chooses the next.
      EXPECT_TRUE(button->hasFocus());
      EXPECT_TRUE(button->isChecked());
      EXPECT_EQ(&sharedPage->Current()->Asked(), &q);
      EXPECT_TRUE(Control(q.id, u"answer")->isVisible());
      if (k + 1 < page.questions.size()) QTest::keyClick(button, Qt::Key_Right);
    }
  }
  EXPECT_GE(shared, 1u);
  // 日付の計算: OK answers 祝日一覧 while it shows, as its own button does.
  ui::CatalogPage& holidays = ShowPage("holidays");
  Control<QLineEdit>("holidays", u"year")->setText(u"2019"_s);
  Click(Find<QAbstractButton>(Main(), u"Button1"));
  ASSERT_TRUE(holidays.Shown().has_value());
  const auto expected = CoreAnswer("holidays", {{"year", u"2019"}});
  ASSERT_TRUE(std::holds_alternative<Reply>(expected));
  EXPECT_EQ(holidays.Shown()->text, std::get<Reply>(expected).text);
}

TEST_F(CatalogPagesTest, EducationShowsTheCoresTableForTheChoices) {
  constexpr std::string_view kId = "education";
  const Question* q = FindQuestion(kId);
  ASSERT_NE(q, nullptr);
  EnterBirth(u"2000/6/15"_s);
  ShowPage(kId);
  struct Case {
    std::map<std::string, std::u16string, std::less<>> keys;
    bool graduateApplies;
  };
  const Case cases[] = {
      {{}, false},
      {{{"kindergarten", u"2"},
        {"after-high", u"university"},
        {"graduate", u"master"},
        {"ronin", u"1"}},
       true},
      {{{"kindergarten", u"3"},
        {"after-high", u"university6"},
        {"graduate", u"doctor"},
        {"repeat", u"3"}},
       true},
      {{{"after-high", u"junior-college"}, {"graduate", u"doctor"}, {"ronin", u"9"}}, false},
      {{{"after-high", u"kosen"}, {"repeat", u"4"}}, false},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::u16string, std::less<>> values;
    for (const InputSpec& input : q->inputs) {
      if (input.kind != InputKind::Choice) continue;
      auto* list = Control<QComboBox>(kId, Id(input.id));
      const auto found = c.keys.find(input.id);
      const std::u16string key =
          found != c.keys.end() ? found->second : input.defaultText(TodayDate());
      for (std::size_t k = 0; k < input.choices.size(); ++k) {
        if (FromUtf8(input.choices[k].key) == key) list->setCurrentIndex(int(k));
      }
      values[std::string(input.id)] = key;
    }
    SCOPED_TRACE(ToUtf8(values["after-high"]));
    EXPECT_EQ(Control(kId, u"graduate")->isEnabled(), c.graduateApplies);
    Press(kId);
    const auto expected = CoreAnswer(kId, values);
    ASSERT_TRUE(std::holds_alternative<Reply>(expected));
    const Reply& reply = std::get<Reply>(expected);
    QStringList lines;
    for (const auto& row : reply.rows) {
      QStringList cells;
      for (const auto& cell : row) cells << Q(cell);
      lines << cells.join(u' ');
    }
    EXPECT_EQ(TableLines(kId), lines);
    EXPECT_EQ(Control<QLabel>(kId, u"heading")->accessibleName(), Q(reply.texts.heading));
    QStringList headers;
    auto* table = Control<QTableWidget>(kId, u"table");
    for (int col = 0; col < table->columnCount(); ++col) {
      headers << table->horizontalHeaderItem(col)->text();
    }
    EXPECT_EQ(headers.size(), int(reply.headers.size()));
  }
  // The worked example: 大学（4年） and 修士 from a birth on 2000-06-15.
  EXPECT_TRUE(TableLines(kId).size() > 0);
  Control<QComboBox>(kId, u"after-high")->setCurrentIndex(1);
  Control<QComboBox>(kId, u"graduate")->setCurrentIndex(1);
  Control<QComboBox>(kId, u"kindergarten")->setCurrentIndex(0);
  Control<QComboBox>(kId, u"ronin")->setCurrentIndex(0);
  Control<QComboBox>(kId, u"repeat")->setCurrentIndex(0);
  Press(kId);
  const QStringList lines = TableLines(kId);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines[5], u"2019年 平成31年 3月 高等学校 卒業"_s);
  EXPECT_EQ(lines[9], u"2025年 令和7年 3月 大学院修士課程 修了"_s);
  EXPECT_EQ(Control<QTableWidget>(kId, u"table")->editTriggers(),
            QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(Boxes().empty());
}

// A press (表示, OK, Enter) that cannot answer shows the core's warning in
// its box, and in the page in place of the answer; an empty birth-date box
// takes the picker's date first, as on the other pages.
TEST_F(CatalogPagesTest, WarningsAndAnEmptyBirthBox) {
  constexpr std::string_view kId = "education";
  ShowPage(kId);
  for (const QString& birth : {u"abc"_s, u"1990/2/30"_s, u"9999/1/1"_s}) {
    SCOPED_TRACE(birth.toStdString());
    Boxes().clear();
    EnterBirth(birth);
    const auto expected = CoreAnswer(kId, {});
    ASSERT_TRUE(std::holds_alternative<Warning>(expected));
    Click(Find<QAbstractButton>(Main(), u"Button1"));  // OK does the page's answer
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Warning);
    EXPECT_EQ(Boxes()[0].text, Q(std::get<Warning>(expected).text));
    EXPECT_FALSE(Control(kId, u"table")->isVisible());
    EXPECT_FALSE(Control(kId, u"copy")->isEnabled());
  }
  Boxes().clear();
  EnterBirth(QString());
  Press(kId);
  EXPECT_EQ(Find<QLineEdit>(Main(), u"Edit3")->text(), u"2012年11月17日"_s);
  EXPECT_EQ(TableLines(kId).first(), u"2019年 平成31年 4月 小学校 入学"_s);
  EXPECT_TRUE(Boxes().empty());
}

// コピー copies what the command line prints; 保存 writes the core's CSV in
// the system's encoding, first under the suggested name, then under the
// last confirmed one.
TEST_F(CatalogPagesTest, CopyAndSaveTheTable) {
  constexpr std::string_view kId = "education";
  QTemporaryDir dir;
  EnterBirth(u"1990/2/10"_s);
  ShowPage(kId);
  Control<QComboBox>(kId, u"after-high")->setCurrentIndex(1);
  Press(kId);
  const auto expected = CoreAnswer(kId, {{"after-high", u"university"}});
  ASSERT_TRUE(std::holds_alternative<Reply>(expected));
  const Reply& reply = std::get<Reply>(expected);
  QApplication::clipboard()->setText(u"before"_s);
  Click(Control<QAbstractButton>(kId, u"copy"));
  EXPECT_EQ(QApplication::clipboard()->text(), Q(reply.text));

  const QString cp932 = dir.filePath(u"cp932.csv"_s);
  const QString utf8 = dir.filePath(u"utf8.csv"_s);
  {
    const ScopedLocaleEnvironment locale("C");
    services->saveAnswers.push_back(platform::SaveChoice{cp932, 1});
    Click(Control<QAbstractButton>(kId, u"save"));
    EXPECT_EQ(ReadAll(cp932), platform::EncodeCodePage932(reply.csv).value_or("<none>"));
  }
  {
    const ScopedLocaleEnvironment locale("ja_JP.UTF-8");
    services->saveAnswers.push_back(platform::SaveChoice{utf8, 0});
    Click(Control<QAbstractButton>(kId, u"save"));
    EXPECT_EQ(ReadAll(utf8), "\xEF\xBB\xBF" + Q(reply.csv).toUtf8());
  }
  services->saveAnswers.push_back(std::nullopt);
  Click(Control<QAbstractButton>(kId, u"save"));
  ASSERT_EQ(services->saveRequests.size(), 3u);
  EXPECT_EQ(services->saveRequests[0].fileName, Q(reply.fileName));
  EXPECT_EQ(services->saveRequests[0].defaultSuffix, u"csv"_s);
  EXPECT_EQ(services->saveRequests[1].fileName, cp932);
  EXPECT_EQ(services->saveRequests[1].filterIndex, 1);
  EXPECT_EQ(services->saveRequests[2].fileName, utf8);
  EXPECT_EQ(Control<QLabel>(kId, u"status")->text(), u"保存しました: utf8.csv"_s);
  EXPECT_TRUE(Boxes().empty());
}

// The facts are the core's, each value heard as itself with its label as
// its description; they follow the reference date and the birth box.
TEST_F(CatalogPagesTest, FactsAreTheCoresAndAScreenReaderHearsEachValue) {
  constexpr std::string_view kId = "birthday";
  EnterBirth(u"1980/5/3"_s);
  ShowPage(kId);
  auto* reference = Control<platform::TDateTimePicker>(kId, u"on");
  EXPECT_EQ(DecodeDate(reference->Value()), (CivilDate{2012, 11, 17}));
  const auto check = [&] {
    const auto expected = CoreAnswer(kId, {{"on", ShortDateText(reference->Value())}});
    ASSERT_TRUE(std::holds_alternative<Reply>(expected));
    const auto& rows = std::get<Reply>(expected).rows;
    const auto facts = Facts(kId);
    ASSERT_EQ(facts.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(facts[i].first, Q(rows[i][0]));
      EXPECT_EQ(facts[i].second, Q(rows[i][1]));
    }
  };
  check();
  EXPECT_EQ(Facts(kId)[0].second, u"1980年05月03日(土)"_s);
  reference->setFocus();
  QTest::keyClick(reference, Qt::Key_Up);  // as a user changes a part of the date
  ASSERT_NE(DecodeDate(reference->Value()), (CivilDate{2012, 11, 17}));
  check();
  EnterBirth(u"1990/1/1"_s);
  Click(Find<QAbstractButton>(Main(), u"Button1"));
  check();
  EXPECT_EQ(Facts(kId)[0].second, u"1990年01月01日(月)"_s);
  // Every value and the label beside it are in the accessible tree.
  for (QLabel* label : Control(kId, u"answer-area")->findChildren<QLabel*>()) {
    const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    EXPECT_EQ(Plain(name), Plain(label->text()));
  }
  EXPECT_TRUE(Boxes().empty());
}

// A birth after the reference date: the warning in place of the facts when
// the page shows, and in its box on OK.
TEST_F(CatalogPagesTest, FactsOfAFutureBirthAreTheWarningAlone) {
  constexpr std::string_view kId = "birthday";
  EnterBirth(u"2012/11/18"_s);
  ShowPage(kId);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Facts(kId).empty());
  const auto expected = CoreAnswer(kId, {{"on", u"2012/11/17"}});
  ASSERT_TRUE(std::holds_alternative<Warning>(expected));
  const QString warning = Q(std::get<Warning>(expected).text);
  bool inPage = false;
  for (QLabel* label : Control(kId, u"answer-area")->findChildren<QLabel*>()) {
    inPage = inPage || label->accessibleName() == warning;
  }
  EXPECT_TRUE(inPage);
  Click(Find<QAbstractButton>(Main(), u"Button1"));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, warning);
  EXPECT_FALSE(Control(kId, u"copy")->isEnabled());
}

// On the day of birth the next birthday is the first one.
TEST_F(CatalogPagesTest, OnTheDayOfBirthTheNextBirthdayIsTheFirst) {
  constexpr std::string_view kId = "birthday";
  EnterBirth(u"2012/11/17"_s);
  ShowPage(kId);
  QString next;
  for (const auto& [label, value] : Facts(kId)) {
    if (label == u"次の誕生日"_s) next = value;
  }
  EXPECT_EQ(next, u"2013年11月17日(日)　あと365日（1歳になります）"_s);
}

// At midnight a reference date that started at today and was left as it was
// moves to the new today (and the listed facts with it); one the user chose
// stays.
TEST_F(CatalogPagesTest, TheReferenceDateMovesAtMidnightUnlessChosen) {
  constexpr std::string_view kId = "birthday";
  EnterBirth(u"1980/11/18"_s);
  ShowPage(kId);
  auto* reference = Control<platform::TDateTimePicker>(kId, u"on");
  SetToday({2012, 11, 18});
  Main().FollowToday();
  EXPECT_EQ(DecodeDate(reference->Value()), (CivilDate{2012, 11, 18}));
  QString next;
  for (const auto& [label, value] : Facts(kId)) {
    if (label == u"次の誕生日"_s) next = value;
  }
  EXPECT_TRUE(next.contains(u"今日です"_s)) << next.toStdString();
  reference->setFocus();
  QTest::keyClick(reference, Qt::Key_Down);
  const TDateTime chosen = reference->Value();
  SetToday({2012, 11, 19});
  Main().FollowToday();
  EXPECT_EQ(reference->Value(), chosen);
}

// 和暦・西暦の変換 answers in the page as the core does; its warnings come
// in the era panel's style, its answer is heard and copied.
TEST_F(CatalogPagesTest, EraConversionAnswersInThePage) {
  constexpr std::string_view kId = "era-convert";
  ShowPage(kId);
  auto* input = Control<QLineEdit>(kId, u"text");
  for (const QString& text : {u"1980"_s, u"1989"_s, u"S55"_s, u"平成元年"_s, u"1980/5/3"_s,
                              u"平成32"_s, u"1867"_s, u"abc"_s}) {
    SCOPED_TRACE(text.toStdString());
    Boxes().clear();
    input->setText(text);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Return);  // Enter presses OK, which answers
    const auto expected = CoreAnswer(kId, {{"text", platform::FromQ(text)}});
    if (const auto* reply = std::get_if<Reply>(&expected)) {
      auto* sentence = Control<QLabel>(kId, u"sentence");
      EXPECT_EQ(sentence->accessibleName(), Q(*reply->texts.answer));
      EXPECT_EQ(Plain(sentence->text()), Q(*reply->texts.answer));
      EXPECT_TRUE(Boxes().empty());
      QApplication::clipboard()->clear();
      Click(Control<QAbstractButton>(kId, u"copy"));
      EXPECT_EQ(QApplication::clipboard()->text(), Q(reply->text));
    } else {
      const Warning& warning = std::get<Warning>(expected);
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].kind, ShownBox::Kind::Message);
      EXPECT_EQ(Boxes()[0].owner, &Main());
      EXPECT_EQ(Boxes()[0].caption, Q(warning.caption));
      EXPECT_EQ(Boxes()[0].text, Q(warning.text));
    }
  }
}

// A line never breaks between a number and its counter, before 。、）」 or
// after （「, however narrow the text is laid out.
TEST(NoBreakTextTest, NumbersKeepTheirCountersAndPunctuationItsWord) {
  const QString texts[] = {
      u"数えた年齢 47歳"_s,
      u"昭和55年5月3日"_s,
      u"2027年03月01日(月)　あと75日（27歳になります）"_s,
      u"生年月日から、履歴書の学歴欄に書く入学・卒業の年月を求めます。"_s,
      u"「令和」でお調べください。"_s,
      u"加える量（例：100日、-3週、6ヶ月、2年）"_s,
  };
  QFont font;
  font.setPixelSize(12);
  for (const QString& text : texts) {
    const QString laid = ui::NoBreakText(text);
    EXPECT_EQ(Plain(laid), text);
    for (int width = 20; width <= 200; width += 7) {
      QTextLayout layout(laid, font);
      QTextOption option;
      option.setWrapMode(QTextOption::WordWrap);  // as a word-wrapped label lays it out
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
      }
      layout.endLayout();
      for (int i = 1; i < layout.lineCount(); ++i) {
        const int at = layout.lineAt(i).textStart();
        const QString before = Plain(laid.left(at));
        const QString after = Plain(laid.mid(at));
        if (before.isEmpty() || after.isEmpty()) continue;
        const QChar last = before.back();
        const QChar first = after.front();
        // A unit wider than the line runs past it rather than breaking.
        const bool forced = layout.lineAt(i - 1).naturalTextWidth() > width;
        if (forced) continue;
        EXPECT_FALSE(last.isDigit() && !first.isSpace())
            << text.toStdString() << " at " << width << ": " << after.toStdString();
        EXPECT_FALSE(QStringView(u"。、）」").contains(first))
            << text.toStdString() << " at " << width;
        EXPECT_FALSE(QStringView(u"（「ヶ").contains(last))
            << text.toStdString() << " at " << width;
      }
    }
  }
}

}  // namespace
}  // namespace nenrix::testing
