/*
 * Judges a typed name in steps: an empty or equal answer changes nothing, then the trimmed text is
 * refused if it could lead to another folder, and otherwise it gets the program extension unless
 * it has one.
 */
#include "ide/project/new_file_name.h"

namespace kiv::ide {

namespace {

const QString PROGRAM_SUFFIX = QStringLiteral(".ikv");

bool leaves_its_folder(const QString& name) {
  return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral(".."));
}

}  // namespace

// The answer is compared with the old name as typed, before trimming.
NewFileName new_file_name(const QString& old_name, const QString& answer) {
  if (answer.isEmpty() || answer == old_name) return {};
  QString name = answer.trimmed();
  if (leaves_its_folder(name))
    return {NewFileName::Outcome::Refused,
            QStringLiteral("新文件名不能含有 /、\\ 或 ..，只能改名字，不能把文件移到别的文件夹: ") + name};
  // Case is ignored: "A.IKV" stays as typed, while "a.txt" becomes "a.txt.ikv".
  if (!name.toLower().endsWith(PROGRAM_SUFFIX)) name += PROGRAM_SUFFIX;
  return {NewFileName::Outcome::Accepted, name};
}

}  // namespace kiv::ide
