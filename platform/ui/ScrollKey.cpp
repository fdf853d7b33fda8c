/*
 * Maps a virtual key to the scroll bar and scroll code it stands for, by a linear search of a
 * fixed six-entry table.
 */
#include "platform/ui/ScrollKey.h"

#include "platform/ui/Messages.h"

namespace {

constexpr SScrollKey kScrollKeys[] = {
    {VK_LEFT, SB_HORZ, SB_LINEUP},  {VK_RIGHT, SB_HORZ, SB_LINEDOWN},
    {VK_UP, SB_VERT, SB_LINEUP},    {VK_DOWN, SB_VERT, SB_LINEDOWN},
    {VK_PRIOR, SB_VERT, SB_PAGEUP}, {VK_NEXT, SB_VERT, SB_PAGEDOWN},
};

}  // namespace

const SScrollKey* FindScrollKey(UINT key) {
    for (const SScrollKey& k : kScrollKeys)
        if (k.key == key) return &k;
    return nullptr;
}
