#include "stage/key_capture.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QKeyEvent>

#include "stage/keysym.h"

namespace kiv::stage {

namespace {

const std::array<QLatin1String, 7> MODIFIER_NAMES = {
    // clang-format off
    QLatin1String("Shift_L"),   QLatin1String("Shift_R"), QLatin1String("Control_L"), QLatin1String("Control_R"),
    QLatin1String("Alt_L"),     QLatin1String("Alt_R"),   QLatin1String("Caps_Lock"),
    // clang-format on
};

bool printable(char32_t c) {
  if (c == U' ') return true;
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
  }
}

}  // namespace

bool is_printable(const QString& text) {
  // Whole code points are judged, since a character outside the basic plane would otherwise appear
  // as two surrogates and be refused. Empty text passes, so on_key_press() checks for it first.
  const QList<uint> cps = text.toUcs4();
  return std::all_of(cps.begin(), cps.end(), [](uint c) { return printable(static_cast<char32_t>(c)); });
}

void KeyBuffer::start_key_listen() {
  std::lock_guard<std::mutex> lock(m_);
  buf_.clear();
  listening_.store(true);
}

void KeyBuffer::stop_key_listen() { listening_.store(false); }

void KeyBuffer::on_key_press(const QString& text, const QString& keysym) {
  if (!listening_.load()) return;
  std::string add;
  // Return brings a control character as its text, so it fails here and is kept as "[Return]"; a
  // plain a is kept as "a".
  if (!text.isEmpty() && is_printable(text)) {
    add = text.toStdString();
  } else if (!keysym.isEmpty() &&
             std::none_of(MODIFIER_NAMES.begin(), MODIFIER_NAMES.end(), [&](QLatin1String m) { return keysym == m; })) {
    add = "[" + keysym.toStdString() + "]";
  }
  if (add.empty()) return;
  std::lock_guard<std::mutex> lock(m_);
  buf_ += add;
}

std::string KeyBuffer::read_key_buf() {
  std::lock_guard<std::mutex> lock(m_);
  std::string out;
  out.swap(buf_);
  return out;
}

KeyCapture::KeyCapture(std::shared_ptr<KeyBuffer> buffer, QObject* parent)
    : QObject(parent), buffer_(std::move(buffer)) {}

// Quietly: whoever listened may already be gone.
KeyCapture::~KeyCapture() {
  if (installed_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void KeyCapture::install() {
  if (installed_ || !QCoreApplication::instance()) return;
  QCoreApplication::instance()->installEventFilter(this);
  installed_ = true;
  emit installedChanged(true);
}

void KeyCapture::remove() {
  if (!installed_) return;
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  installed_ = false;
  emit installedChanged(false);
}

// A key press reaches the application filter once at its window and again
// at every widget it travels through; the window's delivery counts it once.
bool KeyCapture::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    buffer_->on_key_press(key->text(), x_keysym_name(*key));
  }
  // Reporting the event as unhandled lets the key go on to its widget.
  return false;
}

}  // namespace kiv::stage
