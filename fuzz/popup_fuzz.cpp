// The popup grammar on arbitrary block text. Like the parser, it is handed
// valid UTF-8 only. The input is wrapped in {pop} markers half of the time,
// so most runs reach the tag scan.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/model/text.h"
#include "core/parser/popup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool wrap = data[0] & 1;
  const std::string raw(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string body = kiv::text::is_valid_utf8(raw) ? raw : kiv::text::sanitize_utf8(raw);
  const std::string text = wrap ? "{pop}" + std::string(body) + "{pop}" : std::string(body);
  const kiv::FormResult r = kiv::parse_popup(text, 1);
  if (r.node && r.error) std::abort();
  if (wrap && !r.node && !r.error) std::abort();
  for (size_t pos = 0; pos <= body.size();) {
    const auto tag = kiv::pop_next_tag(body, pos);
    if (!tag) break;
    if (tag->value_start > tag->value_end || tag->value_end > body.size() || tag->resume > body.size() ||
        tag->resume <= pos)
      std::abort();
    pos = tag->resume;
  }
  return 0;
}
