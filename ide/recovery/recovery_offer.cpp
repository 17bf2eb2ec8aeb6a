/*
 * Asks about each orphan and moves it to the keeper's discard or adopt, the latter once the editor
 * has taken the text.
 */
#include "ide/recovery/recovery_offer.h"

#include <QFileInfo>

#include "ide/files/file_actions.h"
#include "ide/files/program_document.h"
#include "ide/recovery/recovery_keeper.h"

namespace kiv::ide {

bool offer_orphans(std::vector<Orphan> orphans, FileActions& files, RecoveryKeeper& keeper) {
  bool restored = false;
  for (Orphan& orphan : orphans) {
    // Refers into the orphan, so it must be read before the orphan is moved away.
    const std::optional<QString>& file = orphan.record.file;
    const QString name = file ? QFileInfo(*file).fileName() : UNTITLED_NAME;
    if (files.questions().restore(name, file.value_or(QString())) == RestoreAnswer::Discard) {
      keeper.discard(std::move(orphan));
    } else if (files.restore(orphan.record.text, file)) {
      keeper.adopt(std::move(orphan));
      restored = true;
    }
  }
  return restored;
}

}  // namespace kiv::ide
