// The pinned-files list ".kiv_pinned.txt" in the application's folder (one
// list for every project folder), or in the user's data folder ("kiv" under
// it) when the application's folder cannot be written or is the installed
// package's own folder: UTF-8, one path relative to the project
// folder per line, sorted by code point. Failures are silent: the set in
// memory goes on being used.
#pragma once

#include <QSet>
#include <QString>

namespace kiv::ide {

// Where the list lives for this application folder.
QString pinned_path(const QString& app_dir);

// Adds each trimmed, non-empty line to `pinned`; stops quietly where the file
// cannot be read or decoded, keeping the lines read so far.
void load_pinned(const QString& list_path, QSet<QString>& pinned);

// Replaces the list by the entries in ascending code-point order.
void save_pinned(const QString& list_path, const QSet<QString>& pinned);

}  // namespace kiv::ide
