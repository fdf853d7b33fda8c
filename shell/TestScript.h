#pragma once
// Unattended runs of the game program that play a part in a network game
// (test infrastructure). With MERCAVO_AUTO_ANSWER=1 and MERCAVO_TEST_SCRIPT
// naming a file, the file's lines answer what a person would answer: the
// start choice, the set-up wizard, the company detail entry, the host's
// "Start" and its question, the founding schedule, and at the founding's end
// the game is saved and the program ends. One answer per line, a key and
// its value; '#' starts a comment:
//
//   mode host | client | continued
//                            the wizard's play mode (continued: a client
//                            that comes back to a saved or running game);
//                            a set-up shown again after a refused login,
//                            a refusal at the start or a cut connection is
//                            cancelled, which ends the run
//   code TEXT                a continued client's personal code
//   address TEXT             the host's address (client; a host that
//                            resumes a saved game takes it in the address
//                            dialog, which proposes its own otherwise)
//   observe 1                the client joins as an observer
//   players N                player seats (host)
//   observers N              observer seats (host)
//   years N                  the game length (host)
//   company TEXT             company name (host's page, client's entry)
//   player TEXT              player name
//   colour N                 colour number 0..31
//   start N                  host: press "Start" in the lobby of a new or
//                            a resumed game once N players are present
//                            and everything sent to them has arrived, and
//                            answer its question with Yes
//   listed N                 host: "start" waits besides until N
//                            participants (itself included) have logged
//                            in and connected every channel, whether
//                            their entry has come or not
//   schedule complete | open complete the founding schedule at once, or
//                            leave it open until the host's time limit
//   save FILE                when the founding is over: save the game there
//                            and end the program (the host once every
//                            participant has left)
//   turn end | idle          each month's input phase of a network game:
//                            give the orders below, then End Operations
//                            (end), or never end it (idle: the host's time
//                            limit does); turnN for the N-th input phase
//                            alone (from 1), as ordersN
//   salary N                 the first director's salary (order 11), given
//                            whenever it differs
//   wages N                  every employee's salary (order 11), given
//                            whenever it differs
//   advertising N            the advertising budget (order 18), given
//                            whenever it differs
//   ordersN LIST             the orders of the N-th input phase (from 1),
//                            given through their menu commands, named as
//                            CTestScriptMenuOrders reads them; "orders"
//                            without a number: those of every phase that
//                            has no list of its own
//   directN LIST             orders of the N-th input phase given through
//                            the issue routines the commands call, named as
//                            CTestScriptOrders reads them: for states no
//                            person reaches in a test's few months (a
//                            director who takes many orders in one phase)
//   chat N TEXT              once N participants are present, send TEXT
//                            from the network window to all the others
//   continue wait            host: asked whether to go on without players
//                            lost in the game, wait (a minute at most) until
//                            they are back
//   delete NAME              host: once NAME is listed as an absent
//                            player, in the lobby (before "start" presses
//                            Start) or at the host's own input phase of a
//                            running game (before its orders), click the
//                            mark of his row and answer "Delete NAME's
//                            list?" with Yes; in a running game at an input
//                            phase that opened with him absent (noted as
//                            "delete NAME at the input of month N")
//   exit N                   host: at its input phase of month index N or
//                            later, File > Exit instead of the orders, and
//                            the closing questions answered so that the
//                            program ends without saving
//   hold MS TEXT             a box saying TEXT stays open MS real ms, the
//                            loop running, before it is answered (noted as
//                            "box open: TEXT" and "box answered: TEXT")
//   holdclosed MS TEXT       a box saying TEXT stays open until every
//                            connection of this program has told its close,
//                            MS real ms at most; answered at that bound with
//                            one still open it is noted as "box answered
//                            with connections open: TEXT"; one that the
//                            program closed itself meanwhile, without its
//                            close told, is noted as "connections closed
//                            under the box: TEXT"
//   show TEXT                a box saying TEXT is shown on the screen and
//                            waits for its answer (noted as "box shown:
//                            TEXT" and "box answered: TEXT")
//   cancel end               client: once its entry is sent and the start
//                            strip shows, press "Cancel" (noted as
//                            "strip: " and the buttons shown, after the
//                            network window's lines, each noted as
//                            "network window line: TEXT") and answer
//                            "End Game" with Yes
//   note window              each line the network window gets is noted
//                            as "window gets: TEXT" (at the next poll, or
//                            as a held box is answered)
//   ping FILE                once FILE exists and nothing else waits in
//                            the loop, its first line is noted ("ping
//                            TEXT", with "entry fields: COMPANY|PLAYER"
//                            while the company detail entry is shown) and
//                            the file is removed: what the program got
//                            before the file was written has been handled
//   gate FILE                the set-up is answered only once FILE exists
//                            (noted as "at the gate" and "through the
//                            gate"): a seat started early comes in the
//                            moment the test lets it
//   quake ARM FIRE           host: once ARM exists, the month's next events
//                            phase waits (noted as "quake armed") until
//                            FIRE exists; then an earthquake strikes, which
//                            every participant must have seen before the
//                            host goes on (noted as "quake over" then)
//   retry observer           client: the set-up shown again after the
//                            first refusal is answered once more, this
//                            time joining as an observer (noted as "set-up
//                            after a refusal: again as an observer"); a
//                            later refusal's set-up is cancelled
//
// Notes go to standard error as "[test-script] ..." lines; "[test-script]
// listening" tells that a host's session is open, "[test-script] schedule
// open" that the founding window takes a schedule left open, "[test-script] start
// COMMAND" the program the game would have started (the judgment), which is
// not started, and a host notes each change of its table as "[test-script]
// peers N sockets M" and, as each input phase opens, the company at the
// turn position ("[test-script] input opens at company N"). Each phase's
// orders are given for the company the script names (by its name; the
// frame's own company for a script that names none), and a frame that
// reads another company as this seat's is noted. Without the variable
// nothing of this exists: Install does nothing.

