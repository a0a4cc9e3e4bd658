// The bridge's one rule for failures: every function but the three package
// functions logs its own text (or nothing) and answers its empty value.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { forgetPlatformDirs } from "./platform";
import * as bridge from "./index";

let shell: FakeShell;
let consoleError: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  forgetPlatformDirs();
  consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  consoleError.mockRestore();
});

const FAILURE = "Permission denied (os error 13)";
const ENTRY = { path: "/b/N--1700000000000.qlmr", ts: 1, tag: null, label: null, bytes: 3 };

interface FailureCase {
  name: string;
  failing: string;
  run: (s: FakeShell) => Promise<unknown>;
  message: string | null;
  empty: unknown;
}

const cases: FailureCase[] = [
  {
    name: "hostOpenFile (dialog)",
    failing: "plugin:dialog|open",
    run: () => bridge.hostOpenFile(),
    message: "Host open error:",
    empty: null,
  },
  {
    name: "hostOpenFile (read)",
    failing: "plugin:fs|read_text_file",
    run: (s) => (s.dialogAnswers.push("/home/u/a.qlmr"), bridge.hostOpenFile()),
    message: "Host open error:",
    empty: null,
  },
  {
    name: "hostReadFileAtPath",
    failing: "plugin:fs|read_text_file",
    run: () => bridge.hostReadFileAtPath("/home/u/a.qlmr"),
    message: "Host read file at path error:",
    empty: null,
  },
  {
    name: "hostPickSavePath",
    failing: "plugin:dialog|save",
    run: () => bridge.hostPickSavePath("a.qlmr"),
    message: "Host pick save path error:",
    empty: null,
  },
  {
    name: "hostSaveFile",
    failing: "plugin:dialog|save",
    run: () => bridge.hostSaveFile("{}", "a.qlmr"),
    message: "Host save error:",
    empty: null,
  },
  {
    name: "hostSaveFile (write)",
    failing: "plugin:fs|write_text_file",
    run: (s) => (s.dialogAnswers.push("/home/u/b.qlmr"), bridge.hostSaveFile("{}", "b.qlmr")),
    message: "Host save error:",
    empty: null,
  },
  {
    name: "hostWriteToPath",
    failing: "save_file_atomic",
    run: () => bridge.hostWriteToPath("{}", "/home/u/a.qlmr"),
    message: "Host write to path error:",
    empty: false,
  },
  {
    name: "hostPickPdfPath",
    failing: "plugin:dialog|save",
    run: () => bridge.hostPickPdfPath("Book.pdf"),
    message: "Host pick PDF path error:",
    empty: null,
  },
  {
    name: "hostOpenDocxFile",
    failing: "plugin:dialog|open",
    run: () => bridge.hostOpenDocxFile(),
    message: "Host open docx error:",
    empty: null,
  },
  {
    name: "hostOpenScrivenerFile",
    failing: "plugin:dialog|open",
    run: () => bridge.hostOpenScrivenerFile(),
    message: "Host open scrivener error:",
    empty: null,
  },
  {
    name: "hostOpenScriptFile",
    failing: "plugin:dialog|open",
    run: () => bridge.hostOpenScriptFile(),
    message: "Host open script error:",
    empty: null,
  },
  {
    name: "hostSaveTextFile",
    failing: "plugin:fs|write_text_file",
    run: (s) => (s.dialogAnswers.push("/home/u/arc.svg"), bridge.hostSaveTextFile("<svg/>", "arc.svg", "SVG Image", ["svg"])),
    message: "Host save text file error:",
    empty: undefined,
  },
  {
    name: "hostSaveBinaryFile",
    failing: "plugin:fs|write_file",
    run: (s) => (s.dialogAnswers.push("/home/u/b.epub"), bridge.hostSaveBinaryFile(new Uint8Array([1]), "b.epub", "EPUB", ["epub"])),
    message: "Host save binary file error:",
    empty: false,
  },
  { name: "hostPickFolder", failing: "plugin:dialog|open", run: () => bridge.hostPickFolder(), message: null, empty: null },
  { name: "hostPathExists", failing: "plugin:fs|exists", run: () => bridge.hostPathExists("/home/u/a.qlmr"), message: null, empty: false },
  {
    name: "hostSameFile",
    failing: "plugin:fs|same_file",
    run: () => bridge.hostSameFile("/home/u/a.qlmr", "/home/u/b.qlmr"),
    message: null,
    empty: null,
  },
  {
    name: "hostFileModifiedMs",
    failing: "plugin:fs|stat",
    run: () => bridge.hostFileModifiedMs("/home/u/a.qlmr"),
    message: null,
    empty: null,
  },
  {
    name: "hostFileSizeBytes",
    failing: "plugin:fs|stat",
    run: () => bridge.hostFileSizeBytes("/home/u/a.qlmr"),
    message: null,
    empty: null,
  },
  {
    name: "saveToDownloads",
    failing: "plugin:fs|mkdir",
    run: () => bridge.saveToDownloads("x", "a.txt", "text/plain"),
    message: "Save to Downloads failed:",
    empty: null,
  },
  {
    name: "hostExportHtmlAndPrint",
    failing: "open_file_with_default_app",
    run: () => bridge.hostExportHtmlAndPrint("<p>", "report"),
    message: "Host export HTML error:",
    empty: undefined,
  },
  { name: "hostReadJson", failing: "plugin:appdata|read_text", run: () => bridge.hostReadJson("a.json"), message: null, empty: null },
  {
    name: "hostWriteJson",
    failing: "plugin:appdata|write_text",
    run: () => bridge.hostWriteJson("a.json", { a: 1 }),
    message: "Host write json error:",
    empty: undefined,
  },
  { name: "hostRemoveFile", failing: "plugin:appdata|remove", run: () => bridge.hostRemoveFile("a.json"), message: null, empty: undefined },
  {
    name: "openGuideWindow",
    failing: "plugin:window|exists",
    run: () => bridge.openGuideWindow("tour"),
    message: "Host open guide error:",
    empty: undefined,
  },
  {
    name: "openGuideWindow (new window)",
    failing: "plugin:window|open_guide",
    run: () => bridge.openGuideWindow(),
    message: "Guide window error:",
    empty: undefined,
  },
  {
    name: "hostOpenDashboard",
    failing: "plugin:window|exists",
    run: () => bridge.hostOpenDashboard(),
    message: "Host open dashboard error:",
    empty: undefined,
  },
  {
    name: "hostOpenDashboard (new window)",
    failing: "plugin:window|open_dashboard",
    run: () => bridge.hostOpenDashboard(),
    message: "Dashboard window error:",
    empty: undefined,
  },
  {
    name: "fitDashboardWidth",
    failing: "fit_dashboard_width",
    run: () => bridge.fitDashboardWidth(400),
    message: "fit_dashboard_width failed:",
    empty: undefined,
  },
  {
    name: "hostProjectLockAcquire",
    failing: "project_lock_acquire",
    run: () => bridge.hostProjectLockAcquire("/home/u/a.qlmr"),
    message: "project lock acquire:",
    empty: { heldByOther: false, holderPid: 0 },
  },
  {
    name: "hostProjectLockRefresh",
    failing: "project_lock_refresh",
    run: () => bridge.hostProjectLockRefresh("/home/u/a.qlmr"),
    message: null,
    empty: undefined,
  },
  {
    name: "hostProjectLockRelease",
    failing: "project_lock_release",
    run: () => bridge.hostProjectLockRelease("/home/u/a.qlmr"),
    message: null,
    empty: undefined,
  },
  {
    name: "hostRevealProjectFile",
    failing: "reveal_project_file",
    run: () => bridge.hostRevealProjectFile("/home/u/a.qlmr"),
    message: null,
    empty: false,
  },
  {
    name: "readFileMarks",
    failing: "plugin:appdata|read_text",
    run: () => bridge.readFileMarks("/home/u/a.qlmr"),
    message: null,
    empty: [],
  },
  // The marks file is written through hostWriteJson, which logs its own text.
  {
    name: "recordFileMark",
    failing: "plugin:appdata|write_text",
    run: () => bridge.recordFileMark("/home/u/a.qlmr", "{}"),
    message: "Host write json error:",
    empty: undefined,
  },
  { name: "noteDiskStamp", failing: "plugin:fs|stat", run: () => bridge.noteDiskStamp("/home/u/a.qlmr"), message: null, empty: undefined },
  {
    name: "diskChangedSinceStamp",
    failing: "plugin:fs|stat",
    run: () => bridge.diskChangedSinceStamp("/home/u/a.qlmr"),
    message: null,
    empty: false,
  },
  {
    name: "hostRotateQlmrBackup",
    failing: "rotate_qlmr_backup",
    run: () => bridge.hostRotateQlmrBackup("/home/u/a.qlmr"),
    message: "Host backup rotation error:",
    empty: false,
  },
  {
    name: "hostProtectBackup",
    failing: "protect_backup",
    run: () => bridge.hostProtectBackup(ENTRY),
    message: "Host protect backup error:",
    empty: null,
  },
  {
    name: "hostListBackups",
    failing: "list_backups",
    run: () => bridge.hostListBackups("/home/u/a.qlmr", "c1"),
    message: "Host list backups error:",
    empty: [],
  },
  {
    name: "hostBackupsSummary",
    failing: "backups_summary",
    run: () => bridge.hostBackupsSummary(),
    message: "Host backups summary error:",
    empty: [],
  },
  {
    name: "hostDeleteProjectBackups",
    failing: "delete_project_backups",
    run: () => bridge.hostDeleteProjectBackups("N"),
    message: "Host delete backups error:",
    empty: 0,
  },
];

