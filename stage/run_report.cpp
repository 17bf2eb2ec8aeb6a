#include "stage/run_report.h"

#include "core/hints/hints.h"
#include "core/model/diagnostic_format.h"
#include "core/model/messages.h"

namespace kiv::stage {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void report_run(RunOutput& output, const QString& source, const std::vector<Diagnostic>& errors) {
  using ui::OutputStyle;
  std::vector<Hint> hints = find_hints(source.toStdString(), errors);
  // Each hint stands under the first diagnostic of its line; a hint of a
  // line without one (code that runs but surely was meant otherwise) after
  // them all.
  for (const Diagnostic& d : errors) {
    output.log_diagnostic(d);
    for (auto h = hints.begin(); h != hints.end(); ++h)
      if (h->line == d.line) {
        output.log(qs(format_hint(*h)), OutputStyle::Info);
        hints.erase(h);
        break;
      }
  }
  for (const Hint& h : hints) output.log(qs(format_hint(h)), OutputStyle::Info);
  if (!errors.empty()) {
    output.log(qs(msg::RUN_FAILED), OutputStyle::Error);
    return;
  }
  output.log(QString(), OutputStyle::Success);
  output.log(qs(msg::RUN_FINISHED), OutputStyle::Success);
  output.log(qs(msg::RUN_SUCCEEDED), OutputStyle::Success);
}

}  // namespace kiv::stage
