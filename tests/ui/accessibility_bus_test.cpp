// What a screen reader is told while the program runs, with Qt's
// accessibility on as on a desktop with a screen reader
// (on_accessibility_bus.sh): a drop-down list announces each new item,
// choosing a page announces the buttons that change their pressed state and
// the controls the page makes when it first shows.
#include <QAccessible>

#include "ui/page.h"
#include "ui_fixture.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// The accessibility events sent while an instance lives, in place of the
// platform's bridge that would pass them on to the screen reader.
class AccessibleEvents {
 public:
  struct Event {
    QObject* object;
    QAccessible::Event type;
    QString value;                 // a value change's new value
    QString name;                  // the object's name as the event is sent
    QAccessible::State changed{};  // a state change's changed states
  };

  AccessibleEvents() {
    recorded_ = &events_;
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~AccessibleEvents() {
    QAccessible::installUpdateHandler(previous_);
    recorded_ = nullptr;
  }
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  // The new values announced for `object`, in order.
  QStringList ValueChanges(const QObject* object) const {
    QStringList values;
    for (const Event& e : events_) {
      if (e.object == object && e.type == QAccessible::ValueChanged) values << e.value;
    }
    return values;
  }
  // The names of `object` as its value changes were sent: the AT-SPI bridge
  // sends a drop-down list's name as its new text, which the screen reader speaks.
  QStringList NamesAtValueChanges(const QObject* object) const {
    QStringList names;
    for (const Event& e : events_) {
      if (e.object == object && e.type == QAccessible::ValueChanged) names << e.name;
    }
    return names;
  }
  // Whether an event of `type` was sent for `object`.
  bool Sent(const QObject* object, QAccessible::Event type) const {
    return std::any_of(events_.begin(), events_.end(), [object, type](const Event& e) {
      return e.object == object && e.type == type;
    });
  }
  // Whether a change of the checked state of `object` was announced.
  bool CheckedChanged(const QObject* object) const {
    return std::any_of(events_.begin(), events_.end(), [object](const Event& e) {
      return e.object == object && e.type == QAccessible::StateChanged && e.changed.checked;
    });
  }

 private:
  static void Record(QAccessibleEvent* event) {
    if (!recorded_) return;
    Event e{event->object(), event->type(), {}, {}};
    if (event->type() == QAccessible::ValueChanged) {
      e.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
      e.name = event->accessibleInterface()->text(QAccessible::Name);
    } else if (event->type() == QAccessible::StateChanged) {
      e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    recorded_->push_back(e);
  }

  static inline std::vector<Event>* recorded_ = nullptr;
  std::vector<Event> events_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

class AccessibilityBusTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    // Qt turns its accessibility on once it has joined the accessibility bus.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "Qt's accessibility is off: run under on_accessibility_bus.sh";
    ShowMainWindow();
  }
};

TEST_F(AccessibilityBusTest, DropDownListsAnnounceEachNewItem) {
  Click(Find<QAbstractButton>(Main(), u"Button3"));  // the era panel
  struct Case {
    QComboBox* box;
    QWidget* page;          // the page to show first, if any
    QStringList announced;  // by Down, Down, Up
  };
  const Case cases[] = {
      {Find<QComboBox>(Main(), u"ComboBox1"), nullptr, {u"平成"_s, u"令和"_s, u"平成"_s}},
      {Find<QComboBox>(Main(), u"ComboBox2"),
       Find<QAbstractButton>(Main(), u"SpeedButton5"),
       {u"1年半"_s, u"2年"_s, u"1年半"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    if (auto* button = qobject_cast<QAbstractButton*>(c.page)) Click(button);
    const AccessibleEvents events;
    c.box->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
      QTest::keyClick(c.box, key);
    }
    EXPECT_EQ(events.ValueChanges(c.box), c.announced);
    EXPECT_EQ(events.NamesAtValueChanges(c.box), c.announced);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.box)->text(QAccessible::Value),
              c.announced.last());
  }
}

