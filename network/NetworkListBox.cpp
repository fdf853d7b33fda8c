/*
 * Keeps the participant list as a vector of player numbers, one per named participant, and finds
 * each row's participant again by number in the owner's table on every draw, click and query.
 * Refill rebuilds the numbers, prunes the selection and measures the columns that drawing and the
 * window's header use. The selection is a set of player numbers held apart from the list box's own
 * selection and shown by the row marks. ClickAt either asks the owner to delete an absent player
 * or toggles the clicked row.
 */
#include "network/NetworkListBox.h"

#include <algorithm>

#include "model/AppFonts.h"
#include "model/ColorTable.h"
#include "model/NetworkData.h"
#include "model/PictureStrips.h"
#include "network/NetworkWndOwner.h"
#include "network/shared/NetworkRowMarks.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/MessageBox.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

// Both absent states, player and observer, count here; this only greys a row's text, while the
// absent mark and the delete click look at kPlayerAbsent alone.
bool IsAbsent(const CNetworkData& peer) {
    return peer.state == CNetworkData::kPlayerAbsent || peer.state == CNetworkData::kObserverAbsent;
}

CPictureStrips* Strips() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetMarkStrips() : nullptr;
}

CFont* MessageFont() {
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    return fonts ? fonts->GetMessageFont() : nullptr;
}

}  // namespace

// Never below 1, so positions computed as multiples of it, such as the mark at 4.5 units, do not
// all collapse to 0.
int CNetworkListBox::Unit() {
    return std::max<int>(1, OwnerRow::LayoutSize().cx);
}

int CNetworkListBox::RowHeight() {
    return CNetworkRowMarks::RowHeight(Strips(), OwnerRow::LayoutSize().cy);
}

void CNetworkListBox::Refill() {
    m_rows.clear();
    // The new selection keeps only numbers that are still listed and not the own row; a selected
    // participant who left or lost his name drops out.
    std::set<int> kept;
    if (m_owner) {
        for (const CNetworkData& peer : m_owner->Participants()) {
            if (peer.name.empty()) continue;
            m_rows.push_back(peer.playerNumber);
            if (m_selected.count(peer.playerNumber) && !peer.localFlag) kept.insert(peer.playerNumber);
        }
    }
    m_selected = std::move(kept);
    // Measured after m_rows is filled, since MeasureColumns walks the rows through
    // ParticipantOfRow.
    m_columns = MeasureColumns();
    // Without a window the rows and columns still answer queries; only the list box items are
    // skipped.
    if (!IsWindow()) return;
    ResetContent();
    for (int number : m_rows) {
        const int row = AddString("");
        // The item data carries the player number; the strings stay blank because DrawItem paints
        // everything.
        SetItemData(row, static_cast<uintptr_t>(number));
    }
    Invalidate(TRUE);
}

CNetworkColumns CNetworkListBox::MeasureColumns() {
    // Measured in the rows' font, so that no name or company is cut.
    CClientDC dc(IsWindow() ? this : nullptr);
    CFont* font = MessageFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    int widestName = 0;
    int widestCompany = 0;
    // An empty list passes widths of 0 to Compute.
    for (int row = 0; row < GetRowCount(); ++row) {
        const CNetworkData* peer = ParticipantOfRow(row);
        if (!peer) continue;
        widestName = std::max<int>(widestName, dc.GetTextExtent(peer->name).cx);
        widestCompany = std::max<int>(widestCompany, dc.GetTextExtent(peer->companyName).cx);
    }
    if (old) dc.SelectObject(old);
    return CNetworkColumns::Compute(Unit(), widestName, widestCompany);
}

int CNetworkListBox::PlayerOfRow(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)] : -1;
}

// Looked up afresh in the owner's table, so a participant removed since the last Refill gives
// nullptr instead of a stale entry.
const CNetworkData* CNetworkListBox::ParticipantOfRow(int row) const {
    const int number = PlayerOfRow(row);
    if (number < 0 || !m_owner) return nullptr;
    for (const CNetworkData& peer : m_owner->Participants()) {
        if (peer.playerNumber == number) return &peer;
    }
    return nullptr;
}

bool CNetworkListBox::SelectPlayer(int playerNumber, bool select) {
    const auto row = std::find(m_rows.begin(), m_rows.end(), playerNumber);
    if (row == m_rows.end()) return false;
    const CNetworkData* peer = ParticipantOfRow(static_cast<int>(row - m_rows.begin()));
    // The own row is refused both ways, so it can never enter the selection.
    if (!peer || peer->localFlag) return false;
    if (select)
        m_selected.insert(playerNumber);
    else
        m_selected.erase(playerNumber);
    if (IsWindow()) Invalidate(FALSE);
    return true;
}

