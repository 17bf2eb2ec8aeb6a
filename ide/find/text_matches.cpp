/*
 * Scans the text for the needle, then picks a match by position; the picking relies on the list
 * being sorted by start.
 */
#include "ide/find/text_matches.h"

namespace kiv::ide {

QList<TextMatch> find_matches(const QString& text, const QString& needle) {
  QList<TextMatch> matches;
  // An empty needle is found everywhere with length 0, so the loop would never move on.
  if (needle.isEmpty()) return matches;
  const int length = static_cast<int>(needle.size());
  for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(needle, at + length, Qt::CaseInsensitive))
    matches.append({static_cast<int>(at), length});
  return matches;
}

int match_at_or_after(const QList<TextMatch>& matches, int position) {
  if (matches.isEmpty()) return -1;
  for (int i = 0; i < matches.size(); ++i)
    if (matches[i].start >= position) return i;
  return 0;
}

}  // namespace kiv::ide
