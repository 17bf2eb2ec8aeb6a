/*
 * Sets up the process-wide Qt application and reads a fuzz input front to back through one shared
 * position, so numbers must be taken before the rest as text.
 */
#include "qt_fuzz_app.h"

#include <QApplication>
#include <QByteArray>

namespace kiv::fuzz {

void start_offscreen_app(int* argc, char*** argv) {
  // Qt picks its platform plugin while the application is constructed, so the variable has to be
  // set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets the targets create live as long as the process; so does this.
  static QApplication* const app = new QApplication(*argc, *argv);
  (void)app;
}

uint8_t InputReader::byte() { return at_ < size_ ? data_[at_++] : 0; }

uint16_t InputReader::word() {
  // Read in a statement of its own because the operands of | have no fixed order of evaluation;
  // bytes 0x34 0x12 give 0x1234.
  const uint16_t low = byte();
  return static_cast<uint16_t>(low | (byte() << 8));
}

QString InputReader::rest_as_text() {
  const size_t n = size_ - at_;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_), static_cast<qsizetype>(n));
  at_ = size_;
  return text;
}

// With length 5, offset 0 gives 5, offset 5 gives 0 and offset 6 wraps round to 5. The + 1 also
// keeps the divisor above zero for an empty text.
int position_from_end(uint16_t offset, int length) { return length - static_cast<int>(offset % (length + 1)); }

}  // namespace kiv::fuzz
