/*
 * Looks print colour codes up in a fixed table and lightens hex colours channel by channel,
 * keeping no state between calls.
 */
#include "ui/palette.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kiv::ui {

namespace {

constexpr std::array<const char*, 8> PALETTE = {"#3a3a3a", "#d84040", "#0e7a30", "#c9a227",
                                                "#2a5db0", "#8e44ad", "#1f8a8a", "#5a5a5a"};
constexpr int64_t FIRST_CODE = 30;
constexpr int64_t FALLBACK_CODE = 32;

}  // namespace

QString color_code_to_hex(int64_t code) {
  // The range check keeps the index inside the table: 37 reads entry 7, while 38 becomes 32 and
  // reads entry 2.
  if (code < FIRST_CODE || code >= FIRST_CODE + static_cast<int64_t>(PALETTE.size())) code = FALLBACK_CODE;
  return QString::fromLatin1(PALETTE[static_cast<size_t>(code - FIRST_CODE)]);
}

QString brighten(const QString& hex, double factor) {
  if (hex.size() != 7 || hex[0] != QLatin1Char('#')) return hex;
  for (int i = 1; i < 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(hex[i].toLatin1()))) return hex;
  QString out = QStringLiteral("#");
  for (int i = 1; i < 7; i += 2) {
    const int v = hex.mid(i, 2).toInt(nullptr, 16);
    // With factor 0.25, 3a is 58 and gains 49.25, so the cast leaves 107, written 6b.
    const int lifted = std::min(255, static_cast<int>(v + (255 - v) * factor));
    out += QStringLiteral("%1").arg(lifted, 2, 16, QLatin1Char('0'));
  }
  return out;
}

}  // namespace kiv::ui
