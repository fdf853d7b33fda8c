/*
 * Holds the single application object, which any code reaches through Get and which registers
 * itself as block host, dialog host and app service. It owns the profile, the recent file list and
 * the drawing resources: palette, picture strips, fonts, pens, cursors and tool-button faces.
 * InitInstance registers the services and opens the untitled document, then posts the start
 * message that the message loop in Run delivers. Most service methods forward to the main frame
 * and return a neutral default (0, -1, nullptr or white) when there is no frame, so they can be
 * called before the frame exists and after it is gone.
 */
#include "shell/TarvoApp.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "game/VDoc.h"
#include "model/GamePaletteFile.h"
#include "model/LoadFailure.h"
#include "model/MercavoError.h"
#include "model/Random.h"
#include "model/services/Services.h"
#include "platform/core/Clock.h"
#include "platform/core/FileReplace.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/sound/BeepSound.h"
#include "platform/ui/CloseSignals.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndClassRegistry.h"
#include "resources/MercavoIds.h"
#include "resources/MercavoResources.h"
#include "shell/FrameSound.h"
#include "shell/MainFrame.h"
#include "shell/TestScript.h"
#include "shell/VView.h"
#include "views/BitmapRecolor.h"

namespace {

// Set by the constructor; the destructor clears it only while it still points at that instance, so
// Get returns nullptr before construction and after destruction.
CTarvoApp* g_app = nullptr;

constexpr UINT kSaveBitsStyle = 0x0800;

// The cursor of a catalogue entry: its picture above its mask.
std::unique_ptr<CCursor> LoadCursorPicture(const std::string& folder, int id,
                                           const CPalette* palette) {
    // Returns nullptr when the catalogue entry cannot be loaded; CreateCursors treats that as a
    // failed start.
    CBitmap picture, mask;
    int hotX = 0, hotY = 0;
    if (!CPictureStrips::LoadCursorCells(folder, id, palette, picture, mask, hotX, hotY)) {
        return nullptr;
    }
    return std::make_unique<CCursor>(picture, mask, CPoint(hotX, hotY));
}

}  // namespace

CTarvoApp::CTarvoApp() : m_template(mercavo_ids::kMainResource) {
    g_app = this;
    IBlockHost::Set(this);
    IDialogHost::Set(this);
    // The profile is created first because the spare folder and the recent file list below both
    // depend on it.
    m_profile = std::make_unique<CProfile>(kRegistryKey, kProfileName);
    // A file written where it is keeps its old bytes beside the settings
    // when its own folder takes no copy.
    CFileReplace::SetSpareFolder(m_profile->Folder());
    m_profile->SetFailureHandler(
        [](const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); });
    // The list is stored in the profile's "Recent File List" section as keys "File1", "File2" and
    // so on, up to kRecentFiles entries.
    m_recent = std::make_unique<CRecentFileList>(m_profile.get(), "Recent File List", "File%d",
                                                 kRecentFiles);
}

CTarvoApp::~CTarvoApp() {
    // The windows go first; then the services they were registered as.
    m_template.CloseAll();
    Services::SetFrame(nullptr);
    Services::SetDoc(nullptr);
    Services::SetApp(nullptr);
    // Only the dialog registry this app registered is removed; a registry set by other code is
    // left in place.
    if (Services::RegisteredDialogs() == &m_dialogs) Services::SetDialogs(nullptr);
    if (g_app == this) g_app = nullptr;
    if (IBlockHost::Get() == this) IBlockHost::Set(nullptr);
    if (IDialogHost::Get() == this) IDialogHost::Set(nullptr);
}

CTarvoApp* CTarvoApp::Get() {
    return g_app;
}

// ---------------------------------------------------------------- start

