// Key capture: which keys turn into which text, the keysym names of key
// events, and the application-wide handler fed by real key presses.
#include <memory>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "stage/key_capture.h"
#include "stage/keysym.h"

using namespace kiv::stage;

// Checks key capture in three layers. KeyBuffer turns a pair of text and keysym name into recorded
// text while it is listening; the naming functions turn toolkit events and numeric keysyms into
// such names; KeyCapture feeds real key presses from the whole application into a shared buffer.
// The first two are tested with plain calls, the last with a shown line edit.
class KeyCaptureTest : public QObject {
  Q_OBJECT
 private slots:
  void recordedText_data();
  void recordedText();
  void keysymOfToolkitKeys_data();
  void keysymOfToolkitKeys();
  void keysymValues();
  void nothingIsRecordedWhileNotListening();
  void pressesInAnyWidgetAreRecordedOnce();
};

void KeyCaptureTest::recordedText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("keysym");
  QTest::addColumn<QString>("recorded");
  QTest::newRow("letter") << "a"
                          << "a"
                          << "a";
  QTest::newRow("shifted letter") << "A"
                                  << "A"
                                  << "A";
  QTest::newRow("space bar") << " "
                             << "space"
                             << " ";
  QTest::newRow("chinese") << "你"
                           << ""
                           << "你";
  QTest::newRow("return") << "\r"
                          << "Return"
                          << "[Return]";
  QTest::newRow("tab") << "\t"
                       << "Tab"
                       << "[Tab]";
  QTest::newRow("left arrow") << ""
                              << "Left"
                              << "[Left]";
  QTest::newRow("ctrl c") << "\x03"
                          << "c"
                          << "[c]";
  QTest::newRow("F1") << ""
                      << "F1"
                      << "[F1]";
  QTest::newRow("no-break space is not printable") << QString(QChar(0xa0)) << "nobreakspace"
                                                   << "[nobreakspace]";
  QTest::newRow("super is not a skipped modifier") << ""
                                                   << "Super_L"
                                                   << "[Super_L]";
  for (const char* m : {"Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R", "Caps_Lock"})
    QTest::newRow(m) << "" << m << "";
  QTest::newRow("nothing at all") << ""
                                  << ""
                                  << "";
}

void KeyCaptureTest::recordedText() {
  QFETCH(QString, text);
  QFETCH(QString, keysym);
  QFETCH(QString, recorded);
  KeyBuffer buf;
  buf.start_key_listen();
  buf.on_key_press(text, keysym);
  QCOMPARE(QString::fromStdString(buf.read_key_buf()), recorded);
  // Reading empties the buffer, so a second read gives nothing.
  QCOMPARE(buf.read_key_buf(), std::string());
}

void KeyCaptureTest::keysymOfToolkitKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("name");
  const int none = Qt::NoModifier;
  QTest::newRow("Return") << int(Qt::Key_Return) << none << "Return";
  QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "Escape";
  QTest::newRow("BackSpace") << int(Qt::Key_Backspace) << none << "BackSpace";
  QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "Delete";
  QTest::newRow("Left") << int(Qt::Key_Left) << none << "Left";
  QTest::newRow("PageUp is Prior") << int(Qt::Key_PageUp) << none << "Prior";
  QTest::newRow("F1") << int(Qt::Key_F1) << none << "F1";
  QTest::newRow("F12") << int(Qt::Key_F12) << none << "F12";
  QTest::newRow("letter") << int(Qt::Key_A) << none << "a";
  QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A";
  QTest::newRow("ctrl letter") << int(Qt::Key_C) << int(Qt::ControlModifier) << "c";
  QTest::newRow("space") << int(Qt::Key_Space) << none << "space";
  QTest::newRow("exclam") << int(Qt::Key_Exclam) << none << "exclam";
  // The toolkit key does not tell left from right, and the left name is expected. A numeric keysym
  // can name the right one, as keysymValues shows.
  QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "Shift_L";
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "KP_Enter";
  // Key and modifier must be looked at together: the same Key_5 without KeypadModifier is the
  // ordinary digit.
  QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "KP_5";
  QTest::newRow("keypad Home") << int(Qt::Key_Home) << int(Qt::KeypadModifier) << "KP_Home";
}

void KeyCaptureTest::keysymOfToolkitKeys() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, name);
  // This constructor carries no native key codes, so the name has to come from the toolkit key and
  // the modifiers.
  QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
  QCOMPARE(x_keysym_name(e), name);
}

void KeyCaptureTest::keysymValues() {
  QCOMPARE(keysym_name(0xffe2), QStringLiteral("Shift_R"));
  QCOMPARE(keysym_name(0xff0d), QStringLiteral("Return"));
  QCOMPARE(keysym_name(0xffc9), QStringLiteral("F12"));
  QCOMPARE(keysym_name(0x61), QStringLiteral("a"));
  QCOMPARE(keysym_name(0x5b), QStringLiteral("bracketleft"));
  // Keysyms for Unicode characters are 0x1000000 plus the code point: 0x100263a leaves 0x263a,
  // hence U263A.
  QCOMPARE(keysym_name(0x100263a), QStringLiteral("U263A"));
  // A number without a name gives no value, which callers must tell apart from a string.
  QCOMPARE(keysym_name(0x12345678), std::nullopt);
}

void KeyCaptureTest::nothingIsRecordedWhileNotListening() {
  KeyBuffer buf;
  buf.on_key_press("a", "a");
  buf.start_key_listen();
  buf.on_key_press("b", "b");
  buf.stop_key_listen();
  buf.on_key_press("c", "c");
  // Stopping keeps what was already captured; only the presses before the start and after the stop
  // are dropped.
  QCOMPARE(buf.read_key_buf(), std::string("b"));
}

// A key typed into a line edit reaches the line edit and is captured once,
// however often capture was switched on.
void KeyCaptureTest::pressesInAnyWidgetAreRecordedOnce() {
  auto buf = std::make_shared<KeyBuffer>();
  KeyCapture capture(buf);
  QLineEdit edit;
  edit.show();
  edit.activateWindow();
  edit.setFocus();
  QVERIFY(QTest::qWaitForWindowExposed(&edit));
  buf->start_key_listen();
  capture.install();
  capture.install();
  // Sent to the window rather than the line edit, so the press travels through the window to the
  // focused widget as a typed one does. That is why focus and exposure are arranged first.
  QTest::keyClick(edit.windowHandle(), 'x');
  QTest::keyClick(edit.windowHandle(), 'y');
  QTest::keyClick(edit.windowHandle(), Qt::Key_Backspace);
  QTest::keyClick(edit.windowHandle(), 'Z', Qt::ShiftModifier);
  // The buffer keeps the history of keys while the line edit keeps the outcome: x, y, Backspace
  // and Z leave "xZ" there. Capture therefore does not swallow the events.
  QCOMPARE(QString::fromStdString(buf->read_key_buf()), QStringLiteral("xy[BackSpace]Z"));
  QCOMPARE(edit.text(), QStringLiteral("xZ"));
  capture.remove();
  // The buffer is still listening here, so the empty read shows that remove took the handler away,
  // after two installs as well.
  QTest::keyClick(edit.windowHandle(), Qt::Key_Q);
  QCOMPARE(buf->read_key_buf(), std::string());
}

QTEST_MAIN(KeyCaptureTest)
#include "key_capture_test.moc"
