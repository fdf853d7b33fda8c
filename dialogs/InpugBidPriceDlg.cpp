/*
 * The bid dialog of one company: the caller sets the bidder, the structure, the cost, the range
 * and the target before DoModal. OnInitDialog then attaches the company panel and the building
 * picture, writes the tender or auction texts, and starts on Abstain with the amount greyed. A
 * click on either radio button turns the amount on or off. OnOK accepts only a bid inside the
 * range. m_participate stays 0 after Cancel and after any end other than an accepted OK, and the
 * caller reads IsParticipating and GetBidPrice after DoModal.
 */
#include "dialogs/InpugBidPriceDlg.h"

#include <cstdio>
#include <string>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/MapDoc.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Edit.h"
#include "resources/MarketIds.h"

using namespace market_ids;
using namespace DialogItems;

namespace {
// Writes into a 128-byte buffer, so a longer text is cut short. Formats with fewer than three %d
// simply leave b and c unread.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}
}  // namespace

CInpugBidPriceDlg::CInpugBidPriceDlg(CWnd* parent) : CBaseDialog(kBidPriceDialog, parent) {}

// True only with a document whose play state is above 1 and no network game. A missing host counts
// as not a network game.
bool CInpugBidPriceDlg::HidesTypedBid() const {
    CVDoc* doc = GetDocument();
    IDialogHost* host = IDialogHost::Get();
    const bool network = host && host->IsNetworkGame();
    return doc && doc->GetPlayState() > 1 && !network;
}

BOOL CInpugBidPriceDlg::OnInitDialog() {
    m_company.SubclassDlgItem(kBidCompany, this);
    m_company.SetEnterprise(m_bidder);
    // The mark and the name; the president's line has no room here.
    m_company.SetSecondLine(0);
    // The panel learns its size from WM_SIZE, which went to the template's
    // window before it was attached.
    CRect panel;
    m_company.GetClientRect(&panel);
    m_company.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(panel.Width(), panel.Height()));
    m_picture.SubclassDlgItem(kBidPicture, this);
    m_picture.SetPictureSet(0);
    m_picture.SetBuilding(m_structure);
    // A negative structure type is a land auction: the picture is hidden and its room reused.
    if (m_structure < 0) UseFreedPictureRoom();
    ShowTexts();
    // Abstain is checked and the amount greyed from the start, so an OK with nothing changed is no
    // participation.
    CheckRadioButton(kBidParticipate, kBidAbstain, kBidAbstain);
    EnableBid(false);
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kBidAmount));
    // The amount field takes at most 8 characters.
    if (edit) edit->LimitText(8);
    if (edit && HidesTypedBid()) edit->ModifyStyle(0, ES_PASSWORD);
    // The base moves the dialog to the shared position when it has one.
    CBaseDialog::OnInitDialog();
    return TRUE;
}

void CInpugBidPriceDlg::UseFreedPictureRoom() {
    // An auction shows no building: its texts and choices start where the
    // picture would stand.
    ShowItem(*this, kBidPicture, false);
    // The shift is the gap between the first text line's left edge and the picture's. For example,
    // picture at 10 and text at 90 give 80. The texts move left by 80 and keep their right edge,
    // so they widen. The two radio buttons also lose 80 on the right, so they keep their width.
    const int shift = ItemRect(*this, kBidLine1).left - ItemRect(*this, kBidPicture).left;
    for (int id : {kBidLine1, kBidLine2, kBidCost, kBidParticipate, kBidAbstain}) {
        CRect rect = ItemRect(*this, id);
        rect.left -= shift;
        if (id == kBidParticipate || id == kBidAbstain) rect.right -= shift;
        PlaceItem(*this, id, rect);
    }
}

// A tender names the structure type, left blank without a document or type. An auction reads the
// standard price from the map only for an area index below the map's area count, and shows 0
// otherwise.
void CInpugBidPriceDlg::ShowTexts() {
    CVDoc* doc = GetDocument();
    const CBD* type = doc && m_structure >= 0 ? doc->GetStructureType(m_structure) : nullptr;
    if (m_structure >= 0) {
        char line[160];
        std::snprintf(line, sizeof line, "Designated land planning %s construction.",
                      type ? type->GetName().c_str() : "");
        SetDlgItemText(kBidLine1, line);
        SetDlgItemText(kBidLine2, "Lowest bid awards developement contract.");
        SetDlgItemText(kBidRange, Format("Bidding range:%d-%d", m_lowest, m_highest));
        SetDlgItemText(kBidCost, Format("Construction cost:%d", m_cost));
        return;
    }
    SetDlgItemText(kBidLine1, "Land up for auction.");
    SetDlgItemText(kBidLine2, "Highest bid awards realestate possession.");
    int standard = 0;
    if (doc && m_area >= 0 && m_area < doc->GetMap().GetAreaCount())
        standard = doc->GetMap().GetLotPrice(m_area, m_cell.x, m_cell.y, 0);
    SetDlgItemText(kBidRange, Format("Standard price:%d   Bidding Range:%d-%d", standard, m_lowest,
                                     m_highest));
}

void CInpugBidPriceDlg::EnableBid(bool enable) {
    for (int id : {kBidRange, kBidLabel, kBidAmount}) EnableItem(*this, id, enable);
}

// Only clicks on the two radio buttons are handled here; every other command goes to the base.
BOOL CInpugBidPriceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kBidParticipate || id == kBidAbstain) && HIWORD(wParam) == BN_CLICKED) {
        EnableBid(IsDlgButtonChecked(kBidParticipate) != 0);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CInpugBidPriceDlg::OnOK() {
    m_participate = IsDlgButtonChecked(kBidParticipate) ? 1 : 0;
    if (m_participate) {
        bool ok = false;
        // Both bounds are admissible: with range 100-200, a bid of 100 or 200 closes the dialog,
        // while 99 is refused and the dialog stays open.
        m_bid = ReadSigned(*this, kBidAmount, ok);
        if (m_bid < m_lowest || m_bid > m_highest) {
            RefuseEdit(*this, kBidAmount, true);
            return;
        }
    }
    // Marks an accepted OK, so OnDestroy leaves the participation as it is.
    m_ended = true;
    CBaseDialog::OnOK();
}

void CInpugBidPriceDlg::OnCancel() {
    // Cancel never counts as a bid, whichever radio button is checked.
    m_participate = 0;
    CBaseDialog::OnCancel();
}

void CInpugBidPriceDlg::OnDestroy() {
    // Whatever ended the dialog other than an accepted OK (a refused OK at
    // the time-out, the forced end of the turn) is no participation.
    if (!m_ended) m_participate = 0;
    CBaseDialog::OnDestroy();
}
