// The music device on Linux, through Qt Multimedia: each open alias is a
// media player with its audio output. The players live on the interface
// thread, as Qt Multimedia objects must, and outlive the run that opened
// them. Commands are checked where they are sent (mci.cpp) and carried out
// here, on the interface thread, in the order sent; a command the device
// cannot carry out (an alias not open, a file that does not exist) is
// dropped, as every failure of the device is. Built into the music module
// (music_device.h) and, for the tests, into the kiv_music library.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "stage/mci.h"
#include "stage/mci_command.h"

class QMediaPlayer;

namespace kiv::stage {

// The open aliases. Interface thread only.
class MciDevices : public QObject {
  Q_OBJECT
 public:
  // Created on first use, never destroyed: players are torn down only
  // when the process ends.
  static MciDevices& instance();

  int execute(const MciCommand& command);
  // The player of an open alias, or null.
  QMediaPlayer* player(const QString& alias) const;

 private:
  int open(const QString& alias, const QString& path);
  int close(const QString& alias);

  QHash<QString, QMediaPlayer*> players_;  // by alias, lower case
};

}  // namespace kiv::stage
