// No test reads or writes the user's own settings or home folder: each test
// program keeps them beside its own data folder (set by ctest), or in a
// folder of its own when started by hand. Set at start-up, before any window
// reads them (a fresh window makes ~/KIV and copies the examples there).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace kiv::test {

inline const bool settings_kept_apart = [] {
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  const QString own =
      data.isEmpty() ? QDir::tempPath() + QStringLiteral("/kiv-test-%1").arg(QCoreApplication::applicationPid()) : data;
  qputenv("XDG_CONFIG_HOME", (own + QStringLiteral("/config")).toUtf8());
  const QString home = own + QStringLiteral("/home");
  QDir().mkpath(home);
  qputenv("HOME", home.toUtf8());
  return true;
}();

}  // namespace kiv::test
