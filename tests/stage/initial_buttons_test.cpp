// The buttons drawn before a run: every clickable declaration in source
// order, in every block, with the record's defaults.
#include <QTest>

#include <type_traits>

#include "core/interp/run.h"
#include "core/libs/registry.h"
#include "stage/initial_buttons.h"

using namespace kiv;

// Qt Test runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// slot of the same name. The first slots check the drawn list against fixed values; the last pair
// also holds it against what a real run produces.
class InitialButtonsTest : public QObject {
  Q_OBJECT
 private slots:
  void declaredButtonsInSourceOrder();
  void recordFields();
  void nothingFromTextThatDoesNotParse_data();
  void nothingFromTextThatDoesNotParse();
  void sameRecordsAsTheRun_data();
  void sameRecordsAsTheRun();
};

void InitialButtonsTest::declaredButtonsInSourceOrder() {
  // The list follows declarations, not execution: the branch of the false condition is included,
  // and the button in the loop appears once, not twice. `inner` comes right after `first`, whose
  // body holds it. `item` is left out because /p/ declares an object that is not clickable.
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
  // A failed QCOMPARE returns from the slot, so the indexing below is reached only with two
  // records.
  QCOMPARE(list->size(), size_t(2));
  const ButtonRecord& hello = *(*list)[0];
  QCOMPARE(hello.text, std::string("你好"));
  QCOMPARE(hello.text_kind, std::string("lit"));
  QCOMPARE(hello.color, int64_t(31));
  QCOMPARE(hello.x.as_int(), int64_t(-20));
  QCOMPARE(hello.y.as_int(), int64_t(15));
  QVERIFY(hello.clickable);
  QVERIFY(!hello.hidden);
  QCOMPARE(hello.body->size(), size_t(1));
  // The touch list exists even when no touch handler was declared; it is empty, not null.
  QVERIFY(hello.touch->empty());
  // This declaration leaves out colour and picture and has an empty caption, so it shows the
  // defaults.
  const ButtonRecord& plain = *(*list)[1];
  QCOMPARE(plain.color, int64_t(32));
  QCOMPARE(plain.text, std::string(""));
  QVERIFY(!plain.image);
}

void InitialButtonsTest::nothingFromTextThatDoesNotParse_data() {
  QTest::addColumn<QByteArray>("source");
  QTest::newRow("no entry line") << QByteArray("/bot/a/txt/\"x\"/x=0/y=0\n");
  // One bad line discards the whole result, including the valid button before it.
  QTest::newRow("a broken line after a button") << QByteArray("/being/\n/bot/a/txt/\"x\"/x=0/y=0\n%%%\n");
  QTest::newRow("malformed UTF-8") << QByteArray("/being/\n\xff\xfe/bot/\n");
  QTest::newRow("empty") << QByteArray();
}

void InitialButtonsTest::nothingFromTextThatDoesNotParse() {
  QFETCH(QByteArray, source);
  // The size is passed explicitly, so the bytes reach the parser as they are. The result is
  // dereferenced at once: text that does not parse must give an empty list, not a null one.
  QVERIFY(stage::get_initial_buttons(std::string_view(source.constData(), source.size()))->empty());
}

namespace {

// `hiddenbot NAME` declares a hidden, unclickable button with an empty
// picture, as a plug-in may: the program text has no way to say so.
void register_hidden_declarations() {
  // This has to run before the program is parsed, since its `import hiddenbots` looks the library
  // up by name.
  register_lib(
      "hiddenbots",
      [](const std::string& content, int, bool) -> LibAnswer {
        // An empty answer leaves the line unclaimed. The prefix is 10 characters long, so
        // `hiddenbot secret` yields the name `secret` from `substr(10)` below.
        if (content.rfind("hiddenbot ", 0) != 0) return {};
        LibRecord r;
        r.type = "BUTTON";
        r.fields = {
            {"name", Value(content.substr(10))}, {"text", Value(std::string("h"))}, {"hidden", Value(true)},
            {"clickable", Value(false)},         {"image", Value(std::string())},   {"color", Value(int64_t{34})}};
        return {r, std::nullopt};
      },
      nullptr);
}

// The fallback for plain fields. The overloads for Value and NodeListPtr win over it on an exact
// match, but they must stay declared above `differing_fields`: its generic lambda would not find
// later ones and would quietly use this template.
template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}
bool same(const Value& a, const Value& b) { return a.is_int() == b.is_int() && literal_form(a) == literal_form(b); }
// Each parse makes its own nodes: handlers hold the same statements.
bool same(const NodeListPtr& a, const NodeListPtr& b) {
  // A null list matches nothing, not even another null, so a missing list is reported as a
  // difference. Statements are compared by type and line only; their own fields are not looked at.
  if (!a || !b || a->size() != b->size()) return false;
  for (size_t i = 0; i < a->size(); ++i)
    if ((*a)[i]->type() != (*b)[i]->type() || (*a)[i]->line != (*b)[i]->line) return false;
  return true;
}

