// What the examples gallery shows of each example: a title and a line of
// description, taken from the program's first comment ("^ 标题：说明 ^"),
// and the objects it declares, for a picture of its stage.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace kiv::ide {

struct StageSketchObject {
  QString caption;  // the literal caption, or the variable's name
  int64_t x = 0, y = 0;
  int64_t color = 32;
};

struct ExampleInfo {
  QString path;
  QString title;
  QString description;
  QString source;
  std::vector<StageSketchObject> objects;  // empty: the example draws nothing
};

// The title and description of a program text; the file's base name
// stands in for a missing title.
ExampleInfo describe_example(const QString& path, const QString& source);

// The examples of `folder` (its .ikv files, by name).
std::vector<ExampleInfo> load_examples(const QString& folder);

}  // namespace kiv::ide
