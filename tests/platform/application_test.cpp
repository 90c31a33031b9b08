// The default error box: its text rule and how handlers reach it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "tests/platform/fake_services.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

// The rule compares the code of the last character with that of '.', U+002E. A hyphen (U+002D) and
// a line feed (U+000A) lie below it and get nothing, while '/' (U+002F) and 。 (U+3002) lie above
// and get a stop. An empty text has no last character and stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterACharacterAboveIt) {
  const std::pair<QString, QString> cases[] = {
      {u"abc"_s, u"abc."_s},
      {u"ends in a stop."_s, u"ends in a stop."_s},
      {u"ends in a hyphen-"_s, u"ends in a hyphen-"_s},  // '-' lies below '.'
      {u"ends in a slash/"_s, u"ends in a slash/."_s},   // '/' lies above
      {u"読めません。"_s, u"読めません。."_s},           // 。 is no '.'
      {u"line\r\n"_s, u"line\r\n"_s},
      {u""_s, u""_s},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(platform::ErrorBoxText(message), shown) << message.toStdString();
  }
}

class RunHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<FakeServices>();
    // The plain pointer is taken before the move gives ownership away; tests read the recorded
    // boxes through it until TearDown.
    services = fake.get();
    previous_ = platform::SetServices(std::move(fake));
  }
  // Puts back the services that SetUp kept, so that later tests do not record into this test's
  // fake.
  void TearDown() override { platform::SetServices(std::move(previous_)); }

  FakeServices* services = nullptr;

 private:
  std::unique_ptr<platform::Services> previous_;
};

TEST_F(RunHandlerTest, AnUncaughtFailureEndsInTheErrorBoxAndTheHandlerStops) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    QString shown;
  };
  // Both kinds of exception take the same path, and their texts pass through the full stop rule:
  // "disk full" is shown as "disk full.".
  const Case cases[] = {
      {"core failure", [] { throw Failure(u"'abc' は正しい日付ではありません"); },
       u"'abc' は正しい日付ではありません."_s},
      {"standard exception", [] { throw std::runtime_error("disk full"); }, u"disk full."_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One fake serves both cases, so old boxes must go for the count of one to hold.
    services->boxes.clear();
    bool after = false;
    platform::RunHandler([&] {
      c.fail();
      // Reached only if the exception thrown above did not leave the handler.
      after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].kind, ShownBox::Kind::Error);
    EXPECT_EQ(services->boxes[0].caption, u"Nenrix"_s);
    EXPECT_EQ(services->boxes[0].text, c.shown);
  }
}

TEST_F(RunHandlerTest, AHandlerThatSucceedsShowsNothing) {
  int runs = 0;
  platform::RunHandler([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(services->boxes.empty());
}

TEST_F(RunHandlerTest, ConnectedHandlersRunGuardedFromTheEventLoop) {
  QObject sender;
  QObject context;
  platform::Connect(&sender, &QObject::objectNameChanged, &context, [] { throw Failure(u"失敗"); });
  sender.setObjectName(u"changed"_s);  // emits; the failure must not escape
  // The box is already there when setObjectName returns, with no event processing in between.
  ASSERT_EQ(services->boxes.size(), 1u);
  EXPECT_EQ(services->boxes[0].text, u"失敗."_s);
}

TEST(Terminate, IsRecordedUntilReset) {
  // The request is state of the whole process, so it is cleared first and again at the end, which
  // keeps the test independent of the order of tests.
  platform::ResetTerminateRequest();
  EXPECT_FALSE(platform::TerminateRequested());
  platform::Terminate();
  EXPECT_TRUE(platform::TerminateRequested());
  platform::ResetTerminateRequest();
  EXPECT_FALSE(platform::TerminateRequested());
}

}  // namespace
}  // namespace nenrix::testing
