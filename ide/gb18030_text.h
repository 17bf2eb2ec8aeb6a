// Text saved by Chinese Windows in its legacy code page (GBK, and its
// superset GB18030), decoded strictly: a byte sequence that GB18030 does not
// define makes the whole text undecodable rather than a replacement
// character, so a file that is neither UTF-8 nor GBK is not mistaken for one.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace kiv::ide {

// The text `bytes` spell in GB18030, or nothing when they are not GB18030.
std::optional<QString> decode_gb18030(const QByteArray& bytes);

}  // namespace kiv::ide
