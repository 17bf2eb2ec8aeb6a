// Reading and writing program files.
//
// A program file is UTF-8 text. Reading accepts CR LF, a lone CR and a lone
// LF as one line break each, and keeps a leading byte-order mark as an
// invisible first character. Writing turns each line break into the
// platform's line end and never loses the old file: the text goes to a
// temporary file in the same folder, which then replaces the target in one
// rename, so a failed or interrupted save leaves the previous contents whole.
#pragma once

#include <variant>

#include <QString>

namespace kiv::ide {

#ifdef Q_OS_WIN
inline const QString PLATFORM_LINE_END = QStringLiteral("\r\n");
#else
inline const QString PLATFORM_LINE_END = QStringLiteral("\n");
#endif

// The text with line breaks as "\n", or the failure's message.
struct ReadFailure {
  QString message;
};
std::variant<QString, ReadFailure> read_program_file(const QString& path);

// Writes `text` (line breaks as "\n"); the failure's message, or empty.
QString write_program_file(const QString& path, const QString& text);

// Writes `bytes` through a temporary file that replaces `path` only when
// complete; "" on success, else the reason and the path.
QString write_file_atomically(const QString& path, const QByteArray& bytes);

// Every CR LF and lone CR as LF.
QString normalize_line_breaks(QString text);

}  // namespace kiv::ide
