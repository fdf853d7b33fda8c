#pragma once
// The marks left of a participant's number in both programs' network
// lists: the selection mark at 1.5 units, and the busy or absent mark at
// 4.5 units, each centred on the row. A row is at least as tall as these
// marks, so that no mark reaches into the next row.

class CDC;
class CPictureStrips;

class CNetworkRowMarks {
public:
    enum EState { kNone = -1, kBusy = 1, kAbsent = 2 };

    // The height of a row whose text needs textHeight pixels.
    static int RowHeight(const CPictureStrips* strips, int textHeight);
    // u: the program's layout unit; middle: the row's vertical centre.
    static void Draw(CDC& dc, const CPictureStrips& strips, int u, int middle, bool selected,
                     EState state);
};
