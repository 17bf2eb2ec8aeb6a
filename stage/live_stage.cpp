/*
 * Keeps the picture of a running program up to date from the events its workers report. Each event
 * changes the stage's copies at once and goes through changed(), which arms a single-shot timer;
 * the timer calls paint_now(), which moves glides on, paints, checks touches and arms the next
 * frame while anything glides. shown_ and objects_ must keep the same length and order, and index_
 * and placeholders_ hold positions in them, so whatever reorders the lists must rebuild both maps.
 * glides_ counts the objects whose glide queue is not empty, and glidingChanged reports when that
 * count leaves or reaches zero.
 */
#include "stage/live_stage.h"

#include <algorithm>
#include <chrono>
#include <type_traits>

#include "stage/drawing_plan.h"
#include "stage/stage_view.h"

namespace kiv::stage {

namespace {

const Sym BOTLIGHT = intern("botlight");

StageClock::time_point after(StageClock::time_point start, double seconds) {
  return start + std::chrono::duration_cast<StageClock::duration>(std::chrono::duration<double>(seconds));
}

using Looks = std::vector<std::pair<ButtonPtr, ButtonRecord>>;

// Copies of the records, taken under the environment's lock.
Looks looks_of(const ButtonList& records, const Env& env) {
  Looks looks;
  // Held over the whole loop, so no record can change between one copy and the next.
  auto guard = env.guard();
  looks.reserve(records.size());
  for (const ButtonPtr& b : records)
    if (b) looks.emplace_back(b, *b);
  return looks;
}

// The variables the copies show as their captions.
std::vector<Sym> caption_variables(const Looks& looks) {
  std::vector<Sym> names;
  for (const auto& [source, look] : looks)
    if (look.text_kind == "var") names.push_back(intern(look.text));
  return names;
}

// How the stage keeps a variable it shows: `botlight` as a flag, a caption
// as the text it displays.
Value shown_value(Sym name, const Value& v) { return name == BOTLIGHT ? Value(truthy(v)) : Value(display_form(v)); }

// The stage's own copy of the variables a drawing shows, read from a run's
// environment (which takes its lock for each read).
EnvPtr copy_captions(std::vector<Sym> names, const Env& from) {
  auto to = std::make_shared<Env>();
  names.push_back(BOTLIGHT);
  // A variable without a value in `from` is left out; a name listed twice is just set again.
  for (Sym name : names) {
    Value v;
    if (from.get(name, v)) to->set(name, shown_value(name, v));
  }
  return to;
}

}  // namespace

LiveStage::LiveStage(StageView* view, QObject* parent) : QObject(parent), view_(view) {
  frame_timer_.setSingleShot(true);
  // A coarse timer may be off by about 5 percent, which matters at frame length.
  frame_timer_.setTimerType(Qt::PreciseTimer);
  connect(&frame_timer_, &QTimer::timeout, this, &LiveStage::paint_now);
}

void LiveStage::clear() {
  const bool was_gliding = gliding();
  shown_ = std::make_shared<ButtonList>();
  objects_.clear();
  index_.clear();
  placeholders_.clear();
  captions_ = std::make_shared<Env>();
  contacts_.clear();
  glides_ = 0;
  moved_ = false;
  frame_timer_.stop();
  // Emitted last, so a listener finds the stage already empty.
  if (was_gliding) emit glidingChanged();
}

void LiveStage::begin_run(const ButtonList& predrawn, const Env& env) {
  clear();
  Looks looks = looks_of(predrawn, env);
  captions_ = copy_captions(caption_variables(looks), env);
  // A null source makes each of these a placeholder, waiting under its name for declare().
  for (auto& [source, look] : looks) add(nullptr, std::move(look));
  paint();
}

// Uses the events up: declare() and refresh() move the looks out of them, so a batch must not be
// applied twice.
void LiveStage::apply(std::vector<StageEvent>& events) {
  for (StageEvent& e : events) apply_one(e);
}

void LiveStage::apply_one(StageEvent& event) {
  std::visit(
      [this](auto& e) {
        using E = std::decay_t<decltype(e)>;
        // The chain has no final else, so an event kind added without a branch here compiles and
        // does nothing.
        if constexpr (std::is_same_v<E, stage_event::Declare>) {
          declare(e);
        } else if constexpr (std::is_same_v<E, stage_event::Place>) {
          place(e.record, e.x, e.y);
        } else if constexpr (std::is_same_v<E, stage_event::Glide>) {
          glide(e);
        } else if constexpr (std::is_same_v<E, stage_event::Visibility>) {
          if (ButtonRecord* r = find(e.record)) {
            r->hidden = e.hidden;
            // Counts as a move because hidden objects are marked as such in the touch check.
            changed(true);
          }
        } else if constexpr (std::is_same_v<E, stage_event::Variable>) {
          const Sym name = intern(e.name);
          if (e.value)
            captions_->set(name, shown_value(name, *e.value));
          else
            captions_->erase(name);
          // A new caption or highlight moves nothing, so it asks for a paint without a touch
          // check.
          changed(false);
        } else if constexpr (std::is_same_v<E, stage_event::Popup>) {
          if (on_popup_) on_popup_(e.popup);
        } else if constexpr (std::is_same_v<E, stage_event::Refresh>) {
          refresh(e.objects, false);
        }
      },
      event);
}

// Returns objects_.size() for "not found", which callers must test before indexing. Placeholders
// have no source and are never found this way.
size_t LiveStage::index_of(const ButtonPtr& source) const {
  if (!source) return objects_.size();
  const auto it = index_.find(source.get());
  return it == index_.end() ? objects_.size() : it->second;
}

ButtonRecord* LiveStage::find(const ButtonPtr& source) {
  const size_t i = index_of(source);
  return i < objects_.size() ? shown_->at(i).get() : nullptr;
}

void LiveStage::add(const ButtonPtr& source, ButtonRecord look) {
  // The size before the two pushes is the new index, and the name must be read before `look` is
  // moved away.
  if (source)
    index_[source.get()] = objects_.size();
  else
    placeholders_[look.name].push_back(objects_.size());
  shown_->push_back(std::make_shared<ButtonRecord>(std::move(look)));
  objects_.push_back({source, {}});
  changed(true);
}

// A declaration takes the place of the first placeholder of its name.
void LiveStage::declare(stage_event::Declare& e) {
  const auto waiting = placeholders_.find(e.look.name);
  if (waiting == placeholders_.end()) return add(e.record, std::move(e.look));
  // With placeholders of one name at 0 and 3, the first declaration takes 0, the second 3, and a
  // third is appended. Reusing the slot keeps the object's position in the list.
  const size_t i = waiting->second.front();
  waiting->second.pop_front();
  // An empty queue must not stay, since the next declaration of the name would read its front.
  if (waiting->second.empty()) placeholders_.erase(waiting);
  objects_[i].source = e.record;
  *(*shown_)[i] = std::move(e.look);
  index_[e.record.get()] = i;
  changed(true);
}

void LiveStage::set_glides(Object& o, std::deque<Glide> glides) {
  const bool was = gliding();
  // Adds the change in "has glides": an empty queue becoming filled counts +1, a filled one
  // emptied -1, and a longer queue 0.
  glides_ += static_cast<int>(!glides.empty()) - static_cast<int>(!o.glides.empty());
  o.glides = std::move(glides);
  if (gliding() != was) emit glidingChanged();
}

void LiveStage::place(const ButtonPtr& source, int64_t x, int64_t y) {
  const size_t i = index_of(source);
  if (i >= objects_.size()) return;
  // A placement overrides the whole queue; otherwise the next frame would pull the object back
  // onto its glide.
  set_glides(objects_[i], {});
  ButtonRecord& r = *(*shown_)[i];
  r.x = Value(x);
  r.y = Value(y);
  changed(true);
}

// A glide the program waits for starts from where the object stands once
// earlier glides have arrived; one it does not wait for queues behind them.
void LiveStage::glide(const stage_event::Glide& e) {
  const size_t i = index_of(e.record);
  if (i >= objects_.size()) return;
  Object& o = objects_[i];
  ButtonRecord& r = *(*shown_)[i];
  std::deque<Glide> glides = o.glides;
  Glide g;
  g.x = e.x;
  g.y = e.y;
  if (e.duration) {
    // With glides queued to x = 10 and then x = 50, the object jumps to 50 and the waited glide
    // starts there.
    if (!glides.empty()) {
      r.x = Value(glides.back().x);
      r.y = Value(glides.back().y);
      glides.clear();
    }
    g.seconds = std::max(0.0, *e.duration);
  }
  if (glides.empty()) {
    g.from_x = coordinate(r.x);
    g.from_y = coordinate(r.y);
    g.start = e.start;
  } else {
    // Starts where and when the last glide ends: one begun at 2.00 s and lasting 0.28 s makes this
    // one start at 2.28 s.
    const Glide& last = glides.back();
    g.from_x = static_cast<double>(last.x);
    g.from_y = static_cast<double>(last.y);
    g.start = after(last.start, last.seconds);
  }
  glides.push_back(g);
  set_glides(o, std::move(glides));
  changed(true);
}

// Rebuilds both lists, reusing the copy and glides of each object already known. With A, B, C on
// stage, naming B and D gives A, C, B, D, or just B, D when `drop_others` is set.
void LiveStage::refresh(std::vector<std::pair<ButtonPtr, ButtonRecord>>& objects, bool drop_others) {
  auto shown = std::make_shared<ButtonList>();
  std::vector<Object> kept;
  std::vector<bool> taken(objects_.size(), false);
  auto keep = [&](Object o, ButtonPtr copy) {
    kept.push_back(std::move(o));
    shown->push_back(std::move(copy));
  };
  for (auto& [source, look] : objects) {
    const size_t i = index_of(source);
    if (i >= objects_.size()) {
      keep({source, {}}, std::make_shared<ButtonRecord>(std::move(look)));
      continue;
    }
    taken[i] = true;
    ButtonPtr copy = (*shown_)[i];
    // A gliding object is where its glide has it, not where the run's
    // record says.
    if (!objects_[i].glides.empty()) {
      look.x = copy->x;
      look.y = copy->y;
    }
    *copy = std::move(look);
    keep(std::move(objects_[i]), std::move(copy));
  }
  if (!drop_others) {
    // Objects the refresh does not name stay, before the new ones.
    std::vector<Object> others;
    auto others_shown = std::make_shared<ButtonList>();
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (taken[i]) continue;
      others.push_back(std::move(objects_[i]));
      others_shown->push_back((*shown_)[i]);
    }
    others.insert(others.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    others_shown->insert(others_shown->end(), shown->begin(), shown->end());
    kept = std::move(others);
    shown = std::move(others_shown);
  }
  const bool was = gliding();
  objects_ = std::move(kept);
  shown_ = std::move(shown);
  // Counted afresh, because dropped objects take their glides with them.
  glides_ = static_cast<int>(
      std::count_if(objects_.begin(), objects_.end(), [](const Object& o) { return !o.glides.empty(); }));
  // Must follow the swap of both lists, as it reads positions and names from the new ones.
  reindex();
  if (gliding() != was) emit glidingChanged();
  changed(true);
}

void LiveStage::reindex() {
  index_.clear();
  placeholders_.clear();
  // Ascending order puts the earliest placeholder of a name at the front of its queue, where
  // declare() takes it.
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i].source)
      index_[objects_[i].source.get()] = i;
    else
      placeholders_[(*shown_)[i]->name].push_back(i);
  }
}

