/*
 * Aborts engine calls that overrun their limit and remakes a lost attachment in the background.
 * The two jobs have separate locks: m_mutex covers the deadline and the watched attachment,
 * Shared::mutex the hand-over from the reconnecting thread. A caller brackets its work with arm()
 * and disarm() and then asks fired(); after a loss it calls discard() and reconnect(), then polls
 * takeReconnected().
 */
#include "ServerLink.h"

#include "EngineStatus.h"
#include "Logging.h"

using namespace Firebird;
using namespace std::chrono_literals;

// What the reconnecting thread shares with its link; it outlives a link that
// is closed while an attempt still waits for the server.
struct ServerLink::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    // Target and dpb are read without the lock, so they must not change after the constructor.
    QByteArray target;
    std::vector<unsigned char> dpb;
    // Owned here until takeReconnected() or the destructor takes it.
    IAttachment* made = nullptr;
    bool running = false;
    bool abandoned = false;
};

namespace {

void releaseQuietly(IAttachment* att)
{
    IStatus* status = engineMaster()->getStatus();
    CheckStatusWrapper st(status);
    // A successful detach also releases the interface; only a failed one leaves that to do.
    att->detach(&st);
    if (st.getState() & IStatus::STATE_ERRORS)
        att->release();
    status->dispose();
}

void attachUntilDone(const std::shared_ptr<ServerLink::Shared>& s)
{
    std::chrono::milliseconds pause = 500ms;
    for (;;) {
        {
            std::unique_lock lock(s->mutex);
            // Waiting on the condition rather than sleeping lets the destructor end the pause at
            // once.
            if (s->wake.wait_for(lock, pause, [&] { return s->abandoned; })) {
                s->running = false;
                return;
            }
        }
        IStatus* status = engineMaster()->getStatus();
        CheckStatusWrapper st(status);
        IProvider* provider = engineMaster()->getDispatcher();
        // Called without the lock, as it may block for long and would hold up takeReconnected()
        // and the destructor.
        IAttachment* att =
            provider->attachDatabase(&st, s->target.constData(), unsigned(s->dpb.size()), s->dpb.data());
        if (st.getState() & IStatus::STATE_ERRORS) {
            qCInfo(lcDatabase, "reconnecting to %s: %s", s->target.constData(),
                   qPrintable(errorFromStatus(&st).engineText()));
            att = nullptr;
        }
        provider->release();
        status->dispose();
        std::unique_lock lock(s->mutex);
        // The link was closed during the attempt, so nobody will collect this attachment.
        // Detaching may wait for the server, hence the unlock.
        if (att && s->abandoned) {
            lock.unlock();
            releaseQuietly(att);
            lock.lock();
        } else if (att) {
            s->made = att;
        }
        if (att || s->abandoned) {
            s->running = false;
            return;
        }
        pause = std::min<std::chrono::milliseconds>(pause * 2, 4s);
    }
}

} // namespace

// The thread starts in the initializer list; m_thread is declared last so that the mutex and flags
// exist before it runs.
ServerLink::ServerLink(QByteArray target, std::vector<unsigned char> dpb)
    : m_shared(std::make_shared<Shared>()), m_thread(&ServerLink::watchdog, this)
{
    m_shared->target = std::move(target);
    m_shared->dpb = std::move(dpb);
}

ServerLink::~ServerLink()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    std::lock_guard lock(m_shared->mutex);
    m_shared->abandoned = true;
    m_shared->wake.notify_all();
    if (m_shared->made) {
        // Detached, so that closing does not wait for the server.
        std::thread(releaseQuietly, m_shared->made).detach();
        m_shared->made = nullptr;
    }
}

void ServerLink::watch(IAttachment* att)
{
    std::lock_guard lock(m_mutex);
    m_att = att;
}

void ServerLink::arm(std::chrono::milliseconds limit)
{
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_armed = true;
        m_fired = false;
    }
    m_wake.notify_all();
}

// The watchdog is not woken: at the old deadline it finds nothing armed and goes back to waiting.
void ServerLink::disarm()
{
    std::lock_guard lock(m_mutex);
    m_armed = false;
}

bool ServerLink::fired()
{
    std::lock_guard lock(m_mutex);
    return m_fired;
}

void ServerLink::watchdog()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (!m_armed) {
            m_wake.wait(lock);
            continue;
        }
        if (std::chrono::steady_clock::now() < m_deadline) {
            // The loop checks everything again after waking, so a new arm(), a stop or a spurious
            // wake-up is handled alike.
            m_wake.wait_until(lock, m_deadline);
            continue;
        }
        // Held under the lock: the attachment cannot be released meanwhile.
        m_armed = false;
        m_fired = true;
        if (m_att) {
            IStatus* status = engineMaster()->getStatus();
            CheckStatusWrapper st(status);
            m_att->cancelOperation(&st, fb_cancel_abort);
            status->dispose();
        }
    }
}

void ServerLink::reconnect()
{
    std::lock_guard lock(m_shared->mutex);
    // An attachment not yet collected also counts, or a second one would overwrite and leak it.
    if (m_shared->running || m_shared->made)
        return;
    m_shared->running = true;
    std::thread(attachUntilDone, m_shared).detach();
}

IAttachment* ServerLink::takeReconnected()
{
    std::lock_guard lock(m_shared->mutex);
    return std::exchange(m_shared->made, nullptr);
}

void ServerLink::discard(IAttachment* att)
{
    // Takes m_mutex, so a cancel in progress ends first and none can follow on the released
    // attachment.
    watch(nullptr);
    std::thread(releaseQuietly, att).detach();
}