void CTarvoApp::RegisterWindowClasses() {
    // Each background brush is given as a system colour index plus one, the window system's
    // convention for system-colour class brushes.
    const CWndClassInfo classes[] = {
        {"VELM_NormalWindow", 0, nullptr, COLOR_WINDOW + 1},
        {"VELMO_3DFaceWindow", 0, nullptr, COLOR_3DFACE + 1},
        {"VELMO_NoBackWindow", 0, nullptr, COLOR_SCROLLBAR + 1},
        {"VELMO_SaveBitsWindow", kSaveBitsStyle, nullptr, COLOR_3DFACE + 1},
    };
    // A class found registered already counts as registered.
    for (const CWndClassInfo& info : classes) {
        if (!CWndClassRegistry::IsRegistered(info.name)) CWndClassRegistry::Register(info);
    }
}

// Services and window classes are registered before the untitled document opens, because the frame
// and view created there rely on them; returns 0 when that document cannot be opened.
int CTarvoApp::InitInstance(const std::vector<std::string>& args) {
    mercavo_resources::Register();
    CCloseSignals::Install();
    // The beep of a refused click must be heard, not only the window
    // system's bell.
    CBeepSound::Install();
    RegisterWindowClasses();
    Services::SetApp(this);
    Services::SetDialogs(&m_dialogs);
    // The seed falls in 0..65534.
    CRuntimeRandom::Seed(CClock::GetTickCount() % 65535);
    m_recent->ReadList();
    if (!m_template.OpenUntitled()) return 0;
    CMainFrame* frame = m_template.GetFrame();
    frame->SetRecentFileList(m_recent.get());
    m_mainView = m_template.GetView();
    // Only the first non-empty argument is opened as a saved game; SetLoadedGame receives whether
    // that load succeeded.
    for (const std::string& arg : args) {
        if (!arg.empty()) {
            m_template.GetDocument()->SetLoadedGame(OpenDocumentFile(arg));
            break;
        }
    }
    CTestScript::Install(*frame);
    // The start is posted, not called, so it runs from the message loop after InitInstance returns
    // 1 and Run begins.
    frame->PostMessage(CMainFrame::WM_START_GAME, 0, 0);
    return 1;
}

int CTarvoApp::Run() {
    // The idle handler exists only while the loop runs and is removed afterwards, so no idle call
    // reaches the app once the loop has ended.
    CMessageLoop::SetIdleHandler([this](long count) { return OnIdle(count); });
    const int code = CMessageLoop::Run();
    CMessageLoop::SetIdleHandler(nullptr);
    return code;
}

bool CTarvoApp::OnIdle(long count) {
    // The random sequence follows the player's timing.
    Random(0);
    if (CMainFrame* frame = GetMainFrame(); frame && frame->IsWindow()) {
        frame->OnIdleUpdateCmdUI();
    }
    // Answers true only on the first idle call of a stretch, when count is 0.
    return count < 1;
}

// ---------------------------------------------------------------- services

std::string CTarvoApp::GetProgramDirectory() {
    return CProgramFolder::Get();
}

CPalette* CTarvoApp::GetPalette() {
    // Stays nullptr until CreateAppPalette has filled the palette.
    return m_palette.GetEntryCount() > 0 ? &m_palette : nullptr;
}

int64_t CTarvoApp::GetUtcTime() {
    // Seconds since the epoch, taken from std::time.
    return static_cast<int64_t>(std::time(nullptr));
}

void CTarvoApp::ReportMapPicturesFailed() {
    // The map is drawn in the frame's view only.
    if (CMainFrame* frame = GetMainFrame()) frame->ReportMapPicturesFailed();
}

CFont* CTarvoApp::GetStandardFont() {
    // No font while the layout height is still zero.
    return GetLayoutSize().cy > 0 ? m_fonts.GetMessageFont() : nullptr;
}

int CTarvoApp::GetStandardCharWidth() {
    return GetLayoutSize().cx;
}

// ---------------------------------------------------------------- dialogs

void CTarvoApp::PlayEffect(int effect) {
    if (CMainFrame* frame = GetMainFrame()) frame->PlayEffect(effect);
}

