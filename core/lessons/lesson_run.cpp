#include "core/lessons/lesson_run.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "core/debug/variables.h"
#include "core/interp/session.h"
#include "core/model/diagnostic_format.h"
#include "core/model/touch_contacts.h"

namespace kiv::lessons {

namespace {

// Touches on a stage follow every move; without a stage they are looked for
// once the run and each click are over, until no new contact begins (a
// touch handler may move things in turn).
constexpr int kTouchRounds = 16;

// The answers a lesson gives, for input questions and key reads alike; an
// exhausted list answers with the empty text, as a dialog closed without
// typing does.
class Answers {
 public:
  explicit Answers(const std::vector<std::string>& given) : left_(given.begin(), given.end()) {}
  std::string next() {
    std::lock_guard lock(mutex_);
    if (left_.empty()) return {};
    std::string a = std::move(left_.front());
    left_.pop_front();
    return a;
  }

 private:
  std::mutex mutex_;
  std::deque<std::string> left_;
};

RunExtras headless_extras(Answers& answers) {
  RunExtras extras;
  HostCallbacks& cb = extras.callbacks;
  // Every callback is set: the console fallbacks would print to, and read
  // from, the checking process's own terminal.
  cb.print = [](const std::string&, std::optional<int>) {};
  cb.input = [&answers](const std::string&) { return answers.next(); };
  cb.key_start = [] {};
  cb.key_stop = [] {};
  cb.key_read = [&answers] { return answers.next(); };
  cb.music = [](const std::string&, const MusicData&) {};
  // As on the stage: glides carry objects to their targets, in real time.
  cb.stage = [](StageEvent&&) {};
  return extras;
}

// Cancels the session when the limit passes or a stop is requested, and
// tells whether it did.
class Watchdog {
 public:
  Watchdog(Session& session, std::chrono::milliseconds limit, std::stop_token stop)
      : session_(session), on_stop_(std::move(stop), [this] { fire(); }) {
    thread_ = std::jthread([this, limit](std::stop_token finished) {
      std::unique_lock lock(mutex_);
      if (!woken_.wait_for(lock, finished, limit, [] { return false; })) {
        lock.unlock();
        if (!finished.stop_requested()) fire();
      }
    });
  }
  bool fired() const { return fired_.load(); }

 private:
  void fire() {
    fired_ = true;
    session_.cancel();
  }

  Session& session_;
  std::atomic<bool> fired_{false};
  std::mutex mutex_;
  std::condition_variable_any woken_;
  std::stop_callback<std::function<void()>> on_stop_;
  std::jthread thread_;  // last: joined before the members it uses go
};

void note_error(CheckedRun& out, std::string text) {
  if (!out.error) out.error = std::move(text);
}

void take_handler(CheckedRun& out, const HandlerOutcome& h) {
  if (h.output)
    for (const OutputEntry& e : *h.output) out.lines.push_back(e.text);
  if (h.error) note_error(out, format_diagnostic({h.failure_line.value_or(-1), *h.error}));
}

std::vector<TouchBody> touch_bodies(const ButtonList& list) {
  std::vector<TouchBody> bodies;
  for (const ButtonPtr& b : list)
    if (b) bodies.push_back({b.get(), b->x.to_double(), b->y.to_double(), !b->hidden, !b->touch->empty()});
  return bodies;
}

void run_touches(Session& session, TouchContacts& contacts, CheckedRun& out) {
  for (int round = 0; round < kTouchRounds && !session.cancelled(); ++round) {
    const ButtonListPtr list = session.buttons();
    std::vector<const void*> began;
    {
      auto guard = session.env()->guard();
      began = contacts.update(touch_bodies(*list));
    }
    if (began.empty()) return;
    for (const void* id : began)
      for (const ButtonPtr& b : *list)
        if (b.get() == id) take_handler(out, session.touch(b));
  }
}

void take_final_state(Session& session, CheckedRun& out) {
  const EnvPtr env = session.env();
  for (VariableRow& row : snapshot_variables(*env)) out.variables[row.name] = std::move(row.value);
  auto guard = env->guard();
  for (const ButtonPtr& b : *session.buttons())
    if (b) (b->hidden ? out.hidden_objects : out.shown_objects).insert(b->name);
}

}  // namespace

CheckedRun run_for_checks(const Lesson& lesson, std::string_view source, std::chrono::milliseconds limit,
                          std::stop_token stop) {
  Answers answers(lesson.inputs);
  Session session(headless_extras(answers));
  CheckedRun out;
  {
    Watchdog watchdog(session, limit, std::move(stop));
    RunResult r = session.run(source);
    for (const OutputEntry& e : *r.output) out.lines.push_back(e.text);
    if (const std::vector<Diagnostic> errors = located_errors(r); !errors.empty())
      note_error(out, format_diagnostic(errors.front()));
    if (!r.stopped && r.errors.empty()) {
      TouchContacts contacts;
      run_touches(session, contacts, out);
      for (const std::string& name : lesson.clicks) {
        if (session.cancelled()) break;
        take_handler(out, session.click(name));
        run_touches(session, contacts, out);
      }
    }
    out.too_slow = watchdog.fired();
  }
  take_final_state(session, out);
  return out;
}

}  // namespace kiv::lessons
