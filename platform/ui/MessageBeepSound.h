#pragma once
// The sound of MessageBeep. The window system's bell, which MessageBeep
// gives otherwise, is kept silent by many desktops; the sound output can
// give the beep instead (see platform/sound/BeepSound.h).

#include <functional>

// sound answers whether it sounded; when it did not, or while none is set
// (empty), MessageBeep rings the bell. MessageBeep counts every beep either
// way (GetMessageBeepCount).
void SetMessageBeepSound(std::function<bool()> sound);
