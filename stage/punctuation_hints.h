// Hints for lines that a Chinese input method wrote with full-width
// punctuation: （ ） “ ” ： ， and their kind look like the ASCII marks the
// language needs, so the learner cannot see why the line is not understood.
// After a failed run, each line named by a diagnostic that holds such marks
// outside quoted text gets one hint naming them and their ASCII forms.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/model/errors.h"

namespace kiv::stage {

// The full-width marks of one line outside quoted text and comments, each
// once, in the order they first appear. Text between full-width quotes is
// taken as quoted too: the learner meant those as quotes.
QString full_width_marks(const QString& line);

// "💡 第 {N} 行有中文标点 {marks}，代码里要用英文标点 {ascii}" for each line
// named by `errors` (once per line, in their order) that has marks.
QStringList punctuation_hints(const QString& source, const std::vector<Diagnostic>& errors);

}  // namespace kiv::stage