void CNetworkListBox::ClickAt(CPoint point) {
    const int row = ItemFromPoint(point);
    const CNetworkData* peer = ParticipantOfRow(row);
    if (!peer || !m_owner) return;
    const int u = Unit();
    const CPictureStrips* strips = Strips();
    // With unit 8 the mark centres at x = 36; a 16-pixel cell gives halfIcon 8 and a hit band of
    // 32..40. Without strips halfIcon is the unit.
    const int halfIcon = strips ? strips->GetCellSize(CPictureCatalog::kRowMarks).cx / 2 : u;
    const int markX = u * 9 / 2;
    const bool onMark = point.x >= markX - halfIcon / 2 && point.x <= markX + halfIcon / 2;
    // Only the host, and only on a player shown absent, gets the delete offer; any other click,
    // the mark included, toggles the row's selection.
    if (m_owner->IsHost() && onMark && peer->state == CNetworkData::kPlayerAbsent) {
        m_owner->ConfirmDeletePlayer(peer->playerNumber);
        return;
    }
    SelectPlayer(peer->playerNumber, !IsPlayerSelected(peer->playerNumber));
}

void CNetworkListBox::OnLButtonDown(UINT, CPoint point) {
    ClickAt(point);
}

void CNetworkListBox::MeasureItem(LPMEASUREITEMSTRUCT mis) {
    mis->itemHeight = static_cast<UINT>(RowHeight());
}

BOOL CNetworkListBox::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    return FALSE;
}

void CNetworkListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC& dc = *dis->hDC;
    const CRect row(dis->rcItem);
    dc.FillSolidRect(row, GetSysColor(COLOR_BTNFACE));
    // The row's own number finds its participant.
    const int index = static_cast<int>(dis->itemID);
    const CNetworkData* peer = ParticipantOfRow(index);
    // An item with no row, or a participant gone from the table, leaves only the filled
    // background.
    if (!peer) return;
    DrawMarks(dc, *peer, row);
    DrawColumns(dc, *peer, index, row);
}

void CNetworkListBox::DrawMarks(CDC& dc, const CNetworkData& peer, const CRect& row) const {
    const CPictureStrips* strips = Strips();
    if (!strips) return;
    // The absent mark shows only on the host; otherwise a ready flag of 0 shows the busy mark.
    const bool absent = m_owner && m_owner->IsHost() && peer.state == CNetworkData::kPlayerAbsent;
    const CNetworkRowMarks::EState state = absent              ? CNetworkRowMarks::kAbsent
                                           : peer.readyFlag == 0 ? CNetworkRowMarks::kBusy
                                                                 : CNetworkRowMarks::kNone;
    CNetworkRowMarks::Draw(dc, *strips, Unit(), (row.top + row.bottom) / 2,
                           IsPlayerSelected(peer.playerNumber) && !peer.localFlag, state);
}

void CNetworkListBox::DrawColumns(CDC& dc, const CNetworkData& peer, int row,
                                  const CRect& rect) const {
    const CNetworkColumns& c = m_columns;
    const bool absent = IsAbsent(peer);
    // Absent rows are grey whatever their colour; a negative colour means none and takes the
    // button text colour.
    const COLORREF colour = absent ? GetSysColor(COLOR_GRAYTEXT)
                            : peer.colour < 0 ? GetSysColor(COLOR_BTNTEXT)
                                              : GetColorTableEntry(peer.colour);
    CFont* font = MessageFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    // Centred on one digit's height: a row from 20 to 40 with 14-pixel text gives y = 23.
    const int y = (rect.top + rect.bottom - dc.GetTextExtent("0").cy) / 2;
    // Each column is clipped to its own part of the row.
    auto column = [&](int left, int right, const std::string& text, bool alignRight) {
        const CRect clip(left, rect.top, right, rect.bottom);
        const int x = alignRight ? right - dc.GetTextExtent(text).cx : left;
        dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text);
    };
    // The number shown is the row position plus one, not the player number, right-aligned in its
    // column.
    column(c.numberLeft, c.numberRight, FormatText("%3d", row + 1), true);
    if (const CPictureStrips* strips = Strips(); strips && peer.colour >= 0)
        strips->DrawColorMark(dc, c.markX, (rect.top + rect.bottom) / 2, peer.colour, TRUE);
    column(c.nameLeft, c.nameRight, peer.name, false);
    column(c.companyLeft, c.companyRight, peer.companyName, false);
    if (old) dc.SelectObject(old);
}
