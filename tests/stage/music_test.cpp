// Music statements become the device's command strings; a recording
// backend shows them. The Qt Multimedia device then plays a real MP3.
#include <memory>
#include <mutex>
#include <vector>

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>

#include "music_recorder.h"
#include "stage/mci.h"
#include "stage/mci_command.h"
#include "stage/music_player.h"
#include "stage/qt_mci_backend.h"
#include "stage_support.h"

using namespace kiv;
using stage::mci_send_string;
using stage::MusicPlayer;

namespace {

using Recorder = test::MusicRecorder;

// Installs a recorder for the lifetime of a test.
struct Recording {
  // Must stay above previous, whose initializer installs it; members are initialized in
  // declaration order.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<stage::MciBackend> previous = stage::set_mci_backend(recorder);
  // The destructor puts the earlier backend back even when a failed check returns from the test
  // early.
  ~Recording() { stage::set_mci_backend(previous); }
};

// A MusicData carries either a file name or a value; these two helpers fill one and leave the
// other unset.
MusicData value(Value v) { return MusicData{std::nullopt, std::move(v)}; }
MusicData file(const std::string& name) { return MusicData{name, std::nullopt}; }

// An empty file will do, because the search tests use the recorder, which never opens what it is
// told to play.
void touch_file(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
}

// The close comes first even when nothing was open. The quotes around the path are required: the
// command parser refuses an unquoted open.
QStringList play_commands(const QString& path) {
  return {"close kiv_mus", "open \"" + path + "\" alias kiv_mus", "play kiv_mus"};
}

}  // namespace

// Lets MusicData be a column type in the data table and be fetched from it.
Q_DECLARE_METATYPE(kiv::MusicData)

class MusicTest : public QObject {
  Q_OBJECT
 private slots:
  void settings_data();
  void settings();
  void fileSearch_data();
  void fileSearch();
  void secondPlayReplacesTheFirst();
  void missingFileLineInTheOutput();
  void commandStrings_data();
  void commandStrings();
  void deviceRejects();
  void realMp3Plays();
};

void MusicTest::settings_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<MusicData>("data");
  QTest::addColumn<QStringList>("sent");
  const QString vol = "setaudio kiv_mus volume to %1";
  const QString speed = "set kiv_mus speed to %1";
  // Volume is scaled by ten and capped: 50 becomes 500, while 150 would be 1500 and is cut to
  // 1000. A missing value means full volume, but one that is not a number sends nothing.
  QTest::newRow("volume 50") << "volume" << value(int64_t{50}) << QStringList{vol.arg(500)};
  QTest::newRow("volume 150") << "volume" << value(int64_t{150}) << QStringList{vol.arg(1000)};
  QTest::newRow("volume 0") << "volume" << value(int64_t{0}) << QStringList{vol.arg(0)};
  QTest::newRow("volume missing") << "volume" << MusicData{} << QStringList{vol.arg(1000)};
  QTest::newRow("volume not a number") << "volume" << value("loud") << QStringList{};
  QTest::newRow("speed 0.5") << "speed" << value(0.5) << QStringList{speed.arg(500)};
  QTest::newRow("speed 0.75") << "speed" << value(0.75) << QStringList{speed.arg(750)};
  QTest::newRow("speed 1") << "speed" << value(int64_t{1}) << QStringList{speed.arg(1000)};
  // A speed of exactly zero sends nothing, whereas 0.0001 times 1000 is 0.1 and goes out as 0. The
  // test for zero thus applies to the given speed, not to the scaled one.
  QTest::newRow("speed 0") << "speed" << value(0.0) << QStringList{};
  QTest::newRow("speed 0.0001") << "speed" << value(0.0001) << QStringList{speed.arg(0)};
  QTest::newRow("speed missing") << "speed" << MusicData{} << QStringList{speed.arg(1000)};
  // The product exceeds the range of a double and becomes infinity, which has no command.
  QTest::newRow("speed infinite") << "speed" << value(1e308 * 10) << QStringList{};
  // The action "die" pauses the device and does not close it.
  QTest::newRow("pause") << "die" << MusicData{} << QStringList{"pause kiv_mus"};
  QTest::newRow("empty file name") << "play" << file("") << QStringList{};
  QTest::newRow("unknown action") << "rewind" << MusicData{} << QStringList{};
}

void MusicTest::settings() {
  QFETCH(QString, action);
  QFETCH(MusicData, data);
  QFETCH(QStringList, sent);
  Recording rec;
  int reports = 0;
  MusicPlayer player("", [&](const std::string&) { ++reports; });
  player.play_music(action.toStdString(), data);
  QCOMPARE(rec.recorder->sent(), sent);
  // Unusable values and unknown actions are passed over silently; none of the rows may produce a
  // report.
  QCOMPARE(reports, 0);
}

