#pragma once
// The title strip above the person list: "Name" and "Work" for header
// kind 0, "Stock" for kind 1, nothing for any other kind.

#include "views/HeaderStripWnd.h"

class IPersonListOwner;

class CSubordinateHeaderWnd : public CHeaderStripWnd {
public:
    // Where the "Work" column starts at the least, in layout widths; the
    // list's rows draw their task there and end the name a width before it.
    static constexpr int kWorkColumn = 21;

    void SetOwnerDialog(const IPersonListOwner* owner) { m_owner = owner; }
    // Where the list's rows put their task, in pixels (0: kWorkColumn
    // layout widths).
    void SetWorkColumn(int x) { m_workColumn = x; }
    void Draw(CDC& dc, const CRect& client) const override;

private:
    const IPersonListOwner* m_owner = nullptr;
    int m_workColumn = 0;
};
