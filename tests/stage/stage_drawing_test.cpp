// Drawing the stage from a button list: positions on canvases of different
// shapes, the palette and pressed colours, hidden records and items,
// variable captions, button pictures and their failure lines.
#include <memory>
#include <mutex>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "stage/bot_button.h"
#include "stage/button_image.h"
#include "stage/stage_canvas.h"
#include "stage/stage_view.h"
#include "ui/palette.h"

using namespace kiv;
using stage::BotButton;
using stage::StageView;

namespace {

// The caption starts out equal to the name, and x and y are stored as decimal values. A test that
// needs a colour, a picture or a variable caption sets those fields on the returned record.
ButtonPtr record(const std::string& name, double x = 0, double y = 0) {
  auto b = std::make_shared<ButtonRecord>();
  b->name = name;
  b->text = name;
  b->x = Value(x);
  b->y = Value(y);
  return b;
}

// The list is new but shares its records with the caller, so a test can change a record and pass
// it to a second list_of for the next drawing.
ButtonListPtr list_of(std::initializer_list<ButtonPtr> records) { return std::make_shared<ButtonList>(records); }

// The environment gets a state lock of its own. The tests set variables without taking it, since
// they start no worker that could touch the same environment.
EnvPtr shared_env() {
  auto env = std::make_shared<Env>();
  env->state_lock = std::make_shared<std::mutex>();
  return env;
}

// A shown stage whose canvas is exactly w x h pixels.
struct SizedStage {
  StageView view;
  SizedStage(int w, int h) {
    view.show();
    QCoreApplication::processEvents();
    // The view's height includes a heading above the canvas, and its size is only known once the
    // shown view has been laid out, hence the events processed first. For a 480 x 360 canvas the
    // view becomes 480 wide and 360 plus the heading high.
    const int heading = view.height() - view.canvas()->height();
    view.resize(w, h + heading);
    QCoreApplication::processEvents();
  }
};

// Pixel (1, 1) lies by the top left corner, away from the caption, so it shows the background.
// setDown changes the look without emitting a click, and the button is left up for the next call.
QColor pixel_of(BotButton* b, bool down) {
  b->setDown(down);
  const QColor c = b->grab().toImage().pixelColor(1, 1);
  b->setDown(false);
  return c;
}

// PNG is lossless, so a colour difference seen later comes from scaling the picture, not from
// storing it.
void write_png(const QString& path, int w, int h, QColor color) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(color);
  QVERIFY(img.save(path, "PNG"));
}

// Resampling may shift a channel by a step or two.
bool near(const QColor& a, const QColor& b) {
  // An invalid QColor has all channels at 0, so the answer for a button without a picture is near
  // neither red nor blue.
  return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

}  // namespace

// QTest columns and QFETCH carry their values through QVariant, which must know Value as a
// metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(kiv::Value)

class StageDrawingTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs a private slot ending in _data first to fill the table, then calls the slot of
  // the same name without the ending once per row.
  void positions_data();
  void positions();
  void resizeLaysTheDrawingOutAgain();
  void objectsScaleWithTheStage();
  void palette_data();
  void palette();
  void hiddenRecordsAndItems();
  void variableCaption_data();
  void variableCaption();
  void smallCanvasDrawsNothing();
  void sameNameDrawnTwice();
  void buttonMovedWhilePressedStillClicks();
  void pictures_data();
  void pictures();
  void pictureFollowsItsFile();
};

// The world is 480 x 360 with y pointing up, and the scale is the smaller of width / 480 and
// height / 360. A pixel is (width / 2 + x * scale, (180 - y) * scale). On 600 x 300 the scale is
// 5/6, so (120, 90) lands on (300 + 100, 90 * 5/6) = (400, 75).
void StageDrawingTest::positions_data() {
  QTest::addColumn<QSize>("canvas");
  QTest::addColumn<QPointF>("stage");
  QTest::addColumn<QPointF>("pixel");
  QTest::newRow("origin") << QSize(480, 360) << QPointF(0, 0) << QPointF(240, 180);
  QTest::newRow("top right") << QSize(480, 360) << QPointF(240, 180) << QPointF(480, 0);
  QTest::newRow("bottom left") << QSize(480, 360) << QPointF(-240, -180) << QPointF(0, 360);
  // The world keeps its shape: 400 x 300 pixels in the middle of the canvas.
  QTest::newRow("wide canvas") << QSize(600, 300) << QPointF(120, 90) << QPointF(400, 75);
  // The world is 400 pixels wide here, which leaves a band of 100 on either side.
  QTest::newRow("wide canvas, left edge") << QSize(600, 300) << QPointF(-240, 0) << QPointF(100, 150);
  // Spare height is not shared out like spare width: the world sits at the top and the 240 spare
  // pixels lie below it.
  QTest::newRow("tall canvas: right under the heading") << QSize(480, 600) << QPointF(0, 180) << QPointF(240, 0);
  QTest::newRow("twice the size") << QSize(960, 720) << QPointF(120, -90) << QPointF(720, 540);
}

