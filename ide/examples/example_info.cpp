/*
 * Reads example files and works out what the gallery shows of them. load_examples() passes each
 * file's text to describe_example(), which takes the title and description from the first comment
 * and the stage objects from the parsed program.
 */
#include "ide/examples/example_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/parser/parse.h"

namespace kiv::ide {

namespace {

// Declarations in blocks count too; click handlers run later, if at all.
void collect_objects(const NodeList& nodes, std::vector<StageSketchObject>& out) {
  for (const NodePtr& n : nodes) {
    if (!n) continue;
    if (n->kind == Kind::BUTTON || n->kind == Kind::ITEM) {
      // Values the node lacks get defaults: an empty caption, position 0, 0 and colour 32.
      out.push_back({QString::fromStdString(n->text().value_or("")), n->bx().value_or(0), n->by().value_or(0),
                     n->color().value_or(32)});
    } else if (n->kind == Kind::IF || n->kind == Kind::FOR_N || n->kind == Kind::FOR_C) {
      // Both branches of a condition are collected, as nothing is run to choose one.
      collect_objects(n->body(), out);
      collect_objects(n->else_body(), out);
    }
  }
}

}  // namespace

ExampleInfo describe_example(const QString& path, const QString& source) {
  ExampleInfo info;
  info.path = path;
  info.source = source;
  info.title = QFileInfo(path).completeBaseName();
  static const QRegularExpression comment(QStringLiteral("\\^([^^\\n]+)\\^"));
  const QRegularExpressionMatch m = comment.match(source);
  if (m.hasMatch()) {
    const QString text = m.captured(1).trimmed();
    static const QRegularExpression split(QStringLiteral("[：，]"));
    const qsizetype at = text.indexOf(split);
    // "计数：点一下" gives the title "计数" and the description "点一下". Without a separator, or with one at
    // the very start, the whole comment is the title.
    info.title = at > 0 ? text.left(at).trimmed() : text;
    info.description = at > 0 ? text.mid(at + 1).trimmed() : QString();
  }
  const ParseResult parsed = parse(source.toStdString());
  // Without a full tree the objects stay empty, and the gallery shows a blank picture.
  if (parsed.nodes) collect_objects(*parsed.nodes, info.objects);
  return info;
}

std::vector<ExampleInfo> load_examples(const QString& folder) {
  std::vector<ExampleInfo> out;
  for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.ikv")}, QDir::Files, QDir::Name)) {
    QFile file(f.absoluteFilePath());
    // A file that cannot be opened is left out, and the rest still load.
    if (!file.open(QIODevice::ReadOnly)) continue;
    out.push_back(describe_example(f.absoluteFilePath(), QString::fromUtf8(file.readAll())));
  }
  return out;
}

}  // namespace kiv::ide
