#pragma once
// Where the texts of a participant's row stand in both programs' network
// lists, in pixels from the row's left edge: the number right-aligned in
// 6u..9u, the colour mark after it, then the name and the company. The
// name and company columns are as wide as the longest name and company
// listed (with a unit's gap after it), and never narrower than 16 and 24
// units; the header's titles stand at the same places.

class CNetworkColumns {
public:
    int numberLeft = 0;
    int numberRight = 0;  // the number is right-aligned up to here
    int markX = 0;        // the centre of the colour mark
    int nameLeft = 0;
    int nameRight = 0;
    int companyLeft = 0;
    int companyRight = 0;

    // u: the layout unit's width; the widths of the widest name and
    // company, in pixels.
    static CNetworkColumns Compute(int u, int widestName, int widestCompany);
    // The client width a window needs for the list and its header: the
    // last title (`lastTitle` pixels wide) a unit clear of the header's
    // buttons, and the company column whole beside the list's scroll bar.
    int ContentWidth(int u, int lastTitle, int headerButtons, int scrollBar) const;
};