// The button is centred on the mapped point, within rounding.
void StageDrawingTest::positions() {
  QFETCH(QSize, canvas);
  QFETCH(QPointF, stage);
  QFETCH(QPointF, pixel);
  SizedStage s(canvas.width(), canvas.height());
  // The expected pixels hold only for this exact canvas size, so a layout that gives another size
  // fails here first.
  QCOMPARE(s.view.canvas()->size(), canvas);
  s.view.render_bots(list_of({record("b", stage.x(), stage.y())}), shared_env());
  BotButton* b = s.view.bot_widget("b");
  QVERIFY(b);
  QVERIFY(qAbs(b->x() + b->width() / 2.0 - pixel.x()) <= 1.0);
  QVERIFY(qAbs(b->y() + b->height() / 2.0 - pixel.y()) <= 1.0);
}

// Leaving quick-run mode or resizing the window changes the canvas size:
// the buttons move to where the new size puts them, without a new drawing.
void StageDrawingTest::resizeLaysTheDrawingOutAgain() {
  SizedStage s(480, 360);
  s.view.render_bots(list_of({record("a", 120, 90), record("b", -240, -180)}), shared_env());
  const int heading = s.view.height() - s.view.canvas()->height();
  s.view.resize(600, 300 + heading);
  QCoreApplication::processEvents();
  QCOMPARE(s.view.canvas()->size(), QSize(600, 300));
  // At 5/6 scale b's corner (-240, -180) maps to (300 - 200, 360 * 5/6) = (100, 300). The widgets
  // are looked up again, so the test does not depend on the resize keeping them.
  for (const auto& [name, at] : {std::pair{"a", QPointF(400, 75)}, std::pair{"b", QPointF(100, 300)}}) {
    BotButton* b = s.view.bot_widget(name);
    QVERIFY(b);
    QVERIFY2(qAbs(b->x() + b->width() / 2.0 - at.x()) <= 1.0, name);
    QVERIFY2(qAbs(b->y() + b->height() / 2.0 - at.y()) <= 1.0, name);
  }
  // A cleared stage stays empty.
  s.view.clear_stage();
  // Resizing is what lays a drawing out again, so buttons would come back here if the cleared list
  // were still kept.
  s.view.resize(480, 360 + heading);
  QCoreApplication::processEvents();
  QCOMPARE(s.view.drawn_count(), 0);
}

// Twice the stage, twice the object; a click on the point of the world
// where the object stands lands on it.
void StageDrawingTest::objectsScaleWithTheStage() {
  SizedStage small(480, 360);
  small.view.render_bots(list_of({record("ball", 60, 30)}), shared_env());
  const QSize natural = small.view.bot_widget("ball")->size();
  SizedStage big(960, 720);
  big.view.render_bots(list_of({record("ball", 60, 30)}), shared_env());
  BotButton* b = big.view.bot_widget("ball");
  // Both sizes are rounded to whole pixels and the small one's rounding is doubled, so a few
  // pixels of difference are allowed.
  QVERIFY(qAbs(b->width() - 2 * natural.width()) <= 4);
  QVERIFY(qAbs(b->height() - 2 * natural.height()) <= 4);
  // At scale 2 the point (60, 30) maps to (480 + 120, 150 * 2) = (600, 300). childAt takes canvas
  // coordinates, while mouseClick wants the button's own, hence mapFrom below.
  const QPoint at = big.view.canvas()->to_pixel(60, 30).toPoint();
  QCOMPARE(big.view.canvas()->childAt(at), b);
  QSignalSpy clicked(&big.view, &StageView::botClicked);
  QTest::mouseClick(b, Qt::LeftButton, {}, b->mapFrom(big.view.canvas(), at));
  QCOMPARE(clicked.size(), 1);
  QCOMPARE(clicked.front().front().toString(), QStringLiteral("ball"));
}

