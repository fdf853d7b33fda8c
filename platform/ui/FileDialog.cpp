/*
 * Runs a modal open or save dialog built in code. The constructor turns the bar-separated filter
 * string into named pattern lists. DoModal builds the dialog template and picks the starting
 * folder, then OnInitDialog fills the type box and calls Refill to list that folder. Refill lists
 * the folder's sub-folders in brackets ahead of the files that match the selected filter. Clicks
 * on the list copy a file name into the name field or move into a folder, and OnOK hands the typed
 * name to Accept, which resolves it, checks it against the flags and stores it in m_path for the
 * Get accessors.
 */
#include "platform/ui/FileDialog.h"

#include <fnmatch.h>
#include <algorithm>
#include <filesystem>

#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/detail/FileNameList.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFolderText = 1090;
constexpr int kList = 1120;
constexpr int kName = 1152;
constexpr int kTypes = 1136;
// Caps the entries Refill gathers, the leading ".." included, so a huge folder puts at most 4096
// items in the list.
constexpr size_t kMaxEntries = 4096;

// Cuts text at each mark and keeps empty pieces, including a last one after a trailing mark: "a;b"
// gives {"a", "b"}, "a|" gives {"a", ""}, and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char mark) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(mark, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// A name passes when any pattern is "*" or "*.*", or when fnmatch matches it ignoring case, so
// "*.*" also takes names with no dot; an empty pattern list lets every name through.
bool Matches(const std::string& name, const std::vector<std::string>& patterns) {
    for (const std::string& p : patterns) {
        if (p == "*.*" || p == "*") return true;
        if (fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    }
    return patterns.empty();
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName,
                         DWORD flags, const char* filter, CWnd* parent)
    : CDialog(&m_dialog, parent),
      m_open(openFileDialog != FALSE),
      m_defaultExt(defaultExt ? defaultExt : ""),
      m_initialName(fileName ? fileName : ""),
      m_names(std::make_unique<CFileNameList>()) {
    m_ofn.Flags = flags;
    // Parts are read in pairs and reading stops at the first empty display name: "Saved games
    // (*.mqd)|*.mqd|All files (*.*)|*.*||" splits into six parts, gives two filters and stops at
    // part 4. A trailing name with no pattern part is dropped.
    const std::vector<std::string> parts = Split(filter ? filter : "", '|');
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) break;
        m_filters.push_back({parts[i], Split(parts[i + 1], ';')});
    }
    // Keeps m_filters non-empty, which CurrentPatterns relies on when it clamps the selection.
    if (m_filters.empty()) m_filters.push_back({"All Files (*.*)", {"*.*"}});
}

CFileDialog::~CFileDialog() = default;

void CFileDialog::BuildTemplate() {
    // The caption is kept in m_caption because the template holds only its c_str pointer, and
    // Accept reuses it as the message-box title.
    m_caption = m_ofn.lpstrTitle.empty() ? (m_open ? "Open" : "Save As") : m_ofn.lpstrTitle;
    m_dialog = DIALOGTEMPLATE{};
    m_dialog.caption = m_caption.c_str();
    m_dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    m_dialog.cx = 260;
    m_dialog.cy = 170;
    m_dialog.items = {
        {-1, DialogItemKind::Static, nullptr, "Look in:", WS_VISIBLE, 7, 8, 40, 8},
        {kFolderText, DialogItemKind::Static, nullptr, "", WS_VISIBLE | SS_LEFTNOWORDWRAP, 50, 8,
         203, 8},
        {kList, DialogItemKind::ListBox, nullptr, "",
         WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
             LBS_HASSTRINGS,
         7, 20, 246, 100},
        {-1, DialogItemKind::Static, nullptr, "File &name:", WS_VISIBLE, 7, 128, 50, 8},
        {kName, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 60, 126,
         140, 12},
        {-1, DialogItemKind::Static, nullptr, "Files of &type:", WS_VISIBLE, 7, 148, 50, 8},
        {kTypes, DialogItemKind::ComboBox, nullptr, "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST,
         60, 146, 140, 80},
        {IDOK, DialogItemKind::Button, nullptr, m_open ? "&Open" : "&Save",
         WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 206, 125, 47, 14},
        {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", WS_VISIBLE | WS_TABSTOP, 206, 145, 47,
         14},
    };
}

int CFileDialog::DoModal() {
    // Under auto-answer, the dialog's kind, the initial name and the Cancel answer are logged, and
    // the call returns before any template or folder is set up.
    if (CAutoAnswer::IsAutoAnswer()) {
        CAutoAnswer::Log(m_open ? "Open" : "Save As", m_initialName, "Cancel");
        return IDCANCEL;
    }
    // The template and folder must be ready before the base DoModal runs: the constructor pointed
    // it at m_dialog, and its OnInitDialog lists m_folder. If the current folder cannot be read,
    // the error stays in ec and the folder string comes back empty.
    BuildTemplate();
    std::error_code ec;
    m_folder =
        m_ofn.lpstrInitialDir.empty() ? fs::current_path(ec).string() : m_ofn.lpstrInitialDir;
    return CDialog::DoModal();
}

BOOL CFileDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // A name longer than the list is wide ends visibly, whole in its tip.
    m_names->SubclassDlgItem(kList, this);
    auto* types = static_cast<CComboBox*>(GetDlgItem(kTypes));
    for (const Filter& f : m_filters) types->AddString(f.name);
    types->SetCurSel(0);
    SetDlgItemText(kName, m_initialName);
    Refill();
    GotoDlgCtrl(GetDlgItem(kName));
    // Returns FALSE because focus was already put on the name field; TRUE would let the dialog
    // move it to its first control.
    return FALSE;
}

