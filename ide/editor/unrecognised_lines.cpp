#include "ide/editor/unrecognised_lines.h"

#include "core/parser/parse.h"

namespace kiv::ide {

std::set<int> unrecognised_lines(const QString& text) {
  std::set<int> lines;
  try {
    const QByteArray utf8 = text.toUtf8();
    const ParseResult result = parse(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    for (const Diagnostic& d : result.errors)
      if (d.line > 0 && d.message.find("无法识别") != std::string::npos) lines.insert(d.line);
  } catch (...) {
    // A plug-in library may throw while the text is parsed; colouring goes
    // on without red lines.
    lines.clear();
  }
  return lines;
}

}  // namespace kiv::ide
