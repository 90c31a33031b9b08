// The decoder of list files fed in chunks of every size.
#include "files/list_text.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/unicode.h"

namespace nenrix::files {
namespace {

// Cuts the input at fixed byte offsets, wherever characters begin, and ends with one Finish, which
// brings out what a cut-off last character leaves. `chunk` must be above zero for the loop to
// advance; 5 bytes in chunks of 2 are fed as 2, 2 and 1.
std::string Decode(std::string_view bytes, InputEncoding encoding, std::size_t chunk,
                   InputEncoding* judged = nullptr) {
  TextDecoder decoder(encoding);
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += chunk) decoder.Feed(bytes.substr(i, chunk), out);
  decoder.Finish(out);
  if (judged != nullptr) *judged = decoder.encoding();
  return out;
}

TEST(TextDecoder, ChunksOfEverySizeGiveTheSameText) {
  const std::string utf8 = "生年月日,ﾊﾝｶｸ,～①\r\nS55.5.3,髙橋,\"a\nb\"\r\n";
  // Each character of the sample has to exist in code page 932, since the optional is dereferenced
  // unchecked.
  const std::string cp932 = *EncodeCodePage932(FromUtf8(utf8));
  struct Case {
    const char* name;
    std::string bytes;
    InputEncoding given;
    std::string text;
    // What encoding() must give after Finish; input of ASCII alone decides nothing and stays
    // kRecognised.
    InputEncoding judged;
  };
  // A byte order mark stays in the text. Each byte of a character cut short becomes its own
  // U+FFFD, so E5 B9 at the end gives two.
  const Case kCases[] = {
      {"UTF-8 recognised", utf8, InputEncoding::kRecognised, utf8, InputEncoding::kUtf8},
      {"BOM recognised", "\xEF\xBB\xBF" + utf8, InputEncoding::kRecognised, "\xEF\xBB\xBF" + utf8,
       InputEncoding::kUtf8},
      {"code page 932 recognised", cp932, InputEncoding::kRecognised, utf8,
       InputEncoding::kCodePage932},
      {"code page 932 given", cp932, InputEncoding::kCodePage932, utf8,
       InputEncoding::kCodePage932},
      {"ASCII alone", "a,b\r\n", InputEncoding::kRecognised, "a,b\r\n", InputEncoding::kRecognised},
      {"bad UTF-8 bytes replaced",
       "a\xFF"
       "b\xE5\xB9",
       InputEncoding::kUtf8,
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD",
       InputEncoding::kUtf8},
      {"a lone lead byte of code page 932", "a\x82", InputEncoding::kCodePage932, "a\xEF\xBF\xBD",
       InputEncoding::kCodePage932},
  };
  for (const Case& c : kCases) {
    // One byte at a time splits each multibyte character; 65,536 exceeds each sample, so the whole
    // goes in by one Feed.
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1 << 16}}) {
      InputEncoding judged{};
      EXPECT_EQ(Decode(c.bytes, c.given, chunk, &judged), c.text)
          << c.name << ", chunks of " << chunk;
      EXPECT_EQ(judged, c.judged) << c.name << ", chunks of " << chunk;
    }
  }
}

TEST(TextDecoder, EncodingNames) {
  InputEncoding e{};
  EXPECT_TRUE(ParseInputEncoding("Shift_JIS", e));
  EXPECT_EQ(e, InputEncoding::kCodePage932);
  EXPECT_TRUE(ParseInputEncoding("UTF8", e));
  EXPECT_EQ(e, InputEncoding::kUtf8);
  EXPECT_TRUE(ParseInputEncoding("auto", e));
  EXPECT_EQ(e, InputEncoding::kRecognised);
  EXPECT_FALSE(ParseInputEncoding("latin1", e));
}

}  // namespace
}  // namespace nenrix::files
