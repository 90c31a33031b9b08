// What a screen reader is told of the controls: their spoken names.
#pragma once

#include <QString>

namespace nenrix::platform {

// Accessible names are spoken; the "&" of an accelerator is not ("&&" leaves one "&").
QString WithoutAccelerator(QString caption);
// The caption without the ideographic spaces (U+3000) that pad it on screen.
QString WithoutTrailingPadding(QString caption);

}  // namespace nenrix::platform
