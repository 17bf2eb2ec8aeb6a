// A recovery file: the unsaved text of one running IDE, with the path of
// the file the text belongs to, kept so a crash, a kill or a power cut does
// not lose it.
//
// The file is one line of JSON, {"kiv-recovery":1,"pid":N,"file":PATH or
// null}, then the text in UTF-8 exactly as it is. It is written whole to a
// temporary file that then replaces the old one, so an interrupted write
// leaves the previous snapshot.
#pragma once

#include <optional>

#include <QString>

namespace kiv::ide {

struct RecoveryRecord {
  QString text;
  std::optional<QString> file;
  qint64 pid = 0;  // of the IDE that wrote it, for whoever looks at the folder
};

// Writes `record` to `path`; the failure's message, or empty.
QString write_recovery_record(const QString& path, const RecoveryRecord& record);

// The record at `path`; nothing when it cannot be read or is no record.
std::optional<RecoveryRecord> read_recovery_record(const QString& path);

}  // namespace kiv::ide