void MusicTest::fileSearch_data() {
  QTest::addColumn<QString>("where");  // program, app, cwd: folders holding song.mp3
  QTest::addColumn<bool>("programOpen");
  QTest::addColumn<QString>("name");    // {tmp} is the test's folder
  QTest::addColumn<QString>("opened");  // empty: not found
  QTest::newRow("beside the program") << "program,app,cwd" << true << "song.mp3"
                                      << "{tmp}/program/song.mp3";
  QTest::newRow("in the application folder") << "app,cwd" << true << "song.mp3"
                                             << "{tmp}/app/song.mp3";
  QTest::newRow("as written") << "cwd" << true << "song.mp3"
                              << "song.mp3";
  QTest::newRow("no program: working folder") << "cwd,app" << false << "song.mp3"
                                              << "song.mp3";
  QTest::newRow("absolute") << "" << true << "{tmp}/elsewhere/song.mp3"
                            << "{tmp}/elsewhere/song.mp3";
  QTest::newRow("subfolder beside the program") << "program" << true << "music/song.mp3"
                                                << "{tmp}/program/music/song.mp3";
  QTest::newRow("nowhere") << "" << true << "nope.mp3"
                           << "";
}

void MusicTest::fileSearch() {
  QFETCH(QString, where);
  QFETCH(bool, programOpen);
  QFETCH(QString, name);
  QFETCH(QString, opened);
  QTemporaryDir tmp;
  QDir dir(tmp.path());
  for (const char* folder : {"program", "app", "cwd", "elsewhere", "program/music"}) QVERIFY(dir.mkpath(folder));
  for (const QString& folder : where.split(',', Qt::SkipEmptyParts)) touch_file(dir.filePath(folder + "/song.mp3"));
  touch_file(dir.filePath("elsewhere/song.mp3"));
  touch_file(dir.filePath("program/music/song.mp3"));
  name.replace("{tmp}", tmp.path());
  opened.replace("{tmp}", tmp.path());
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.filePath("cwd"));

  Recording rec;
  std::vector<std::string> reports;
  MusicPlayer player(dir.filePath("app").toStdString(), [&](const std::string& line) { reports.push_back(line); });
  if (programOpen) player.set_program_file(dir.filePath("program/prog.ikv").toStdString());
  player.play_music("play", file(name.toStdString()));
  QDir::setCurrent(cwd);

  if (opened.isEmpty()) {
    QCOMPARE(rec.recorder->sent(), QStringList{});
    QCOMPARE(reports,
             std::vector<std::string>{"🔊 找不到音乐文件: " + name.toStdString() + "（放在 .ikv 同目录或 KIV 目录）"});
  } else {
    QCOMPARE(rec.recorder->sent(), play_commands(opened));
    QVERIFY(reports.empty());
  }
}

// Each play closes the device first; a play whose file is missing leaves
// the music playing.
void MusicTest::secondPlayReplacesTheFirst() {
  QTemporaryDir tmp;
  touch_file(tmp.filePath("a.mp3"));
  touch_file(tmp.filePath("b.mp3"));
  Recording rec;
  MusicPlayer player(tmp.path().toStdString(), {});
  player.play_music("play", file("a.mp3"));
  player.play_music("die", {});
  player.play_music("play", file("missing.mp3"));
  player.play_music("play", file("b.mp3"));
  player.play_music("play", file("b.mp3"));
  // Ten commands in all: three for a.mp3, one pause, none for the missing file, and three for each
  // play of b.mp3. Playing the same file again reopens it instead of resuming.
  QCOMPARE(rec.recorder->sent(), play_commands(tmp.filePath("a.mp3")) + QStringList{"pause kiv_mus"} +
                                     play_commands(tmp.filePath("b.mp3")) + play_commands(tmp.filePath("b.mp3")));
}

void MusicTest::missingFileLineInTheOutput() {
  Recording rec;
  test::StageFixture f;
  f.host.set_runner([](std::string_view, const RunExtras& x) {
    x.callbacks.music("play", file("不存在.mp3"));
    return empty_run_result();
  });
  f.host.run_code();
  QTRY_VERIFY(!f.host.running());
  const auto& lines = f.out.lines();
  QCOMPARE(lines[1].text, QStringLiteral("🔊 找不到音乐文件: 不存在.mp3（放在 .ikv 同目录或 KIV 目录）"));
  QCOMPARE(lines[1].style, QStringLiteral("error"));
  QCOMPARE(f.lines().count(lines[1].text), 1);
}

void MusicTest::commandStrings_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("understood");
  QTest::addColumn<QString>("path");
  QTest::addColumn<qint64>("value");
  QTest::newRow("open") << "open \"/a b/歌.mp3\" alias kiv_mus" << true << "/a b/歌.mp3" << qint64{0};
  QTest::newRow("open unquoted") << "open song.mp3 alias kiv_mus" << false << "" << qint64{0};
  QTest::newRow("play") << "play kiv_mus" << true << "" << qint64{0};
  QTest::newRow("any case") << "PAUSE kiv_mus" << true << "" << qint64{0};
  QTest::newRow("volume") << "setaudio kiv_mus volume to 500" << true << "" << qint64{500};
  QTest::newRow("speed") << "set kiv_mus speed to 750" << true << "" << qint64{750};
  // The number is beyond the 64-bit range, and the command must be refused rather than carry a
  // wrapped value.
  QTest::newRow("speed too large") << "set kiv_mus speed to 99999999999999999999" << false << "" << qint64{0};
  QTest::newRow("unknown") << "rewind kiv_mus" << false << "" << qint64{0};
}

