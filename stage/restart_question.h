// The question "▶ 运行" asks while a debug run is under way: a program that
// waits for the learner's next step is not busy, and telling them to wait
// would blame them for it.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace kiv::stage {

inline const QString END_DEBUG_QUESTION = QStringLiteral("要结束调试，重新运行吗？");

// True when the learner wants the debug run ended and the program run anew.
using RestartQuestion = std::function<bool()>;

// The question as a box over `owner` with the buttons "是" and "否";
// Escape and the close button mean "否".
RestartQuestion restart_question_box(QWidget* owner);

}  // namespace kiv::stage
