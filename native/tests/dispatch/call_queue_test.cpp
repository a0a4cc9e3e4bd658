// Calls through the queue with a runner that keeps each work until the test
// finishes it, as a worker thread would: the calls behind a work wait and run
// in arrival order once it has answered, and however a work ends, its call is
// answered once and the queue goes on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <deque>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "dispatch/call_queue.h"
#include "support/case_name.h"

using qm::dispatch::Answer;
using qm::dispatch::Args;
using qm::dispatch::CallContext;
using qm::dispatch::CallQueue;
using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::dispatch::Reply;
using qm::dispatch::Work;
using qm::dispatch::WorkRunner;

namespace {

using qm::test::PrintTo;

// Keeps the works handed to it; finish_next runs the oldest and replies.
struct LaterRunner {
    struct Out {
        Work work;
        Reply reply;
    };
    std::deque<Out> out;
    // Set to false, it makes the hook throw as a failed thread start would, before the work or its
    // reply is stored.
    bool can_start = true;

    // The returned function points at this runner, so the runner must stay where it is for as long
    // as the queue may hand out works.
    WorkRunner hook() {
        return [this](Work work, Reply reply) {
            if (!can_start)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
            out.push_back({std::move(work), std::move(reply)});
        };
    }

    // Replies `times` times with the work's answer.
    void finish_next(int times = 1) {
        ASSERT_FALSE(out.empty());
        // The entry leaves the list before the reply is called, because the reply can start the
        // next waiting work, which adds to the same list.
        Out next = std::move(out.front());
        out.pop_front();
        // The work runs once however often its answer is sent, so a repeat tests only the second
        // reply.
        Answer answer = next.work();
        for (int i = 0; i < times; ++i) next.reply(answer);
    }
};

// A table with a command of each kind; every wrapper start and every answer
// goes to `events`, named by the call's id.
struct Calls {
    CommandTable table;
    // Declared before the queue, because the queue's initializer calls hook() on it.
    LaterRunner runner;
    CallQueue queue{runner.hook()};
    std::vector<std::string> events;
    // Replies of dialogs that are still open; a test calls one to close its dialog.
    std::vector<Reply> open_dialogs;

    // The commands keep `this`, so an object of this type must not be copied or moved once it is
    // built.
    Calls() {
        // Runs in two stages: the wrapper reads its arguments and notes the start at once, then
        // returns the work for the runner. The start is noted before "ending" is read, so a call
        // with a bad "ending" still shows "start A" ahead of its rejection.
        table.add_work("plugin:test|slow", [this](const Args& a, const CallContext&) -> Work {
            std::string id = a.text("id");
            events.push_back("start " + id);
            std::string ending = a.optional_text("ending").value_or("answers");
            // Captures copies of the two strings, since the argument object may be gone by the
            // time the work runs.
            return [id, ending]() -> Answer {
                if (ending == "fails") return Answer::failure("no room on the disk");
                if (ending == "throws") throw std::runtime_error("disk on fire");
                if (ending == "throws something else") throw 7;
                return Answer::success("done " + id);
            };
        });
        table.add_sync("plugin:test|quick", [this](const Args& a, const CallContext&) {
            std::string id = a.text("id");
            events.push_back("start " + id);
            return Answer::success("done " + id);
        });
        // Takes a call while it runs, as a command spinning a nested main
        // loop would.
        table.add_sync("plugin:test|nested", [this](const Args& a, const CallContext&) {
            std::string id = a.text("id");
            events.push_back("start " + id);
            // The inner call gets the outer id with an apostrophe, so N submits N'. The queue has
            // to hold it back until N has answered.
            submit("plugin:test|quick", {{"id", id + "'"}});
            return Answer::success("done " + id);
        });
        table.add_async("plugin:test|dialog", [this](const Args& a, const CallContext&, Reply reply) {
            events.push_back("start " + a.text("id"));
            open_dialogs.push_back(std::move(reply));
        });
    }

