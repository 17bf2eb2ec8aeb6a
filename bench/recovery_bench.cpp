// What keeping a recovery file costs. Snapshot: the interface thread's part
// for a 1 MB program, paid once typing pauses (the text is copied and handed
// to the writer); it must stay small so typing never stalls (budget in
// bench/budgets.txt).
// Write: the writer thread's part, the same program to disk, for reference.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "ide/files/program_document.h"
#include "ide/recovery/recovery_keeper.h"
#include "ide/recovery/recovery_record.h"

namespace {

using namespace kiv::ide;

// 1 MB as a program file holds it (UTF-8), Chinese and ASCII mixed.
QString program_of_1mb() {
  const QString line = QStringLiteral("print(\"第 %1 行 hello\")c=32\n");
  QString out = QStringLiteral("/being/\n");
  for (qsizetype bytes = 0, i = 0; bytes < (1 << 20); ++i) {
    const QString next = line.arg(i);
    bytes += next.toUtf8().size();
    out += next;
  }
  return out;
}

void BM_RecoverySnapshot1MB(benchmark::State& state) {
  QTemporaryDir dir;
  ProgramDocument doc;
  doc.replace_text(program_of_1mb());
  RecoveryKeeper keeper(&doc, dir.path());
  for (auto _ : state) keeper.snapshot();
  keeper.wait_for_worker();
  state.counters["bytes"] = double(doc.text().toUtf8().size());
}
BENCHMARK(BM_RecoverySnapshot1MB)->Unit(benchmark::kMillisecond);

void BM_RecoveryWrite1MB(benchmark::State& state) {
  QTemporaryDir dir;
  const RecoveryRecord record{program_of_1mb(), QStringLiteral("/home/user/prog.ikv"), 1};
  const QString path = dir.filePath("r.kivrec");
  for (auto _ : state) benchmark::DoNotOptimize(write_recovery_record(path, record));
}
BENCHMARK(BM_RecoveryWrite1MB)->Unit(benchmark::kMillisecond);

}  // namespace
