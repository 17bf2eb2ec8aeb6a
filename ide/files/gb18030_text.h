// Text saved by Chinese Windows in its legacy code page (GBK, and its
// superset GB18030), strictly decoded as the core does it
// (core/model/gb18030.h), for the editor.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace kiv::ide {

// The text `bytes` spell in GB18030, or nothing when they are not GB18030.
std::optional<QString> decode_gb18030(const QByteArray& bytes);

}  // namespace kiv::ide
