#pragma once
// One channel's connection, its outgoing bytes queued (CQueuedSocket).

#include "platform/net/QueuedSocket.h"

class ISocketEvents;

class CVClientSocket : public CQueuedSocket {
public:
    CVClientSocket(int channel, ISocketEvents& events);
    ~CVClientSocket() override;
    int GetChannel() const { return m_channel; }
    // The peer's close has been told to the session.
    bool IsCloseReported() const { return m_closeReported; }
    // The program's sockets whose close has not been told (the test script
    // holds a box until its connections have all told theirs).
    static int CountUnclosed();
    // The program's sockets destroyed before their peer's close was told
    // (the session closed them itself), so far.
    static int CountDroppedUnclosed();
    // Tells the session that the peer closed (CLateCloses: later than it
    // came).
    void ReportClose();

protected:
    void OnReceive(int error) override;
    void OnSend(int error) override;
    void OnConnect(int error) override;
    void OnClose(int error) override;

private:
    int m_channel;
    ISocketEvents& m_events;
    bool m_closeReported = false;
};
