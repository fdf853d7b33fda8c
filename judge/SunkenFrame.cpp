#include "judge/SunkenFrame.h"

#include "platform/ui/ScreenFrame.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

void DrawSunkenFrame(const CRect* newRect, const CRect* oldRect) {
    // Our surfaces are true colour: realising the palette changes nothing.
    const CSize thickness(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));
    if (oldRect) InvertScreenFrame(*oldRect, thickness);
    if (newRect) InvertScreenFrame(*newRect, thickness);
}

}  // namespace judge
