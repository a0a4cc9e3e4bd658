/*
 * Sends the book PDF commands through a command table to a fake windowing host and checks what the
 * host was asked to do and which events went to the main window. A start from the main window
 * stores a job and opens the print window, which then takes the HTML and asks for the print. The
 * fake keeps the callbacks it is given, so a test chooses when a window or a print ends, even
 * after another job has taken over. Each test makes its own Bench, so no job or window carries
 * over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bookpdf/book_pdf.h"
#include "bookpdf/book_pdf_commands.h"
#include "bookpdf/book_pdf_host.h"
#include "support/call.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace qm;
using namespace qm::bookpdf;
using dispatch::Answer;
using dispatch::CommandTable;
using dispatch::Json;

namespace {

using qm::test::PrintTo;

// AtOnce runs the window's handler inside destroy_window; Later keeps it until the test calls it,
// so that the report of an old window can arrive when the next job's window is already open.
enum class DestroyTiming { AtOnce, Later };

// The windowing side as the tests see it: one "book-pdf" window at most,
// prints that end when the test says so, events recorded as JSON text.
struct FakeHost : BookPdfHost {
    DestroyTiming destroy_timing = DestroyTiming::AtOnce;
    // While set, open_window fails with this text and records nothing, so opened counts only
    // windows that did open.
    std::optional<std::string> open_error;
    // While set, print fails with this text and keeps no callback, so prints and print_ends stay
    // the same length.
    std::optional<std::string> print_error;

    std::optional<std::function<void()>> open_window_handler;  // set while a window is open
    std::vector<std::function<void()>> late_reports;           // destroyed windows not yet reported
    std::vector<config::WindowConfig> opened;
    int destroyed = 0;
    // A request is only counted and the window stays open; a test that wants it to obey calls
    // window_goes.
    int close_requests = 0;
    std::vector<PrintRequest> prints;
    // Entry i belongs to prints[i]. Entries are never removed, so a test can call one twice or
    // after its job was replaced.
    std::vector<std::function<void(PrintOutcome)>> print_ends;
    std::vector<std::pair<std::string, std::string>> events;

    // With no window open this does nothing, so destroyed counts real windows and not calls.
    void destroy_window() override {
        if (!open_window_handler) return;
        ++destroyed;
        auto handler = std::move(*open_window_handler);
        // Moving the function out leaves the optional engaged, so this reset is what marks the
        // window as gone. It comes before the handler runs, so a handler that calls back into the
        // host finds no open window.
        open_window_handler.reset();
        if (destroy_timing == DestroyTiming::AtOnce)
            handler();
        else
            late_reports.push_back(std::move(handler));
    }
    Status open_window(const config::WindowConfig& cfg, std::function<void()> on_destroyed) override {
        if (open_error) return make_error(*open_error);
        opened.push_back(cfg);
        // There is one slot, so opening a second window without destroying the first would
        // overwrite the first one's handler and its end would never be reported.
        open_window_handler = std::move(on_destroyed);
        return {};
    }
    void close_window() override { ++close_requests; }
    Status print(const PrintRequest& request, std::function<void(PrintOutcome)> on_finished) override {
        if (print_error) return make_error(*print_error);
        prints.push_back(request);
        print_ends.push_back(std::move(on_finished));
        return {};
    }
    void emit_to_main(std::string_view event, const nlohmann::ordered_json& payload) override {
        // The payload is kept as text, so the order of its members counts when a test compares it
        // with done_text.
        events.emplace_back(std::string(event), payload.dump());
    }

    // The window goes (the user closed it, or it obeyed a close request).
    void window_goes() {
        // Reports at once whatever destroy_timing says. Without an open window it does nothing, so
        // tests can call it as a last step after any ending.
        if (!open_window_handler) return;
        auto handler = std::move(*open_window_handler);
        open_window_handler.reset();
        handler();
    }
};

// One set of commands with its own folder, state and host. Members are destroyed in reverse order,
// so the table goes before the state and the host that its commands were registered with; keep
// table declared after them.
struct Bench {
    test::TempDir dir;
    BookPdfState state;
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    CommandTable table{10, 26};

    Bench() {
        register_bookpdf_commands(table, state, host);
        // Used by the FolderIsAFile case, where the parent of Novel.pdf exists but is a regular
        // file.
        test::write_text(dir / "notes.txt", "not a folder");
    }
    std::string pdf(const std::string& name = "Book.pdf") const { return (dir / name).string(); }
    // If the table gives no answer, the test is marked as failed but goes on with a failure
    // answer, so callers can read ok, value and error without checking for an empty optional.
    Answer call(const std::string& cmd, const Json& args, const std::string& window) {
        auto answer = test::call(table, cmd, args, window);
        EXPECT_TRUE(answer.has_value()) << cmd;
        return answer.value_or(Answer::failure("unknown"));
    }
    // Always calls from the main window. The sides default to an accepted size, so tests about
    // something else need not give one.
    Answer start(const std::string& html, const std::string& path, Json width = 5.5, Json height = 8.5) {
        return call("book_pdf_start", {{"html", html}, {"path", path}, {"widthIn", width}, {"heightIn", height}},
                    "main");
    }
    // Calls from the print window unless told otherwise, as does print below.
    Answer take(const std::string& window = kWindowLabel) { return call("book_pdf_take_html", Json::object(), window); }
    Answer print(uint32_t pages, const std::string& window = kWindowLabel) {
        return call("book_pdf_print", {{"pages", pages}}, window);
    }
};

// Builds the exact text of a done event. ordered_json keeps members in the order they are written
// here, so this order must match the one the command uses.
std::string done_text(bool ok, const std::string& path, uint32_t pages, const char* error) {
    nlohmann::ordered_json expected{{"ok", ok}, {"path", path}, {"pages", pages}, {"error", nullptr}};
    // Without an error the member stays in the payload as null; it is not left out.
    if (error) expected["error"] = error;
    return expected.dump();
}

// --- the save path ---------------------------------------------------------

enum class Where { InFolder, AsGiven };

struct PathCase {
    const char* name;
    // A std::string, because one case holds a NUL in the middle that a plain C string would end
    // at.
    std::string path;
    // InFolder puts the bench's temporary folder in front. The relative and empty paths must be
    // passed AsGiven, since the prefix would make them absolute.
    Where where;
    bool accepted;
};

class StartPath : public testing::TestWithParam<PathCase> {};

TEST_P(StartPath, AcceptsOnlyAPdfInAnExistingFolder) {
    const auto& c = GetParam();
    Bench b;
    // Joined as plain text, so a trailing slash or an embedded NUL reaches the command unchanged.
    std::string path = c.where == Where::InFolder ? b.dir.path().string() + "/" + c.path : c.path;
    Answer answer = b.start("<html>book</html>", path);
    if (c.accepted) {
        ASSERT_TRUE(answer.ok) << answer.error;
        EXPECT_EQ(answer.value, nullptr);
        ASSERT_EQ(b.host->opened.size(), 1u);
        // Taking the HTML back shows that the job was stored, beyond the window having opened.
        EXPECT_EQ(b.take().value, "<html>book</html>");
    } else {
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.error, kNeedsPlaceText);
        EXPECT_TRUE(b.host->opened.empty()) << "no window opens";
        EXPECT_FALSE(b.state.job().has_value()) << "no job is stored";
        EXPECT_EQ(b.take().error, kNoBookText);
    }
}

// "Novel\0/x.pdf" is given its length of 12 because the constructor that takes only a pointer
// would stop after "Novel". Read whole it ends in ".pdf"; read as a C string it is "Novel" without
// an extension. The name ".pdf" is refused although it ends in the right letters: std::filesystem
// treats a leading dot as part of the name, so its extension is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartPath,
    testing::Values(PathCase{"LowerCase", "Novel.pdf", Where::InFolder, true},
                    PathCase{"CapitalExtension", "Novel.PDF", Where::InFolder, true},
                    PathCase{"MixedCaseWithSpaces", "My Novel (draft 2).Pdf", Where::InFolder, true},
                    PathCase{"Relative", "Novel.pdf", Where::AsGiven, false},
                    PathCase{"FourLettersBeginningWithPdf", "Novel.pdfx", Where::InFolder, false},
                    PathCase{"TwoLetters", "Novel.pd", Where::InFolder, false},
                    PathCase{"NoExtension", "Novel", Where::InFolder, false},
                    PathCase{"OnlyAHiddenName", ".pdf", Where::InFolder, false},
                    PathCase{"FolderMissing", "nowhere/Novel.pdf", Where::InFolder, false},
                    PathCase{"FolderIsAFile", "notes.txt/Novel.pdf", Where::InFolder, false},
                    PathCase{"TrailingSlash", "Novel.pdf/", Where::InFolder, false},
                    PathCase{"NulCutsThePathShort", std::string("Novel\0/x.pdf", 12), Where::InFolder, false},
                    PathCase{"Empty", "", Where::AsGiven, false}),
    qm::test::CaseName());

// --- the page size -----------------------------------------------------------

struct SizeCase {
    const char* name;
    double width_in;
    double height_in;
    bool accepted;
};

class StartSize : public testing::TestWithParam<SizeCase> {};

// Both limits are inclusive: 1 and 20 are taken, 0.99 and 20.01 are not. The path is a good one in
// every case, so only the size can cause a refusal.
TEST_P(StartSize, TakesSidesFromOneToTwentyInches) {
    const auto& c = GetParam();
    Bench b;
    Answer answer = b.start("<html></html>", b.pdf(), c.width_in, c.height_in);
    if (c.accepted) {
        EXPECT_TRUE(answer.ok) << answer.error;
        EXPECT_EQ(b.host->opened.size(), 1u);
    } else {
        EXPECT_EQ(answer.error, kNotBookSizeText);
        EXPECT_TRUE(b.host->opened.empty());
        EXPECT_FALSE(b.state.job().has_value());
    }
}

// NaN compares false with every number, so a check of the form "side < 1 or side > 20" would let
// it through; the range has to be tested as what is accepted.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each refused case has one side in range, so a check that looked at one side only, or needed both
// to be wrong, would fail here.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartSize,
    testing::Values(SizeCase{"SmallestBothWays", 1, 1, true}, SizeCase{"LargestBothWays", 20, 20, true},
                    SizeCase{"Landscape", 8.25, 6, true}, SizeCase{"WidthJustUnder", 0.99, 9, false},
                    SizeCase{"HeightJustOver", 6, 20.01, false}, SizeCase{"Negative", -6, 9, false},
                    SizeCase{"WidthNotANumber", kNaN, 9, false}, SizeCase{"HeightInfinite", 6, kInf, false}),
    qm::test::CaseName());

// --- arguments that never reach the job ------------------------------------

struct ArgCase {
    const char* name;
    const char* command;
    Json args;
    // Looked for anywhere in the error, so the rest of the text may change without breaking the
    // case.
    const char* error_part;
};

class MalformedArgs : public testing::TestWithParam<ArgCase> {};

TEST_P(MalformedArgs, AreRefusedBeforeAnythingRuns) {
    const auto& c = GetParam();
    Bench b;
    // Each command comes from the window that may send it; otherwise the refusal could be about
    // the caller and not the arguments.
    std::string window = std::string(c.command) == "book_pdf_start" ? "main" : kWindowLabel;
    Answer answer = b.call(c.command, c.args, window);
    EXPECT_FALSE(answer.ok);
    // The print cases have no job started, yet the error names the argument: pages is read before
    // the state is asked for a job.
    EXPECT_NE(answer.error.find(c.error_part), std::string::npos) << answer.error;
    EXPECT_TRUE(b.host->opened.empty());
    EXPECT_TRUE(b.host->prints.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedArgs,
    testing::Values(ArgCase{"StartWithoutHtml",
                            "book_pdf_start",
                            {{"path", "/tmp/a.pdf"}, {"widthIn", 6}, {"heightIn", 9}},
                            "missing required key html"},
                    ArgCase{"StartWidthAsText",
                            "book_pdf_start",
                            {{"html", ""}, {"path", "/tmp/a.pdf"}, {"widthIn", "6"}, {"heightIn", 9}},
                            "invalid args `widthIn`"},
                    ArgCase{"PrintNegativePages", "book_pdf_print", {{"pages", -1}}, "invalid args `pages`"},
                    ArgCase{"PrintFractionalPages", "book_pdf_print", {{"pages", 2.5}}, "invalid args `pages`"}),
    qm::test::CaseName());

// --- only the print window lays out and prints -------------------------------

struct CallerCase {
    const char* name;
    const char* command;
    const char* window;
    const char* error;
};

class WrongWindow : public testing::TestWithParam<CallerCase> {};

TEST_P(WrongWindow, IsRefusedAndLeavesTheJobAlone) {
    const auto& c = GetParam();
    Bench b;
    // A real job waits here, so the refusal cannot come from there being no book.
    ASSERT_TRUE(b.start("<p>waiting</p>", b.pdf()).ok);
    // The pages member is sent with both commands; for book_pdf_take_html it is an extra that must
    // not change the refusal.
    Answer answer = b.call(c.command, {{"pages", 4}}, c.window);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, c.error);
    EXPECT_TRUE(b.host->prints.empty());
    EXPECT_TRUE(b.host->events.empty());
    // The print window can still take the document, so the refused call neither used up nor ended
    // the job.
    EXPECT_EQ(b.take().value, "<p>waiting</p>");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongWindow,
    testing::Values(CallerCase{"TakeFromMain", "book_pdf_take_html", "main", kOnlyWindowLaysOutText},
                    CallerCase{"TakeFromGuide", "book_pdf_take_html", "guide", kOnlyWindowLaysOutText},
                    CallerCase{"PrintFromMain", "book_pdf_print", "main", kOnlyWindowPrintsText},
                    CallerCase{"PrintFromDashboard", "book_pdf_print", "dashboard", kOnlyWindowPrintsText}),
    qm::test::CaseName());

// --- each job ends once ------------------------------------------------------

struct EndingCase {
    const char* name;
    // Brings the started job to its end; the test body then checks the same rules whatever the
    // ending was.
    std::function<void(Bench&)> end;
    bool ok;
    // The count the event carries, which is 0 when the window went before the print ended.
    uint32_t pages;
    const char* error;
};

class JobEnding : public testing::TestWithParam<EndingCase> {};

// Covers the rules shared by all endings: one event, a request to close the window, later calls
// refused and the document released.
TEST_P(JobEnding, ReportsExactlyOnceToMainThenRefusesTheWindow) {
    const auto& c = GetParam();
    Bench b;
    // A quote and a non-ASCII letter in the name travel as JSON, not as text.
    std::string path = b.pdf("Dé \"quoted\".pdf");
    ASSERT_TRUE(b.start("<p>book</p>", path).ok);
    c.end(b);
    // Whatever is still open closes now; its report must change nothing.
    b.host->window_goes();

    ASSERT_EQ(b.host->events.size(), 1u);
    EXPECT_EQ(b.host->events[0].first, kDoneEvent);
    EXPECT_EQ(b.host->events[0].second, done_text(c.ok, path, c.pages, c.error));
    // This holds for the cases where the window went by itself too, so a close request can reach
    // the host when no window is open.
    EXPECT_GE(b.host->close_requests, 1) << "the print window is asked to close";
    EXPECT_EQ(b.take().error, kNoBookText);
    EXPECT_EQ(b.print(1).error, kNoBookText);
    // The finished job stays in the state with its HTML emptied. The window still gets the same
    // answer as if no job existed, so having a job is not enough to tell that one is waiting.
    ASSERT_TRUE(b.state.job().has_value());
    EXPECT_TRUE(b.state.job()->html.empty()) << "a done job lets its document go";
}

// ASSERT macros need a function returning void and leave only this helper when they fail, so the
// calling test runs on. The check for one print means it can serve only a bench's first print.
void print_then(Bench& b, uint32_t pages, PrintOutcome outcome) {
    ASSERT_TRUE(b.print(pages).ok);
    ASSERT_EQ(b.host->prints.size(), 1u);
    b.host->print_ends.back()(outcome);
}

// When the print service ends the job, the event carries the count given to print, so 212 stays
// 212 even on failure. When the window goes first the count is 0, also after print(7), and the
// error is null; that null is what separates a closed window from a failed print, as ok is false
// in both.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobEnding,
    testing::Values(EndingCase{"Written", [](Bench& b) { print_then(b, 212, PrintOutcome::Written); }, true, 212,
                               nullptr},
                    EndingCase{"PrintServiceFailed", [](Bench& b) { print_then(b, 212, PrintOutcome::Failed); }, false,
                               212, kNotWrittenText},
                    EndingCase{"WindowClosedBeforePrint", [](Bench& b) { b.host->window_goes(); }, false, 0, nullptr},
                    EndingCase{"WindowClosedWhilePrinting",
                               [](Bench& b) {
                                   ASSERT_TRUE(b.print(7).ok);
                                   b.host->window_goes();
                                   // The success arrives after the window's end has already closed
                                   // the job, so the expected event stays at false and 0 pages.
                                   b.host->print_ends.back()(PrintOutcome::Written);
                               },
                               false, 0, nullptr},
                    EndingCase{"PrintServiceReportsTwice",
                               [](Bench& b) {
                                   print_then(b, 3, PrintOutcome::Failed);
                                   // The first report decides: a later success must not replace
                                   // the failure or send a second event.
                                   b.host->print_ends.back()(PrintOutcome::Written);
                               },
                               false, 3, kNotWrittenText}),
    qm::test::CaseName());

TEST(JobEnding, PrintUsesTheJobsPathAndSize) {
    Bench b;
    ASSERT_TRUE(b.start("<p/>", b.pdf("Trim.pdf"), 6.125, 9.25).ok);
    ASSERT_TRUE(b.print(3).ok);
    ASSERT_EQ(b.host->prints.size(), 1u);
    EXPECT_EQ(b.host->prints[0].path, b.pdf("Trim.pdf"));
    // 6.125 and 9.25 are exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(b.host->prints[0].width_in, 6.125);
    EXPECT_EQ(b.host->prints[0].height_in, 9.25);
    ASSERT_EQ(b.host->opened.size(), 1u);
    EXPECT_EQ(b.host->opened[0].label, "book-pdf");
    EXPECT_EQ(b.host->opened[0].content, "print/book.html");
    EXPECT_EQ(b.host->opened[0].title, "Preparing PDF");
    EXPECT_EQ(b.host->opened[0].width, 640);
    EXPECT_EQ(b.host->opened[0].height, 480);
}

// --- a second start replaces the first ---------------------------------------

struct ReplacedCase {
    const char* name;
    // What of the first job is still on its way when the second starts.
    DestroyTiming destroy_timing;
    // If true, the first job has a print under way whose end is delivered only after the second
    // start.
    bool first_was_printing;
};

class TwoQuickStarts : public testing::TestWithParam<ReplacedCase> {};

// Replaces a job while news of it may still be coming. A callback has to be matched with the job
// it was made for; one that simply ended the current job would report the second as closed or
// written too early.
TEST_P(TwoQuickStarts, OnlyTheSecondJobCanBeTakenPrintedAndReported) {
    const auto& c = GetParam();
    Bench b;
    // Must be set before the second start, since that is when the first window is destroyed and
    // the timing is read.
    b.host->destroy_timing = c.destroy_timing;
    ASSERT_TRUE(b.start("<p>first</p>", b.pdf("First.pdf")).ok);
    if (c.first_was_printing) {
        ASSERT_TRUE(b.print(10).ok);
    }
    ASSERT_TRUE(b.start("<p>second</p>", b.pdf("Second.pdf")).ok);

    EXPECT_EQ(b.host->destroyed, 1) << "the first window goes";
    EXPECT_EQ(b.host->opened.size(), 2u);
    // Late news of the first job: its window's report, its print's end.
    for (auto& report : b.host->late_reports) report();
    // The front entry is the first job's callback; the second job's print adds its own behind it,
    // which is why back is used further down.
    if (c.first_was_printing) b.host->print_ends.front()(PrintOutcome::Written);
    EXPECT_TRUE(b.host->events.empty()) << "nothing is said about a replaced job";

    EXPECT_EQ(b.take().value, "<p>second</p>");
    ASSERT_TRUE(b.print(2).ok);
    EXPECT_EQ(b.host->prints.back().path, b.pdf("Second.pdf"));
    b.host->print_ends.back()(PrintOutcome::Written);
    ASSERT_EQ(b.host->events.size(), 1u);
    EXPECT_EQ(b.host->events[0].second, done_text(true, b.pdf("Second.pdf"), 2, nullptr));
    // Two starts have led to id 2, so the second job did not take over the number of the one it
    // replaced.
    EXPECT_EQ(b.state.job()->id, 2u);
}

// The last case delivers both kinds of late news, the old window's report and then the old print's
// end.
INSTANTIATE_TEST_SUITE_P(Cases, TwoQuickStarts,
                         testing::Values(ReplacedCase{"WindowDestroyedAtOnce", DestroyTiming::AtOnce, false},
                                         ReplacedCase{"WindowReportArrivesLate", DestroyTiming::Later, false},
                                         ReplacedCase{"FirstPrintEndsLate", DestroyTiming::Later, true}),
                         qm::test::CaseName());

// --- the windowing side's failures --------------------------------------------

TEST(HostFailures, PassTheirTextAndKeepTheJobForTheNextTry) {
    Bench b;
    b.host->open_error = "the window could not be built";
    Answer failed_start = b.start("<p>one</p>", b.pdf());
    EXPECT_EQ(failed_start.error, "the window could not be built");
    ASSERT_TRUE(b.state.job().has_value()) << "the stored job stays until the next start";

    b.host->open_error.reset();
    // The failed start left a job but no window, and that leftover must not block a new start.
    ASSERT_TRUE(b.start("<p>two</p>", b.pdf()).ok);
    b.host->print_error = "the web view is gone";
    EXPECT_EQ(b.print(5).error, "the web view is gone");
    // A print that fails to start is told to the caller in the answer, not to the main window as
    // an event.
    EXPECT_TRUE(b.host->events.empty());
    EXPECT_EQ(b.take().value, "<p>two</p>") << "a print that never started leaves the job waiting";
}

}  // namespace
