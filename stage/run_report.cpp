/*
 * Writes a finished run's outcome to the output panel: the diagnostics in their given order, the
 * punctuation hints drawn from them, then a closing verdict.
 */
#include "stage/run_report.h"

#include "core/model/diagnostic_format.h"
#include "stage/punctuation_hints.h"

namespace kiv::stage {

void report_run(RunOutput& output, const QString& source, const std::vector<Diagnostic>& errors) {
  using ui::OutputStyle;
  for (const Diagnostic& d : errors) output.log(QString::fromStdString(format_diagnostic(d)), OutputStyle::Error);
  for (const QString& hint : punctuation_hints(source, errors)) output.log(hint, OutputStyle::Info);
  // The error list alone decides the verdict; hints never do.
  if (!errors.empty()) {
    output.log(QStringLiteral("❌ 运行出错"), OutputStyle::Error);
    return;
  }
  output.log(QString(), OutputStyle::Success);
  output.log(QStringLiteral("✓ 程序运行完毕"), OutputStyle::Success);
  output.log(QStringLiteral("✅ 运行成功"), OutputStyle::Success);
}

}  // namespace kiv::stage
