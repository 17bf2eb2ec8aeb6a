#include "core/model/gb18030.h"

#include <iconv.h>

#include <cerrno>

namespace kiv::text {

// The C library's converter is used rather than ICU: it is loaded only when
// a GBK file is actually read, so the core starts without ICU's tables.
std::optional<std::string> decode_gb18030(std::string_view bytes) {
  iconv_t conv = iconv_open("UTF-8", "GB18030");
  if (conv == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // A GB18030 sequence of n bytes never needs more than 2n UTF-8 bytes
  // (two-byte sequences become three UTF-8 bytes at most, four-byte ones four).
  out.resize(bytes.size() * 2 + 4);
  char* in = const_cast<char*>(bytes.data());  // iconv's signature; the input is never written
  size_t in_left = bytes.size();
  char* dst = out.data();
  size_t out_left = out.size();
  // An undefined sequence (EILSEQ) or one cut off at the end (EINVAL) makes
  // the whole text undecodable instead of being substituted.
  const size_t r = iconv(conv, &in, &in_left, &dst, &out_left);
  iconv_close(conv);
  if (r == static_cast<size_t>(-1) || in_left != 0) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace kiv::text
