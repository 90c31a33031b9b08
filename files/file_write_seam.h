// Lets tests make the disk look full for WriteFileAtomically.
#pragma once

#include <cstdint>
#include <optional>

namespace nenrix::files {

// With a value, a written file whose bytes exceed `bytes` fails as on a full
// disk (error ENOSPC): a new file after the bytes that fit, a file written in
// place before its first byte changes. std::nullopt restores the real disk.
void SetDiskSpaceForTesting(std::optional<std::int64_t> bytes);

}  // namespace nenrix::files
