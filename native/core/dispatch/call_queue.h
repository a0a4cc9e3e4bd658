#pragma once

#include <deque>
#include <functional>

#include "dispatch/command_table.h"

namespace qm::dispatch {

// Takes calls one at a time in arrival order, so that a command whose work
// runs off the caller's thread keeps the promise of commands run one after
// another there: a call that arrives while a work is out waits, and the calls
// waiting run in order once that work has answered. Nothing waits otherwise;
// an asynchronous command such as a dialog holds nobody while it is open.
// Single-threaded: submit and the runner's replies come on one thread, and
// the queue outlives every reply its runner still owes.
class CallQueue {
public:
    // Hands each work to `run_work`, which must reply later (on this thread).
    explicit CallQueue(WorkRunner run_work);
    CallQueue(const CallQueue&) = delete;
    CallQueue& operator=(const CallQueue&) = delete;

    // A call, run with the runner to pass on to CommandTable::dispatch: a
    // work handed to it holds the queue until its reply.
    using Call = std::function<void(const WorkRunner& run_work)>;

    void submit(Call call);

private:
    void drain();
    void hold(Work work, Reply reply);

    WorkRunner m_run_work;
    WorkRunner m_holding;
    std::deque<Call> m_waiting;
    bool m_work_out = false;
    bool m_draining = false;
};

}  // namespace qm::dispatch
