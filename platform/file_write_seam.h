// Lets tests make the disk look full for WriteSystemTextFile.
#pragma once

#include <QtGlobal>
#include <optional>

namespace nenrix::platform {

// With a value, a saved file whose bytes exceed `bytes` fails while being
// written, after the bytes that fit, as on a full disk (error ENOSPC).
// std::nullopt restores the real disk.
void SetDiskSpaceForTesting(std::optional<qint64> bytes);

}  // namespace nenrix::platform
