#pragma once
// The network window: the participants with their ready flags, the chat
// line with "Send" and "Select All", the send and receive lamp, the
// message pane and, on the host before the start, the start buttons. The
// bar between the list and the chat line is dragged to share the height.

#include <string>

#include "dialogs/StartNetworkBtnWnd.h"
#include "network/NetworkListBox.h"
#include "network/NetworkMessageEdit.h"
#include "network/shared/NetworkSRInfoWnd.h"
#include "network/shared/NetworkWindowWidth.h"
#include "platform/ui/Button.h"
#include "platform/ui/Wnd.h"
#include "views/DrawTextWnd.h"
#include "views/InfoMesWnd.h"

class INetworkWndOwner;

class CNetworkWnd : public CWnd {
public:
    static constexpr UINT kHeaderId = 1000;
    static constexpr UINT kSelectAllId = 1001;
    static constexpr UINT kListId = 1002;
    static constexpr UINT kEditId = 1003;
    static constexpr UINT kSendId = 1004;
    static constexpr UINT kMessagesId = 1005;
    static constexpr UINT kLampId = 1006;
    static constexpr UINT kStartId = 1007;
    static constexpr int kToggleKey = 0x71;  // F2
    // The header's titles, each over its column of the list.
    static constexpr const char* kNumberTitle = "No.";
    static constexpr const char* kNameTitle = "Name";
    static constexpr const char* kCompanyTitle = "Company name";

    // Where each child goes for a client area, in pixels.
    struct SLayout {
        CRect header, selectAll, start, list, lamp, edit, send, messages;
        int split = 0;
    };
    // u: the layout unit; caption: the system caption height; thickness:
    // the bar's; startButtons: how many buttons the start strip shows (a
    // button's width each, one caption high in the bottom right corner,
    // the message pane ending above it; 0 when the strip is hidden).
    static SLayout ComputeLayout(int width, int height, double ratio, CSize u, int caption,
                                 int thickness, int startButtons);

    void SetOwner(INetworkWndOwner* owner);
    // showStart: the strip holds "Start" besides "Cancel" (the host). The
    // strip is hidden, the children are laid out, the header written and
    // the list refilled.
    void ResetWindow(int showStart);
    // The start strip shows or hides (the frame shows it while the
    // participants gather); the children are laid out again on a change.
    void ShowStartStrip(bool show);
    bool IsStartStripShown() const { return m_stripShown; }
    // The participants or their flags changed.
    void RefreshList();
    // Selects or deselects a participant's row; 0 when the number has none.
    int SelectPlayer(int playerNumber, int select);
    void AddMessage(const std::string& text, int colour);
    // How many lines the message pane got since the window was made
    // (cleared ones too).
    int GetLinesAdded() const { return m_linesAdded; }
    // Nothing of a closed session stays: no line, no chat text, and the
    // list refilled from the table the close emptied.
    void ClearSession();
    // A record sent (0) or received (1) moves the lamp on.
    void StepLamp(int direction) { m_lamp.Step(direction); }

    // The commands of the buttons, also for the tests.
    void SelectAll();
    void SendLine();

    double GetRatio() const { return m_ratio; }
    CDrawTextWnd& GetHeader() { return m_header; }
    CNetworkListBox& GetList() { return m_list; }
    CNetworkMessageEdit& GetEdit() { return m_edit; }
    CInfoMesWnd& GetMessages() { return m_messages; }
    CNetworkSRInfoWnd& GetLamp() { return m_lamp; }
    CStartNetworkBtnWnd& GetStart() { return m_start; }

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* newCapture) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Layout();
    // The titles over the list's columns, clipped at the header's edge.
    void WriteHeader();
    // Names come in longer than the window was made for: it grows until
    // its header's titles stand clear of "Select All" and the longest
    // company shows whole.
    void WidenToContent();
    int Thickness() const;
    int Split() const;

    CDrawTextWnd m_header;
    CNetworkWindowWidth m_width;
    CButton m_selectAll;
    CNetworkListBox m_list;
    CNetworkMessageEdit m_edit;
    CButton m_send;
    CInfoMesWnd m_messages;
    CStartNetworkBtnWnd m_start;
    CNetworkSRInfoWnd m_lamp;
    INetworkWndOwner* m_owner = nullptr;
    int m_linesAdded = 0;
    double m_ratio = 0.5;
    int m_startShown = 0;
    bool m_stripShown = false;
    bool m_dragging = false;
    int m_dragStartY = 0;
    int m_dragSplit = 0;
};
