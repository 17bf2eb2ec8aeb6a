// At start-up, the programs that IDEs which are gone left unsaved are
// offered back, one after another: "恢复" puts the text into the editor as
// unsaved changes of its file (nothing runs, the file on disk stays as it
// is), "丢弃" deletes it.
#pragma once

#include <vector>

#include "ide/recovery/recovery_store.h"

namespace kiv::ide {

class FileActions;
class RecoveryKeeper;

// Offers each orphan in turn; true when one was restored. An orphan whose
// restoring the user cancelled (to keep the editor's own unsaved text) is
// left for the next start.
bool offer_orphans(std::vector<Orphan> orphans, FileActions& files, RecoveryKeeper& keeper);

}  // namespace kiv::ide
