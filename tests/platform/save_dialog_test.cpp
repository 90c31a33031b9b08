/*
 * Checks how a save request becomes a file dialog and how the dialog becomes a choice again. Most
 * tests run PrepareSaveDialog on a QFileDialog that is never shown, then read the result with
 * ChosenFile, so no event loop is needed. One test goes through QtServices instead and opens the
 * dialog in earnest, closing it from a timer. The last test stands apart and checks which web
 * addresses may be opened.
 */
#include "platform/save_dialog.h"
#include "platform/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

// Each entry is a label followed by the pattern Qt reads, in ASCII parentheses. The label has a
// pattern in full-width parentheses of its own, which is only text.
const QStringList kFilters = {u"テキストファイル（*.txt） (*.txt)"_s,
                              u"すべてのファイル（*.*） (*)"_s};

class SaveDialogTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  SaveRequest Request(int filterIndex = 0, const QString& fileName = {}) const {
    return {kFilters, filterIndex, fileName, u"txt"_s};
  }
  // What the dialog hands back after the user typed `typed` and confirmed.
  static SaveChoice Confirm(QFileDialog& dialog, const QString& typed) {
    // selectFile takes the place of typing, and the dialog need not run for ChosenFile to read it.
    dialog.selectFile(typed);
    return ChosenFile(dialog);
  }
};

// After the dialog closes, the window that opened it has the focus again,
// even when another window took it meanwhile.
TEST_F(SaveDialogTest, TheOwnerHasTheFocusAgainAfterTheDialog) {
  QWidget other;
  QWidget owner;
  auto* button = new QWidget(&owner);
  button->setFocusPolicy(Qt::StrongFocus);
  other.show();
  owner.show();
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  // Runs inside the dialog's own event loop.
  QTimer::singleShot(0, &other, [&other, button] {
    // A timer of 0 ms fires once an event loop runs, here the one of the open dialog. The other
    // window then takes the activation, which the dialog's end has to give back to the owner.
    other.activateWindow();
    // The dialog is looked up among the button's children, so it must have the given owner as its
    // parent; otherwise it is never rejected and the call below does not return.
    if (auto* dialog = button->findChild<QFileDialog*>()) dialog->reject();
  });
  QtServices services;
  // The owner passed is a button, not a window, so the window to activate again is the one that
  // contains it. A rejected dialog gives no choice.
  EXPECT_FALSE(services.SaveFileName(button, Request()).has_value());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
  EXPECT_EQ(QApplication::activeWindow(), &owner);
}

TEST_F(SaveDialogTest, AsksNoQuestionBeforeReplacingAFile) {
  QFileDialog dialog;
  PrepareSaveDialog(dialog, Request());
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog.defaultSuffix(), u"txt"_s);
}

TEST_F(SaveDialogTest, PreselectsTheRequestedFilterShownByItsNameAlone) {
  const QString shown[] = {u"テキストファイル（*.txt）"_s, u"すべてのファイル（*.*）"_s};
  for (const int index : {0, 1}) {
    QFileDialog dialog;
    PrepareSaveDialog(dialog, Request(index));
    // The ASCII pattern is cut from the shown text, so the selected filter no longer equals the
    // requested string, and yet its index must be found.
    EXPECT_EQ(dialog.selectedNameFilter(), shown[index]);
    EXPECT_EQ(ChosenFile(dialog).filterIndex, index);
  }
}

TEST_F(SaveDialogTest, NameWithoutExtensionGetsTxtAndOtherExtensionsStay) {
  struct Case {
    const char* name;
    QString typed;
    QString saved;
  };
  const Case cases[] = {
      {"no extension", u"list"_s, u"list.txt"_s},
      {"txt already", u"list.txt"_s, u"list.txt"_s},
      {"another extension", u"list.csv"_s, u"list.csv"_s},
      {"Japanese name", u"在籍年"_s, u"在籍年.txt"_s},
  };
  for (const auto& c : cases) {
    QFileDialog dialog;
    // The start file places the dialog in the temporary directory, against which the bare typed
    // names are then resolved.
    PrepareSaveDialog(dialog, Request(0, dir_.filePath(u"start.txt"_s)));
    EXPECT_EQ(Confirm(dialog, c.typed).fileName, QDir(dir_.path()).absoluteFilePath(c.saved))
        << c.name;
  }
}

TEST_F(SaveDialogTest, NameOfADeviceKeepsItsMeaningInsteadOfGettingTxt) {
  QFileDialog dialog;
  PrepareSaveDialog(dialog, Request(0, dir_.filePath(u"start.txt"_s)));
  // The name has no extension, so the rule for ordinary names would make it /dev/null.txt, a
  // different file.
  EXPECT_EQ(Confirm(dialog, u"/dev/null"_s).fileName, u"/dev/null"_s);
}

TEST_F(SaveDialogTest, StartsWithTheFileOfTheLastSave) {
  const QString last = dir_.filePath(u"last.txt"_s);
  QFileDialog dialog;
  PrepareSaveDialog(dialog, Request(1, last));
  EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(dir_.path()).absolutePath());
  const SaveChoice choice = ChosenFile(dialog);
  // With nothing typed, the suggested file itself is the answer, as when the user confirms at
  // once.
  EXPECT_EQ(choice.fileName, QDir(dir_.path()).absoluteFilePath(u"last.txt"_s));
  EXPECT_EQ(choice.filterIndex, 1);
}

TEST(IsOpenableAddress, OnlyCompleteHttpsAddresses) {
  struct Case {
    const char* name;
    QString address;
    bool openable;
  };
  const Case cases[] = {
      {"https site", u"https://example.org/"_s, true},
      {"https page with path", u"https://example.org/a/b?c=d"_s, true},
      {"plain http", u"http://example.org/"_s, false},
      {"local file", u"file:///etc/passwd"_s, false},
      {"script", u"javascript:alert(1)"_s, false},
      {"no host", u"https:///path"_s, false},
      {"credentials", u"https://user:pw@example.org/"_s, false},
      {"relative", u"example.org"_s, false},
      {"empty", QString(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableAddress(QUrl(c.address)), c.openable) << c.name;
}

}  // namespace
}  // namespace nenrix::platform
