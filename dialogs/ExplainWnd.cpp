/*
 * Types the two-part introduction text into a child text window. The shared introduction table is
 * split at kIntroPartOneStart into part 0 and part 1, and PartLines and ShowPart both read it
 * through PartTable. ShowPart appends each line to m_lines and to the text child, with a sound and
 * a pause per line. OnClose refuses to close while the frame is pumping messages during those
 * pauses.
 */
#include "dialogs/ExplainWnd.h"

#include "model/AppFonts.h"
#include "model/Wait.h"
#include "model/services/Services.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/IntroductionText.h"
#include "views/BlockHost.h"

namespace {

using mercavo_resources::EIntroFont;
using mercavo_resources::IntroductionLines;
using mercavo_resources::kIntroPartOneStart;
using mercavo_resources::SIntroLine;

constexpr const char* kTextClass = "VELMO_3DFaceWindow";
// The text runs carry no company colour.
constexpr int kNoCompany = -3;
// A line of a single character is typed without sound.
constexpr size_t kSoundedLength = 2;

std::vector<SIntroLine> PartTable(int part) {
    if (part < 0 || part >= CExplainWnd::kParts) return {};
    const auto& all = IntroductionLines();
    // The split is clamped to the table's size: if kIntroPartOneStart is past the end, part 0
    // holds every line and part 1 is empty.
    const auto split =
        all.begin() + std::min<long>(kIntroPartOneStart, static_cast<long>(all.size()));
    return part == 0 ? std::vector<SIntroLine>(all.begin(), split)
                     : std::vector<SIntroLine>(split, all.end());
}

}  // namespace

CExplainWnd::~CExplainWnd() {
    if (IsWindow()) DestroyWindow();
}

std::vector<std::string> CExplainWnd::PartLines(int part) {
    std::vector<std::string> lines;
    for (const SIntroLine& line : PartTable(part)) lines.push_back(line.text);
    return lines;
}

// Font 0 is the interface font, 1 the message font, 2 the bold one.
CFont* CExplainWnd::LineFont(int font) {
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    if (!fonts) return nullptr;
    // Font values outside the two named cases fall to the message font.
    switch (static_cast<EIntroFont>(font)) {
        case EIntroFont::Font3:
            return fonts->GetUIFont();
        case EIntroFont::Message2:
            return fonts->GetMessageFont2();
        default:
            return fonts->GetMessageFont();
    }
}

void CExplainWnd::Clear() {
    m_lines.clear();
    m_text.Clear();
    if (m_text.IsWindow()) m_text.Refresh();
}

void CExplainWnd::ShowPart(int part) {
    const COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    IFrameService& frame = Services::Frame();
    // Space in any pause shows the rest at once; Enter only ends the pause.
    int skipped = WaitMilliseconds(kLinePauseMs, 0, 1);
    for (const SIntroLine& line : PartTable(part)) {
        const std::string text = line.text;
        m_lines.push_back(text);
        m_text.AddText(text, colour, LineFont(static_cast<int>(line.font)), TRUE, kNoCompany);
        if (text.size() >= kSoundedLength && !skipped) frame.PlayEffect(kTypingEffect);
        // Refreshing only an existing child lets Clear and ShowPart run before creation; m_lines
        // still records the text.
        if (m_text.IsWindow()) m_text.Refresh();
        if (!skipped) skipped = WaitMilliseconds(kLinePauseMs, 0, 1);
    }
    if (!skipped) WaitMilliseconds(kClosingPauseMs, 0, 1);
}

int CExplainWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    // The text child covers the whole client area, and a failed creation returns -1 so the
    // window's own creation fails.
    return m_text.CreateEx(WS_EX_CLIENTEDGE, kTextClass, "", WS_CHILD | WS_VISIBLE, client, this,
                           kTextId)
               ? 0
               : -1;
}

void CExplainWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (m_text.IsWindow()) m_text.MoveWindow(0, 0, cx, cy, TRUE);
}

// The text must run to its end: the frame pumps messages meanwhile and
// honours a close afterwards.
void CExplainWnd::OnClose() {
    if (Services::Frame().IsPumping()) return;
    CWnd::OnClose();
}
