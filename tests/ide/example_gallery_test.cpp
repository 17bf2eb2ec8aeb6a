// The examples gallery: titles and lines of description from the first
// comment, the objects a picture shows, and an opened example that is a
// copy, never the shipped file.
#include <QDir>
#include <QListWidget>
#include <QTest>

#include "ide/examples/example_gallery.h"
#include "ide/files/file_actions.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "settings_apart.h"

// Checks how an example's source text becomes a title, a description and a list of drawn objects,
// and how choosing an example fills a document. The table-driven slot feeds literal sources to
// describe_example and touches no disk. The other slot goes through the real chain, from the
// gallery's list to the chosen example to FileActions and the document, so it needs an examples
// folder with at least two .ikv files in it.
class ExampleGalleryTest : public QObject {
  Q_OBJECT

 private slots:
  void describesFromTheFirstComment_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("objects");
    QTest::newRow("title and line") << "/being/\n^ 数数：计次循环 ^\n"
                                    << "数数"
                                    << "计次循环" << 0;
    QTest::newRow("comma") << "/being/\n^欢迎使用，新语言^\n"
                           << "欢迎使用"
                           << "新语言" << 0;
    // Without a ^...^ comment the title falls back to the file's base name: the path passed below
    // is /x/demo.ikv, hence "demo".
    QTest::newRow("no comment") << "/being/\nprint(\"a\")\n"
                                << "demo"
                                << "" << 0;
    // Declarations in blocks are drawn; those of click handlers are not.
    QTest::newRow("objects")
        << "/being/\n/p/a/txt/\"a\"\nfor(2):\n    /p/b/txt/\"b\"/x=10\n/bot/c/txt/\"c\"\n    /p/d/txt/\"d\"\n"
        << "demo"
        << "" << 3;
  }
  void describesFromTheFirstComment() {
    QFETCH(QString, source);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(int, objects);
    const kiv::ide::ExampleInfo info = kiv::ide::describe_example("/x/demo.ikv", source);
    QCOMPARE(info.title, title);
    QCOMPARE(info.description, description);
    QCOMPARE(static_cast<int>(info.objects.size()), objects);
  }

  void opensAnUnsavedCopy() {
    const QString folder = QDir(kiv::ide::application_folder()).filePath("examples");
    kiv::ide::ExampleGallery gallery(folder);
    QCOMPARE(gallery.list()->count(), static_cast<int>(QDir(folder).entryList({"*.ikv"}).size()));
    for (const kiv::ide::ExampleInfo& e : gallery.examples()) QVERIFY2(!e.description.isEmpty(), qPrintable(e.path));

    kiv::ide::ProgramDocument doc;
    kiv::ide::OutputPanel output;
    kiv::ide::FileActions files(&doc, &output, nullptr);
    // A current file is set first so that the later check shows new_program_holding dropping it,
    // not a document that never had one.
    doc.set_current_file("/tmp/somewhere.ikv");
    // Row 1 is the second example; the comparison with examples()[1] holds only while list rows
    // and examples() share one order.
    gallery.list()->setCurrentRow(1);
    files.new_program_holding(gallery.chosen()->source);
    QCOMPARE(doc.text(), gallery.examples()[1].source);
    QVERIFY2(!doc.current_file(), "saving asks where: the shipped file is never written");
    QVERIFY(!doc.modified());
  }
};

QTEST_MAIN(ExampleGalleryTest)
#include "example_gallery_test.moc"
