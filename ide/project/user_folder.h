// The learner's own folder for KIV programs, ~/KIV: what the project panel
// shows on a fresh start. The first time it is needed it is made, with a
// copy of the examples in 示例/, so a child finds programs to open at once
// and may change them freely. The application's folder is never shown as a
// project: it belongs to the installation, and a child's files do not.
#pragma once

#include <QString>

namespace kiv::ide {

// ~/KIV, for the user the program runs as.
QString user_programs_folder();

// The examples' copy inside it.
inline const QString EXAMPLES_COPY_NAME = QStringLiteral("示例");

// Makes ~/KIV when it is missing, and gives it a copy of the programs in
// `examples` when it has no 示例 folder yet; files already there are never
// overwritten. Returns ~/KIV, or the home folder when ~/KIV cannot be made.
QString prepare_user_folder(const QString& examples);

}  // namespace kiv::ide
