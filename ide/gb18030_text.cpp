#include "ide/gb18030_text.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <limits>
#include <memory>

namespace kiv::ide {

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

}  // namespace

std::optional<QString> decode_gb18030(const QByteArray& bytes) {
  // ICU counts in 32-bit sizes; no program file comes near that.
  if (bytes.size() > std::numeric_limits<int32_t>::max() / 2) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> conv(ucnv_open("GB18030", &status));
  if (U_FAILURE(status)) return std::nullopt;
  // Stop at the first undefined or incomplete sequence instead of
  // substituting it.
  ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  const auto in_size = static_cast<int32_t>(bytes.size());
  // GB18030 never needs more UTF-16 units than it has bytes (plus one).
  QString out(in_size + 1, Qt::Uninitialized);
  const int32_t n = ucnv_toUChars(conv.get(), reinterpret_cast<char16_t*>(out.data()), in_size + 1,
                                  bytes.constData(), in_size, &status);
  if (U_FAILURE(status)) return std::nullopt;
  out.truncate(n);
  return out;
}

}  // namespace kiv::ide
