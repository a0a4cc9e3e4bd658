// Who may ask to hear about a close, and how handed-over documents are taken.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch/command_table.h"
#include "platform/desktop_session_op_table.h"
#include "support/call.h"

using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::test::call;

namespace {

// Stands in for the desktop host: it records close requests as text such as "main listens" and
// holds the documents waiting to be taken.
struct RecordingSession : qm::platform::DesktopSessionHost {
    std::vector<std::string> done;
    std::vector<std::string> waiting;

    void listen_for_close(std::string_view label, bool on) override {
        done.push_back(std::string(label) + (on ? " listens" : " stops"));
    }
    // std::exchange returns the waiting list and leaves an empty one behind, so a second take
    // finds nothing.
    std::vector<std::string> take_handed_over() override { return std::exchange(waiting, {}); }
};

struct SessionOps {
    std::shared_ptr<RecordingSession> host = std::make_shared<RecordingSession>();
    CommandTable table;
    SessionOps() { qm::platform::register_desktop_session_ops(table, host); }
};

TEST(DesktopSessionOps, OnlyTheMainWindowListensForItsClose) {
    struct ListenCase {
        const char* window;
        bool listen;
        const char* recorded;  // nullptr: refused
    };
    const ListenCase cases[] = {
        {"main", true, "main listens"}, {"main", false, "main stops"}, {"guide", true, nullptr},
        {"dashboard", true, nullptr},   {"book-pdf", false, nullptr},
    };
    // A fresh SessionOps per case keeps one window's record out of the next check. The calling
    // window's label decides: the other windows listed are refused whether they ask to start or to
    // stop, and the host is not reached.
    for (const auto& c : cases) {
        SessionOps ops;
        auto a = call(ops.table, "plugin:window|listen_close", Json{{"listen", c.listen}}, c.window);
        ASSERT_TRUE(a.has_value());
        if (c.recorded) {
            EXPECT_TRUE(a->ok) << c.window << ": " << a->error;
            EXPECT_EQ(ops.host->done, std::vector<std::string>{c.recorded});
        } else {
            EXPECT_FALSE(a->ok) << c.window;
            EXPECT_TRUE(ops.host->done.empty()) << c.window;
        }
    }
}

TEST(DesktopSessionOps, HandedOverDocumentsAreTakenOnceInArrivalOrder) {
    SessionOps ops;
    ops.host->waiting = {"file:///home/w/A.qlmr", "file:///home/w/B%20C.qlmr"};
    auto first = call(ops.table, "plugin:deep-link|take_handed_over", Json::object());
    ASSERT_TRUE(first && first->ok);
    // The URIs come back as given, with %20 still encoded.
    EXPECT_EQ(first->value, Json::array({"file:///home/w/A.qlmr", "file:///home/w/B%20C.qlmr"}));
    auto again = call(ops.table, "plugin:deep-link|take_handed_over", Json::object());
    ASSERT_TRUE(again && again->ok);
    // An empty list is answered as null, not as an empty array, so a caller must accept both
    // shapes.
    EXPECT_TRUE(again->value.is_null());
}

}  // namespace