void MusicTest::commandStrings() {
  QFETCH(QString, command);
  QFETCH(bool, understood);
  QFETCH(QString, path);
  QFETCH(qint64, value);
  const auto c = stage::parse_mci_command(command.toStdString());
  QCOMPARE(c.has_value(), understood);
  // A refused command has no fields to compare, so rows that expect false end here.
  if (!c) return;
  QCOMPARE(QString::fromStdString(c->alias), QStringLiteral("kiv_mus"));
  QCOMPARE(QString::fromStdString(c->path), path);
  QCOMPARE(c->value, value);
}

// What the device refuses, it refuses without a trace.
void MusicTest::deviceRejects() {
  // The device table is shared by the whole process. A separate alias keeps this test apart from
  // kiv_mus, and the closing steps at the end remove it again.
  auto& dev = stage::MciDevices::instance();
  using V = stage::MciCommand::Verb;
  // Named from the tests folder: a compiler cache may hand this file to the
  // compiler under a relative path, which the test could not resolve.
  const QString fixture = QFINDTESTDATA("stage/fixtures/tone.mp3");
  QVERIFY(!fixture.isEmpty());
  QCOMPARE(dev.execute({V::Volume, "rejects", "", 500}), stage::MCIERR_INVALID_DEVICE_NAME);
  QCOMPARE(dev.execute({V::Open, "rejects", "/no/such/file.mp3", 0}), stage::MCIERR_FILE_NOT_FOUND);
  QCOMPARE(dev.execute({V::Open, "rejects", fixture.toStdString(), 0}), stage::MCI_OK);
  // An alias can be open only once; a second open is refused even for the same file, which is why
  // the player sends a close before each open.
  QCOMPARE(dev.execute({V::Open, "rejects", fixture.toStdString(), 0}), stage::MCIERR_DEVICE_OPEN);
  QCOMPARE(dev.execute({V::Speed, "rejects", "", 0}), stage::MCIERR_OUTOFRANGE);
  // The upper limit is 1000, so 1001 is the first value refused. The accepted values below are
  // thousandths: 250 gives a volume of 0.25, and 500 a rate of 0.5.
  QCOMPARE(dev.execute({V::Volume, "rejects", "", 1001}), stage::MCIERR_OUTOFRANGE);
  QCOMPARE(dev.execute({V::Volume, "rejects", "", 250}), stage::MCI_OK);
  QCOMPARE(dev.player("rejects")->audioOutput()->volume(), 0.25f);
  QCOMPARE(dev.execute({V::Speed, "rejects", "", 500}), stage::MCI_OK);
  QCOMPARE(dev.player("rejects")->playbackRate(), 0.5);
  QCOMPARE(dev.execute({V::Close, "rejects", "", 0}), stage::MCI_OK);
  // After a close the lookup gives null, so a pointer taken earlier must not be kept across it.
  QVERIFY(!dev.player("rejects"));
  QCOMPARE(dev.execute({V::Close, "rejects", "", 0}), stage::MCIERR_INVALID_DEVICE_NAME);
}

// The real device decodes the fixture and plays it to its end; a later
// play starts again from the beginning.
void MusicTest::realMp3Plays() {
  QTemporaryDir tmp;
  // The copy puts the tone into the folder given to the player, where the plain file name is
  // found.
  QVERIFY(QFile::copy(QFINDTESTDATA("stage/fixtures/tone.mp3"), tmp.filePath("tone.mp3")));
  MusicPlayer player(tmp.path().toStdString(), {});
  player.play_music("play", file("tone.mp3"));
  QMediaPlayer* p = nullptr;
  // The assignment is repeated until the lookup gives a player, so nothing below depends on it
  // existing as soon as play_music returns.
  QTRY_VERIFY((p = stage::MciDevices::instance().player("kiv_mus")));
  // Without a sound server the tone may be swallowed before its length is
  // reported; reaching its end without an error shows it was decoded.
  QTRY_COMPARE_WITH_TIMEOUT(p->mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
  QCOMPARE(p->error(), QMediaPlayer::NoError);
  player.play_music("volume", value(int64_t{40}));
  // The value passes both scales: 40 becomes 400 in the command and 0.4 on the audio output. The
  // device still takes commands after the tone has ended.
  QTRY_COMPARE(p->audioOutput()->volume(), 0.4f);
}

QTEST_MAIN(MusicTest)
#include "music_test.moc"
