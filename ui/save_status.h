// The save dialogs' suggested file and the one-line report of a save, shared
// by the school list and the age table.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace nenrix::ui {

// `name` in `folder`; the name alone while no folder was used yet (the
// dialog then starts in its own folder).
inline QString SuggestedFile(const QString& folder, const QString& name) {
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// 保存しました: <the file's name>
inline QString SavedText(const QString& path) {
  return QStringLiteral("保存しました: ") + QFileInfo(path).fileName();
}

}  // namespace nenrix::ui
