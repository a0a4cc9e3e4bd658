/*
 * Looks up a command by name and runs its wrapper so that at most one answer reaches the caller's
 * reply. The add functions fit three kinds of wrapper to one stored signature and turn an ArgError
 * into a rejection. Dispatch puts the reply behind a shared OnceReply before it calls the entry,
 * so a returned answer, a late asynchronous one and a work's answer all pass the same guard. Other
 * exceptions are answered by dispatch, or by answering_work once the work is running.
 */
#include "dispatch/command_table.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "base/utf8.h"

namespace qm::dispatch {

namespace {

// One call's reply: the first answer goes to the page, a later one is only
// logged, so neither a wrapper nor the dispatcher can answer twice.
class OnceReply {
public:
    OnceReply(std::string_view command, Reply reply) : m_command(command), m_reply(std::move(reply)) {}

    void send(Answer a) {
        // The exchange sets the flag and returns its old value in one step, so of two answers
        // racing on different threads just one sees false. It happens before m_reply runs, so a
        // reply that answers again from inside itself is dropped as well.
        if (m_sent.exchange(true)) {
            std::fprintf(stderr, "%s: a second answer to one call was dropped\n", m_command.c_str());
            return;
        }
        m_reply(std::move(a));
    }
    bool sent() const { return m_sent; }

private:
    std::string m_command;
    Reply m_reply;
    std::atomic<bool> m_sent{false};
};

void fail_internally(OnceReply& reply, std::string_view name, std::string_view what) {
    std::string text = internal_error_text(name, what);
    std::fprintf(stderr, "%s\n", text.c_str());
    // Thrown after its answer: the page already has it, the log is the record.
    if (!reply.sent()) reply.send(Answer::failure(std::move(text)));
}

// A work whose exceptions end as its answer, since no wrapper is around it
// on the thread it runs on.
Work answering_work(std::string command, Work work) {
    return [command = std::move(command), work = std::move(work)]() -> Answer {
        std::string what;
        try {
            return work();
        } catch (const std::exception& e) {
            // Copied, because the pointer from what() ends with the exception when this handler is
            // left.
            what = e.what();
        } catch (...) {
            what = "an exception of unknown type";
        }
        std::string text = internal_error_text(command, what);
        std::fprintf(stderr, "%s\n", text.c_str());
        return Answer::failure(std::move(text));
    };
}

void run_here(Work work, Reply reply) { reply(work()); }

}  // namespace

CommandTable::CommandTable(size_t min_len, size_t max_len) : m_min_len(min_len), m_max_len(max_len) {}

void CommandTable::add(std::string name, Wrapper wrapper) {
    // The same test as in dispatch, so no entry can be stored that a call could not reach. Both
    // ends are allowed: with the defaults, names of 1 and 256 bytes pass while 0 and 257 throw.
    if (name.size() < m_min_len || name.size() > m_max_len)
        throw std::logic_error("command name outside the table's length rule: " + name);
    // On a duplicate, emplace keeps the wrapper already there. The message leaves the name out
    // because it may have been moved from by now.
    if (!m_wrappers.emplace(std::move(name), std::move(wrapper)).second)
        throw std::logic_error("command registered twice");
}

void CommandTable::add_sync(std::string name, SyncWrapper wrapper) {
    // Copied in a statement of its own: the arguments of add are evaluated in no fixed order, so
    // name could be moved from before the closure captured it.
    std::string command = name;
    add(std::move(name), [command, wrapper = std::move(wrapper)](const Json& args, const CallContext& ctx,
                                                                 const Reply& reply, const WorkRunner&) {
        Answer answer;
        try {
            answer = wrapper(Args(command, args), ctx);
        } catch (const ArgError& e) {
            answer = Answer::failure(e.what());
        }
        // Outside the try, so that an ArgError thrown by the reply itself is not answered a second
        // time here.
        reply(std::move(answer));
    });
}

void CommandTable::add_async(std::string name, AsyncWrapper wrapper) {
    std::string command = name;
    add(std::move(name), [command, wrapper = std::move(wrapper)](const Json& args, const CallContext& ctx,
                                                                 const Reply& reply, const WorkRunner&) {
        try {
            // The wrapper gets its own copy of the reply, which it may keep after this call; every
            // copy leads to the same OnceReply.
            wrapper(Args(command, args), ctx, reply);
        } catch (const ArgError& e) {
            reply(Answer::failure(e.what()));
        }
    });
}

void CommandTable::add_work(std::string name, WorkWrapper wrapper) {
    std::string command = name;
    add(std::move(name), [command, wrapper = std::move(wrapper)](const Json& args, const CallContext& ctx,
                                                                 const Reply& reply, const WorkRunner& run_work) {
        Work work;
        try {
            work = wrapper(Args(command, args), ctx);
        } catch (const ArgError& e) {
            reply(Answer::failure(e.what()));
            return;
        }
        // An argument error has returned above, so a bad call never reaches the runner. An
        // exception from run_work itself goes up to dispatch, which answers the call.
        run_work(answering_work(command, std::move(work)), reply);
    });
}

Dispatched CommandTable::dispatch(std::string_view name, const Json& args, const CallContext& ctx, Reply reply) const {
    return dispatch(name, args, ctx, std::move(reply), run_here);
}

Dispatched CommandTable::dispatch(std::string_view name, const Json& args, const CallContext& ctx, Reply reply,
                                  const WorkRunner& run_work) const {
    // NotFound leaves the reply uncalled, so the caller has to answer.
    if (name.size() < m_min_len || name.size() > m_max_len) return Dispatched::NotFound;
    auto it = m_wrappers.find(name);
    if (it == m_wrappers.end()) return Dispatched::NotFound;
    // Shared, because a wrapper or runner may hold the guarded reply after dispatch has returned.
    auto once = std::make_shared<OnceReply>(name, std::move(reply));
    Reply guarded = [once](Answer a) {
        once->send(std::move(a));
    };
    try {
        it->second(args, ctx, guarded, run_work);
    } catch (const std::exception& e) {
        fail_internally(*once, name, e.what());
    } catch (...) {
        fail_internally(*once, name, "an exception of unknown type");
    }
    // Handled means that the name was found, even if the wrapper failed or has yet to answer.
    return Dispatched::Handled;
}

bool CommandTable::contains(std::string_view name) const { return m_wrappers.find(name) != m_wrappers.end(); }

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : m_wrappers) out.push_back(name);
    return out;
}

std::string unknown_command_text(std::string_view name) { return "command " + std::string(name) + " not found"; }

std::string internal_error_text(std::string_view name, std::string_view what) {
    // Exception texts may quote bytes from the page (a path, say).
    return std::string(name) + ": internal error: " + to_valid_utf8(what);
}

}  // namespace qm::dispatch
