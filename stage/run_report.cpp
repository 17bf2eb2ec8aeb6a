#include "stage/run_report.h"

#include "core/hints/hints.h"
#include "core/model/diagnostic_format.h"

namespace kiv::stage {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void report_run(RunOutput& output, const QString& source, const std::vector<Diagnostic>& errors) {
  using ui::OutputStyle;
  std::vector<Hint> hints = find_hints(source.toStdString(), errors);
  // Each hint stands under the first diagnostic of its line; a hint of a
  // line without one (code that runs but surely was meant otherwise) after
  // them all.
  for (const Diagnostic& d : errors) {
    output.log(qs(format_diagnostic(d)), OutputStyle::Error);
    for (auto h = hints.begin(); h != hints.end(); ++h)
      if (h->line == d.line) {
        output.log(qs(format_hint(*h)), OutputStyle::Info);
        hints.erase(h);
        break;
      }
  }
  for (const Hint& h : hints) output.log(qs(format_hint(h)), OutputStyle::Info);
  if (!errors.empty()) {
    output.log(QStringLiteral("❌ 运行出错"), OutputStyle::Error);
    return;
  }
  output.log(QString(), OutputStyle::Success);
  output.log(QStringLiteral("✓ 程序运行完毕"), OutputStyle::Success);
  output.log(QStringLiteral("✅ 运行成功"), OutputStyle::Success);
}

}  // namespace kiv::stage
