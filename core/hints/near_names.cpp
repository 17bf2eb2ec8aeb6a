/*
 * Counts the edits between two names and picks the closest candidate within a limit. Both names
 * are lower-cased and decoded to code points first, so the table compares characters and not
 * bytes. nearest_name derives the limit from the length of the written name and calls
 * edit_distance for each candidate it does not skip.
 */
#include "core/hints/near_names.h"

#include <algorithm>

#include "core/model/text.h"

namespace kiv::hints {

namespace {

std::u32string code_points(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out += text::next_cp(s, i);
  return out;
}

}  // namespace

// Optimal string alignment: Levenshtein with the swap of two neighbours.
int edit_distance(std::string_view a_raw, std::string_view b_raw) {
  const std::u32string a = code_points(text::ascii_lower(a_raw)), b = code_points(text::ascii_lower(b_raw));
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (size_t i = 1; i <= n; ++i)
    for (size_t j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Swapped neighbours cost one edit on top of the prefixes before them: fro against for gives
      // 1, not the 2 of two replacements.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[n][m];
}

std::optional<std::string> nearest_name(std::string_view written, const std::vector<std::string>& candidates) {
  // Long names are never misspellings of short ones and need no full table.
  constexpr size_t kLongest = 64;
  const size_t length = text::cp_count(written);
  if (written.empty() || length > kLongest) return std::nullopt;
  const int allowed = length <= 4 ? 1 : 2;
  std::optional<std::string> best;
  // Starting one past the limit lets the strict test below both enforce the limit and keep the
  // earlier of two equals.
  int best_distance = allowed + 1;
  for (const std::string& c : candidates) {
    if (c == written || text::cp_count(c) > kLongest) continue;
    const int dist = edit_distance(written, c);
    if (dist < best_distance) {
      best = c;
      best_distance = dist;
    }
  }
  return best;
}

}  // namespace kiv::hints
