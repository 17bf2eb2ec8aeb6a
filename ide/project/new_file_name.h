// The rename question's answer as the new name of a program file.
//
// A rename only renames: the new name is a plain file name in the file's own
// folder. A separator or ".." would move the file elsewhere, possibly out
// of the project folder, without the user seeing it go.
#pragma once

#include <QString>

namespace kiv::ide {

struct NewFileName {
  enum class Outcome {
    Unchanged,  // nothing to do: cancelled in effect, empty or the old name
    Refused,    // `text` says why
    Accepted,   // `text` is the new name, with the program extension
  };
  Outcome outcome = Outcome::Unchanged;
  QString text;
};

NewFileName new_file_name(const QString& old_name, const QString& answer);

}  // namespace kiv::ide
