#include "core/model/gb18030.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>

#include <limits>
#include <memory>
#include <vector>

namespace kiv::text {

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

}  // namespace

std::optional<std::string> decode_gb18030(std::string_view bytes) {
  // ICU counts in 32-bit sizes; no program file comes near that.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 4)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> conv(ucnv_open("GB18030", &status));
  if (U_FAILURE(status)) return std::nullopt;
  // Stop at the first undefined or incomplete sequence instead of
  // substituting it.
  ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  const auto in_size = static_cast<int32_t>(bytes.size());
  // GB18030 never needs more UTF-16 units than it has bytes (plus one).
  std::vector<UChar> units(static_cast<size_t>(in_size) + 1);
  const int32_t n = ucnv_toUChars(conv.get(), units.data(), in_size + 1, bytes.data(), in_size, &status);
  if (U_FAILURE(status)) return std::nullopt;
  // A UTF-16 unit becomes at most three UTF-8 bytes.
  std::string out(static_cast<size_t>(n) * 3, '\0');
  int32_t written = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, units.data(), n, &status);
  if (U_FAILURE(status)) return std::nullopt;
  out.resize(static_cast<size_t>(written));
  return out;
}

}  // namespace kiv::text
