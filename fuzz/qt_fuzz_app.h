// What the Qt-linking fuzz targets share: one application on the offscreen
// platform for the whole process, and the leading bytes of an input read
// as numbers (positions in the text, which command to run).
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

namespace kiv::fuzz {

// Starts the application once, before the first input (from
// LLVMFuzzerInitialize, which hands over libFuzzer's own arguments).
void start_offscreen_app(int* argc, char*** argv);

// Hands out an input's leading bytes, then the rest as text.
class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // The next byte, or 0 once the input is used up.
  uint8_t byte();
  // The next two bytes, little-endian.
  uint16_t word();
  // Everything not read yet, decoded as UTF-8 (invalid bytes become
  // replacement characters, as when the editor loads a damaged file).
  QString rest_as_text();

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A position in a text of `length` characters, counted back from its end,
// so that seeds with a zero offset put the cursor after the last character.
int position_from_end(uint16_t offset, int length);

}  // namespace kiv::fuzz
