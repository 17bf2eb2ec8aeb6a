/*
 * Switches a QFileDialog to Qt's own widgets and puts Chinese texts into it from two sides.
 * ChineseKinds names the file kinds, while ChineseColumns sits between the file model and the view
 * to replace headers and dates. ask_folder runs such a dialog for folders only.
 */
#include "ide/dialogs/file_dialog_look.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace kiv::ide {

namespace {

// In the order of QFileSystemModel's columns; the values also index the header names.
enum Column { NAME, SIZE, KIND, MODIFIED };

class ChineseKinds : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    // Tested first, because a folder's name may contain a dot and so have a suffix.
    if (info.isDir()) return QStringLiteral("文件夹");
    const QString suffix = info.suffix();
    if (suffix.compare(QStringLiteral("ikv"), Qt::CaseInsensitive) == 0) return QStringLiteral("KIV 程序");
    if (suffix.isEmpty()) return QStringLiteral("文件");
    // Just the part after the last dot counts: "a.tar.gz" becomes "GZ 文件".
    return suffix.toUpper() + QStringLiteral(" 文件");
  }
};

class ChineseColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const QString names[] = {QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("类型"),
                                    QStringLiteral("修改时间")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= NAME && section <= MODIFIED)
      return names[section];
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == MODIFIED)
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
        return files->lastModified(mapToSource(index)).toString(QStringLiteral("yyyy/M/d HH:mm"));
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void use_chinese_file_dialog(QFileDialog& dialog) {
  // Dialogs come and go; the kinds are the same for all of them.
  static ChineseKinds kinds;
  // Needed for the next two settings, which a native dialog would not use.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The dialog does not take ownership of the provider, so it has to outlive the dialog; being
  // static, it does.
  dialog.setIconProvider(&kinds);
  dialog.setProxyModel(new ChineseColumns(&dialog));
}

}  // namespace kiv::ide

namespace kiv::ide {

QString ask_folder(QWidget* owner, const QString& title, const QString& start) {
  QFileDialog dialog(owner, title, start);
  use_chinese_file_dialog(dialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace kiv::ide
