#pragma once
// Mouse and keys handed to the window layer as the window system hands
// them over, for tests that queue input together as a busy program gets
// it: each call delivers one event to the window under the point (after a
// press, to the window pressed, until every button is up) and the layer
// queues it. Nothing is dispatched, so calls made one after another arrive
// together.
//
// The buttons held and the window that took the press are reset before
// every test of a program that links this, so a test that stops between a
// press and its release leaves nothing behind for the next.

#include <string>

#include "platform/ui/Point.h"

class CWnd;

class CSyntheticInput {
public:
    static void Press(CPoint screen, bool right = false);
    // The second press of a double click, as the window system reports it.
    static void DoubleClick(CPoint screen, bool right = false);
    static void Release(CPoint screen, bool right = false);
    static void Move(CPoint screen);
    // One notch of the wheel (120) away from the user per `notches`.
    static void Wheel(CPoint screen, int notches = 1);
    // A press and a release of a key, with the character it types on a
    // keyboard (Return, Escape, Space, Tab, Backspace, the arrows, Page Up,
    // Page Down, Home, End, letters, digits, the keypad's digits VK_NUMPAD0
    // + n, F1 to F12 and Alt); a letter is small unless Shift is held for it.
    static void Key(int vk, bool shift = false);
    // A key pressed with Alt held around it (Alt itself alone: Key(VK_MENU)).
    static void AltKey(int vk);
    // A key handed to `window` whatever has the keyboard now, as the window
    // system hands one to the window it last gave the keyboard to: a box
    // that has just come up does not have it until the window manager
    // gives it.
    static void KeyTo(const CWnd& window, int vk);
    // Half a key: its press alone (held while something else happens, as
    // an Alt held for a switch to another window) or its release.
    static void KeyPress(int vk);
    static void KeyRelease(int vk);
    // The window manager gives the activation to the window (a person
    // switched to it), or to a window of another program.
    static void Activate(const CWnd& window);
    static void ActivateElsewhere();
    // Types the text as a keyboard does: Shift down around each capital.
    // Letters, digits and spaces.
    static void Type(const std::string& text);
    // A message posted to the window behind the input handed over so far:
    // the program takes it once it has taken that input (a test's next
    // step, or the program's own doing that came after the input).
    static void Then(CWnd& wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // No button held and no window pressed.
    static void Reset();
};
