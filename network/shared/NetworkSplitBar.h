#pragma once
// The bar between a network window's participant list and its chat line,
// in both programs: its thickness, where it stands for the list's share of
// the window's height, and how it is drawn (a button face with a light
// upper and a dark lower edge).

class CDC;

class CNetworkSplitBar {
public:
    static int Thickness();
    // The bar's top for a client height and the list's share of it.
    static int Position(int clientHeight, double ratio);
    static void Paint(CDC& dc, int width, int position);
};
