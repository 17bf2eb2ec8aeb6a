// Where a searched text occurs in the program: every occurrence, left to
// right, not overlapping, compared without regard to case. Positions and
// lengths count UTF-16 units, as positions in a text document do, so a
// match after an emoji lands on the right characters.
#pragma once

#include <QList>
#include <QString>

namespace kiv::ide {

struct TextMatch {
  int start = 0;
  int length = 0;
  int end() const { return start + length; }
  bool operator==(const TextMatch&) const = default;
};

QList<TextMatch> find_matches(const QString& text, const QString& needle);

// The index of the first match that starts at or after `position`, wrapping
// to the first match; -1 when there is none.
int match_at_or_after(const QList<TextMatch>& matches, int position);

}  // namespace kiv::ide
