#pragma once
// What the founding schedule windows ask of the window that carries them
// (the founding window): whether the weeks run and how far the current one
// is, the drawn candidates, the company whose schedule is edited, the
// editor to drop entries on, and the hand-over of a finished schedule.

class CScheduleWnd;
class CVDoc;

class IScheduleOwner {
public:
    virtual ~IScheduleOwner() = default;

    // The game document; nullptr while none.
    virtual CVDoc* GetScheduleDocument() = 0;
    // 1 once the activities run (the cards then show who courts whom).
    virtual int IsActivityRunning() const = 0;
    // Timer ticks in the current week (0..30).
    virtual int GetWeekTick() const = 0;
    // The drawn candidates: entry j + 2 is candidate j, the index of a
    // person of the document's first person table.
    virtual int GetCandidateCount() const = 0;
    virtual int GetCandidate(int j) const = 0;
    // The company whose schedule is edited.
    virtual int GetEditingPlayer() const = 0;
    // The schedule editor that cards are dropped on; nullptr while none.
    virtual CScheduleWnd* GetScheduleEditor() = 0;
    // "Schedule Completion": the edited schedule is taken (asked first with
    // confirm set).
    virtual void CompleteSchedule(int confirm) = 0;
    // Set while the frame's drawing is suspended: the editor paints nothing.
    virtual int IsDrawingSuspended() const { return 0; }
};