// The lit shade moves each channel a quarter of the way to 255 and rounds down: for 31, d8 is 216,
// and 216 + 39 / 4 gives 225, which is e1.
void StageDrawingTest::palette_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("background");
  QTest::addColumn<QString>("lit");
  QTest::newRow("30") << 30 << "#3a3a3a"
                      << "#6b6b6b";
  QTest::newRow("31") << 31 << "#d84040"
                      << "#e16f6f";
  QTest::newRow("32") << 32 << "#0e7a30"
                      << "#4a9b63";
  QTest::newRow("33") << 33 << "#c9a227"
                      << "#d6b95d";
  QTest::newRow("34") << 34 << "#2a5db0"
                      << "#5f85c3";
  QTest::newRow("35") << 35 << "#8e44ad"
                      << "#aa72c1";
  QTest::newRow("36") << 36 << "#1f8a8a"
                      << "#57a7a7";
  QTest::newRow("37") << 37 << "#5a5a5a"
                      << "#838383";
  // 29 and 38 lie just outside the known range of 30 to 37 and take the colours of 32.
  QTest::newRow("29 falls back") << 29 << "#0e7a30"
                                 << "#4a9b63";
  QTest::newRow("38 falls back") << 38 << "#0e7a30"
                                 << "#4a9b63";
}

// The pressed colour is the lighter shade only while botlight is on.
void StageDrawingTest::palette() {
  QFETCH(int, code);
  QFETCH(QString, background);
  QFETCH(QString, lit);
  QCOMPARE(ui::color_code_to_hex(code), background);
  QCOMPARE(ui::brighten(background), lit);

  SizedStage s(480, 360);
  ButtonPtr b = record("b");
  b->color = code;
  EnvPtr env = shared_env();
  // The unset case must come first: the environment is shared by the three drawings, and once
  // botlight has been set it stays set.
  for (const auto& [light, pressed] :
       {std::pair<Value, QString>{Value(), background}, {Value(int64_t{0}), background}, {Value(int64_t{1}), lit}}) {
    if (!light.is_none()) env->set("botlight", light);
    s.view.render_bots(list_of({b}), env);
    BotButton* w = s.view.bot_widget("b");
    QCOMPARE(pixel_of(w, false).name(), background);
    QCOMPARE(pixel_of(w, true).name(), pressed);
  }
}

