/*
 * Runs the judgment program's start and owns its drawing resources. The constructor records the
 * single instance for Get(), opens the settings profile and installs the beep. InitInstance then
 * registers resources, window classes and the application service, picks the data file, builds the
 * document and its service, creates the frame and view, loads and prepares the judgment, shows the
 * window and posts the first start message for Run's message loop to handle. Palette, bitmaps,
 * fonts, pens and cursor are made when the frame asks for them and are then handed to every
 * window. The destructor removes the windows before the services and document they use.
 */
#include "judge/ArboApp.h"

#include <algorithm>
#include <ctime>

#include "judge/ArboDoc.h"
#include "judge/ArboDocService.h"
#include "judge/ArboView.h"
#include "judge/Enterprise.h"
#include "judge/MainFrame.h"
#include "judge/StartupError.h"
#include "model/CompanyNameWidths.h"
#include "model/GamePaletteFile.h"
#include "model/LoadFailure.h"
#include "model/MercavoError.h"
#include "model/services/Services.h"
#include "platform/core/Clock.h"
#include "platform/core/FileReplace.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/gfx/DC.h"
#include "platform/sound/BeepSound.h"
#include "platform/ui/CloseSignals.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WndClassRegistry.h"
#include "resources/JudgeIds.h"
#include "resources/JudgeResources.h"

namespace judge {

namespace {

// The one instance, set by the constructor and cleared by its own destructor; Get() returns null
// before construction and after destruction.
CArboApp* g_app = nullptr;

}  // namespace

const std::vector<int>& CArboApp::BitmapIds() {
    // Built once, on the first call, and kept for the run; every call returns the same vector by
    // reference.
    static const std::vector<int> ids = {CPictureCatalog::kLogo, CPictureCatalog::kColorMarks,
                                         CPictureCatalog::kSmallMarks,
                                         CPictureCatalog::kRowMarks};
    return ids;
}

// The instance pointer is set first, so Get() works during the rest of the setup; the profile must
// exist before its folder is handed to CFileReplace.
CArboApp::CArboApp() {
    g_app = this;
    m_profile = std::make_unique<CProfile>(kRegistryKey, kProfileName);
    // A file written where it is keeps its old bytes beside the settings
    // when its own folder takes no copy.
    CFileReplace::SetSpareFolder(m_profile->Folder());
    // Profile failures are shown as an exclamation box rather than passed back to the caller.
    m_profile->SetFailureHandler(
        [](const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); });
    // The beep is heard through the sound output, not only as the bell.
    CBeepSound::Install();
}

CArboApp::~CArboApp() {
    // The windows go first; then the services they were registered as.
    if (m_frame && m_frame->IsWindow()) m_frame->DestroyWindow();
    m_view.reset();
    m_frame.reset();
    // The service registry is emptied before the document service and document are destroyed, so
    // it never points at freed objects.
    Services::SetDoc(nullptr);
    Services::SetApp(nullptr);
    m_docService.reset();
    m_doc.reset();
    // Clears the global only when it still names this object.
    if (g_app == this) g_app = nullptr;
}

CArboApp* CArboApp::Get() {
    return g_app;
}

// ---------------------------------------------------------------- start

void CArboApp::RegisterWindowClasses() {
    // Each background is a system colour index plus one, the Windows convention for a class brush
    // taken from a system colour.
    const CWndClassInfo classes[] = {
        {kNormalClass, 0, nullptr, COLOR_WINDOW + 1},
        {kFaceClass, 0, nullptr, COLOR_3DFACE + 1},
        {kNoBackClass, 0, nullptr, COLOR_SCROLLBAR + 1},
    };
    for (const CWndClassInfo& info : classes) {
        // Names already registered are skipped, so a repeated start does not fail on duplicate
        // classes.
        if (!CWndClassRegistry::IsRegistered(info.name)) CWndClassRegistry::Register(info);
    }
}

