// Every call gets exactly one answer, whatever its wrapper does: argument
// errors of asynchronous commands, exceptions that leave a wrapper before or
// after it answered, and second answers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dispatch/command_table.h"

using qm::dispatch::Answer;
using qm::dispatch::Args;
using qm::dispatch::CallContext;
using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::dispatch::Reply;

namespace {

// `answers` is a list rather than a single value so that a missing or a second answer shows up in
// its size.
struct Recorded {
    std::vector<Answer> answers;
    std::string log;
};

// Dispatches one call and keeps every answer it got and what went to
// standard error.
Recorded dispatch_one(const CommandTable& table, const std::string& name, const Json& args) {
    Recorded r;
    testing::internal::CaptureStderr();
    // The answer function refers to the local `r`, so this helper suits only calls that answer
    // before dispatch returns. A call that keeps its reply for later must be dispatched directly
    // with a longer-lived list, as the asynchronous test below does.
    table.dispatch(name, args, CallContext{"main"}, [&](Answer a) { r.answers.push_back(std::move(a)); });
    r.log = testing::internal::GetCapturedStderr();
    return r;
}

TEST(AsyncCommand, TurnsArgumentErrorsIntoTheRejectionBeforeItsBodyRuns) {
    CommandTable table;
    std::vector<Reply> pending;
    // The reads come before the reply is stored. A read that throws therefore leaves `pending`
    // untouched, which is how the test knows that the rest of the body did not run.
    table.add_async("plugin:test|wait", [&](const Args& a, const CallContext&, Reply reply) {
        a.text("path");
        a.optional_boolean("directory");
        pending.push_back(std::move(reply));
    });
    struct BadCase {
        Json args;
        const char* expected;
    };
    // Null in place of the argument object reads like an object without keys, so "path" is
    // missing. A "path" that is present but null is invalid instead, and an optional member of the
    // wrong type is refused rather than ignored.
    for (const auto& c : std::vector<BadCase>{
             {Json::object(), "command plugin:test|wait missing required key path"},
             {nullptr, "command plugin:test|wait missing required key path"},
             {{{"path", nullptr}}, "invalid args `path` for command `plugin:test|wait`: expected a value, found null"},
             {{{"path", "/a"}, {"directory", "yes"}},
              "invalid args `directory` for command `plugin:test|wait`: expected a boolean, found a string"},
         }) {
        auto r = dispatch_one(table, "plugin:test|wait", c.args);
        // Must stop the test on a wrong count, because the next lines index the first answer.
        ASSERT_EQ(r.answers.size(), 1u) << c.args.dump();
        EXPECT_FALSE(r.answers[0].ok);
        EXPECT_EQ(r.answers[0].error, c.expected);
    }
    EXPECT_TRUE(pending.empty());

    // A good call is answered when its body replies, later.
    std::vector<Answer> answers;
    // A null "directory" counts as absent, so this call passes both reads and its reply is stored.
    table.dispatch("plugin:test|wait", {{"path", "/a"}, {"directory", nullptr}}, CallContext{"main"},
                   [&](Answer a) { answers.push_back(std::move(a)); });
    ASSERT_EQ(pending.size(), 1u);
    // Returning from the body without replying is no answer; the call stays open until the stored
    // reply is used.
    EXPECT_TRUE(answers.empty());
    pending[0](Answer::success("/a/b"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value, "/a/b");
}

// What a wrapper does to its call, and what the page and the log get.
struct FaultCase {
    const char* name;
    bool async;
    std::function<void(const Args&, const Reply&)> body;
    bool answer_ok;
    std::string answer_error;
    // Needs to appear somewhere in the captured standard error, not to be all of it.
    std::string log_part;
};

std::vector<FaultCase> fault_cases() {
    const std::string type_error =
        "plugin:test|op: internal error: [json.exception.type_error.302] type must be "
        "boolean, but is string";
    // Takes the raw JSON and converts it itself, so the string "yes" raises the JSON library's own
    // type error instead of an ArgError. That is why it is reported as an internal error and not
    // as invalid arguments.
    auto read_raw_boolean = [](const Args& a, const Reply&) {
        (void)a.value("directory").get<bool>();
    };
    // A fault before the answer becomes the call's rejection and is logged as well. A fault after
    // the answer can only be logged: the page keeps the success, so those rows expect true and an
    // empty error. The last row replaces the byte FF, which is never valid in UTF-8, with EF BF
    // BD, the encoding of the replacement character U+FFFD.
    return {
        {"SyncThrowsBeforeAnswering", false, [](const Args&, const Reply&) { throw std::runtime_error("boom"); }, false,
         "plugin:test|op: internal error: boom", "plugin:test|op: internal error: boom\n"},
        {"SyncReadsJsonOfTheWrongType", false, read_raw_boolean, false, type_error, type_error},
        {"AsyncReadsJsonOfTheWrongType", true, read_raw_boolean, false, type_error, type_error},
        {"AsyncThrowsSomethingElse", true, [](const Args&, const Reply&) { throw 7; }, false,
         "plugin:test|op: internal error: an exception of unknown type", "unknown type"},
        {"AsyncThrowsAfterAnswering", true,
         [](const Args&, const Reply& reply) {
             reply(Answer::success(1));
             throw std::logic_error("late");
         },
         true, "", "plugin:test|op: internal error: late\n"},
        {"AsyncArgumentErrorAfterAnswering", true,
         [](const Args& a, const Reply& reply) {
             reply(Answer::success(1));
             // The dispatched arguments have no such key, so this throws an ArgError. Its
             // rejection would be the second answer to the call, and it is dropped with the same
             // log line as a plain second reply.
             a.text("missing");
         },
         true, "", "a second answer to one call was dropped"},
        {"AsyncAnswersTwice", true,
         [](const Args&, const Reply& reply) {
             reply(Answer::success(1));
             reply(Answer::failure("again"));
         },
         true, "", "a second answer to one call was dropped"},
        {"ExceptionTextIsMadeValidUtf8", false,
         [](const Args&, const Reply&) { throw std::runtime_error("bad \xFF path"); }, false,
         "plugin:test|op: internal error: bad \xEF\xBF\xBD path", "internal error: bad"},
    };
}

TEST(CallAnswers, EveryFaultOfAWrapperEndsInOneAnswer) {
    for (const auto& c : fault_cases()) {
        SCOPED_TRACE(c.name);
        CommandTable table;
        if (c.async) {
            table.add_async("plugin:test|op",
                            [&](const Args& a, const CallContext&, Reply reply) { c.body(a, reply); });
        } else {
            table.add_sync("plugin:test|op", [&](const Args& a, const CallContext&) {
                // A synchronous wrapper answers through its return value, so the body gets a reply
                // that does nothing. The synchronous rows all throw, so the success below is not
                // reached.
                c.body(a, [](Answer) {});
                return Answer::success();
            });
        }
        // "directory" is a string on purpose, to give the raw boolean reads their wrong type; the
        // other bodies do not look at it.
        auto r = dispatch_one(table, "plugin:test|op", {{"directory", "yes"}});
        ASSERT_EQ(r.answers.size(), 1u);
        EXPECT_EQ(r.answers[0].ok, c.answer_ok);
        EXPECT_EQ(r.answers[0].error, c.answer_error);
        EXPECT_NE(r.log.find(c.log_part), std::string::npos) << r.log;

        // The table goes on answering.
        auto again = dispatch_one(table, "plugin:test|op", {{"directory", "yes"}});
        // A fault must not leave the table stuck: the same call, faulty again, still gets exactly
        // one answer.
        EXPECT_EQ(again.answers.size(), 1u);
    }
}

TEST(CallAnswers, AQuietCallLogsNothing) {
    CommandTable table;
    table.add_async("plugin:test|op", [](const Args&, const CallContext&, Reply reply) { reply(Answer::success()); });
    // A wrapper that returns a failure has done its job, so the refusal goes to the page and
    // nothing is logged, unlike an exception.
    table.add_sync("plugin:test|sync", [](const Args&, const CallContext&) { return Answer::failure("refused: no"); });
    for (const char* name : {"plugin:test|op", "plugin:test|sync"}) {
        auto r = dispatch_one(table, name, Json::object());
        EXPECT_EQ(r.answers.size(), 1u) << name;
        EXPECT_EQ(r.log, "") << name;
    }
}

}  // namespace
