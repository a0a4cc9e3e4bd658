#include "web/work_thread.h"

#include <glib.h>

#include <memory>

namespace qm::app {

namespace {

// Made and ended on the main thread; the worker only runs the work and
// fills in the answer.
struct Job {
    dispatch::Work work;
    dispatch::Reply reply;
    dispatch::Answer answer;
};

gboolean deliver(gpointer data) {
    std::unique_ptr<Job> job(static_cast<Job*>(data));
    job->reply(std::move(job->answer));
    return G_SOURCE_REMOVE;
}

}  // namespace

WorkThread::~WorkThread() {
    if (m_thread.joinable()) m_thread.join();
}

void WorkThread::run(dispatch::Work work, dispatch::Reply reply) {
    // The last work has answered already, so its thread has ended or is
    // about to.
    if (m_thread.joinable()) m_thread.join();
    auto job = std::make_unique<Job>(Job{std::move(work), std::move(reply), {}});
    m_thread = std::thread([job = job.get()] {
        job->answer = job->work();
        // What the work held (the call's copied arguments) goes here, off the
        // main thread.
        job->work = nullptr;
        g_idle_add_full(G_PRIORITY_DEFAULT, deliver, job, nullptr);
    });
    job.release();
}

}  // namespace qm::app