// Clamps the type box's selection into m_filters, so no selection (-1) or a missing box yields the
// first filter.
std::vector<std::string> CFileDialog::CurrentPatterns() const {
    const auto* types = dynamic_cast<CComboBox*>(GetDlgItem(kTypes));
    const int sel = types ? types->GetCurSel() : 0;
    return m_filters[static_cast<size_t>(
                         std::clamp(sel, 0, static_cast<int>(m_filters.size()) - 1))]
        .patterns;
}

void CFileDialog::ShowFolder(const std::string& folder) {
    m_folder = folder;
    Refill();
}

void CFileDialog::Refill() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kList));
    if (!list) return;
    SetDlgItemText(kFolderText, m_folder);
    list->ResetContent();
    // ".." is put first and the folder sort starts after it, so it always heads the list; it also
    // counts against kMaxEntries.
    std::vector<std::string> folders{".."}, files;
    std::error_code ec;
    const std::vector<std::string> patterns = CurrentPatterns();
    // Any error opening or advancing the iterator ends the listing with what was gathered so far.
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (folders.size() + files.size() >= kMaxEntries) break;
        const std::string name = it->path().filename().string();
        // Names starting with a dot are skipped, so such entries never appear in the list.
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        // An entry whose type cannot be read counts as a file and must match the filter.
        if (it->is_directory(typeError)) {
            folders.push_back(name);
        } else if (Matches(name, patterns)) {
            files.push_back(name);
        }
    }
    std::sort(folders.begin() + 1, folders.end());
    std::sort(files.begin(), files.end());
    // Folders are shown as "[name]"; OnCommand tells them from files by these brackets.
    for (const std::string& f : folders) list->AddString("[" + f + "]");
    for (const std::string& f : files) list->AddString(f);
}

BOOL CFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Choosing another file type relists the same folder with the new patterns.
    if (id == kTypes && code == CBN_SELCHANGE) {
        Refill();
        return TRUE;
    }
    if (id == kList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        auto* list = static_cast<CListBox*>(GetDlgItem(kList));
        const std::string text = list->GetText(list->GetCurSel());
        // A single click on a file copies its name into the name field; a folder changes nothing
        // until it is double-clicked.
        const bool folder = text.size() >= 2 && text.front() == '[' && text.back() == ']';
        if (!folder) SetDlgItemText(kName, text);
        if (code == LBN_DBLCLK) {
            if (folder) {
                // The bare folder name is joined to the shown folder and normalised, so
                // double-clicking "[..]" while in "/home/a" gives "/home/".
                ShowFolder((fs::path(m_folder) / text.substr(1, text.size() - 2))
                               .lexically_normal()
                               .string());
            } else {
                // A double-clicked file goes through OnOK, which rereads the name just copied in.
                OnOK();
            }
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFileDialog::OnOK() {
    const std::string typed = GetDlgItemText(kName);
    // An empty name does nothing and keeps the dialog open.
    if (typed.empty()) return;
    if (Accept(typed)) EndDialog(IDOK);
}

bool CFileDialog::Accept(const std::string& typed) {
    fs::path path(typed);
    // Relative names are taken from the shown folder, not the process's current folder; absolute
    // ones replace it.
    if (path.is_relative()) path = fs::path(m_folder) / path;
    path = path.lexically_normal();
    std::error_code ec;
    // Typing a folder's name or path opens that folder in the list and clears the field instead of
    // closing the dialog.
    if (fs::is_directory(path, ec)) {
        ShowFolder(path.string());
        SetDlgItemText(kName, "");
        return false;
    }
    // A name with * or ? is refused without a message, and the dialog stays open.
    if (typed.find_first_of("*?") != std::string::npos) return false;
    // The default extension is added only when the name has none: with "mqd", "game" becomes
    // "game.mqd" but "game.txt" stays. Existence is then tested on the extended path.
    if (!path.has_extension() && !m_defaultExt.empty()) path += "." + m_defaultExt;
    const bool exists = fs::exists(path, ec);
    // The checks run in this order and stop at the first failure. Only opening honours
    // OFN_FILEMUSTEXIST, and only saving asks about overwriting, with No as the default button.
    if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
        MessageBox(
            this,
            path.filename().string() + "\nFile not found.\nCheck the file name and try again.",
            m_caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && !fs::is_directory(path.parent_path(), ec)) {
        MessageBox(this, path.parent_path().string() + "\nPath does not exist.", m_caption,
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!m_open && exists && (m_ofn.Flags & OFN_OVERWRITEPROMPT)) {
        const int answer = MessageBox(
            this, path.filename().string() + " already exists.\nDo you want to replace it?",
            m_caption, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        if (answer != IDYES) return false;
    }
    // m_path is set only here, after every check has passed, so a refused name leaves it as it
    // was.
    m_path = path.string();
    return true;
}

std::string CFileDialog::GetFileName() const {
    return fs::path(m_path).filename().string();
}

std::string CFileDialog::GetFileExt() const {
    const std::string ext = fs::path(m_path).extension().string();
    // extension() keeps its dot, so "save.mqd" gives "mqd", and a name without an extension gives
    // an empty string.
    return ext.empty() ? ext : ext.substr(1);
}

std::string CFileDialog::GetFileTitle() const {
    // The stem drops only the last extension: "a.b.mqd" gives "a.b".
    return fs::path(m_path).stem().string();
}
