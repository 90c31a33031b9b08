// The one-line report of a save, shared by the school list and the age table.
#pragma once

#include <QFileInfo>
#include <QString>

namespace nenrix::ui {

// 保存しました: <the file's name>
inline QString SavedText(const QString& path) {
  return QStringLiteral("保存しました: ") + QFileInfo(path).fileName();
}

}  // namespace nenrix::ui
