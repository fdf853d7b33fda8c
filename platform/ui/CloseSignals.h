#pragma once
// Termination requests from outside (SIGTERM, SIGINT, SIGHUP: a kill, an
// interrupt, a logout or a shutdown) end the program at once, without a
// question: WM_ENDSESSION (TRUE) is posted to the main window, whose
// handler writes what must outlive the program (the settings), and once it
// has returned the process ends with exit status 0. Nothing is unwound:
// the code under the loop that took the message (a month's phase, a dialog,
// a wait) is never resumed, so it cannot go on writing or asking. Files are
// only written between two messages, so none is left half written; the
// sockets close with the process, which the peers see as a lost connection.
// Without a main window the process ends as soon as the loop runs.
// The signal handler only writes to a pipe that the loop watches; everything
// else runs on the loop.

#include "platform/ui/WinDefs.h"

// The message the main window gets when the program is ended from outside
// (wParam TRUE); its frame handles it in WindowProc.
constexpr UINT WM_ENDSESSION = 0x0016;

class CCloseSignals {
public:
    // Installs the handlers once; false when the pipe cannot be made.
    static bool Install();
    // Ends the process with the exit code, standard output and error
    // flushed, without destructors or exit handlers (the windows and the
    // sound under them stay as they are until the system reclaims them).
    [[noreturn]] static void EndProcess(int code);
    // From the moment the main window takes WM_ENDSESSION the program asks
    // nothing more: nobody may be there to answer (CMessageBox takes its
    // default answer and writes the box to standard error).
    static void BeginEnding();
    static bool IsEnding();
};
