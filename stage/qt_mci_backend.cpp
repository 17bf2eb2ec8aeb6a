/*
 * Applies parsed commands to media players held in a table by lower-case alias. execute lowers the
 * alias once, lets open and close change the table, and applies the other verbs to a player
 * already in it, so an open has to come first.
 */
#include "stage/qt_mci_backend.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#ifndef KIV_MUSIC_MODULE_BUILD
#include "stage/music_device.h"
#endif

namespace kiv::stage {

namespace {

constexpr int64_t MAX_VOLUME = 1000;
constexpr double NORMAL_SPEED = 1000.0;

#ifndef KIV_MUSIC_MODULE_BUILD
// Linked into a program, this device is used in place of the module's.
const bool LINKED = (link_music_device([](const MciCommand& c) { return MciDevices::instance().execute(c); }), true);
#endif

}  // namespace

MciDevices& MciDevices::instance() {
  static MciDevices* devices = new MciDevices;
  return *devices;
}

QMediaPlayer* MciDevices::player(const QString& alias) const { return players_.value(alias.toLower()); }

int MciDevices::execute(const MciCommand& c) {
  const QString alias = QString::fromStdString(c.alias).toLower();
  if (c.verb == MciCommand::Verb::Open) return open(alias, QString::fromStdString(c.path));
  if (c.verb == MciCommand::Verb::Close) return close(alias);
  QMediaPlayer* p = players_.value(alias);
  if (!p) return MCIERR_INVALID_DEVICE_NAME;
  switch (c.verb) {
    case MciCommand::Verb::Play: p->play(); return MCI_OK;
    case MciCommand::Verb::Pause: p->pause(); return MCI_OK;
    case MciCommand::Verb::Volume:
      if (c.value > MAX_VOLUME) return MCIERR_OUTOFRANGE;
      // Qt's volume runs from 0.0 to 1.0, so 500 becomes 0.5.
      p->audioOutput()->setVolume(static_cast<float>(c.value) / MAX_VOLUME);
      return MCI_OK;
    case MciCommand::Verb::Speed:
      // MusicPlayer sends 0 for a speed below 0.001; it is refused here and the current rate
      // stays. A value of 1500 gives a rate of 1.5.
      if (c.value <= 0) return MCIERR_OUTOFRANGE;
      p->setPlaybackRate(static_cast<double>(c.value) / NORMAL_SPEED);
      return MCI_OK;
    default: return MCIERR_UNRECOGNIZED_COMMAND;
  }
}

// Relative paths are taken from the working folder, as the Windows
// interface takes them.
int MciDevices::open(const QString& alias, const QString& path) {
  if (players_.contains(alias)) return MCIERR_DEVICE_OPEN;
  const QFileInfo file(path);
  // A folder fails this test too, and the table is left unchanged.
  if (!file.isFile()) return MCIERR_FILE_NOT_FOUND;
  auto* p = new QMediaPlayer(this);
  // The output is a child of the player, so deleting the player in close frees both.
  p->setAudioOutput(new QAudioOutput(p));
  // Loading may continue after this returns: MCI_OK does not mean the file can be decoded.
  p->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  players_.insert(alias, p);
  return MCI_OK;
}

int MciDevices::close(const QString& alias) {
  // take frees the alias at once, so an open may follow directly, though the player itself is
  // deleted later by the event loop.
  QMediaPlayer* p = players_.take(alias);
  if (!p) return MCIERR_INVALID_DEVICE_NAME;
  p->stop();
  p->deleteLater();
  return MCI_OK;
}

}  // namespace kiv::stage
