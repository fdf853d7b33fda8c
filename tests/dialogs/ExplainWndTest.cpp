// The introduction window with a frame whose keys come from a script: the
// lines of each part, their typing sounds, Enter and Space in the pauses,
// and the close refused while the text runs.

#include <gtest/gtest.h>

#include <map>

#include "dialogs/DialogBench.h"
#include "dialogs/ExplainWnd.h"

namespace {

// Answers the waits' key queries: a wait first forgets Enter and Space,
// then asks for Space and then Enter once (the time scale ends every wait
// after one look). keys[n] is the key pressed during wait n (from 1).
class CKeyScriptFrame : public CFakeFrameService {
public:
    bool WasKeyPressed(int key) override {
        if (m_step == 0) ++waits;
        const int step = m_step;
        m_step = (m_step + 1) % 4;
        if (step < 2) return false;
        const auto it = keys.find(waits);
        const bool pressed = it != keys.end() && it->second == key;
        // Space ends the wait before Enter is asked.
        if (pressed && key == kKeySpace) m_step = 0;
        return pressed;
    }
    int Effects() const {
        int n = 0;
        for (const std::string& call : calls) n += call == "PlayEffect(4)" ? 1 : 0;
        return n;
    }

    std::map<int, int> keys;
    int waits = 0;

private:
    int m_step = 0;
};

class ExplainWndTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        ASSERT_TRUE(text.CreateEx(0, "VELMO_3DFaceWindow", "", WS_POPUP | WS_VISIBLE,
                                  CRect(0, 0, 640, 300), nullptr, 0));
    }

    CKeyScriptFrame keys;
    CScopedService<IFrameService> scopedKeys = ScopedFrame(&keys);
    CExplainWnd text;
};

TEST_F(ExplainWndTest, WithoutWaitTimeEveryLineComesAtOnceWithItsSound) {
    doc.SetWaitTime(0);
    text.ShowPart(0);
    EXPECT_EQ(text.GetLines(), CExplainWnd::PartLines(0));
    EXPECT_EQ(text.GetLines().size(), 17u);
    EXPECT_EQ(keys.Effects(), 11);
    EXPECT_EQ(keys.waits, 0);
    text.Clear();
    text.ShowPart(1);
    EXPECT_EQ(text.GetLines().size(), 15u);
    EXPECT_EQ(text.GetLines().back(), "Lets begin!");
    EXPECT_EQ(keys.Effects(), 11 + 10);
    EXPECT_EQ(text.GetTextWnd().GetHistoryLineCount(), 15);
}

TEST_F(ExplainWndTest, EnterEndsOnePauseAndSpaceTheWholeTyping) {
    doc.SetWaitTime(10);
    struct SCase {
        const char* name;
        int wait;
        int key;
        int effects;
        int waits;
    };
    // 17 lines: a pause before each, one after the last.
    const SCase cases[] = {{"no key", 0, 0, 11, 19},
                           {"Enter in the third pause", 3, kKeyReturn, 11, 19},
                           {"Space in the first pause", 1, kKeySpace, 0, 1},
                           {"Space in the fourth pause", 4, kKeySpace, 2, 4}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        keys = CKeyScriptFrame();
        if (c.key) keys.keys[c.wait] = c.key;
        text.Clear();
        text.ShowPart(0);
        EXPECT_EQ(text.GetLines().size(), 17u);
        EXPECT_EQ(keys.Effects(), c.effects);
        EXPECT_EQ(keys.waits, c.waits);
    }
}

TEST_F(ExplainWndTest, TheCloseIsRefusedWhileTheFramePumps) {
    keys.pumping = 1;
    text.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(text.IsWindow());
    keys.pumping = 0;
    text.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(text.IsWindow());
}

}  // namespace
