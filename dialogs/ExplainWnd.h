#pragma once
// The introduction window: one of the game's two how-to-play texts, typed
// line by line with a pause and a typing sound before each, over the game
// window. Enter cuts the current pause short; Space shows the rest of the
// part at once, silently. It cannot be closed while the text runs.

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"
#include "views/DrawExTextWnd.h"

class CFont;

class CExplainWnd : public CWnd {
public:
    // Part 0 before the founding weeks, part 1 when play begins.
    static constexpr int kParts = 2;
    static constexpr UINT kTextId = 1000;
    static constexpr int kLinePauseMs = 3000;
    static constexpr int kClosingPauseMs = 6000;
    static constexpr int kTypingEffect = 4;
    static constexpr const char* kTitles[kParts] = {
        "MERCAVO introduction (\"Enter\" to skip)",
        "Successful Company Tactics (\"Enter\" to skip)"};

    ~CExplainWnd() override;

    // The texts of a part's lines (none for an unknown part).
    static std::vector<std::string> PartLines(int part);
    // The application font of a line's font number (EIntroFont).
    static CFont* LineFont(int font);
    // Types the part's lines; returns when the last line is shown and the
    // closing pause is over.
    void ShowPart(int part);
    // Empties the text.
    void Clear();
    // The lines shown since the last Clear.
    const std::vector<std::string>& GetLines() const { return m_lines; }
    CDrawExTextWnd& GetTextWnd() { return m_text; }

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;

private:
    CDrawExTextWnd m_text;
    std::vector<std::string> m_lines;
};
