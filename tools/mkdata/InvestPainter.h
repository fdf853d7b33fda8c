#pragma once
// The pictures of the four investment buttons (340..343), each on a soft
// sky panel: a city project (a block of new buildings with a crane), the
// prevention of disasters (a shield before a flame), the promotion of an
// exposition (a hall under flags) and a donation to the governor (a stack
// of coins before a ballot box).

#include "model/PictureCatalog.h"
#include "tools/mkdata/Canvas.h"

class CInvestPainter {
public:
    static void Draw(CCanvas& picture, const SPictureEntry& entry);
};