int CTarvoApp::IsCommandInputActive() {
    CMainFrame* frame = GetMainFrame();
    // Each frame-state query answers 0 when there is no frame.
    return frame ? frame->IsHumanTurnOpen() : 0;
}

int CTarvoApp::IsNetworkGame() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetFrameState().IsNetworkGame() : 0;
}

void CTarvoApp::ShowNetworkWindow(int toggle, int show, int refresh) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowNetworkWindow(toggle, show, refresh);
}

// The network window's log is the frame's message log until the window
// has one of its own.
void CTarvoApp::AddNetworkMessage(const std::string& text) {
    // The network window's message pane.
    if (CMainFrame* frame = GetMainFrame()) frame->GetNetworkWnd().AddMessage(text, -1);
}

void CTarvoApp::PostFrameMessage(unsigned message) {
    if (CMainFrame* frame = GetMainFrame()) frame->PostMessage(message, 0, 0);
}

void CTarvoApp::CloseProgramUnasked() {
    // The modified flag is cleared before the close, so closing does not offer to save the game.
    if (CVDoc* doc = GetDocument()) doc->SetModifiedFlag(false);
    // The frame's own close sets its close-without-asking flag: the
    // document asks nothing more.
    if (CMainFrame* frame = GetMainFrame()) frame->CloseProgram();
}

int CTarvoApp::IsObserving() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetFrameState().IsObserver() : 0;
}

int CTarvoApp::GetAdmittedObservers() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetAdmittedObservers() : 0;
}

CBaseDialog* CTarvoApp::GetOpenDialog() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetOpenDialog() : nullptr;
}

void CTarvoApp::SetOpenDialog(CBaseDialog* dialog) {
    if (CMainFrame* frame = GetMainFrame()) frame->SetOpenDialog(dialog);
}

// ---------------------------------------------------------------- blocks

CWnd* CTarvoApp::GetMainWindow() {
    return GetMainFrame();
}

COLORREF CTarvoApp::GetCustomColour(int index) {
    CMainFrame* frame = GetMainFrame();
    // Gives white when there is no frame or when the index is outside the option data's custom
    // colours; the colours are stored as int in the options.
    if (!frame || index < 0 || index >= COptionData::kCustomColours) return RGB(255, 255, 255);
    return static_cast<COLORREF>(frame->GetOptions().customColours[static_cast<size_t>(index)]);
}

void CTarvoApp::SetCustomColour(int index, COLORREF colour) {
    CMainFrame* frame = GetMainFrame();
    // Writes outside the range, or without a frame, are ignored.
    if (!frame || index < 0 || index >= COptionData::kCustomColours) return;
    frame->GetOptions().customColours[static_cast<size_t>(index)] = static_cast<int>(colour);
}

// ---------------------------------------------------------------- profile

int CTarvoApp::ReadWindowLayout(WINDOWPLACEMENT* placement, const std::string& key) {
    // Converts the placement load's result to 1 or 0.
    return CWindowPlacement::Load(*m_profile, kLayoutSection, key, placement) ? 1 : 0;
}

void CTarvoApp::WriteWindowLayout(const WINDOWPLACEMENT& placement, const std::string& key) {
    CWindowPlacement::Save(*m_profile, kLayoutSection, key, placement);
}

int CTarvoApp::DoPromptFileName(std::string& name, unsigned titleId, unsigned long flags,
                                bool open) {
    // The filter is description|pattern pairs ending in "||"; saved games use the mqd extension,
    // which is also the default one.
    const std::string filter = "MERCAVO Data File(*.mqd)|*.mqd|" +
                               CStringTable::Get(mercavo_ids::kAllFilesFilter) + "|*.*||";
    CMainFrame* frame = GetMainFrame();
    // An empty name opens the dialog with no initial file; overwriting is always confirmed.
    CFileDialog dialog(open ? TRUE : FALSE, "mqd", name.empty() ? nullptr : name.c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | flags, filter.c_str(), frame);
    dialog.m_ofn.lpstrTitle = CStringTable::Prompt(titleId);
    // The frame holds the dialog only while it is modal and the pointer is cleared right after, so
    // the frame never keeps a dangling dialog.
    if (frame) frame->SetOpenFileDialog(&dialog);
    const int result = dialog.DoModal();
    if (frame) frame->SetOpenFileDialog(nullptr);
    // On cancel the name is left unchanged and 0 is returned.
    if (result != IDOK) return 0;
    name = dialog.GetPathName();
    return 1;
}

