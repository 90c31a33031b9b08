// The whole-file write of plain_text_file.cpp for bytes made while they are
// written: shared by WriteFileAtomically and the writer of long lists.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/plain_text_file.h"

namespace nenrix::files::detail {

// Takes the next bytes of the file; 0, or the errno of a failed write.
using ByteSink = std::function<int(std::string_view)>;
// Writes the whole file through the sink; 0, or the errno that stopped it.
using FileBody = std::function<int(const ByteSink&)>;

// WriteFileAtomically with the file's bytes given by `body` (called once);
// `size`, when known, lets a file written in place be grown at once.
void WriteFileAtomicallyFrom(const std::string& path, const FileBody& body,
                             std::optional<std::size_t> size, ReasonWording reason = nullptr);

// The windows' messages for a file that cannot be made or written.
[[noreturn]] void FailCreating(const std::string& path, int error);
[[noreturn]] void FailWriting(const std::string& path, int error);

}  // namespace nenrix::files::detail
