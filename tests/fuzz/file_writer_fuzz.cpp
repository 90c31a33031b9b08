// The file writer on any text, in both encodings, onto a new name, over an
// old file and over a file with a second name (written in place), whole and
// in pieces: what it leaves reads back as what it was given, every name of
// the file sees it, and nothing else is left in the folder.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/unicode.h"
#include "files/list_text.h"
#include "files/plain_text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string folder;

std::string Slurp(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      bytes.append(buffer, n);
    std::fclose(file);
  }
  return bytes;
}

void Put(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  nenrix::fuzz::Require(file != nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::size_t EntryCount() {
  std::size_t count = 0;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
        ++count;
    }
    ::closedir(dir);
  }
  return count;
}

void RemoveFolder() {
  ::unlink((folder + "/file.txt").c_str());
  ::unlink((folder + "/other.txt").c_str());
  ::rmdir(folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char name[] = "/tmp/nenrix-fuzz-writer-XXXXXX";
  nenrix::fuzz::Require(::mkdtemp(name) != nullptr);
  folder = name;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  using files::TextEncoding;
  if (size < 4) return 0;
  fuzz::Bytes in(data, size);
  const std::uint8_t mode = in.Next8();
  const TextEncoding encoding =
      (mode & 1) != 0 ? TextEncoding::kCodePage932 : TextEncoding::kUtf8WithByteOrderMark;
  const int old = (mode >> 1) % 3;  // 0: no file, 1: one name, 2: two names
  const bool inPieces = (mode & 8) != 0;
  const std::size_t oldSize = in.Next8() * 4u;
  const std::size_t cut = in.Next8();
  const std::u16string text = in.RestAsUtf16();

  const std::string path = folder + "/file.txt";
  const std::string other = folder + "/other.txt";
  ::unlink(path.c_str());
  ::unlink(other.c_str());
  if (old >= 1) Put(path, std::string(oldSize, 'o'));
  if (old == 2) fuzz::Require(::link(path.c_str(), other.c_str()) == 0);

  const std::string expected = files::EncodeTextFile(text, encoding);
  if (inPieces) {
    // The same text in two pieces, cut between characters of its UTF-8.
    std::u16string clean = FromUtf8(ToUtf8(text));
    const std::string utf8 = ToUtf8(clean);
    std::size_t at = utf8.empty() ? 0 : cut % (utf8.size() + 1);
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
    files::TextFileWriter writer(path, encoding);
    writer.Append(std::string_view(utf8).substr(0, at));
    writer.Append(std::string_view(utf8).substr(at));
    writer.Commit();
    fuzz::Require(Slurp(path) == files::EncodeTextFile(clean, encoding));
  } else {
    files::WriteFileAtomically(path, expected);
    fuzz::Require(Slurp(path) == expected);
  }
  const std::string written = Slurp(path);
  if (old == 2) fuzz::Require(Slurp(other) == written);
  fuzz::Require(EntryCount() == (old == 2 ? 2u : 1u));

  // Read back in the encoding it was written in, the text gives the same bytes.
  const bool codePage932 =
      encoding == TextEncoding::kCodePage932 && files::EncodeCodePage932(FromUtf8(ToUtf8(text)));
  files::TextDecoder decoder(codePage932 ? files::InputEncoding::kCodePage932
                                         : files::InputEncoding::kUtf8);
  std::string utf8;
  decoder.Feed(written, utf8);
  decoder.Finish(utf8);
  if (!codePage932) {
    fuzz::Require(utf8.starts_with("\xEF\xBB\xBF"));
    utf8.erase(0, 3);
  }
  fuzz::Require(files::EncodeTextFile(FromUtf8(utf8), encoding) == written);
  return 0;
}