int CArboApp::InitInstance(const std::vector<std::string>& args) {
    judge_resources::Register();
    CCloseSignals::Install();
    RegisterWindowClasses();
    Services::SetApp(this);
    // The tick count modulo 65535 gives a seed from 0 to 65534.
    CRuntimeRandom::Seed(CClock::GetTickCount() % 65535);
    // The default is the data file in the program folder; the loop below replaces it with the
    // first non-empty argument, so args {"", "a.mqd"} give a.mqd.
    std::string path = GetProgramDirectory() + CArboDoc::kFileName;
    // The file named is judged and kept: the game names its own judgment
    // file, which stays for the judgment to be shown again, and a file a
    // person names is his.
    for (const std::string& arg : args) {
        if (!arg.empty()) {
            path = arg;
            break;
        }
    }
    m_doc = std::make_unique<CArboDoc>();
    // The service is registered before the frame and the file are opened, so anything reached
    // through Services during loading and preparation finds this document.
    m_docService = std::make_unique<CArboDocService>(*m_doc);
    Services::SetDoc(m_docService.get());
    // Returning 0 ends the program without a message loop; OpenJudgment has already shown its
    // error, and a frame or view that cannot be created ends it the same way.
    if (!CreateFrameAndView() || !OpenJudgment(path)) return 0;
    ShowMainWindow();
    // Runs only after the main window has been placed and shown.
    m_view->GetMapFrame().GetNameStrip().ComputeDefaultSize();
    // A network game starts with the judgment network, which starts the
    // announcement on every machine together.
    if (m_doc->GetFrameState().IsNetworkGame()) {
        m_frame->SetupNetwork();
        m_frame->PostMessage(CMainFrame::WM_NETWORK_START, 0, 0);
    } else {
        // Both start messages are posted rather than sent, so the announcement begins only once
        // Run's message loop is processing.
        m_frame->PostMessage(CMainFrame::WM_START_ANNOUNCEMENT, 0, 0);
    }
    return 1;
}

bool CArboApp::CreateFrameAndView() {
    // The document and view are attached, and the judge options read, before LoadFrame creates the
    // window.
    m_frame = std::make_unique<CMainFrame>();
    m_view = std::make_unique<CArboView>(m_doc.get());
    m_frame->AttachDocument(m_doc.get(), m_view.get());
    m_frame->ReadJudgeOptions();
    if (!m_frame->LoadFrame(judge_ids::kMainResource, WS_OVERLAPPEDWINDOW)) return false;
    // The view starts with an empty rectangle as the frame's first pane; RecalcLayout then sizes
    // it to the client area.
    if (!m_view->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                        m_frame.get(), AFX_IDW_PANE_FIRST)) {
        return false;
    }
    m_frame->RecalcLayout();
    return true;
}

bool CArboApp::OpenJudgment(const std::string& path) {
    // LoadFile answers -1 on success; any other value, kOpenFailed (-2) included, is an error
    // shown together with the path.
    const int error = m_doc->LoadFile(path);
    if (error != -1) {
        CMainFrame::ShowStartupError(error, path);
        return false;
    }
    // The view is set before PrepareJudgment, which lets the view make its panes.
    m_doc->SetView(m_view.get());
    if (!m_doc->PrepareJudgment()) {
        // Any failure of the preparation is reported as a memory error.
        CLoadFailure::FailAtOnce(kPreparationFailed);
        CMainFrame::ShowStartupError(eMERCAVO_ERROR_MEMORY, path);
        return false;
    }
    // Any non-zero flag in the frame state counts as a network game.
    m_frame->SetNetworkGame(m_doc->GetFrameState().IsNetworkGame() != 0);
    m_frame->SetWindowText(kTitle);
    return true;
}

void CArboApp::ShowMainWindow() {
    // The game's placement, when its title bar lies on a screen; else
    // maximised.
    WINDOWPLACEMENT placement;
    const bool stored = LoadWindowLayout(&placement);
    CWindowPlacement::Restore(m_frame.get(), stored ? &placement : nullptr);
    m_frame->UpdateWindow();
}

int CArboApp::Run() {
    return CMessageLoop::Run();
}

// ---------------------------------------------------------------- services

std::string CArboApp::GetProgramDirectory() {
    return CProgramFolder::Get();
}

CPalette* CArboApp::GetPalette() {
    // Null until CreateAppPalette has given the palette at least one entry.
    return m_palette.GetEntryCount() > 0 ? &m_palette : nullptr;
}

int64_t CArboApp::GetUtcTime() {
    // Seconds since the epoch as returned by std::time, widened to 64 bits.
    return static_cast<int64_t>(std::time(nullptr));
}

void CArboApp::ReportMapPicturesFailed() {
    // The map is drawn in the frame's windows only.
    if (m_frame) m_frame->ReportMapPicturesFailed();
}

