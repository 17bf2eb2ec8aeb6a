// What keeping a recovery file costs. Snapshot: the interface thread's part
// for a 1 MB program, paid once typing pauses (the text is copied and handed
// to the writer); it must stay well under 5 ms so typing never stalls.
// Write: the writer thread's part, the same program to disk, for reference.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "ide/program_document.h"
#include "ide/recovery/recovery_keeper.h"
#include "ide/recovery/recovery_record.h"

namespace {

using namespace kiv::ide;

QString program_of_1mb() {
  const QString line = QStringLiteral("print(\"第 %1 行 hello\")c=32\n");
  QString out = QStringLiteral("/being/\n");
  for (int i = 0; out.size() * 2 < (1 << 20); ++i) out += line.arg(i);
  return out;
}

void BM_RecoverySnapshot1MB(benchmark::State& state) {
  QTemporaryDir dir;
  ProgramDocument doc;
  doc.replace_text(program_of_1mb());
  RecoveryKeeper keeper(&doc, dir.path());
  for (auto _ : state) keeper.snapshot();
  keeper.wait_for_worker();
  state.counters["chars"] = double(doc.text().size());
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
