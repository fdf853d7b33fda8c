#pragma once
// What the order dialogs share: reading numbers from their edit fields,
// the answer to a refused value (a beep, the whole text selected, the
// focus on the field), the message fonts of their text panes, and the
// hook with which tests answer them without a window.

#include <functional>
#include <string>

#include "platform/gfx/Font.h"

class CBaseDialog;
class CDialog;
class CDrawTextWnd;
class CWnd;

namespace order_input {

// The number in the edit, signed: false for an empty field, text that is
// no number, or a number outside 32 bits.
bool ReadSigned(const CDialog& dialog, int id, int& value);
// The same without a minus sign; a number above 2,147,483,647 is refused
// too, so that no amount turns negative.
bool ReadUnsigned(const CDialog& dialog, int id, int& value);
// A refused value: a beep, the edit's whole text selected, the focus on it;
// the dialog stays open.
void RefuseEdit(CDialog& dialog, int id);

// A child window taken over from a template item learns its size, as its
// own creation would have told it (the panels lay out on WM_SIZE).
void TellSize(CWnd& child);

// The application's message fonts (nullptr without a host).
CFont* MessageFont();
CFont* MessageFont2();
// A run in the button-text colour at the start of a line (x 0) or after
// the line's last run (x -1).
void AddRun(CDrawTextWnd& text, int x, int line, const std::string& run, CFont* font,
            int mark = -3);

// Tests answer the order dialogs through this hook instead of their modal
// run (IDOK or IDCANCEL); the dialog may be changed by the hook as a
// person would before it answers. nullptr: none.
using ModalHook = std::function<int(CBaseDialog&)>;
void SetModalHook(ModalHook hook);
// The hook's answer in *result; false when no hook is set.
bool AnswerByHook(CBaseDialog& dialog, int* result);

}  // namespace order_input
