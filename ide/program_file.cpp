/*
 * Reads program files into text with "\n" line breaks and writes them back with the platform's
 * line end. Failures come back as messages ending in the path.
 */
#include "ide/program_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/model/text.h"

namespace kiv::ide {

QString normalize_line_breaks(QString text) {
  // The pairs go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

std::variant<QString, ReadFailure> read_program_file(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return ReadFailure{f.errorString() + QStringLiteral(": ") + path};
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return ReadFailure{f.errorString() + QStringLiteral(": ") + path};
  // Decoding would put replacement characters in place of malformed bytes, and a later save would
  // then lose the originals.
  if (!kiv::text::is_valid_utf8(std::string_view(bytes.constData(), bytes.size())))
    return ReadFailure{QStringLiteral("不是有效的 UTF-8 文本: ") + path};
  // fromUtf8 would drop a leading byte-order mark; the decoder keeps it.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return normalize_line_breaks(decode(bytes));
}

QString write_program_file(const QString& path, const QString& text) {
  QString out = text;
  if (PLATFORM_LINE_END != QLatin1String("\n")) out.replace(QLatin1Char('\n'), PLATFORM_LINE_END);
  return write_file_atomically(path, out.toUtf8());
}

QString write_file_atomically(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  // Unbuffered, so a failing write shows here and not only inside commit.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return f.errorString() + QStringLiteral(": ") + path;
  if (f.write(bytes) != bytes.size()) {
    // The message is taken before cancelWriting, which sets an error text of its own.
    QString msg = f.errorString();
    f.cancelWriting();
    return msg + QStringLiteral(": ") + path;
  }
  if (!f.commit()) return f.errorString() + QStringLiteral(": ") + path;
  return {};
}

}  // namespace kiv::ide