#include <cstdint>
#include <map>
#include <string>

#include "platform/ui/Wnd.h"

class CDialog;
class CMainFrame;
class CVDoc;

class CTestScript : public CWnd {
public:
    // Reads the script named by MERCAVO_TEST_SCRIPT and takes over the
    // answers; nothing when the variable is unset or the file unreadable.
    static void Install(CMainFrame& frame);
    // The founding is over and the game open: true when the script saved
    // the game and the program ends here (nothing more is started).
    static bool EndAfterFounding(CMainFrame& frame);

    // The answers of a script text (tests read it without a file).
    static std::map<std::string, std::string> Parse(const std::string& text);

protected:
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The window goes with the frame; the script goes with it.
    void PostNcDestroy() override;

private:
    CTestScript(CMainFrame& frame, std::map<std::string, std::string> answers);
    static CTestScript*& Instance();

    std::string Answer(const std::string& key) const;
    int Number(const std::string& key, int fallback) const;
    void AnswerDialog(CDialog& dialog, int templateId);
    void AnswerSetting(CDialog& dialog);
    int AnswerQuestion(const std::string& text, int defaultAnswer);
    // The checks of every poll.
    void NoteListening();
    void NotePeers();
    void AwaitLostPlayers();
    void AnswerEntry();
    void SendChatLine();
    void PressStart();
    void CheckStartTaken();
    int LoggedIn() const;
    void PressCancel();
    void DeleteAbsentPlayer();
    bool AbsentAsInputOpened(const std::string& name);
    void CompleteSchedule();
    void EndWhenAlone();
    // This seat's orders of a network month and its end of input.
    void PlayTurn();
    int NamedCompany(CVDoc& doc) const;
    std::string PhaseAnswer(const std::string& key) const;
    // The host's File > Exit in a running game; true once it is given.
    bool ExitWhenDue();
    // The answer to a closing question after that exit, 0 for others.
    int AnswerExitQuestion(const std::string& text) const;
    // Keeps a box with the script's text open a while, as a person would;
    // false when a quit ended its loop (the script may be gone then).
    bool HoldBox(const std::string& text);
    bool HeldText(const std::string& key, const std::string& text, int& ms) const;
    // Shows a box with the script's text for real; its answer, 0 for
    // other texts.
    int ShowForReal(const std::string& text);
    // The lines the network window got since the last look.
    void NoteWindowLines();
    void AnswerPing();
    bool SaveGame();
    // The loop runs until the file exists (true) or long enough (false).
    static bool AwaitFile(const std::string& path);
    void AwaitGate();
    // Every message of the month chain as it arrives.
    void OnChainMessage(UINT message);

    CMainFrame& m_frame;
    std::map<std::string, std::string> m_answers;
    bool m_listening = false;
    // A refusal (of the login or at the start), or the host's closing of
    // the connection, was shown.
    bool m_refused = false;
    // The set-up after a refusal was answered again ("retry").
    bool m_retried = false;
    bool m_chatSent = false;
    std::string m_peersNoted;
    bool m_entryAnswered = false;
    bool m_startPressed = false;
    // The start question came since the last press.
    bool m_startAsked = false;
    bool m_cancelPressed = false;
    // The network window's lines noted so far (CNetworkWnd::GetLinesAdded).
    int m_windowLinesNoted = 0;
    bool m_deleted = false;
    // The player whose list is being deleted: his question is answered Yes.
    std::string m_deleteName;
    // The month of the host's input phase last looked at for the deletion,
    // and whether the player was absent as it opened.
    int m_deleteLookMonth = -1;
    bool m_absentAsOpened = false;
    bool m_scheduleDone = false;
    bool m_ending = false;
    bool m_busy = false;
    int64_t m_endingSince = 0;
    // The month index of the input phase last played.
    int m_turnMonth = -1;
    // The input phases played so far.
    int m_turnsPlayed = 0;
    bool m_exitGiven = false;
    bool m_gatePassed = false;
    bool m_quakeArmed = false;
};