void LiveStage::settle(const ButtonList& records, const Env& env) {
  Looks now = looks_of(records, env);
  captions_ = copy_captions(caption_variables(now), env);
  // Placeholders have no source and so are never among the named objects; dropping the others
  // removes them.
  refresh(now, true);
  paint_now();
}

void LiveStage::drop_placeholders() {
  std::vector<std::pair<ButtonPtr, ButtonRecord>> declared;
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i].source) declared.emplace_back(objects_[i].source, *(*shown_)[i]);
  refresh(declared, true);
  paint_now();
}

void LiveStage::stop() {
  // Brings each object to its present position before the queues are cleared. If this ends the
  // last glide, advance() sends the signal itself and `was` below is false.
  advance(StageClock::now());
  for (Object& o : objects_) o.glides.clear();
  const bool was = gliding();
  glides_ = 0;
  if (was) emit glidingChanged();
  frame_timer_.stop();
  paint();
}

bool LiveStage::advance(StageClock::time_point now) {
  if (!gliding()) return false;
  bool moved = false;
  for (size_t i = 0; i < objects_.size(); ++i) {
    std::deque<Glide>& glides = objects_[i].glides;
    if (glides.empty()) continue;
    ButtonRecord& r = *(*shown_)[i];
    while (!glides.empty()) {
      const Glide& g = glides.front();
      // The share of the glide's time that has passed: 0.07 s into 0.28 s is 0.25, so a glide from
      // 100 to 200 stands at 125. A zero length counts as finished, which also avoids dividing by
      // it.
      const double t = g.seconds > 0 ? std::chrono::duration<double>(now - g.start).count() / g.seconds : 1.0;
      if (t < 0) break;  // queued behind a glide that has not ended yet
      moved = true;
      if (t >= 1) {
        r.x = Value(g.x);
        r.y = Value(g.y);
        glides.pop_front();
        if (glides.empty()) --glides_;
        // A late frame may finish several queued glides, so the next one is judged against the
        // same `now`.
        continue;
      }
      r.x = Value(g.from_x + (static_cast<double>(g.x) - g.from_x) * t);
      r.y = Value(g.from_y + (static_cast<double>(g.y) - g.from_y) * t);
      break;
    }
  }
  if (!gliding()) emit glidingChanged();
  return moved;
}

