// The words table is what the editor knows of the language: every word is
// coloured where it stands, completion offers it, and the reference entry
// it names exists and is listed by F1.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "core/model/reference.h"
#include "core/model/words.h"
#include "ide/completion/completion_provider.h"
#include "ide/editor/editor_styles.h"
#include "ide/editor/highlight_rules.h"
#include "ide/help/reference_window.h"
#include "ide/help/statement_help.h"

using namespace kiv;

namespace {

QString qt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A line on which the word stands where it is meant to, and where it starts.
std::pair<QString, int> line_with(const words::Word& w) {
  switch (w.kind) {
    case words::Kind::Opens: return {qt(w.text) + QStringLiteral("a"), 0};
    case words::Kind::Word: return {QStringLiteral("n = ") + qt(w.text) + QStringLiteral(" a"), 4};
    case words::Kind::ImportName: return {QStringLiteral("import ") + qt(w.text), 0};
    case words::Kind::Form: break;
  }
  return {QString(), -1};
}

// How a learner starts typing `text`: the run completion reads (a "{"
// included), without its last character, so the entry is still to come.
QString typed_start(const QString& text) {
  const QRegularExpression run(QStringLiteral(R"(^\{?[A-Za-z0-9_/]*)"));
  const QString start = run.match(text).captured(0);
  return start.left(std::min(start.size(), text.size() - 1));
}

// What the learner sees written once the word is completed.
QString written(const words::Word& w) {
  return w.kind == words::Kind::ImportName ? QStringLiteral("import ") + qt(w.text) : qt(w.text).trimmed();
}

bool offers(const QString& typed, const QString& wanted_start) {
  const auto entries = ide::suggestions_for(typed);
  if (!entries) return false;
  for (const ide::Suggestion& s : *entries)
    if (s.insert.startsWith(wanted_start, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

class WordsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyWordIsColouredCompletedAndExplained();
  void everyReferenceEntryIsNamedAndListedByF1();
};

void WordsTest::everyWordIsColouredCompletedAndExplained() {
  QStringList faults;
  for (const words::Word& w : words::all()) {
    const QString name = qt(w.text);
    if (!ide::help_titled(qt(w.reference))) faults << name + QStringLiteral(": no reference entry ") + qt(w.reference);
    if (!w.completion.empty()) {
      const QString insert = qt(w.completion.insert);
      if (!offers(typed_start(insert), insert)) faults << name + QStringLiteral(": its template is not offered");
    }
    if (w.kind == words::Kind::Form) continue;
    const auto [line, at] = line_with(w);
    bool coloured = false;
    for (const ide::StyleSpan& s : ide::line_spans(line)) coloured = coloured || (s.start == at && s.length > 0);
    if (!coloured) faults << name + QStringLiteral(": not coloured in ") + line;
    if (!offers(typed_start(written(w)), written(w))) faults << name + QStringLiteral(": not offered by completion");
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WordsTest::everyReferenceEntryIsNamedAndListedByF1() {
  QStringList unnamed;
  for (const reference::Entry& e : reference::entries()) {
    bool named = false;
    for (const words::Word& w : words::all()) named = named || w.reference == e.title;
    if (!named) unnamed << qt(e.title);
  }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

  // The entries of the expression language, found by what a learner searches for.
  ide::ReferenceWindow reference(nullptr);
  QCOMPARE(reference.entries()->count(), static_cast<int>(reference::entries().size()));
  const std::pair<const char*, const char*> searches[] = {
      {"余数", "余数 %"},
      {"a[0]", "列表元素 a[K]"},
      {"a[0] = 5", "改列表元素 a[K] = V"},
      {"len(a)", "列表长度 len()"},
      {"append", "加到列表末尾 a + [v]"},
      {"小球", "中文名字"},
      {"y(ball)", "坐标比较 x() y()"},
  };
  for (const auto& [typed, title] : searches) {
    reference.search_field()->setText(QString::fromUtf8(typed));
    QVERIFY2(reference.shown_titles().contains(QString::fromUtf8(title)), typed);
    QVERIFY2(ide::help_titled(QString::fromUtf8(title))->example.size() > 0, title);
  }
}

QTEST_MAIN(WordsTest)
#include "words_test.moc"
