// No test reads or writes the user's own settings: each test program keeps
// them beside its own data folder (set by ctest), or in a folder of its own
// when started by hand. Set at start-up, before any window reads them.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace kiv::test {

inline const bool settings_kept_apart = [] {
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  const QString config =
      data.isEmpty() ? QDir::tempPath() + QStringLiteral("/kiv-test-config-%1").arg(QCoreApplication::applicationPid())
                     : data + QStringLiteral("/config");
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  return true;
}();

}  // namespace kiv::test
