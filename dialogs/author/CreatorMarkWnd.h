#pragma once
// One author's mark in the data authors dialog: a small picture from a data
// file, drawn so that a 32 x 32 mark sits in the middle of the window (a
// larger one spreads to the right and down from the same corner). The mark
// is taken only when it is a whole, usable picture; anything else leaves
// the window empty.

#include <memory>

#include "platform/ui/Wnd.h"

class CBM;
class CMemBlock;

class CCreatorMarkWnd : public CWnd {
public:
    static constexpr int kMarkSize = 32;

    CCreatorMarkWnd();
    ~CCreatorMarkWnd() override;

    // Copies the mark's packed picture; nullptr or an empty, damaged or
    // truncated block: no mark. Repaints when the window exists.
    void SetDrawSource(const CMemBlock* mark);
    bool HasMark() const { return m_mark != nullptr; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    std::unique_ptr<CBM> m_mark;
};
