#include "dispatch/call_queue.h"

#include <memory>
#include <utility>

namespace qm::dispatch {

CallQueue::CallQueue(WorkRunner run_work)
    : m_run_work(std::move(run_work)),
      m_holding([this](Work work, Reply reply) { hold(std::move(work), std::move(reply)); }) {}

void CallQueue::submit(Call call) {
    m_waiting.push_back(std::move(call));
    drain();
}

void CallQueue::drain() {
    // A reply that comes while a call runs (a runner that answers on the
    // spot) lets the loop below go on; it must not start a second one.
    if (m_draining) return;
    m_draining = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_draining};
    while (!m_work_out && !m_waiting.empty()) {
        Call call = std::move(m_waiting.front());
        m_waiting.pop_front();
        call(m_holding);
    }
}

void CallQueue::hold(Work work, Reply reply) {
    m_work_out = true;
    // Only the first reply lets the queue go: a second one (dropped by the
    // call's own guard) would otherwise start a call beside the next work.
    auto released = std::make_shared<bool>(false);
    auto release = [this, released] {
        if (*released) return false;
        *released = true;
        m_work_out = false;
        return true;
    };
    try {
        m_run_work(std::move(work), [reply = std::move(reply), release, this](Answer a) {
            reply(std::move(a));
            if (release()) drain();
        });
    } catch (...) {
        // The work never started (no thread to run it on): the dispatcher
        // answers the call, and the queue goes on.
        release();
        throw;
    }
}

}  // namespace qm::dispatch
