#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/result.h"
#include "dispatch/args.h"

namespace qm::dispatch {

// Values that come from the shell rather than from the page.
struct CallContext {
    // Label of the window whose web view made the call ("main", "guide", ...).
    std::string window_label;
};

// The answer to one call: a JSON value that resolves the page's promise, or a
// text that rejects it.
struct Answer {
    bool ok = true;
    Json value;
    std::string error;

    static Answer success(Json v = nullptr) { return Answer{true, std::move(v), {}}; }
    static Answer failure(std::string text) { return Answer{false, nullptr, std::move(text)}; }
};

using Reply = std::function<void(Answer)>;

// A command's wrapper reads its arguments through Args, runs its function and
// answers: a synchronous one by returning its Answer, an asynchronous one by
// calling the reply, now or later. Args and the JSON under it live only while
// the wrapper runs, so an asynchronous wrapper reads everything before it
// returns.
using SyncWrapper = std::function<Answer(const Args& args, const CallContext& ctx)>;
using AsyncWrapper = std::function<void(const Args& args, const CallContext& ctx, Reply reply)>;

// The heavy part of a command, run away from the thread that took the call.
// It owns everything it reads (its wrapper copies that out of Args, which is
// gone by the time it runs) and touches no state the caller's thread touches.
using Work = std::function<Answer()>;
using WorkWrapper = std::function<Work(const Args& args, const CallContext& ctx)>;
// Runs a work somewhere else and, later and on the caller's thread, replies
// with its Answer.
using WorkRunner = std::function<void(Work work, Reply reply)>;

enum class Dispatched { Handled, NotFound };

// The table of named commands. It holds no state of its own: the dispatcher
// only chooses the wrapper.
//
// Whatever the page sends, a call is answered once and the process goes on:
// an argument error (ArgError) is the call's rejection with its own text, and
// any other exception that leaves a wrapper is logged to standard error and
// rejects the call with "<command>: internal error: <what>". A second answer
// to one call is dropped.
class CommandTable {
public:
    // Names outside [min_len, max_len] are unknown without a look-up.
    CommandTable(size_t min_len = 1, size_t max_len = 256);

    // The wrapper's Answer is sent as soon as it returns.
    void add_sync(std::string name, SyncWrapper wrapper);
    // The wrapper answers through its reply; an argument error it throws
    // before answering becomes the answer.
    void add_async(std::string name, AsyncWrapper wrapper);
    // The wrapper checks the arguments and returns the work, which goes to
    // the runner the call is dispatched with; an exception the work throws
    // becomes the call's rejection like one from a wrapper.
    void add_work(std::string name, WorkWrapper wrapper);

    // Works run on the spot, before dispatch returns.
    Dispatched dispatch(std::string_view name, const Json& args, const CallContext& ctx, Reply reply) const;
    Dispatched dispatch(std::string_view name, const Json& args, const CallContext& ctx, Reply reply,
                        const WorkRunner& run_work) const;
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    using Wrapper =
        std::function<void(const Json& args, const CallContext& ctx, const Reply& reply, const WorkRunner& run_work)>;
    void add(std::string name, Wrapper wrapper);

    size_t m_min_len;
    size_t m_max_len;
    std::map<std::string, Wrapper, std::less<>> m_wrappers;
};

// The rejection text for a name that no table knows.
std::string unknown_command_text(std::string_view name);

// The rejection text for an exception that escaped a command.
std::string internal_error_text(std::string_view name, std::string_view what);

// Turns a Result into an Answer with `to_json` for the value.
template <class T, class F>
Answer answer_from(Result<T> r, F to_json) {
    if (!r.ok()) return Answer::failure(r.error());
    return Answer::success(to_json(r.value()));
}

inline Answer answer_from(Status s) {
    if (!s.ok()) return Answer::failure(s.error());
    return Answer::success(nullptr);
}

}  // namespace qm::dispatch
