#pragma once
// A small stand-in for the founding window in the schedule windows' tests
// and gallery: a top-level window that carries the candidate panel and the
// editor side by side, the candidates it was given, the running flag and
// tick counter the test sets, and a record of the completed schedules.

#include <array>
#include <memory>
#include <vector>

#include "dialogs/ScheduleItemWnd.h"
#include "dialogs/ScheduleOwner.h"
#include "dialogs/ScheduleWnd.h"
#include "game/VDoc.h"
#include "model/PersonData.h"
#include "platform/ui/Wnd.h"

class CScheduleTestOwner : public IScheduleOwner {
public:
    static constexpr const char* kClass = "VELMO_3DFaceWindow";

    explicit CScheduleTestOwner(CVDoc* doc) : m_doc(doc) {}
    ~CScheduleTestOwner() override {
        // The children reach the owner while they go.
        if (window.IsWindow()) window.DestroyWindow();
    }

    // The first `count` persons of the first table that no company employs.
    void DrawCandidates(int count) {
        candidates.clear();
        for (int i = 0; m_doc && i < m_doc->GetDirectorTableSize(); ++i) {
            const CPersonData* person = m_doc->GetDirector(i);
            if (person && !person->IsEmployed(true)) candidates.push_back(i);
            if (static_cast<int>(candidates.size()) >= count) break;
        }
    }
    // The window with the panel (panelWidth wide) and, right of it, the
    // editor (45 layout widths by editorHeight, or the window's height).
    bool Open(int panelWidth, int height, int editorWidth, int editorHeight = 0) {
        if (!window.CreateEx(0, kClass, "Founding", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, panelWidth + editorWidth, height), nullptr, 0))
            return false;
        panel = std::make_unique<CScheduleItemWnd>(this);
        editor = std::make_unique<CScheduleWnd>(this);
        return panel->CreateEx(WS_EX_CLIENTEDGE, kClass, "", WS_CHILD | WS_VISIBLE,
                               CRect(0, 0, panelWidth, height), &window, 1) &&
               editor->CreateEx(WS_EX_CLIENTEDGE, kClass, "", WS_CHILD | WS_VISIBLE,
                                CRect(panelWidth, 0, panelWidth + editorWidth,
                                      editorHeight > 0 ? editorHeight : height),
                                &window, 2);
    }

    CVDoc* GetScheduleDocument() override { return m_doc; }
    int IsActivityRunning() const override { return running; }
    int GetWeekTick() const override { return tick; }
    int GetCandidateCount() const override { return static_cast<int>(candidates.size()); }
    int GetCandidate(int j) const override {
        return j >= 0 && j < GetCandidateCount() ? candidates[static_cast<size_t>(j)] : -1;
    }
    int GetEditingPlayer() const override { return editingPlayer; }
    CScheduleWnd* GetScheduleEditor() override { return editor.get(); }
    void CompleteSchedule(int confirm) override {
        completions.push_back(confirm);
        if (editor) editor->ReadSchedule(lastSchedule);
    }

    CWnd window;
    std::unique_ptr<CScheduleItemWnd> panel;
    std::unique_ptr<CScheduleWnd> editor;
    std::vector<int> candidates;
    int running = 0;
    int tick = 0;
    int editingPlayer = 0;
    std::vector<int> completions;
    std::array<int, CScheduleWnd::kWeeks> lastSchedule{};

private:
    CVDoc* m_doc = nullptr;
};
