#pragma once
// The send and receive lamp of the network window: eight cells, the top
// half lighting the send position, the bottom half the receive position;
// each record sent or received moves its position on by one, and after the
// eighth it starts again at the first.

#include "platform/ui/Wnd.h"

class CNetworkSRInfoWnd : public CWnd {
public:
    static constexpr int kCells = 8;

    // direction 0: a record sent; 1: one received.
    void Step(int direction);
    int GetSendPosition() const { return m_send; }
    int GetReceivePosition() const { return m_receive; }
    // The pixel columns [left, right] of cell j in a lamp of client width
    // width: the width + 1 is divided into the eight cells.
    static void CellSpan(int width, int j, int& left, int& right);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    int m_send = 0;
    int m_receive = 0;
};
