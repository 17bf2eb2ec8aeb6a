// Reading and writing program files.
//
// A program file is UTF-8 text. Reading accepts CR LF, a lone CR and a lone
// LF as one line break each. A leading byte-order mark is not part of the
// text (a learner cannot see it, and the parser would not find "/being/"
// behind it): it is reported beside the text and written back on saving, so
// the file keeps its bytes. A file that is not UTF-8 but is GB18030 (what
// Chinese Windows saves as "ANSI") is read as such and reported as such; the
// caller decides whether to take it. Writing turns each line break into the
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

// How the text stood in the file.
enum class FileEncoding {
  Utf8,
  Utf8WithByteOrderMark,
  Gb18030,  // not UTF-8; saving turns it into UTF-8
};

// The text with line breaks as "\n".
struct ProgramText {
  QString text;
  FileEncoding encoding = FileEncoding::Utf8;
};

// The failure's message.
struct ReadFailure {
  QString message;
};
std::variant<ProgramText, ReadFailure> read_program_file(const QString& path);

enum class ByteOrderMark { Absent, Present };

// Writes `text` (line breaks as "\n") as UTF-8, after a byte-order mark if
// asked; the failure's message, or empty.
QString write_program_file(const QString& path, const QString& text, ByteOrderMark mark = ByteOrderMark::Absent);

// Writes `bytes` through a temporary file that replaces `path` only when
// complete; "" on success, else the reason and the path.
QString write_file_atomically(const QString& path, const QByteArray& bytes);

// Every CR LF and lone CR as LF.
QString normalize_line_breaks(QString text);

}  // namespace kiv::ide
