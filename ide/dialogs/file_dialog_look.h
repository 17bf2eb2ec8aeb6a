// The file and folder dialogs as a child reads them: the toolkit's own
// dialog (the system's may ignore the window's dark colours and language),
// with Chinese column names, kinds ("文件夹", "KIV 程序") and dates written
// the Chinese way, short enough that nothing is cut off.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace kiv::ide {

// Call before the dialog is shown.
void use_chinese_file_dialog(QFileDialog& dialog);

// A folder chosen in such a dialog titled `title`, starting in `start`;
// empty when the user cancelled.
QString ask_folder(QWidget* owner, const QString& title, const QString& start);

}  // namespace kiv::ide
