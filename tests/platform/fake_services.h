// Services that record every request and answer from a script, so that no
// test ever waits on a modal box or dialog.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/services.h"

namespace nenrix::testing {

struct ShownBox {
  enum class Kind { Warning, Message, Error };
  Kind kind;
  QString caption;  // "警告" for a warning box
  QString text;
  platform::BoxIcon icon;
  QWidget* owner;  // nullptr unless a message box had one
};

class FakeServices final : public platform::Services {
 public:
  void WarningBox(const QString& text) override {
    boxes.push_back({ShownBox::Kind::Warning, QStringLiteral(u"警告"), text,
                     platform::BoxIcon::Warning, nullptr});
  }
  void MessageBox(QWidget* owner, const QString& caption, const QString& text,
                  platform::BoxIcon icon) override {
    boxes.push_back({ShownBox::Kind::Message, caption, text, icon, owner});
  }
  void ErrorBox(const QString& caption, const QString& text) override {
    boxes.push_back({ShownBox::Kind::Error, caption, text, platform::BoxIcon::Error, nullptr});
  }
  // Answers with the next scripted choice; cancels when the script is empty.
  std::optional<platform::SaveChoice> SaveFileName(QWidget* owner,
                                                   const platform::SaveRequest& request) override {
    saveOwners.push_back(owner);
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    // The choice is moved out of its optional, not the optional copied:
    // GCC takes the copy's empty state for uninitialized strings.
    const bool cancelled = !saveAnswers.front().has_value();
    platform::SaveChoice answer =
        cancelled ? platform::SaveChoice{} : *std::move(saveAnswers.front());
    saveAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return answer;
  }
  // Answers with the next scripted file; cancels when the script is empty.
  std::optional<QString> OpenFileName(QWidget*, const QString&, const QStringList&) override {
    ++openRequests;
    if (openAnswers.empty()) return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  bool OpenAddress(const QUrl& address) override {
    openedAddresses.push_back(address);
    return openSucceeds;
  }

  std::vector<ShownBox> boxes;
  std::vector<QWidget*> saveOwners;
  std::vector<platform::SaveRequest> saveRequests;
  std::deque<std::optional<platform::SaveChoice>> saveAnswers;
  std::vector<QUrl> openedAddresses;
  std::deque<QString> openAnswers;
  int openRequests = 0;
  bool openSucceeds = true;
};

}  // namespace nenrix::testing
