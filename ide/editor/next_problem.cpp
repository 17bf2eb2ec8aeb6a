/*
 * Steps through the marked lines, wrapping round: with 3 and 8 marked, 8 leads to 3.
 */
#include "ide/editor/next_problem.h"

namespace kiv::ide {

int next_problem_line(const QList<int>& marked, int current) {
  for (int line : marked)
    if (line > current) return line;
  return marked.isEmpty() ? 0 : marked.front();
}

}  // namespace kiv::ide