TEST_F(AccessibilityBusTest, ChoosingAPageAnnouncesWhichButtonIsPressed) {
  const AccessibleEvents events;
  QTest::keyClick(Find<QLineEdit>(Main(), u"Edit3"), Qt::Key_4,
                  Qt::ControlModifier);  // ○歳の人の誕生年は？
  EXPECT_TRUE(events.CheckedChanged(Find<QAbstractButton>(Main(), u"SpeedButton6")));
  EXPECT_TRUE(events.CheckedChanged(Find<QAbstractButton>(Main(), u"SpeedButton1")));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(Find<QAbstractButton>(Main(), u"SpeedButton6"))
                  ->state()
                  .checked);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find<QAbstractButton>(Main(), u"SpeedButton1"))
                   ->state()
                   .checked);
}

// A page makes its controls when it first shows: the screen reader is told
// that they appear, and finds them among the page's children.
TEST_F(AccessibilityBusTest, ControlsOfAPageShownForTheFirstTimeAreAnnounced) {
  const AccessibleEvents events;
  QTest::keyClick(Find<QLineEdit>(Main(), u"Edit3"), Qt::Key_2,
                  Qt::ControlModifier);  // あのとき何歳？
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(Find(Main(), u"TabSheet2"));
  ASSERT_NE(page, nullptr);
  for (QWidget* control : std::initializer_list<QWidget*>{
           Find<QLabel>(Main(), u"Label5"), Find<QDateTimeEdit>(Main(), u"DateTimePicker2"),
           Find<QLabel>(Main(), u"Label8")}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(events.Sent(control, QAccessible::ObjectShow));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->state().invisible);
    EXPECT_GE(page->indexOfChild(accessible), 0);
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QDateTimeEdit>(Main(), u"DateTimePicker2"))
                ->text(QAccessible::Name),
            u"年齢を求める日付"_s);
}

// A page made from its catalog entry: its answer is in the accessible tree
// (the values by their own names, the area's description the whole answer),
// and a new answer is announced, once for each press.
TEST_F(AccessibilityBusTest, AnAnswerInAPageIsHeardAndAnnounced) {
  const auto indexOf = [](std::string_view id) {
    for (const ui::PageRow& row : ui::PageRows()) {
      if (row.question->id == id) return row.index;
    }
    return -1;
  };
  Find<QLineEdit>(Main(), u"Edit3")->setText(u"1980/5/3"_s);
  Click(NavigationButton(indexOf("era-convert")));
  auto* input = Find<QLineEdit>(Main(), u"era-convert/text");
  QWidget* area = Find(Main(), u"era-convert/answer-area");
  const AccessibleEvents events;
  input->setText(u"S55"_s);
  input->setFocus();
  QTest::keyClick(input, Qt::Key_Return);
  EXPECT_TRUE(events.Sent(area, QAccessible::DescriptionChanged));
  EXPECT_TRUE(events.Sent(area, QAccessible::Alert));
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(area);
  ASSERT_NE(spoken, nullptr);
  EXPECT_TRUE(spoken->text(QAccessible::Description).contains(u"1980"_s));
  // The sentence is a child of the area, heard by its text.
  bool heard = false;
  for (int i = 0; i < spoken->childCount(); ++i) {
    heard = heard || spoken->child(i)->text(QAccessible::Name) == u"昭和55年は1980年です。"_s;
  }
  EXPECT_TRUE(heard);

  // 誕生日から分かること: each value is a node named by the value.
  Click(NavigationButton(indexOf("birthday")));
  QAccessibleInterface* facts =
      QAccessible::queryAccessibleInterface(Find(Main(), u"birthday/answer-area"));
  ASSERT_NE(facts, nullptr);
  QStringList names;
  for (int i = 0; i < facts->childCount(); ++i) names << facts->child(i)->text(QAccessible::Name);
  EXPECT_TRUE(names.contains(u"昭和55年5月3日"_s)) << names.join(u" | "_s).toStdString();
  EXPECT_TRUE(names.contains(u"和暦"_s));
}

}  // namespace
}  // namespace nenrix::testing
