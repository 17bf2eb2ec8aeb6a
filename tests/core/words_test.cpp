// The parser takes from the words table the import each statement word
// needs: a word's template without its import is refused with a message
// naming that import, and goes through once the import stands above it.
#include <gtest/gtest.h>

#include <string>

#include "core/model/words.h"
#include "core/parser/parse.h"

namespace kiv {
namespace {

// The messages of line 3 (the template's line) of the program.
std::string faults_of_template(const words::Word& w, bool imported) {
  const std::string import =
      imported ? "import " + std::string(words::import_name(w.needs)) + "\n" : std::string("^ 没有导入 ^\n");
  const std::string source = "/being/\n" + import + std::string(w.completion.insert) + "\n/bot/A/txt/\"A\"/x=0/y=0\n";
  std::string out;
  for (const Diagnostic& d : parse(source).errors)
    if (d.line == 3) out += d.message + "\n";
  return out;
}

TEST(Words, AStatementWordAsksForTheImportTheTableNames) {
  int checked = 0;
  for (const words::Word& w : words::all()) {
    if (w.kind != words::Kind::Opens || w.needs == words::Import::None || w.completion.empty()) continue;
    SCOPED_TRACE(std::string(w.text));
    const std::string import = "import " + std::string(words::import_name(w.needs));
    EXPECT_NE(faults_of_template(w, false).find(import), std::string::npos) << faults_of_template(w, false);
    EXPECT_EQ(faults_of_template(w, true), "");
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace kiv
