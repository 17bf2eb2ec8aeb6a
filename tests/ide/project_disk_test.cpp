// The project panel and the disk: a folder too large to read at once is
// read on a worker while the window goes on answering, a newer folder wins
// over an older one still being read, and the tree follows files created,
// renamed and deleted on disk without "🔄", keeping its order, exclusions,
// pinned rows and expanded folders.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ide/files/program_document.h"
#include "ide/project/project_model.h"
#include "ide/project/project_panel.h"
#include "ide/project/project_scanner.h"
#include "posted_events.h"
#include "project_rows.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::find_row;
using kiv::test::rows;
using kiv::test::write_file;

namespace {

// More program files than the panel reads on the interface thread.
void fill_large_folder(const QString& folder, int files) {
  QDir().mkpath(folder);
  for (int i = 0; i < files; ++i) {
    QFile f(QStringLiteral("%1/f%2.ikv").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
}

using Panel = test::ShownProjectPanel;

}  // namespace

class ProjectDiskTest : public QObject {
  Q_OBJECT
 private slots:
  void largeFolderIsReadOnAWorker();
  void newerFolderWinsOverOneStillBeingRead();
  void treeFollowsTheDisk();
};

void ProjectDiskTest::largeFolderIsReadOnAWorker() {
  QTemporaryDir dir;
  const int files = int(ide::ProjectScanner::QUICK_ENTRIES) + 500;
  fill_large_folder(dir.path(), files);
  write_file(dir.filePath("sub/x.ikv"));
  write_file(dir.filePath("build/y.ikv"));
  Panel p("f00001.ikv\n");

  p.panel->set_project_root(dir.path());
  QCOMPARE(rows(p.model()), QStringList{"(正在读取文件夹…)"});
  QVERIFY(p.panel->scanner()->reading());
  QTRY_VERIFY_WITH_TIMEOUT(!p.panel->scanner()->reading(), 20000);
  const QStringList shown = rows(p.model());
  QCOMPARE(shown.size(), files + 2);
  QCOMPARE(shown.mid(0, 5), (QStringList{"📁 sub", "  📄 x.ikv", "📌 f00001.ikv", "📄 f00000.ikv", "📄 f00002.ikv"}));
}

void ProjectDiskTest::newerFolderWinsOverOneStillBeingRead() {
  QTemporaryDir large, small;
  fill_large_folder(large.path(), int(ide::ProjectScanner::QUICK_ENTRIES) * 3);
  write_file(small.filePath("a.ikv"));
  Panel p;
  p.panel->set_project_root(large.path());
  QVERIFY(p.panel->scanner()->reading());
  p.panel->set_project_root(small.path());
  QVERIFY(!p.panel->scanner()->reading());
  QCOMPARE(rows(p.model()), QStringList{"📄 a.ikv"});
  // The older worker has stopped or finished, and what it sent has arrived.
  QVERIFY(p.panel->scanner()->wait_for_workers(20000));
  QVERIFY(test::drain_posted_events());
  QCOMPARE(rows(p.model()), QStringList{"📄 a.ikv"});
}

void ProjectDiskTest::treeFollowsTheDisk() {
  QTemporaryDir dir;
  for (const char* f : {"b.ikv", "c.ikv", "sub/z.ikv"}) write_file(dir.filePath(f));
  Panel p("sub/z.ikv\n");
  p.panel->set_project_root(dir.path());
  QCOMPARE(rows(p.model()), (QStringList{"📁 sub", "  📌 z.ikv", "📄 b.ikv", "📄 c.ikv"}));
  p.panel->project_tree()->expand(find_row(p.model(), "📁 sub"));

  write_file(dir.filePath("a.ikv"));
  write_file(dir.filePath("sub/q.ikv"));
  write_file(dir.filePath("build/hidden.ikv"));
  write_file(dir.filePath("notes.txt"), "x");
  QVERIFY(QFile::rename(dir.filePath("c.ikv"), dir.filePath("d.ikv")));
  QVERIFY(QFile::remove(dir.filePath("b.ikv")));
  QTRY_COMPARE_WITH_TIMEOUT(rows(p.model()), (QStringList{"📁 sub", "  📌 z.ikv", "  📄 q.ikv", "📄 a.ikv", "📄 d.ikv"}),
                            5000);
  QVERIFY(p.panel->project_tree()->isExpanded(find_row(p.model(), "📁 sub")));

  // A folder made later is watched as well.
  write_file(dir.filePath("new/n.ikv"));
  QTRY_VERIFY_WITH_TIMEOUT(find_row(p.model(), "📁 new").isValid(), 5000);
  write_file(dir.filePath("new/m.ikv"));
  QTRY_COMPARE_WITH_TIMEOUT(p.model().rowCount(find_row(p.model(), "📁 new")), 2, 5000);
}

QTEST_MAIN(ProjectDiskTest)
#include "project_disk_test.moc"
