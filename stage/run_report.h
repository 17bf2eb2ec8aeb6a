// How a finished run reads in the output panel: each diagnostic as
// "[第 N 行] message" (no prefix without a line), Chinese first, with the
// hint of its line under it ("💡 [第 N 行] ..."), then "❌ 运行出错"; or,
// without diagnostics, any hints, an empty line, "✓ 程序运行完毕" and
// "✅ 运行成功". The diagnostics are the located ones.
#pragma once

#include <vector>

#include <QString>

#include "core/model/errors.h"
#include "stage/run_output.h"

namespace kiv::stage {

void report_run(RunOutput& output, const QString& source, const std::vector<Diagnostic>& errors);

}  // namespace kiv::stage
