// The toolkit's own texts (the buttons of message boxes, input and file
// dialogs) in simplified Chinese, whatever the system's language: learners
// read "确定" and "取消", not "OK" and "Cancel".
#pragma once

class QCoreApplication;

namespace kiv::ide {

// Quietly does nothing when the toolkit's translations are not installed.
void use_chinese_dialog_texts(QCoreApplication& app);

}  // namespace kiv::ide
