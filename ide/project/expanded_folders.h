// Keeps a tree view's expanded folders expanded when its model rebuilds
// every row (a refresh after pin, unpin, rename or delete): a folder is
// known by the texts of the rows leading to it, so the same folder found
// again in the new rows is opened again.
#pragma once

class QTreeView;

namespace kiv::ide {

// From now on, for the model the tree shows at this moment.
void keep_expanded_folders(QTreeView* tree);

}  // namespace kiv::ide
