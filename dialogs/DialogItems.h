#pragma once
// Small helpers of the order dialogs for their controls: where a control
// lies in the dialog's client area, showing and placing it, reading a
// signed number and refusing an edit's text, and the runs of their text
// windows.

#include <string>

#include "platform/ui/Rect.h"

class CDialog;
class CDrawTextWnd;
class CFont;

namespace DialogItems {

// The control's rectangle in the dialog's client coordinates; empty when
// the dialog has no such control.
CRect ItemRect(const CDialog& dialog, int id);
void PlaceItem(CDialog& dialog, int id, const CRect& rect);
void ShowItem(CDialog& dialog, int id, bool show);
void EnableItem(CDialog& dialog, int id, bool enable);
// The signed number the control's text starts with; ok tells whether
// there was one.
int ReadSigned(const CDialog& dialog, int id, bool& ok);
// The edit's whole text selected and the focus on it, with the warning
// beep when asked for: the dialog stays open for a new value.
void RefuseEdit(CDialog& dialog, int id, bool beep);
// The window's height grows by dy and its width by dx; its position stays.
void GrowWindow(CDialog& dialog, int dy, int dx = 0);

// The first message font, or the second (bold) one; nullptr without fonts.
CFont* MessageFont(bool second);
// A run in the button-text colour that starts its line, or continues it
// when the line has runs already.
void AddRun(CDrawTextWnd& text, int line, const std::string& run, bool second);

}  // namespace DialogItems
