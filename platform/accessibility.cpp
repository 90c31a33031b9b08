/*
 * Strips from captions what is meant for the eye, each function editing its own by-value copy.
 */
#include "platform/accessibility.h"

namespace nenrix::platform {
namespace {

constexpr QChar kIdeographicSpace(0x3000);

}  // namespace

QString WithoutAccelerator(QString caption) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The index advances even after a removal, so the character following the mark is kept
    // unexamined.
    if (caption[i] == u'&') caption.remove(i, 1);  // "&&" leaves one "&"
  }
  return caption;
}

QString WithoutTrailingPadding(QString caption) {
  while (caption.endsWith(kIdeographicSpace)) caption.chop(1);
  return caption;
}

}  // namespace nenrix::platform
