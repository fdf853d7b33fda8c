#pragma once
// The chat line of the network window: at most 128 characters; Enter sends
// it (as "Send" does) and F2 hides the window.

#include "platform/ui/Edit.h"

class CNetworkMessageEdit : public CEdit {
public:
    static constexpr int kLimit = 128;

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
};