    // The call owns its arguments only until it has been dispatched, as in
    // the shell; a work reads its own copies.
    void submit(const std::string& name, Json args) {
        queue.submit([this, name, args = std::move(args)](const WorkRunner& run_work) {
            // Read apart from the command's own argument checks, so that a call rejected for its
            // arguments can still be named in `events`; without an id it shows as "?".
            std::string id = args.value("id", "?");
            table.dispatch(
                name, args, CallContext{"main"},
                [this, id](Answer a) {
                    // A successful value is read as a string, so each command in this table has to
                    // answer with text.
                    events.push_back("answer " + id +
                                     (a.ok ? ": " + a.value.get<std::string>() : " rejected: " + a.error));
                },
                run_work);
        });
    }
};

TEST(CallQueue, CallsBehindAWorkWaitAndRunInArrivalOrder) {
    Calls c;
    c.submit("plugin:test|slow", {{"id", "A"}});
    c.submit("plugin:test|quick", {{"id", "B"}});
    c.submit("plugin:test|slow", {{"id", "C"}});
    c.submit("plugin:test|quick", {{"id", "D"}});
    // Only A has started. B waits although it needs no work of its own, because A has not answered
    // yet.
    EXPECT_EQ(c.events, (std::vector<std::string>{"start A"}));

    // A's answer lets B run to its end and C start. C is a work again, so D stays behind it until
    // the next finish.
    c.runner.finish_next();
    EXPECT_EQ(c.events,
              (std::vector<std::string>{"start A", "answer A: done A", "start B", "answer B: done B", "start C"}));

    c.runner.finish_next();
    EXPECT_EQ(c.events, (std::vector<std::string>{"start A", "answer A: done A", "start B", "answer B: done B",
                                                  "start C", "answer C: done C", "start D", "answer D: done D"}));
}

TEST(CallQueue, ACallTakenWhileAnotherRunsStartsAfterItsAnswer) {
    Calls c;
    c.submit("plugin:test|nested", {{"id", "N"}});
    // N' starts only after N's answer, although it was submitted while N was still running.
    EXPECT_EQ(c.events, (std::vector<std::string>{"start N", "answer N: done N", "start N'", "answer N': done N'"}));
}

// A dialog waits its turn like any other call, but once it has started it does not hold the queue:
// Y starts and answers while X is still open.
TEST(CallQueue, AnOpenDialogHoldsNobodyButWaitsBehindAWork) {
    Calls c;
    c.submit("plugin:test|slow", {{"id", "A"}});
    c.submit("plugin:test|dialog", {{"id", "X"}});
    c.submit("plugin:test|quick", {{"id", "Y"}});
    EXPECT_EQ(c.events, (std::vector<std::string>{"start A"}));

    c.runner.finish_next();
    EXPECT_EQ(c.events,
              (std::vector<std::string>{"start A", "answer A: done A", "start X", "start Y", "answer Y: done Y"}));
    ASSERT_EQ(c.open_dialogs.size(), 1u);
    // The dialog's answer still reaches its own call after later calls have finished.
    c.open_dialogs[0](Answer::success("done X"));
    EXPECT_EQ(c.events.back(), "answer X: done X");
}

// How a work's call ends, and what it is answered.
struct EndingCase {
    const char* name;
    Json args;
    bool can_start;
    std::string answer;
    // When empty, nothing at all may be logged; otherwise the text must occur somewhere in the
    // log.
    std::string log_part;
};

class WorkEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(WorkEnding, AnswersItsCallOnceAndLetsTheNextCallRun) {
    const EndingCase& e = GetParam();
    Calls c;
    c.runner.can_start = e.can_start;
    // Capturing has to begin before the calls are submitted, because a work that cannot start is
    // reported during submit and not while the works are being finished.
    testing::internal::CaptureStderr();
    c.submit("plugin:test|slow", e.args);
    // Waits behind A and shows that the queue goes on. With bad arguments or a failed start the
    // runner holds no work, so the loop below has nothing to finish and B has already run.
    c.submit("plugin:test|quick", {{"id", "B"}});
    while (!c.runner.out.empty()) c.runner.finish_next();
    std::string log = testing::internal::GetCapturedStderr();

    // The same four events are expected for each ending, with only A's answer differing. B may not
    // start before that answer.
    EXPECT_EQ(c.events, (std::vector<std::string>{"start A", e.answer, "start B", "answer B: done B"}));
    if (e.log_part.empty())
        EXPECT_EQ(log, "");
    else
        EXPECT_NE(log.find(e.log_part), std::string::npos) << log;
}

const std::string kThrown = "answer A rejected: plugin:test|slow: internal error: ";

// A failure returned by the work is passed on as it is and not logged, while an exception gains
// the command's name and "internal error" and is logged. Bad arguments are an ordinary rejection,
// so their log stays empty. For the work that cannot start, the text after "no thread: " is the
// system's own message for the error code.
INSTANTIATE_TEST_SUITE_P(
    Endings, WorkEnding,
    testing::Values(
        EndingCase{"Answers", {{"id", "A"}}, true, "answer A: done A", ""},
        EndingCase{"Fails", {{"id", "A"}, {"ending", "fails"}}, true, "answer A rejected: no room on the disk", ""},
        EndingCase{"Throws",
                   {{"id", "A"}, {"ending", "throws"}},
                   true,
                   kThrown + "disk on fire",
                   "plugin:test|slow: internal error: disk on fire\n"},
        EndingCase{"ThrowsSomethingElse",
                   {{"id", "A"}, {"ending", "throws something else"}},
                   true,
                   kThrown + "an exception of unknown type",
                   "an exception of unknown type"},
        EndingCase{"HasBadArguments",
                   {{"id", "A"}, {"ending", 5}},
                   true,
                   "answer A rejected: invalid args `ending` for command `plugin:test|slow`: expected a string, "
                   "found an integer",
                   ""},
        EndingCase{"CannotStart",
                   {{"id", "A"}},
                   false,
                   kThrown + "no thread: Resource temporarily unavailable",
                   "internal error: no thread"}),
    qm::test::CaseName());

// The danger is a repeated reply being taken for the end of the work that runs now, which would
// release D while C is unfinished.
TEST(CallQueue, ASecondAnswerIsDroppedAndLetsNoCallBesideTheNextWork) {
    Calls c;
    c.submit("plugin:test|slow", {{"id", "A"}});
    c.submit("plugin:test|slow", {{"id", "C"}});
    c.submit("plugin:test|quick", {{"id", "D"}});

    testing::internal::CaptureStderr();
    // The first reply answers A and starts C; the second arrives while C is already with the
    // runner.
    c.runner.finish_next(2);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("a second answer to one call was dropped"), std::string::npos) << log;
    // D has not started, so the dropped answer released nothing.
    EXPECT_EQ(c.events, (std::vector<std::string>{"start A", "answer A: done A", "start C"}));

    // C's own answer is what lets D run, so the extra reply has not upset the queue's order.
    c.runner.finish_next();
    EXPECT_EQ(c.events, (std::vector<std::string>{"start A", "answer A: done A", "start C", "answer C: done C",
                                                  "start D", "answer D: done D"}));
}

}  // namespace