// ---------------------------------------------------------------- resources

bool CTarvoApp::CreateAppPalette() {
    CGamePaletteFile file;
    // The palette file is read from the program folder; a read error is shown in words and fails
    // the start.
    const auto result = file.ReadFile(GetProgramDirectory() + CGamePaletteFile::kFileName);
    if (result != CGamePaletteFile::EResult::Ok) {
        AfxMessageBox(CGamePaletteFile::ErrorText(result), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const auto& entries = file.Entries();
    return m_palette.CreatePalette(entries.data(), static_cast<int>(entries.size())) != FALSE;
}

bool CTarvoApp::CreateDrawingResources() {
    if (!m_strips.Load(GetProgramDirectory(), &m_palette)) {
        // If even the message box cannot be shown (result 0), a beep is the only sign of the
        // failed start.
        if (!AfxMessageBox(CMainFrame::kStartFailedText, MB_OK | MB_ICONEXCLAMATION)) {
            MessageBeep(0);
        }
        return false;
    }
    // The copies of the tool-button faces fail the start without a message.
    return CreateToolButtonFaces() && m_pens.Create() && CreateCursors();
}

bool CTarvoApp::CreateToolButtonFaces() {
    CBitmap* faces = m_strips.GetBitmap(CPictureCatalog::kToolFacesGrey);
    if (!faces) return false;
    // Every face copy starts as a grey-recoloured copy of the grey strip; look 0 stays that way,
    // and looks 1 and 2 get one more recolouring each below.
    for (CBitmap& copy : m_toolButtonFaces) {
        if (!CPictureStrips::CopyBitmap(*faces, copy) || !RecolorBitmapGreys(copy)) return false;
    }
    return RecolorBitmapGreysMasked(m_toolButtonFaces[1]) &&
           RecolorBitmapFace(m_toolButtonFaces[2]);
}

CBitmap* CTarvoApp::GetToolButtonFaces(int look) {
    return look >= 0 && look < 3 ? &m_toolButtonFaces[static_cast<size_t>(look)] : nullptr;
}

bool CTarvoApp::CreateCursors() {
    // Cursor 0 is the pick cursor and 1 the hand, matching the indexes GetAppCursor accepts; the
    // loop stops at the first failure.
    const int ids[2] = {CPictureCatalog::kCursorPick, CPictureCatalog::kCursorHand};
    for (int i = 0; i < 2; ++i) {
        m_cursors[static_cast<size_t>(i)] =
            LoadCursorPicture(GetProgramDirectory(), ids[i], &m_palette);
        if (!m_cursors[static_cast<size_t>(i)]) return false;
    }
    return true;
}

bool CTarvoApp::CreateFonts(CDC& dc) {
    // The font sizes come from the icon cell height.
    return m_fonts.Create(m_strips.GetIconCellSize().cy, dc);
}

int CTarvoApp::GetIconCellSize(int flag) const {
    const CSize cell = m_strips.GetIconCellSize();
    // A nonzero flag gives the cell width, zero the height.
    return flag ? cell.cx : cell.cy;
}

CSize CTarvoApp::GetLogoSize() const {
    return m_strips.GetCellSize(CPictureCatalog::kLogo);
}

CSize CTarvoApp::GetHeaderSize() const {
    return m_strips.GetCellSize(CPictureCatalog::kLogo);
}

const CCursor* CTarvoApp::GetAppCursor(int which) const {
    return which >= 0 && which < 2 ? m_cursors[static_cast<size_t>(which)].get() : nullptr;
}

// ---------------------------------------------------------------- marks

void CTarvoApp::DrawColorMark(CDC& dc, int x, int y, int colour, BOOL centred) {
    // The mark, title and frame drawers pass their arguments to the picture strips unchanged.
    m_strips.DrawColorMark(dc, x, y, colour, centred);
}

void CTarvoApp::DrawSmallMark(CDC& dc, int x, int y, int index, BOOL centred) {
    m_strips.DrawSmallMark(dc, x, y, index, centred);
}

void CTarvoApp::DrawPairMark(CDC& dc, int x, int y, int index) {
    m_strips.DrawPairMark(dc, x, y, index);
}

void CTarvoApp::DrawRowMark(CDC& dc, int index, int x, int y, BOOL centred) {
    m_strips.DrawRowMark(dc, index, x, y, centred);
}

void CTarvoApp::DrawCompanyTitle(CDC& dc, int x, int y, int width, int height,
                                 const CEnterprise& company, BOOL secondLine) {
    m_strips.DrawCompanyTitle(dc, x, y, width, height, company, secondLine);
}

void CTarvoApp::DrawPersonTitle(CDC& dc, int x, int y, int width, int height,
                                const CEnterprise* company, const std::string& personName) {
    m_strips.DrawPersonTitle(dc, x, y, width, height, company, personName);
}

void CTarvoApp::DrawEtchedFrame(CDC& dc, int x, int y, int width, int height) {
    m_strips.DrawEtchedFrame(dc, x, y, width, height);
}

// ---------------------------------------------------------------- documents

bool CTarvoApp::OpenDocumentFile(const std::string& path) {
    // The template returns -1 for a successful load and an error code otherwise.
    const int error = m_template.OpenDocumentFile(path);
    if (error != -1) {
        // The box names the file and says why in words; where in the file
        // the load stopped goes to the log.
        std::fprintf(stderr, "mercavo: the saved game %s cannot be loaded %s\n", path.c_str(),
                     CLoadFailure::Explain(GetLoadErrorText(error, path)).c_str());
        std::fflush(stderr);
        if (CMainFrame* frame = GetMainFrame()) frame->ShowLoadError(error, path);
        return false;
    }
    // Only a successful load enters the recent list, which is written to the profile at once.
    AddToRecentFileList(path);
    return true;
}

void CTarvoApp::AddToRecentFileList(const std::string& path) {
    m_recent->Add(path);
    m_recent->WriteList();
}

void CTarvoApp::OnAppAbout() {
    CDialog about(mercavo_ids::kAboutDialog, GetMainFrame());
    about.DoModal();
    // The frame title is refreshed once the about box has closed.
    if (CMainFrame* frame = GetMainFrame()) frame->OnUpdateFrameTitle();
}

// ---------------------------------------------------------------- music and portfolio order

int CTarvoApp::IsBgmOn() {
    CMainFrame* frame = GetMainFrame();
    CFrameSound* sound = frame ? frame->GetSound() : nullptr;
    return sound ? sound->Options().music : 0;
}

int CTarvoApp::GetSceneMidiIndex(int situation) {
    CMainFrame* frame = GetMainFrame();
    CFrameSound* sound = frame ? frame->GetSound() : nullptr;
    // -1 when there is no sound object or the situation is outside 0..kSituations-1.
    if (!sound || situation < 0 || situation >= CFrameSound::kSituations) return -1;
    return sound->Options().musicIndex[static_cast<size_t>(situation)];
}

int CTarvoApp::GetPropertySortKey() {
    CMainFrame* frame = GetMainFrame();
    // Without a frame the sort key reads as 0 and a set is dropped.
    return frame ? frame->GetOptions().propertyType : 0;
}

void CTarvoApp::SetPropertySortKey(int key) {
    if (CMainFrame* frame = GetMainFrame()) frame->GetOptions().propertyType = key;
}