CFont* CArboApp::GetStandardFont() {
    // Null while font 1 reports no line height.
    return GetCharSize().cy > 0 ? m_fonts.GetFont(1) : nullptr;
}

int CArboApp::GetStandardCharWidth() {
    return GetCharSize().cx;
}

bool CArboApp::LoadWindowLayout(WINDOWPLACEMENT* placement) {
    // Reads from the profile opened in the constructor.
    return CWindowPlacement::Load(*m_profile, kLayoutSection, kPlacementKey, placement);
}

// ---------------------------------------------------------------- resources

bool CArboApp::CreateAppPalette() {
    CGamePaletteFile file;
    // The palette file is read from the program folder; on any result but Ok the user sees its
    // error text and no palette is made.
    const auto result = file.ReadFile(GetProgramDirectory() + CGamePaletteFile::kFileName);
    if (result != CGamePaletteFile::EResult::Ok) {
        AfxMessageBox(CGamePaletteFile::ErrorText(result), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const auto& entries = file.Entries();
    // CreatePalette's BOOL is compared with FALSE, so any non-zero success becomes true.
    return m_palette.CreatePalette(entries.data(), static_cast<int>(entries.size())) != FALSE;
}

bool CArboApp::LoadBitmaps() {
    // The strips are loaded against the application palette.
    if (!m_strips.Load(GetProgramDirectory(), &m_palette, BitmapIds())) {
        AfxMessageBox(CMainFrame::kStartFailedText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CArboApp::CreateFonts(CDC& dc) {
    // The font height follows the colour-mark cell's height, so the bitmaps must be loaded before
    // the fonts.
    return m_fonts.Create(GetMarkSize().cy, dc);
}

bool CArboApp::CreatePensAndCursor() {
    if (!m_pens.Create()) return false;
    CBitmap picture, mask;
    int hotX = 0, hotY = 0;
    // Picture, mask and hot spot come from the cursor cells in the program folder; on failure
    // m_cursor is left unchanged.
    if (!CPictureStrips::LoadCursorCells(GetProgramDirectory(), kCursorId, &m_palette, picture,
                                         mask, hotX, hotY)) {
        return false;
    }
    m_cursor = std::make_unique<CCursor>(picture, mask, CPoint(hotX, hotY));
    return true;
}

// ---------------------------------------------------------------- drawing

void CArboApp::DrawMark(CDC& dc, int mark, CPoint point, BOOL centred) {
    m_strips.DrawColorMark(dc, point.x, point.y, mark, centred);
}

void CArboApp::DrawCompanyName(CDC& dc, const CRect& rect, const CEnterprise& company,
                               BOOL withPresident) {
    // The font the plates are measured in, whatever the caller selected.
    CFont* font = GetFont(1);
    // The font is selected only when it exists, and the previous one is restored afterwards, so
    // the caller's DC is left as it was.
    CFont* old = font && font->IsCreated() ? dc.SelectObject(font) : nullptr;
    m_strips.DrawCompanyTitle(dc, rect.left, rect.top, rect.Width(), rect.Height(),
                              company.Record(), withPresident);
    if (old) dc.SelectObject(old);
}

int CArboApp::GetCompanyNameWidth(BOOL withPresident) {
    CFont* font = GetFont(1);
    CDC dc;
    // A memory DC compatible with the screen serves for measuring; the answer is 0 when font 1,
    // the document or that DC is missing.
    if (!font || !font->IsCreated() || !m_doc || !dc.CreateCompatibleDC(nullptr)) return 0;
    CFont* old = dc.SelectObject(font);
    const std::vector<const ::CEnterprise*> companies = m_doc->GetCompanyRecords();
    int text = CompanyNameWidths::WidestName(m_doc->GetMap().Map(), companies, dc);
    // With the president, the wider of the two measures wins: names 120 and presidents 140 give
    // 140.
    if (withPresident) text = std::max(text, CompanyNameWidths::WidestPresident(companies, dc));
    dc.SelectObject(old);
    // The measured text width is turned into the width of the drawn title.
    return m_strips.TitleWidth(text);
}

void CArboApp::OnAppAbout() {
    // The about box is modal and owned by the main frame.
    CDialog about(judge_ids::kAboutDialog, m_frame.get());
    about.DoModal();
}

}  // namespace judge
