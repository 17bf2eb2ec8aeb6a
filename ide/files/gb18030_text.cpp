#include "ide/files/gb18030_text.h"

#include <string_view>

#include <QStringDecoder>

#include "core/model/gb18030.h"

namespace kiv::ide {

std::optional<QString> decode_gb18030(const QByteArray& bytes) {
  std::optional<std::string> utf8 = text::decode_gb18030(std::string_view(bytes.constData(), bytes.size()));
  if (!utf8) return std::nullopt;
  // A mark GB18030 spelled is a character of the text: keep it.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decode(QByteArrayView(utf8->data(), static_cast<qsizetype>(utf8->size())));
}

}  // namespace kiv::ide