// A hidden record gets no widget at all, while an item that is not clickable is drawn but
// disabled, so a mouse click on it sends no botClicked.
void StageDrawingTest::hiddenRecordsAndItems() {
  SizedStage s(480, 360);
  ButtonPtr hidden = record("ghost");
  hidden->hidden = true;
  ButtonPtr item = record("rock", 100, 0);
  item->clickable = false;
  s.view.render_bots(list_of({record("go", -100, 0), hidden, item}), shared_env());
  QCOMPARE(s.view.drawn_count(), 2);
  QVERIFY(!s.view.is_drawn("ghost"));

  QSignalSpy clicks(&s.view, &StageView::botClicked);
  BotButton* rock = s.view.bot_widget("rock");
  QVERIFY(!rock->isEnabled());
  QCOMPARE(rock->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(rock, Qt::LeftButton);
  QCOMPARE(clicks.count(), 0);

  BotButton* go = s.view.bot_widget("go");
  QCOMPARE(go->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(go, Qt::LeftButton);
  QCOMPARE(clicks.count(), 1);
  // The signal carries the name and the record's stage coordinates, not pixels.
  QCOMPARE(clicks[0], (QVariantList{"go", -100.0, 0.0}));
}

void StageDrawingTest::variableCaption_data() {
  QTest::addColumn<Value>("value");
  QTest::addColumn<QString>("shown");
  QTest::newRow("whole number") << Value(int64_t{7}) << "7";
  QTest::newRow("decimal") << Value(2.0) << "2.0";
  QTest::newRow("list") << make_list({Value(int64_t{1}), Value(int64_t{2})}) << "[1, 2]";
  QTest::newRow("text list") << make_list({Value("a"), Value("b")}) << "['a', 'b']";
  // An empty Value marks a variable that is never set. The caption then falls back to the record's
  // text, which is the variable's name.
  QTest::newRow("no such variable") << Value() << "score";
}

void StageDrawingTest::variableCaption() {
  QFETCH(Value, value);
  QFETCH(QString, shown);
  SizedStage s(480, 360);
  ButtonPtr b = record("b");
  b->text = "score";
  b->text_kind = "var";
  EnvPtr env = shared_env();
  if (!value.is_none()) env->set("score", value);
  s.view.render_bots(list_of({b}), env);
  QCOMPARE(s.view.bot_widget("b")->text(), shown);
}

void StageDrawingTest::smallCanvasDrawsNothing() {
  SizedStage s(480, 360);
  s.view.render_bots(list_of({record("a")}), shared_env());
  QCOMPARE(s.view.drawn_count(), 1);
  // Fixing the width on the canvas itself squeezes it to 9 pixels whatever width the view has.
  s.view.canvas()->setFixedWidth(9);
  QCoreApplication::processEvents();
  s.view.render_bots(list_of({record("a")}), shared_env());
  QCOMPARE(s.view.drawn_count(), 0);
  // The count drops at once, but the widgets may be deleted only when the event loop runs, so this
  // check retries.
  QTRY_VERIFY(s.view.canvas()->findChildren<BotButton*>().isEmpty());
}

void StageDrawingTest::sameNameDrawnTwice() {
  SizedStage s(480, 360);
  ButtonPtr first = record("twin", -50, 0);
  ButtonPtr second = record("twin", 50, 0);
  s.view.render_bots(list_of({first, second}), shared_env());
  QCOMPARE(s.view.drawn().size(), size_t{2});
  // Both records get a widget, and a lookup by name finds the one drawn last.
  QCOMPARE(s.view.bot_widget("twin"), s.view.drawn()[1]);
  s.view.render_bots(list_of({}), shared_env());
  QVERIFY(s.view.drawn().empty());
  QTRY_VERIFY(s.view.canvas()->findChildren<BotButton*>().isEmpty());
}

// An animation redraws while the mouse is held down: the click still lands.
void StageDrawingTest::buttonMovedWhilePressedStillClicks() {
  SizedStage s(480, 360);
  ButtonPtr b = record("b");
  EnvPtr env = shared_env();
  s.view.render_bots(list_of({b}), env);
  QSignalSpy clicks(&s.view, &StageView::botClicked);
  QTest::mousePress(s.view.bot_widget("b"), Qt::LeftButton);
  // Qt emits a click only when the release reaches the widget that took the press. The redraw must
  // therefore move the existing button; a new one in its place would get a release without a
  // press.
  b->x = Value(3.5);
  s.view.render_bots(list_of({b}), env);
  QTest::mouseRelease(s.view.bot_widget("b"), Qt::LeftButton);
  QCOMPARE(clicks.count(), 1);
  // The click reports the position after the redraw, not the 0 it had at the press.
  QCOMPARE(clicks[0][1].toDouble(), 3.5);
}

void StageDrawingTest::pictures_data() {
  QTest::addColumn<QString>("image");  // {dir} is the fixture folder
  QTest::addColumn<bool>("programFolder");
  QTest::addColumn<QSize>("size");      // of the shown picture, when shown
  QTest::addColumn<QString>("reason");  // start of the failure reason, when not
  // The 100 x 50 fixture is shown at a different size depending on whether the full decoder is
  // available, and the failure text differs too, so the expectations are chosen at run time.
  const QSize fitted = stage::full_image_decoder_available() ? QSize(48, 48) : QSize(50, 25);
  const QString decode_failure =
      stage::full_image_decoder_available() ? "libvips 解码失败 (VError: " : "未安装 libvips";
  QTest::newRow("beside the program") << "pics/a.png" << true << fitted << "";
  QTest::newRow("working folder") << "pics/a.png" << false << fitted << "";
  QTest::newRow("absolute") << "{dir}/pics/a.png" << true << fitted << "";
  QTest::newRow("missing") << "pics/none.png" << true << QSize(0, 0) << "文件不存在: {dir}/pics/none.png";
  QTest::newRow("not a picture") << "pics/bad.png" << true << QSize(0, 0) << decode_failure;
}

void StageDrawingTest::pictures() {
  QFETCH(QString, image);
  QFETCH(bool, programFolder);
  QFETCH(QSize, size);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath("pics"));
  write_png(dir.filePath("pics/a.png"), 100, 50, Qt::red);
  QFile bad(dir.filePath("pics/bad.png"));
  QVERIFY(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture at all");
  bad.close();
  const QString cwd = QDir::currentPath();
  // The current directory belongs to the whole process. It is put back before the first check that
  // could return early, so a failing row cannot disturb the rows after it.
  if (!programFolder) QDir::setCurrent(dir.path());
  image.replace("{dir}", dir.path());
  reason.replace("{dir}", dir.path());

  SizedStage s(480, 360);
  s.view.set_image_folder([&] { return programFolder ? dir.path() : QString(); });
  QSignalSpy log(&s.view, &StageView::logRequested);
  ButtonPtr b = record("pic");
  b->image = image.toStdString();
  s.view.render_bots(list_of({b}), shared_env());
  // The second drawing is there for the count below: a failure already reported must not be logged
  // again.
  s.view.render_bots(list_of({b}), shared_env());
  QDir::setCurrent(cwd);

  BotButton* w = s.view.bot_widget("pic");
  // A button without a picture has a null image, whose size is 0 x 0, as the failing rows expect.
  QCOMPARE(w->image().size(), size);
  if (reason.isEmpty()) {
    QCOMPARE(log.count(), 0);
    return;
  }
  // Once, however often the button is drawn, until a new run or handler
  // run begins.
  QCOMPARE(log.count(), 1);
  const QString text = log[0][0].toString();
  const QString head = "[按钮 pic] 贴图加载失败，已回退为纯文字: " + image + "\n  原因: ";
  // Only the start of the reason is compared, as a decoder's own message may vary. What follows
  // the heading must stay on one line.
  QVERIFY2(text.startsWith(head + reason), qPrintable(text));
  QVERIFY(!text.mid(head.size()).contains('\n'));
  QCOMPARE(qvariant_cast<ui::OutputStyle>(log[0][1]), ui::OutputStyle::Info);
  // This forgets which failures were already reported, so the next drawing logs the same text a
  // second time.
  s.view.report_pictures_afresh();
  QDir::setCurrent(programFolder ? cwd : dir.path());
  s.view.render_bots(list_of({b}), shared_env());
  QDir::setCurrent(cwd);
  QCOMPARE(log.count(), 2);
  QCOMPARE(log[1][0].toString(), text);
}

// Pictures are kept between drawings, but never a stale one.
void StageDrawingTest::pictureFollowsItsFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.png");
  write_png(path, 64, 64, Qt::red);
  SizedStage s(480, 360);
  s.view.set_image_folder([&] { return dir.path(); });
  ButtonPtr b = record("pic");
  b->image = "a.png";
  // The button is looked up on each call because a drawing may replace it. The middle pixel stays
  // clear of edges blended by scaling.
  auto centre = [&] {
    const QImage img = s.view.bot_widget("pic")->image().toImage();
    return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
  };
  s.view.render_bots(list_of({b}), shared_env());
  QVERIFY(near(centre(), Qt::red));
  const QDateTime first_written = QFileInfo(path).lastModified();
  write_png(path, 66, 66, Qt::blue);
  {  // a later modification time, however coarse the file system's clock
    QFile changed(path);
    // setFileTime needs an open file, and ReadWrite keeps the contents where WriteOnly alone would
    // empty it.
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(first_written.addSecs(1), QFileDevice::FileModificationTime));
  }
  s.view.render_bots(list_of({b}), shared_env());
  QVERIFY(near(centre(), Qt::blue));
  // With the file gone, the blue picture kept from the last drawing must not be shown either.
  QFile::remove(path);
  s.view.render_bots(list_of({b}), shared_env());
  QVERIFY(s.view.bot_widget("pic")->image().isNull());
}

// With Qt Widgets in use this main creates a QApplication, which must exist before a widget is
// made.
QTEST_MAIN(StageDrawingTest)
#include "stage_drawing_test.moc"
