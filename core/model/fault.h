// What a diagnostic is about, as data: the kinds of fault that some code
// must tell apart (a hint, the editor's red lines), each with its subject.
// A diagnostic's text is for reading only: no code recognises a fault by
// searching it. Builders of these texts (messages.h) give the fault with
// the text, as a Said.
#pragma once

#include <cstdint>
#include <string>

namespace kiv {

enum class FaultKind : uint8_t {
  Other,              // nothing that code tells apart
  UndefinedVariable,  // subject: the variable's name
  UndefinedFunction,  // subject: the function's name
  CannotEvaluate,     // subject: the expression
  // The statement, or a part of it, was not understood ("无法识别", and a
  // plug-in library's refusal of a line it claims): the editor paints the
  // line red. Subject: what was not understood.
  Unrecognised,
  // A top-level line that no statement takes ("Signal unknown" with the
  // line). Subject: the line as written.
  UnknownStatement,
};

struct Fault {
  FaultKind kind = FaultKind::Other;
  std::string subject;
  bool operator==(const Fault&) const = default;
};

// A learner-facing text with the fault it tells of.
struct Said {
  Fault fault;
  std::string text;
  bool operator==(const Said&) const = default;
};

// A text whose fault no code tells apart.
inline Said said(std::string text) { return {{}, std::move(text)}; }

}  // namespace kiv
