#pragma once

#include <thread>

#include "dispatch/command_table.h"

namespace qm::app {

// Runs a command's work on a thread of its own and hands its answer back to
// the main loop, where the reply is sent: the reply, and the page objects
// behind it, never leave the main thread. The call queue lets one work out
// at a time.
class WorkThread {
public:
    WorkThread() = default;
    // Waits for a work still running, so that a save begun before the loop
    // ended reaches the disk whole.
    ~WorkThread();
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    void run(dispatch::Work work, dispatch::Reply reply);

private:
    std::thread m_thread;
};

}  // namespace qm::app
