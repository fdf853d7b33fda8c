#pragma once
// The "Company list" that presents every company of a new game before its
// introduction: the rows of the companies, a footer line that scrolls its
// two messages in turn, each resting whole in the middle of the footer on
// its way, and "OK". "OK" (or, in a network game and under the
// automatic answers, eight seconds) closes the window and lets the game go
// on; the close box closes it without going on.

#include <functional>

#include "dialogs/ShowEPListWnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Wnd.h"

class CShowEPWnd : public CWnd {
public:
    static constexpr UINT kOkId = 35000;
    static constexpr UINT_PTR kFooterTimer = 1;
    static constexpr UINT kFooterMs = 100;
    // The ticks a message rests whole in the middle of the footer: long
    // enough to be read.
    static constexpr int kFooterRestTicks = 30;
    static constexpr UINT_PTR kContinueTimer = 2;
    static constexpr UINT kContinueMs = 8000;
    static constexpr const char* kClassName = "VELMO_3DFaceWindow";
    static constexpr const char* kTitle = "Company list";
    static constexpr const char* kMessages[2] = {"Company information is displayed above.",
                                                 "Hit \"OK\" to continue."};

    // goOn: the game's next step once the list is done with.
    explicit CShowEPWnd(std::function<void()> goOn) : m_goOn(std::move(goOn)) {}
    ~CShowEPWnd() override;

    // The window's rectangle for a game of `companies`, centred on the
    // owner's window rectangle and kept on the screen.
    static CRect PlaceOver(const CRect& ownerWindow, int companies);
    // The window width that the footer's longer message needs beside the
    // OK button, frame included.
    static int FooterWidth();
    // The window width that the list's columns need, frame included.
    static int ColumnsWidth();
    // The footer offset at which a message stands in the middle of the
    // footer band, whole.
    static int FooterRestOffset();
    // Creates the window over its owner.
    BOOL Open(CWnd* owner, int companies);

    int GetFooterOffset() const { return m_footerOffset; }
    int GetFooterMessage() const { return m_footerMessage; }
    CShowEPListWnd& GetList() { return m_list; }
    CButton& GetOkButton() { return m_ok; }

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;

private:
    void DrawHeader(CDC& dc, const CRect& client) const;
    void DrawFooter(CDC& dc, const CRect& client) const;
    void StepFooter();
    void Continue();

    int m_footerOffset = 0;
    int m_footerMessage = 0;
    int m_footerRestOffset = 0;
    // Ticks the message has rested in the middle.
    int m_footerRest = 0;
    CShowEPListWnd m_list;
    CButton m_ok;
    std::function<void()> m_goOn;
};
