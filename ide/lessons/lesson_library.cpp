/*
 * Turns a folder's lesson files into entries. One that cannot be opened or decoded still gets an
 * entry, with problems in place of a lesson, so title() falls back to the file name and markdown()
 * lists what is wrong.
 */
#include "ide/lessons/lesson_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/model/gb18030.h"
#include "core/model/text.h"

namespace kiv::ide {

namespace {

lessons::ParsedLesson read_lesson(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return {std::nullopt, {{0, "无法读取这一课的文件：" + f.errorString().toStdString()}}};
  const QByteArray bytes = f.readAll();
  std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
  // UTF-8 is tried first, because its bytes can often be decoded as GB18030 too and would come out
  // as the wrong characters.
  if (!kiv::text::is_valid_utf8(text)) {
    std::optional<std::string> gbk = kiv::text::decode_gb18030(text);
    if (!gbk) return {std::nullopt, {{0, "这一课的文件不是 UTF-8 文本"}}};
    text = std::move(*gbk);
  }
  return lessons::parse_lesson(text);
}

}  // namespace

QString LessonEntry::title() const {
  if (parsed.lesson) return QString::fromStdString(parsed.lesson->title);
  return QFileInfo(path).fileName();
}

QString LessonEntry::markdown() const {
  if (parsed.lesson) return QString::fromStdString(parsed.lesson->shown_markdown);
  QString text =
      QStringLiteral("# ⚠ 这一课打不开\n\n") + QFileInfo(path).fileName() + QStringLiteral(" 里有问题：\n\n");
  for (const lessons::LessonProblem& p : parsed.problems)
    text += QStringLiteral("- ") + QString::fromStdString(p.describe()) + QLatin1Char('\n');
  return text;
}

std::vector<LessonEntry> load_lessons(const QString& folder, const QString& group, const QString& copies) {
  std::vector<LessonEntry> out;
  // A QDir made from an empty path means the current directory, whose .md files would be listed as
  // lessons.
  if (folder.isEmpty()) return out;
  const QDir dir(folder);
  const QDir copy_dir(group.isEmpty() ? copies : QDir(copies).filePath(group));
  for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
    LessonEntry e;
    e.path = f.absoluteFilePath();
    // In group "A", 1.2.md gets the key A/1.2 and the copy A/1.2.ikv; completeBaseName() cuts only
    // the last suffix, so 1.3.md stays apart from it.
    e.key = group.isEmpty() ? f.completeBaseName() : group + QLatin1Char('/') + f.completeBaseName();
    e.copy_path = copy_dir.filePath(f.completeBaseName() + QStringLiteral(".ikv"));
    e.parsed = read_lesson(e.path);
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace kiv::ide
