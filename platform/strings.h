// The one pair of conversions between the core's UTF-16 texts and QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace nenrix::platform {

inline QString ToQ(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}
inline std::u16string FromQ(const QString& s) { return s.toStdU16String(); }

}  // namespace nenrix::platform
