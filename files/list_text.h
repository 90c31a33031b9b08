// Long texts read and written piece by piece, without Qt: the lists of
// 名簿（一括） as the command line and the window read and save them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "files/plain_text_file.h"

namespace nenrix::files {

enum class InputEncoding {
  kRecognised,  // UTF-8 (with or without its byte-order mark) or code page 932, judged by the bytes
  kUtf8,
  kCodePage932,
};

// "utf-8", "utf8", "cp932", "shift_jis", "sjis", "windows-31j" (either case)
// and "auto": the encoding an option names; false for any other name.
bool ParseInputEncoding(std::string_view name, InputEncoding& encoding);

// Turns the bytes of a text file, fed in chunks of any size, into UTF-8.
// Recognised: the text is UTF-8 when it begins with the byte-order mark or
// when its first non-ASCII bytes (the rest of the chunk they stand in) are
// well-formed UTF-8; code page 932 otherwise. In UTF-8, bytes that are not
// well-formed become U+FFFD; in code page 932, a byte that names no
// character does. The byte-order mark is kept (the list reader skips it).
class TextDecoder {
 public:
  explicit TextDecoder(InputEncoding encoding);
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  // Appends the UTF-8 of `bytes` to `out`; a character cut at the chunk's
  // end waits for the next chunk. Throws nenrix::Failure when the system
  // has no converter from code page 932.
  void Feed(std::string_view bytes, std::string& out);
  // The end of the text: bytes still waiting become U+FFFD.
  void Finish(std::string& out);

  // The encoding judged (kRecognised until a non-ASCII byte was seen).
  [[nodiscard]] InputEncoding encoding() const { return encoding_; }

 private:
  void Decide(std::string_view bytes);
  void FeedUtf8(std::string_view bytes, std::string& out);
  void FeedCodePage932(std::string_view bytes, std::string& out);

  InputEncoding encoding_;
  std::string held_;  // the start of a character cut at a chunk's end, or bytes to judge
  bool finishing_ = false;
  struct Converter;
  std::unique_ptr<Converter> converter_;
};

// A text file written in pieces, then saved as a whole exactly as
// WriteFileAtomically(path, EncodeTextFile(text, encoding)) saves the text
// of all the pieces: in code page 932 when the whole text fits it and the
// encoding asks for it, else in UTF-8 after its byte-order mark. The pieces
// wait in a file beside the target (no memory grows with them); Commit
// replaces the target only when everything was written, and a writer
// dropped without Commit leaves the target as it was.
class TextFileWriter {
 public:
  // Throws nenrix::Failure (the windows' message) when the file beside the
  // target cannot be made.
  TextFileWriter(std::string path, TextEncoding encoding);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Appends UTF-8 text. Throws nenrix::Failure when it cannot be written.
  void Append(std::string_view utf8);
  // Saves the file; throws nenrix::Failure as WriteFileAtomically does.
  void Commit();

 private:
  std::string path_;
  TextEncoding encoding_;
  std::string spoolPath_;
  int spool_ = -1;
  std::string buffer_;
};

}  // namespace nenrix::files
