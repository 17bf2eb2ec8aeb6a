// Text saved by Chinese Windows in its legacy code page (GBK, and its
// superset GB18030), decoded strictly: a byte sequence that GB18030 does not
// define makes the whole text undecodable rather than a replacement
// character, so a file that is neither UTF-8 nor GBK is not mistaken for one.
// The editor and kiv-run read such files alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kiv::text {

// The text `bytes` spell in GB18030, as UTF-8, or nothing when they are not GB18030.
std::optional<std::string> decode_gb18030(std::string_view bytes);

}  // namespace kiv::text
