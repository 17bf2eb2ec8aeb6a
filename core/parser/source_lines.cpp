// The layout of program text: lines, popup blocks joined into one line, and
// comments removed from a line.
#include "core/parser/source_lines.h"

#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/parse.h"

namespace kiv {

namespace {

constexpr std::string_view kPop = "{pop}";

// The views point into src, so src must outlive them. Text after the last line feed counts as a
// line even when empty: "a\n" gives "a" and "", and empty input gives one empty line.
std::vector<std::string_view> raw_lines(std::string_view src) {
  std::vector<std::string_view> raw;
  size_t pos = 0;
  while (true) {
    const size_t nl = src.find('\n', pos);
    raw.push_back(src.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return raw;
}

}  // namespace

SourceLines split_logical_lines(std::string_view src) {
  SourceLines out;
  const std::vector<std::string_view> raw = raw_lines(src);
  for (size_t i = 0; i < raw.size(); ++i) {
    const int ln = static_cast<int>(i) + 1;
    // Only a marker alone on its line opens a block; a one-line {pop}...{pop} passes through
    // unchanged.
    if (text::trim(raw[i]) != kPop) {
      out.lines.push_back({std::string(raw[i]), ln});
      continue;
    }
    size_t close = i + 1;
    while (close < raw.size() && text::trim(raw[close]) != kPop) ++close;
    // Only the opening marker is replaced by an empty line; i stays put, so the lines after it are
    // still read as ordinary lines.
    if (close >= raw.size()) {
      out.errors.push_back({ln, err(ERR_SYNTAX, msg::popup_unpaired())});
      out.lines.push_back({"", ln});
      continue;
    }
    std::string joined;
    for (size_t k = i + 1; k < close; ++k) {
      if (k > i + 1) joined += '\n';
      joined.append(raw[k]);
    }
    // The opening line's leading white space, then the block.
    std::string block(raw[i].substr(0, raw[i].find(kPop)));
    block += kPop;
    block += text::trim(joined);
    block += kPop;
    out.lines.push_back({std::move(block), ln});
    i = close;
  }
  return out;
}

std::string strip_inline_comments(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  char quote = 0;
  size_t i = 0;
  while (i < raw.size()) {
    const char ch = raw[i];
    if (quote) {
      out += ch;
      // There are no escapes: the next same quote character closes the string, and an unclosed one
      // shields the rest from comment removal.
      if (ch == quote) quote = 0;
      ++i;
      continue;
    }
    if (ch == '"' || ch == '\'') {
      quote = ch;
      out += ch;
      ++i;
      continue;
    }
    if (raw.substr(i, 3) == "\xE2\x86\x90") break;  // "←" ends the line
    if (ch == '^') {
      const size_t close = raw.find('^', i + 1);
      // A paired ^...^ is dropped, so a^note^b becomes ab; a lone ^ is kept as text.
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += ch;
    ++i;
  }
  out.resize(text::trim_right(out).size());
  return out;
}

}  // namespace kiv