describe("failures never escape", () => {
  it.each(cases)("$name", async ({ failing, run, message, empty }) => {
    shell.failures.set(failing, FAILURE);
    await expect(run(shell)).resolves.toEqual(empty);
    if (message === null) {
      expect(consoleError).not.toHaveBeenCalled();
    } else {
      expect(consoleError).toHaveBeenCalledWith(message, FAILURE);
    }
  });

  it("answers empty values when the shell is not there at all", async () => {
    vi.mocked(invoke).mockRejectedValue(new Error("the desktop shell is not available"));
    for (const { run, empty } of cases) await expect(run(shell)).resolves.toEqual(empty);
  });
});

describe("the package functions pass failures on", () => {
  it.each([
    ["hostPickScrivPath", "plugin:dialog|save", () => bridge.hostPickScrivPath("Novel")],
    ["hostReadScrivPackage", "plugin:dialog|open", () => bridge.hostReadScrivPackage()],
    ["hostWriteScrivPackage", "write_scriv_package", () => bridge.hostWriteScrivPackage("/home/u/N.scriv", [])],
  ])("%s rejects with the shell's text", async (_name, failing, run) => {
    shell.failures.set(failing, FAILURE);
    await expect(run()).rejects.toBe(FAILURE);
    expect(consoleError).not.toHaveBeenCalled();
  });
});
