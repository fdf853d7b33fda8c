#pragma once
// The list of the file dialogs: a folder's names, each as much of it as
// the list's width shows, ending in an ellipsis when it is longer, and the
// whole name in a tip while the pointer rests on a shortened one. The list
// is owner drawn (LBS_OWNERDRAWFIXED with its strings) and draws itself.

#include <memory>
#include <string>

#include "platform/ui/ListBox.h"

class CToolTipCtrl;

class CFileNameList : public CListBox {
public:
    CFileNameList();
    ~CFileNameList() override;

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // The item's text as the list shows it in a row of its width.
    std::string ShownText(int index);
    // The tips' window, once the pointer has moved over the list.
    CToolTipCtrl* GetTips() const { return m_tips.get(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The width a row's text may take: the row less its margins.
    int TextRoom() const;
    std::string Fit(CDC& dc, const std::string& text) const;
    // The tip follows the item under the pointer: the whole name of a
    // shortened one, none over another.
    void AimTip(CPoint point);
    void Relay(UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CToolTipCtrl> m_tips;
    int m_tipItem = -1;
};