void LiveStage::changed(bool moved) {
  // Recorded before the early return, so a move reported while a frame is already due still gets
  // its touch check.
  moved_ = moved_ || moved;
  if (frame_timer_.isActive()) return;
  // Painted 5 ms ago, the next frame comes in 11 ms; after 16 ms or more, or before the first
  // paint, it comes as soon as the event loop is free.
  const qint64 since = since_paint_.isValid() ? since_paint_.elapsed() : FRAME_INTERVAL_MS;
  frame_timer_.start(static_cast<int>(std::max<qint64>(0, FRAME_INTERVAL_MS - since)));
}

// The next frame follows while anything glides.
void LiveStage::paint_now() {
  frame_timer_.stop();
  // advance() must stand on the left: the other way round, a set moved_ would skip it and glides
  // would miss a frame.
  moved_ = advance(StageClock::now()) || moved_;
  paint();
  // Cleared before the check, so a move caused by a touch handler is kept for the next frame.
  if (std::exchange(moved_, false)) check_touches();
  if (gliding()) changed(false);
}

void LiveStage::paint() {
  view_->render_bots(shown_, captions_);
  since_paint_.restart();
}

void LiveStage::check_touches() {
  std::vector<TouchBody> bodies;
  bodies.reserve(objects_.size());
  for (size_t i = 0; i < objects_.size(); ++i) {
    const ButtonRecord& r = *(*shown_)[i];
    // A placeholder is identified by its copy's address, which is not in index_. It can therefore
    // take part in the check but is never handed to on_touch_.
    const void* id = objects_[i].source ? static_cast<const void*>(objects_[i].source.get()) : &r;
    bodies.push_back(
        {id, coordinate(r.x), coordinate(r.y), !r.hidden, objects_[i].source && r.touch && !r.touch->empty()});
  }
  // Runs even without a handler, so contacts stay current.
  const std::vector<const void*> began = contacts_.update(bodies);
  if (began.empty() || !on_touch_) return;
  for (const void* id : began) {
    // A handler may change the stage, so each id is looked up anew and skipped if its object has
    // gone.
    const auto it = index_.find(static_cast<const ButtonRecord*>(id));
    if (it != index_.end()) on_touch_(objects_[it->second].source);
  }
}

}  // namespace kiv::stage
