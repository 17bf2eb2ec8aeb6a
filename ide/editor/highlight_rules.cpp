#include "ide/editor/highlight_rules.h"

#include <array>
#include <optional>
#include <string_view>

#include <QChar>

#include "core/model/text.h"
#include "core/model/words.h"

namespace kiv::ide {

namespace {

// A line as code points, with the UTF-16 offset of each one (and of the end),
// so rules can count characters and spans can still address Qt's text.
struct CodePoints {
  std::vector<char32_t> cp;
  std::vector<int> at;

  explicit CodePoints(QStringView line) {
    cp.reserve(static_cast<size_t>(line.size()));
    at.reserve(static_cast<size_t>(line.size()) + 1);
    for (qsizetype i = 0; i < line.size();) {
      at.push_back(static_cast<int>(i));
      const QChar c = line[i];
      if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
        cp.push_back(QChar::surrogateToUcs4(c, line[i + 1]));
        i += 2;
      } else {
        cp.push_back(c.unicode());
        i += 1;
      }
    }
    at.push_back(static_cast<int>(line.size()));
  }
  size_t size() const { return cp.size(); }
};

// The trimmed part of the line, as code-point indices [begin, end).
struct Trimmed {
  const CodePoints& line;
  size_t begin = 0, end = 0;

  size_t size() const { return end - begin; }
  char32_t operator[](size_t p) const { return line.cp[begin + p]; }

  bool starts_with(std::string_view ascii) const { return matches_at(0, ascii); }
  bool matches_at(size_t p, std::string_view ascii) const {
    if (p + ascii.size() > size()) return false;
    for (size_t k = 0; k < ascii.size(); ++k)
      if ((*this)[p + k] != static_cast<char32_t>(ascii[k])) return false;
    return true;
  }
  std::optional<size_t> find(char32_t c) const {
    for (size_t p = 0; p < size(); ++p)
      if ((*this)[p] == c) return p;
    return std::nullopt;
  }
};

Trimmed trim(const CodePoints& line) {
  size_t b = 0, e = line.size();
  while (b < e && text::is_space(line.cp[b])) ++b;
  while (e > b && text::is_space(line.cp[e - 1])) --e;
  return {line, b, e};
}

// `count` characters from position p of t, stopping at the end of the line
// (not of t: trailing blanks after t still take the colour).
StyleSpan span_of(const Trimmed& t, size_t p, size_t count, EditorStyle style) {
  const size_t first = t.begin + p;
  const size_t last = std::min(first + count, t.line.size());
  return {t.line.at[first], t.line.at[last] - t.line.at[first], style};
}

EditorStyle style_of(words::Colour c) {
  switch (c) {
    case words::Colour::Entry: return EditorStyle::kw_entry;
    case words::Colour::Bot: return EditorStyle::kw_bot;
    case words::Colour::Item: return EditorStyle::kw_item;
    case words::Colour::Def: return EditorStyle::kw_def;
    case words::Colour::Print: return EditorStyle::kw_print;
    case words::Colour::Wait: return EditorStyle::kw_wait;
    case words::Colour::Import: return EditorStyle::kw_import;
    case words::Colour::Move: return EditorStyle::kw_move;
    case words::Colour::Hide: return EditorStyle::kw_hide;
    case words::Colour::Show: return EditorStyle::kw_show;
    case words::Colour::Control: return EditorStyle::kw_ctrl;
    case words::Colour::Value: return EditorStyle::kw_str;
    case words::Colour::None: break;
  }
  return EditorStyle::kw_entry;
}

bool coloured(const words::Word& w, words::Kind kind) { return w.kind == kind && w.colour != words::Colour::None; }

// The longest word the line opens with colours its characters; "/def/"
// colours up to its "(" when the line has one.
std::optional<StyleSpan> prefix_span(const Trimmed& t) {
  const words::Word* best = nullptr;
  for (const words::Word& w : words::all())
    if (coloured(w, words::Kind::Opens) && t.starts_with(w.text) && (!best || w.text.size() > best->text.size()))
      best = &w;
  if (!best) return std::nullopt;
  size_t count = best->coloured ? best->coloured : text::cp_count(best->text);
  if (best->text == "/def/")
    if (auto paren = t.find(U'(')) count = *paren + 1;
  return span_of(t, 0, count, style_of(best->colour));
}

// A Chinese character counts as a letter here, so it glues to a keyword.
bool is_word_char(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

// Whether position p of t lies outside the line's string literals: the text
// before it holds an even number of each quote character.
class QuoteParity {
 public:
  explicit QuoteParity(const Trimmed& t) : odd_double_(t.size() + 1), odd_single_(t.size() + 1) {
    for (size_t p = 0; p < t.size(); ++p) {
      odd_double_[p + 1] = odd_double_[p] != (t[p] == U'"');
      odd_single_[p + 1] = odd_single_[p] != (t[p] == U'\'');
    }
  }
  bool outside_quotes(size_t p) const { return !odd_double_[p] && !odd_single_[p]; }

 private:
  std::vector<bool> odd_double_, odd_single_;
};

// A word is coloured wherever it stands whole: no letter or digit glued to
// it where it begins or ends with one ("bm/" may be followed by anything).
void add_keyword_spans(const Trimmed& t, std::vector<StyleSpan>& out) {
  const QuoteParity quotes(t);
  for (const words::Word& w : words::all()) {
    if (!coloured(w, words::Kind::Word)) continue;
    const std::string_view word = w.text;
    const bool glues_before = is_word_char(static_cast<unsigned char>(word.front()));
    const bool glues_after = is_word_char(static_cast<unsigned char>(word.back()));
    for (size_t p = 0; p + word.size() <= t.size();) {
      if (!t.matches_at(p, word)) {
        ++p;
        continue;
      }
      const size_t after = p + word.size();
      const char32_t before_c = p == 0 ? U' ' : t[p - 1];
      const char32_t after_c = after == t.size() ? U' ' : t[after];
      if (!(glues_before && is_word_char(before_c)) && !(glues_after && is_word_char(after_c)) &&
          quotes.outside_quotes(p))
        out.push_back(span_of(t, p, word.size(), style_of(w.colour)));
      p = after;
    }
  }
}

}  // namespace

std::vector<StyleSpan> line_spans(QStringView line) {
  const CodePoints cps(line);
  const Trimmed t = trim(cps);
  std::vector<StyleSpan> spans;
  if (t.size() == 0) return spans;
  if (auto prefix = prefix_span(t)) spans.push_back(*prefix);
  add_keyword_spans(t, spans);
  return spans;
}

std::vector<StyleSpan> error_line_spans(QStringView line) {
  if (line.isEmpty()) return {};
  return {{0, static_cast<int>(line.size()), EditorStyle::kw_err}};
}

}  // namespace kiv::ide
