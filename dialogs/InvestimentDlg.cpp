/*
 * Implements the investment and donation dialog. The radio buttons pick one of four kinds, and
 * ShowKind rebuilds the title and explanation for that kind. The text is laid beside the
 * governor's face only in the donation view, and only when the area has a governor. The donation
 * view also adds the company's donation figure for the area and the amount still allowed under
 * kLegalDonations. OnOK accepts an amount from 1 to the company's funds, and GetResult reports it
 * with the kind last shown.
 */
#include "dialogs/InvestimentDlg.h"

#include <cstdio>

#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "model/PictureCatalog.h"
#include "model/PictureStrips.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlMessages.h"
#include "resources/MarketIds.h"
#include "views/BlockHost.h"

using namespace market_ids;
using namespace DialogItems;

namespace {

// The series of the company's monthly figures that holds its donations.
constexpr int kDonationSeries = 3;

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace

CInvestimentDlg::CInvestimentDlg(CVDoc* doc, int area, CWnd* parent)
    : CBaseDialog(kInvestmentDialog, parent), m_document(doc), m_area(area) {
    SetDocument(doc);
    SetFrameNotify(0);
}

const char* CInvestimentDlg::KindTitle(int kind) {
    static const char* const kTitles[kKinds] = {"City Project Investing",
                                                "Disaster Prevention Investing",
                                                "Expo Promotion Investing", "Governor Donations"};
    // A kind outside 0..3 gets an empty title.
    return kind >= 0 && kind < kKinds ? kTitles[kind] : "";
}

CEnterprise* CInvestimentDlg::Company() const {
    return m_document ? m_document->GetOwnCompany() : nullptr;
}

CPersonData* CInvestimentDlg::Governor() const {
    return m_document ? m_document->GetAreaGovernor(m_area) : nullptr;
}

BOOL CInvestimentDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetButtonPictures();
    m_title.SubclassDlgItem(kInvestTitle, this);
    m_text.SubclassDlgItem(kInvestText, this);
    m_face.SubclassDlgItem(kInvestFace, this);
    // The template rectangle is saved once, so each LayOutText starts from the original place;
    // without it, shifting the text for the face would build up over repeated switches.
    m_textRect = ItemRect(*this, kInvestText);
    m_face.SetPersonTable(1);
    if (const CPersonData* governor = Governor()) m_face.SetPerson(governor->GetIndex() + 1);
    // The first kind is checked to match ShowKind(0) below. That call is not skipped as a repeat
    // because m_kind starts at -1.
    CheckRadioButton(kInvestKind0, kInvestKind0 + kKinds - 1, kInvestKind0);
    const CEnterprise* company = Company();
    char label[64];
    std::snprintf(label, sizeof label, "Investment amount[1-%d]",
                  company ? company->GetFunds() : 0);
    SetDlgItemText(kInvestLabel, label);
    ShowKind(0);
    GotoDlgCtrl(GetDlgItem(kInvestAmount));
    return FALSE;
}

void CInvestimentDlg::SetButtonPictures() {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    for (int kind = 0; kind < kKinds; ++kind) {
        CBitmap* picture =
            strips ? strips->GetBitmap(CPictureCatalog::kInvestCityProject + kind) : nullptr;
        auto* button = dynamic_cast<CButton*>(GetDlgItem(kInvestKind0 + kind));
        // Without its picture the button keeps its text.
        if (!picture || !button) continue;
        button->ModifyStyle(0, BS_BITMAP);
        button->SetBitmap(picture);
    }
}

BOOL CInvestimentDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id >= kInvestKind0 && id < kInvestKind0 + kKinds && HIWORD(wParam) == BN_CLICKED) {
        ShowKind(id - kInvestKind0);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CInvestimentDlg::ShowKind(int kind) {
    // Clicking the kind already shown returns here, so nothing is redrawn and m_showCount stays
    // the same.
    if (kind == m_kind || kind < 0 || kind >= kKinds) return;
    m_kind = kind;
    ++m_showCount;
    m_title.Clear();
    m_text.Clear();
    // The face is shown only for donations in an area that has a governor; every other case gives
    // the text the full width.
    LayOutText(kind == kDonation && Governor() != nullptr);
    AddRun(m_title, 0, KindTitle(kind), true);
    m_title.Layout();
    AddExplanation(kind);
    m_text.Layout();
}

void CInvestimentDlg::LayOutText(bool withFace) {
    // The face stands left of the text; without one the text keeps the
    // whole width.
    const CRect face = ItemRect(*this, kInvestFace);
    CRect text = m_textRect;
    if (withFace) text.left = face.left + face.right;
    PlaceItem(*this, kInvestText, text);
    ShowItem(*this, kInvestFace, withFace);
}

void CInvestimentDlg::AddExplanation(int kind) {
    static const char* const kLines[kKinds][4] = {
        {"City Project Investing.", "Creating easier environments to build public facilities",
         "and improve the standard of living.", nullptr},
        {"Disaster Prevention Investing.",
         "Protecting residents by funding fire prevention services.", nullptr, nullptr},
        {"Expo  Promotion Investing.",
         "Huge public facility investing directly relates to increase sales.", nullptr, nullptr},
        {"Governor Donations.", "Financial Governor Donations.",
         "Strengthening Governor\xE2\x80\x99s campaign helps win elections",
         "and foster company relations."}};
    for (int line = 0; line < 4 && kLines[kind][line]; ++line)
        AddRun(m_text, line, kLines[kind][line], line == 0);
    if (kind == kDonation) AddDonationLines();
}

void CInvestimentDlg::AddDonationLines() {
    const CEnterprise* company = Company();
    const int total = company ? company->GetMonthlyFigure(kDonationSeries, m_area, -1) : 0;
    AddRun(m_text, 4, "Presently ", false);
    AddRun(m_text, 4, m_document ? m_document->GetAreaName(m_area) : "", true);
    // An area without a governor leaves out his name.
    if (const CPersonData* governor = Governor()) {
        AddRun(m_text, 4, " governor ", false);
        AddRun(m_text, 4, governor->GetName(), true);
        AddRun(m_text, 4, "'s contributions total ", false);
    } else {
        AddRun(m_text, 4, " governor's contributions total ", false);
    }
    AddRun(m_text, 4, Number(total), true);
    AddRun(m_text, 4, ".", false);
    if (total < kLegalDonations) {
        AddRun(m_text, 5, "Contributions exceeding ", false);
        AddRun(m_text, 5, Number(kLegalDonations - total), true);
        AddRun(m_text, 5, " are illegal.", false);
    }
}

void CInvestimentDlg::OnOK() {
    bool ok = false;
    const int amount = ReadSigned(*this, kInvestAmount, ok);
    const CEnterprise* company = Company();
    const int funds = company ? company->GetFunds() : 0;
    // Without a company, funds count as 0, so every amount is refused.
    if (!ok || amount <= 0 || amount > funds) {
        RefuseEdit(*this, kInvestAmount, false);
        return;
    }
    // The kind is not read from the buttons here; m_kind already holds the kind ShowKind last
    // drew.
    m_amount = amount;
    CBaseDialog::OnOK();
}
