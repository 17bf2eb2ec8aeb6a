/*
 * Chooses where the pinned list is stored, and reads and writes it as one entry per line.
 */
#include "ide/project/pinned_list.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include "core/libs/app_folder.h"
#include "ide/files/program_file.h"
#include "ide/project/project_node.h"

namespace kiv::ide {

QString pinned_path(const QString& app_dir) {
  const QString name = QStringLiteral(".kiv_pinned.txt");
  const QFileInfo folder(app_dir);
  const QString installed = QString::fromStdString(installed_data_folder());
  // The canonical path has links resolved, so a linked way into the package folder is compared by
  // its real location.
  const bool package_folder = !installed.isEmpty() && installed == folder.canonicalFilePath();
  if (folder.isDir() && folder.isWritable() && !package_folder) return join_path(app_dir, name);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return join_path(join_path(data, QStringLiteral("kiv")), name);
}

void load_pinned(const QString& list_path, QSet<QString>& pinned) {
  QFile file(list_path);
  if (!file.open(QIODevice::ReadOnly)) return;
  while (!file.atEnd()) {
    const QByteArray raw = file.readLine();
    if (raw.isEmpty() && file.error() != QFileDevice::NoError) return;
    // A fresh stateless decoder for each line reports a sequence cut off at the line's end as an
    // error instead of waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = utf8.decode(raw);
    if (utf8.hasError()) return;
    const QString entry = line.trimmed();
    if (!entry.isEmpty()) pinned.insert(entry);
  }
}

void save_pinned(const QString& list_path, const QSet<QString>& pinned) {
  // QString would compare UTF-16 units and put U+1F600 (first unit D83D) before U+FF01; as UTF-32
  // it sorts after it, by code point.
  std::vector<std::u32string> entries;
  for (const QString& p : pinned) entries.push_back(p.toStdU32String());
  std::sort(entries.begin(), entries.end());
  QString text;
  for (const std::u32string& e : entries) text += QString::fromStdU32String(e) + PLATFORM_LINE_END;
  // Written aside and swapped in, so a failed write keeps the old list.
  QDir().mkpath(QFileInfo(list_path).absolutePath());
  QSaveFile file(list_path);
  if (!file.open(QIODevice::WriteOnly)) return;
  // A failed write needs no check here, because commit then refuses to replace the file.
  file.write(text.toUtf8());
  file.commit();
}

}  // namespace kiv::ide
