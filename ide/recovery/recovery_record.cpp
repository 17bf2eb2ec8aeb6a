/*
 * Joins a record's header and text into one byte string for writing, and cuts them apart again at
 * the first newline when reading.
 */
#include "ide/recovery/recovery_record.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include "ide/files/program_file.h"

namespace kiv::ide {

namespace {

const QString FORMAT_KEY = QStringLiteral("kiv-recovery");
constexpr int FORMAT_VERSION = 1;

QByteArray header(const RecoveryRecord& record) {
  QJsonObject o;
  o[FORMAT_KEY] = FORMAT_VERSION;
  o[QStringLiteral("pid")] = record.pid;
  o[QStringLiteral("file")] = record.file ? QJsonValue(*record.file) : QJsonValue(QJsonValue::Null);
  // Compact JSON holds no line break of its own and escapes one inside a path, so the first
  // newline byte is sure to end the header.
  return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace

QString write_recovery_record(const QString& path, const RecoveryRecord& record) {
  return write_file_atomically(path, header(record) + record.text.toUtf8());
}

std::optional<RecoveryRecord> read_recovery_record(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  const qsizetype end = bytes.indexOf('\n');
  if (end < 0) return std::nullopt;
  const QJsonObject o = QJsonDocument::fromJson(bytes.first(end)).object();
  // A line that is not a JSON object parses to an empty one, whose missing key reads as 0 rather
  // than 1, so a foreign file is refused here.
  if (o.value(FORMAT_KEY).toInt() != FORMAT_VERSION) return std::nullopt;
  RecoveryRecord record;
  record.pid = o.value(QStringLiteral("pid")).toInteger();
  if (o.value(QStringLiteral("file")).isString()) record.file = o.value(QStringLiteral("file")).toString();
  // fromUtf8 would drop a leading byte-order mark; the decoder keeps it.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  // A newline at index 40 puts the text at 41; when nothing follows it, the text is empty.
  record.text = decode(bytes.sliced(end + 1));
  return record;
}

}  // namespace kiv::ide
