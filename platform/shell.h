// The shell's lookup of special folders, answered from the user's XDG directories. It knows the
// desktop only.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class Window;
struct ItemIdList;

inline constexpr std::int32_t CSIDL_DESKTOP = 0;

// A path in the system's 8-bit encoding, which is UTF-8, ended by a NUL.
using PathBuffer = std::array<char, 512>;

// Returns 0 on success. The list is then the caller's, to be released with `CoTaskMemFree`.
std::int32_t SHGetSpecialFolderLocation(const Window* owner, std::int32_t folder,
                                        ItemIdList** list);

// Fails for a path that does not fit the buffer.
bool SHGetPathFromIDListA(const ItemIdList* list, PathBuffer& path);

void CoTaskMemFree(ItemIdList* list);

}  // namespace platform
