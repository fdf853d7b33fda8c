#pragma once
// Puts a shown window on the screen at once, for one that must be seen
// while the program works without looking at its messages (the wait box
// of a new game): paints what is pending, lets the window system map the
// window and draws it there. Waits at most maxMs real milliseconds for the
// window system; false when the window was not on the screen by then.

class CWnd;

bool PresentWindowNow(CWnd& wnd, int maxMs);
