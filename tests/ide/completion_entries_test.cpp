// Every text the completion list inserts is a form the language accepts:
// each entry, placed where a learner puts it (with the imports and the
// lines around it that it needs), parses and runs without a diagnostic.
#include <QHash>
#include <QTest>

#include "core/interp/session.h"
#include "ide/completion/completion_provider.h"

using namespace kiv;

namespace {

// Where each template goes; %1 is the inserted text. Block heads get a
// body, and a function head the body the learner types after its "#".
const QHash<QString, QString>& template_places() {
  static const QHash<QString, QString> places = {
      {"/being/", "%1\nprint(\"hi\")"},
      {"/bot/A/txt/\"A\"/x=0/y=0", "/being/\n%1"},
      {"/p/A/txt/\"A\"/x=0/y=0", "/being/\n%1"},
      {"/def/(A)#", "/being/\n%1print(\"hi\")\ndef A"},
      {"/h/A/h/", "/being/\n/bot/A/txt/\"A\"/x=0/y=0\n%1"},
      {"/L/A/L/", "/being/\n/bot/A/txt/\"A\"/x=0/y=0\n%1"},
      {"/m/A/x=0/y=0", "/being/\n/bot/A/txt/\"A\"/x=0/y=0\n%1"},
      {"/sm/A/x=0/y=0", "/being/\nimport slowmove\n/bot/A/txt/\"A\"/x=0/y=0\n%1"},
      {"print(\"A\")", "/being/\n%1"},
      {"print(str A)", "/being/\nA = 1\n%1"},
      {"wait(1)", "/being/\n%1"},
      {"import sm", "/being/\n%1"},
      {"import slowmove", "/being/\n%1"},
      {"def A /v=1", "/being/\n/def/(A)/v/v#print(str v)\n%1"},
      {"if A:", "/being/\nA = 1\n%1\n    print(\"yes\")"},
      {"for(3):", "/being/\nA = 1\n%1\n    A = 1"},
      {"for A = 1:", "/being/\nA = 1\n%1\n    A = 1"},
      {"else:", "/being/\nA = 1\nif A = 2:\n    print(\"yes\")\n%1\n    print(\"no\")"},
      {"str A", "/being/\nA = 1\nprint(%1)"},
      {"/xym/A/x+10", "/being/\nimport xym\n/bot/A/txt/\"A\"/x=0/y=0\n%1"},
      {"/e/A/e/#", "/being/\n/bot/A/txt/\"A\"/x=0/y=0\n%1print(\"hi\")"},
      {"import bm", "/being/\n%1"},
      {"import pop", "/being/\n%1"},
      {"import kiv-key", "/being/\n%1"},
      {"import botlight", "/being/\n%1"},
      {"import xym", "/being/\n%1"},
      {"import kiv-if", "/being/\n%1"},
      {"die key", "/being/\nimport kiv-key\nopen key\n%1"},
      {"open key", "/being/\nimport kiv-key\n%1\ndie key"},
      {"if A % 2 = 0:", "/being/\nA = 4\n%1\n    print(\"even\")"},
      {"len(A)", "/being/\nA = [1, 2]\nn = %1"},
      {"A[0]", "/being/\nA = [1, 2]\nn = %1"},
      {"bm/1/10", "/being/\nimport bm\nn = %1"},
      {"sm:/m/A/x=0/y=0", "/being/\nimport sm\n/bot/A/txt/\"A\"/x=0/y=0\n%1"},
      {"{pop}<ti>A<ti><txt>A<txt>{pop}", "/being/\nimport pop\n%1"},
      {"botlight_1", "/being/\nimport botlight\n%1"},
  };
  return places;
}

// A key entry is what a key read gives for that key, compared in a branch.
const QString KEY_PLACE =
    QStringLiteral("/being/\nimport kiv-key\nopen key\nk = <key>\nif k = %1:\n    print(\"key\")\ndie key");

// The template as the learner finishes it: the Chinese placeholders typed
// over (the others are valid as they stand).
QString as_finished(QString text) {
  return text.replace(QStringLiteral("次数"), QStringLiteral("3"))
      .replace(QStringLiteral("条件"), QStringLiteral("A = 1"));
}

// The diagnostics of running `program`, one per line; "" when it ran clean.
QString run_faults(const QString& program) {
  Session session;
  const QByteArray utf8 = program.toUtf8();
  const RunResult result = session.run(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  QStringList faults;
  for (const Diagnostic& d : result.errors)
    faults << QStringLiteral("[%1] %2").arg(d.line).arg(QString::fromStdString(d.message));
  return faults.join(QLatin1Char('\n'));
}

}  // namespace

class CompletionEntriesTest : public QObject {
  Q_OBJECT
 private slots:
  void templatesParseAndRun();
  void keyEntriesParseAndRun();
};

void CompletionEntriesTest::templatesParseAndRun() {
  QStringList failures;
  for (const ide::Suggestion& s : ide::suggestions()) {
    const QString finished = as_finished(s.insert);
    const QString place = template_places().value(finished);
    if (place.isEmpty()) {
      failures << s.insert + QStringLiteral(": no place to try it in");
      continue;
    }
    if (const QString faults = run_faults(place.arg(finished)); !faults.isEmpty())
      failures << s.insert + QStringLiteral(": ") + faults;
  }
  QCOMPARE(failures, QStringList());
}

void CompletionEntriesTest::keyEntriesParseAndRun() {
  QStringList failures;
  for (const ide::KeyName& k : ide::KEY_NAMES) {
    const QString insert = ide::key_entry(k).insert;
    if (const QString faults = run_faults(KEY_PLACE.arg(insert)); !faults.isEmpty())
      failures << insert + QStringLiteral(": ") + faults;
  }
  QCOMPARE(failures, QStringList());
}

QTEST_MAIN(CompletionEntriesTest)
#include "completion_entries_test.moc"
