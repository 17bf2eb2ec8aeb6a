/*
 * Converts between a file's bytes and editor text with "\n" line breaks. Reading checks the bytes,
 * decodes them and reports the encoding beside the text; writing puts line ends and mark back and
 * passes the bytes to write_file_atomically.
 */
#include "ide/files/program_file.h"

#include <optional>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/model/text.h"
#include "ide/files/gb18030_text.h"

namespace kiv::ide {

QString normalize_line_breaks(QString text) {
  // Pairs go first: "a\r\nb\rc" becomes "a\nb\nc", while replacing lone CRs first would turn the
  // pair into two breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

namespace {

const QByteArray UTF8_BOM = QByteArrayLiteral("\xEF\xBB\xBF");

}  // namespace

std::variant<ProgramText, ReadFailure> read_program_file(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return ReadFailure{f.errorString() + QStringLiteral(": ") + path};
  QByteArray bytes = f.readAll();
  // readAll returns whatever it got before an error, so a partial read has to be caught here.
  if (f.error() != QFileDevice::NoError) return ReadFailure{f.errorString() + QStringLiteral(": ") + path};
  // Checked before decoding because QStringDecoder puts replacement characters in place of bad
  // bytes. GB18030 is tried second, so bytes valid in both count as UTF-8.
  if (!kiv::text::is_valid_utf8(std::string_view(bytes.constData(), bytes.size()))) {
    if (std::optional<QString> gbk = decode_gb18030(bytes))
      return ProgramText{normalize_line_breaks(std::move(*gbk)), FileEncoding::Gb18030};
    return ReadFailure{QStringLiteral("不是有效的 UTF-8 文本: ") + path};
  }
  FileEncoding encoding = FileEncoding::Utf8;
  if (bytes.startsWith(UTF8_BOM)) {
    bytes.remove(0, UTF8_BOM.size());
    encoding = FileEncoding::Utf8WithByteOrderMark;
  }
  // Only the first mark is the file's; a second one is a character of the
  // text, which the decoder keeps (fromUtf8 would drop it).
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return ProgramText{normalize_line_breaks(decode(bytes)), encoding};
}

QString write_program_file(const QString& path, const QString& text, ByteOrderMark mark) {
  QString out = text;
  // The text must hold no CR: where the line end is "\r\n", an existing "\r\n" would become
  // "\r\r\n".
  if (PLATFORM_LINE_END != QLatin1String("\n")) out.replace(QLatin1Char('\n'), PLATFORM_LINE_END);
  QByteArray bytes = out.toUtf8();
  if (mark == ByteOrderMark::Present) bytes.prepend(UTF8_BOM);
  return write_file_atomically(path, bytes);
}

QString write_file_atomically(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  // Unbuffered, so a failing write shows here and not only inside commit.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return f.errorString() + QStringLiteral(": ") + path;
  if (f.write(bytes) != bytes.size()) {
    // Copied first, since cancelWriting sets an error of its own.
    QString msg = f.errorString();
    f.cancelWriting();
    return msg + QStringLiteral(": ") + path;
  }
  if (!f.commit()) return f.errorString() + QStringLiteral(": ") + path;
  return {};
}

}  // namespace kiv::ide
