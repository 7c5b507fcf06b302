/*
 * Answers a folder lookup in two steps: the path travels in an `ItemIdList` on the heap, which the
 * caller copies into a buffer and then frees.
 */
#include "platform/shell.h"

#include <QStandardPaths>
#include <QString>

#include <string>

namespace platform {

struct ItemIdList {
    std::string path;
};

std::int32_t SHGetSpecialFolderLocation(const Window* /*owner*/, std::int32_t folder,
                                        ItemIdList** list) {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder != CSIDL_DESKTOP || desktop.isEmpty()) {
        return -1;
    }
    *list = new ItemIdList{desktop.toStdString()};
    return 0;
}

bool SHGetPathFromIDListA(const ItemIdList* list, PathBuffer& path) {
    if (list->path.size() >= path.size()) {
        return false;
    }
    // `copy` writes no NUL, so the fill supplies it. At most 511 bytes get this far.
    path.fill('\0');
    list->path.copy(path.data(), path.size());
    return true;
}

void CoTaskMemFree(ItemIdList* list) {
    delete list;
}

}  // namespace platform
