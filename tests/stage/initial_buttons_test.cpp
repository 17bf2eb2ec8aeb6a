// The buttons drawn before a run: every clickable declaration in source
// order, in every block, with the record's defaults.
#include <QTest>

#include "stage/initial_buttons.h"

using namespace kiv;

// Feeds small program texts to get_initial_buttons and checks the list of records that comes back,
// without starting a run. One test looks at which declarations are listed and in what order, one
// at the fields of two records, and a table of bad texts must each give an empty list.
class InitialButtonsTest : public QObject {
  Q_OBJECT
 private slots:
  void declaredButtonsInSourceOrder();
  void recordFields();
  void nothingFromTextThatDoesNotParse_data();
  void nothingFromTextThatDoesNotParse();
};

void InitialButtonsTest::declaredButtonsInSourceOrder() {
  const char* program =
      "/being/\n"
      "/bot/first/txt/\"1\"/x=0/y=0\n"
      "    /bot/inner/txt/\"2\"/x=0/y=0\n"
      "if 1=2:\n"
      "    /bot/then/txt/\"3\"/x=0/y=0\n"
      "else:\n"
      "    /bot/otherwise/txt/\"4\"/x=0/y=0\n"
      "for(2):\n"
      "    /bot/looped/txt/\"5\"/x=0/y=0\n"
      "/p/item/txt/\"6\"/x=0/y=0\n"
      "/bot/last/txt/\"7\"/x=0/y=0\n";
  // The condition 1=2 is not evaluated: buttons from both branches are expected. The loop's button
  // appears once although the loop counts to two, and the /p/ item is left out.
  ButtonListPtr list = stage::get_initial_buttons(program);
  QStringList names;
  for (const ButtonPtr& b : *list) names << QString::fromStdString(b->name);
  QCOMPARE(names, (QStringList{"first", "inner", "then", "otherwise", "looped", "last"}));
}

void InitialButtonsTest::recordFields() {
  ButtonListPtr list = stage::get_initial_buttons(
      "/being/\n"
      "/bot/hello/txt/\"你好\"/c=31/x=-20/y=15\n"
      "    print(\"hi\")\n"
      "/bot/plain/txt//x=5/y=-5\n");
  // Checked before indexing, since a failed QCOMPARE returns from the test.
  QCOMPARE(list->size(), size_t(2));
  const ButtonRecord& hello = *(*list)[0];
  QCOMPARE(hello.text, std::string("你好"));
  QCOMPARE(hello.text_kind, std::string("lit"));
  QCOMPARE(hello.color, int64_t(31));
  QCOMPARE(hello.x.as_int(), int64_t(-20));
  QCOMPARE(hello.y.as_int(), int64_t(15));
  QVERIFY(hello.clickable);
  QVERIFY(!hello.hidden);
  // The indented print is the one statement of the body; touch is a separate list and stays empty.
  QCOMPARE(hello.body->size(), size_t(1));
  QVERIFY(hello.touch->empty());
  const ButtonRecord& plain = *(*list)[1];
  // The declaration has no /c= part, so 32 is the default colour.
  QCOMPARE(plain.color, int64_t(32));
  QCOMPARE(plain.text, std::string(""));
  QVERIFY(!plain.image);
}

void InitialButtonsTest::nothingFromTextThatDoesNotParse_data() {
  QTest::addColumn<QByteArray>("source");
  QTest::newRow("no entry line") << QByteArray("/bot/a/txt/\"x\"/x=0/y=0\n");
  // The button before the broken line is complete, yet it must not be listed: one bad line empties
  // the whole result.
  QTest::newRow("a broken line after a button") << QByteArray("/being/\n/bot/a/txt/\"x\"/x=0/y=0\n%%%\n");
  QTest::newRow("malformed UTF-8") << QByteArray("/being/\n\xff\xfe/bot/\n");
  QTest::newRow("empty") << QByteArray();
}

void InitialButtonsTest::nothingFromTextThatDoesNotParse() {
  QFETCH(QByteArray, source);
  // The length is passed along, so the parser's input does not depend on a terminating zero.
  QVERIFY(stage::get_initial_buttons(std::string_view(source.constData(), source.size()))->empty());
}

QTEST_MAIN(InitialButtonsTest)
#include "initial_buttons_test.moc"