// The fields of `b` that differ from `a`'s, by name.
QStringList differing_fields(const ButtonRecord& a, const ButtonRecord& b) {
  QStringList out;
  // Going through `each_field` means a field added to that listing is compared here without
  // further changes.
  ButtonRecord::each_field([&](std::string_view name, auto member) {
    if (!same(a.*member, b.*member)) out << QString::fromUtf8(name.data(), qsizetype(name.size()));
  });
  return out;
}

QString look(const ButtonRecord& b) {
  // The two closing numbers count the statements in the click body and the touch list. A missing
  // picture prints as "-", while an empty string would leave two spaces in a row, so the expected
  // texts can tell a dropped picture from an empty one.
  return QString::fromStdString(b.name + " '" + b.text + "' " + b.text_kind + " " + display_form(b.x) + "," +
                                display_form(b.y) + " c" + std::to_string(b.color) + " " + b.image.value_or("-") +
                                (b.hidden ? " hidden" : " shown") + (b.clickable ? " clickable " : " unclickable ") +
                                std::to_string(b.body->size()) + " " + std::to_string(b.touch->size()));
}

}  // namespace

void InitialButtonsTest::sameRecordsAsTheRun_data() {
  QTest::addColumn<QByteArray>("program");
  QTest::addColumn<QString>("records");
  QTest::newRow("colour, position and caption")
      << QByteArray("/bot/a/txt/\"A\"/c=31/x=-20/y=15\n") << "a 'A' lit -20,15 c31 - shown clickable 0 0";
  QTest::newRow("no caption") << QByteArray("/bot/a/txt//x=5\n") << "a '' lit 5,0 c32 - shown clickable 0 0";
  // Both spellings give the caption `v` of kind `var`: the record keeps the variable's name, not
  // its value 1.
  QTest::newRow("variable caption")
      << QByteArray("v = 1\n/bot/a/txt/v\n/bot/b/txt/str v\n")
      << "a 'v' var 0,0 c32 - shown clickable 0 0; b 'v' var 0,0 c32 - shown clickable 0 0";
  QTest::newRow("picture") << QByteArray("/bot/a/txt/\"A\"/img=\"cat.png\"\n")
                           << "a 'A' lit 0,0 c32 cat.png shown clickable 0 0";
  QTest::newRow("empty picture dropped") << QByteArray("/bot/a/txt/\"A\"/img=\"\"\n")
                                         << "a 'A' lit 0,0 c32 - shown clickable 0 0";
  QTest::newRow("click handler") << QByteArray("/bot/a/txt/\"A\"\n    print(\"hi\")\n")
                                 << "a 'A' lit 0,0 c32 - shown clickable 1 0";
  // The touch handler stands on a later line of its own, yet is counted on the record declared
  // before it.
  QTest::newRow("touch handler") << QByteArray("/bot/a/txt/\"A\"\n/e/a/e/#print(\"t\")\n")
                                 << "a 'A' lit 0,0 c32 - shown clickable 0 1";
  QTest::newRow("older form") << QByteArray("按钮 a \"A\" x=1 y=2 c=33 图=\"b.png\"\n")
                              << "a 'A' lit 1,2 c33 b.png shown clickable 0 0";
  // The empty expected text stands for an empty list, and the run must make no button either.
  QTest::newRow("colour out of range: no record") << QByteArray("/bot/a/txt/\"A\"/c=38\n") << "";
  // The plug-in record gives no position, so x and y fall back to 0, and its empty picture is
  // dropped just as one from program text is.
  QTest::newRow("hidden, not clickable, empty picture")
      << QByteArray("import hiddenbots\nhiddenbot secret\n/e/secret/e/#print(\"t\")\n")
      << "secret 'h' lit 0,0 c34 - hidden unclickable 0 1";
}

// The stage drawn before a run shows the records the run makes.
void InitialButtonsTest::sameRecordsAsTheRun() {
  QFETCH(QByteArray, program);
  QFETCH(QString, records);
  register_hidden_declarations();
  const std::string source = "/being/\n" + program.toStdString();
  ButtonListPtr drawn = stage::get_initial_buttons(source);
  RunResult run = run_kiv(source);
  QStringList looks;
  for (const ButtonPtr& b : *drawn) looks << look(*b);
  // The drawn list is first pinned to the expected text, then the run is compared with it; without
  // this step both could agree on the same wrong record.
  QCOMPARE(looks.join("; "), records);
  // Equal sizes are needed before the loop indexes both lists. On a mismatch there, the failure
  // output names the differing fields.
  QCOMPARE(run.buttons->size(), drawn->size());
  for (size_t i = 0; i < drawn->size(); ++i)
    QCOMPARE(differing_fields(*(*run.buttons)[i], *(*drawn)[i]), QStringList());
}

// The class is declared in this source file, so the generated moc file has to be included after
// it.
QTEST_MAIN(InitialButtonsTest)
#include "initial_buttons_test.moc"
