#pragma once
// The state behind a CWnd, shared by the window, loop, input and drawing
// code of the platform layer.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowWidget.h"

struct CScrollBarState {
    SCROLLINFO info;
    bool shown = false;
    bool enabled = true;
    QPointer<QScrollBar> bar;
};

struct CWnd::Impl {
    QPointer<CWindowWidget> widget;
    // Which window this is: a window made later at the same address has
    // another serial (see CWindowRef).
    uint64_t serial = 0;
    bool created = false;
    bool placing = false;  // our own geometry change is under way
    // The outer rectangle a top-level window placed before the window
    // manager framed it takes once its frame is known; empty: none pending.
    QRect pendingFrame;

    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    int classBackground = 0;  // system colour index + 1; 0 = no background

    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    CWnd* parent = nullptr;
    CWnd* owner = nullptr;
    std::vector<CWnd*> children;
    std::string text;
    CFont* font = nullptr;  // WM_SETFONT; nullptr = the default GUI font
    // What a standard control knows (items, check state, ...). It lives with
    // the window, not with the object, so that an object that takes the
    // window over (subclassing) finds it.
    std::any controlState;

    QRegion invalid;  // client coordinates
    bool erasePending = false;
    uint64_t paintEpoch = 0;

    bool systemClose = true;
    bool mnemonicsShown = false;  // a top-level window's: see ShowMnemonics
    int menuBarHeight = 0;  // a frame's menu bar, above the client area
    CScrollBarState bars[2];

    // The repeat of a held part (CAutoRepeat): its tick, and whether the
    // first delay is over.
    std::function<void()> repeatTick;
    bool repeatAtRate = false;

    bool modalRunning = false;
    bool modalEnded = false;
    int modalResult = 0;

    std::vector<std::unique_ptr<CDC>> paintDCs;  // BeginPaint .. EndPaint

    UINT curMessage = 0;
    WPARAM curWParam = 0;
    LPARAM curLParam = 0;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    // Top-level windows with a caption or a sizing frame get the window
    // manager's frame; everything else draws its own border.
    bool NativeFrame() const {
        if (IsChild()) return false;
        return !(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME);
    }
    // A framed window without a sizing border keeps the size the program
    // gives it, as on a desktop: the window manager, told that the size is
    // fixed, offers no handle and no edge to drag.
    bool FixedSize() const { return NativeFrame() && !(style & WS_THICKFRAME); }
    // Before the widget is given `size`: fixes it there for such a window.
    void PinSize(const QSize& size);
    int BorderWidth() const;
    int CaptionHeight() const;
    // Space around the client area inside the widget.
    QMargins NonClient() const;
    QRect ClientInWidget() const;
};
