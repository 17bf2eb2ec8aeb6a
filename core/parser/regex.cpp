#include "core/parser/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace kiv {

namespace {

// Searches of a pattern before it is compiled to machine code: a program's
// few lines stay below, an editor reparsing a long program passes it soon.
constexpr uint32_t kSearchesBeforeMachineCode = 64;

// One match-data block per thread, large enough for every grammar pattern.
pcre2_match_data* thread_match_data() {
  struct Holder {
    pcre2_match_data* md = pcre2_match_data_create(32, nullptr);
    ~Holder() { pcre2_match_data_free(md); }
  };
  thread_local Holder h;
  return h.md;
}

constexpr std::string_view kNameStart = R"([A-Za-z_\x{4E00}-\x{9FA5}])";
constexpr std::string_view kNameChar = R"([A-Za-z0-9_\x{4E00}-\x{9FA5}])";

void replace_all(std::string& s, std::string_view what, std::string_view by) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + by.size()))
    s.replace(at, what.size(), by);
}

}  // namespace

std::string with_names(std::string_view pattern) {
  std::string out(pattern);
  replace_all(out, "{NAME}", std::string(kNameStart) + std::string(kNameChar) + "*");
  replace_all(out, "{NAME_CHAR}", kNameChar);
  return out;
}

Regex::Regex(std::string_view pattern, uint32_t flags) {
  int errcode = 0;
  PCRE2_SIZE erroff = 0;
  uint32_t opts = PCRE2_UTF | PCRE2_UCP;
  if (flags & Caseless) opts |= PCRE2_CASELESS;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), opts, &errcode, &erroff, nullptr);
  if (!code_) {
    PCRE2_UCHAR buf[256];
    pcre2_get_error_message(errcode, buf, sizeof buf);
    throw std::logic_error("bad pattern " + std::string(pattern) + ": " + reinterpret_cast<char*>(buf));
  }
}

Regex::~Regex() {
  pcre2_code_free(machine_code_.load());
  pcre2_code_free(code_);
}

bool Regex::match(std::string_view subject, Match* m, size_t start) const {
  return run(code_, subject, m, start, PCRE2_ANCHORED);
}

bool Regex::search(std::string_view subject, Match* m, size_t start) const {
  return run(search_code(), subject, m, start, 0);
}

// Exactly one search counts up to the threshold, and that one compiles.
const pcre2_code* Regex::search_code() const {
  if (const pcre2_code* compiled = machine_code_.load(std::memory_order_acquire)) return compiled;
  if (searches_.fetch_add(1, std::memory_order_relaxed) + 1 != kSearchesBeforeMachineCode) return code_;
  pcre2_code* copy = pcre2_code_copy(code_);
  if (!copy) return code_;
  pcre2_jit_compile(copy, PCRE2_JIT_COMPLETE);  // without JIT support the copy is interpreted, as before
  machine_code_.store(copy, std::memory_order_release);
  return copy;
}

bool Regex::run(const pcre2_code* code, std::string_view subject, Match* m, size_t start, uint32_t options) const {
  pcre2_match_data* md = thread_match_data();
  // Subjects are valid UTF-8 (program text is sanitised at the entry points);
  // PCRE2 checks again anyway and simply fails on bad input.
  const int rc =
      pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, options, md, nullptr);
  if (rc < 0) return false;
  if (m) {
    const uint32_t pairs = pcre2_get_ovector_count(md);
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    m->subject_ = subject;
    m->count_ = static_cast<int>(pairs);
    m->ov_.assign(ov, ov + 2 * pairs);
    for (auto& v : m->ov_)
      if (v == PCRE2_UNSET) v = Match::kUnset;
    // Groups beyond the highest one that matched are unset too.
    for (uint32_t i = static_cast<uint32_t>(rc); i < pairs; ++i) m->ov_[2 * i] = m->ov_[2 * i + 1] = Match::kUnset;
  }
  return true;
}

}  // namespace kiv
