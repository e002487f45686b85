#pragma once

// Inside the database layer only: what keeps an attachment through a server
// usable when the link fails. A watchdog thread aborts an engine call that
// runs longer than the action's time limit (the client library would wait for
// its own TCP timeout, or for ever on a silent partition), and a lost
// attachment is made again off the calling thread, with back-off.

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <firebird/Interface.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ServerLink {
public:
    ServerLink(QByteArray target, std::vector<unsigned char> dpb);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // The attachment the watchdog aborts; null while none is open.
    void watch(Firebird::IAttachment* att);
    // One action at a time: from arm() to disarm() its calls may take `limit`.
    void arm(std::chrono::milliseconds limit);
    void disarm();
    // The watchdog aborted the action armed last.
    bool fired();

    // Starts making the attachment again (if not under way): attempts after
    // 0.5 s, 1 s, 2 s ... up to every 4 s until one succeeds.
    void reconnect();
    // The new attachment once one is made, else null.
    Firebird::IAttachment* takeReconnected();
    // A dead attachment, released off the calling thread.
    void discard(Firebird::IAttachment* att);

    struct Shared;

private:
    void watchdog();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    Firebird::IAttachment* m_att = nullptr;
    std::chrono::steady_clock::time_point m_deadline{};
    bool m_armed = false;
    bool m_fired = false;
    bool m_stop = false;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
