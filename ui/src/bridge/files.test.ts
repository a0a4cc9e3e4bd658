import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { forgetPlatformDirs } from "./platform";
import { contentMark, FILE_MARKS_FILE } from "./fileMarks";
import {
  hostFileModifiedMs,
  hostOpenDocxFile,
  hostOpenDocxWithin,
  hostOpenFile,
  hostOpenScriptFile,
  hostOpenScrivenerFile,
  hostSaveBinaryFile,
  hostSaveFile,
  hostSaveTextFile,
  hostWriteToPath,
} from "./files";
import { hostPickPdfPath, hostPickSavePath } from "./dialogs";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  forgetPlatformDirs();
});

function marks(): Record<string, string> {
  return JSON.parse(shell.appData.get(FILE_MARKS_FILE) ?? "{}");
}

describe("dialog filters", () => {
  it.each([
    ["hostOpenFile", "plugin:dialog|open", () => hostOpenFile(), { name: "Scene Planner Project", extensions: ["qlmr"] }],
    ["hostPickSavePath", "plugin:dialog|save", () => hostPickSavePath("a.qlmr"), { name: "Scene Planner Project", extensions: ["qlmr"] }],
    ["hostSaveFile", "plugin:dialog|save", () => hostSaveFile("", "a.qlmr"), { name: "Scene Planner Project", extensions: ["qlmr"] }],
    ["hostPickPdfPath", "plugin:dialog|save", () => hostPickPdfPath("a.pdf"), { name: "PDF", extensions: ["pdf"] }],
    ["hostOpenDocxFile", "plugin:dialog|open", () => hostOpenDocxFile(), { name: "Word document", extensions: ["docx"] }],
    [
      "hostOpenScrivenerFile",
      "plugin:dialog|open",
      () => hostOpenScrivenerFile(),
      { name: "Scrivener Export", extensions: ["opml", "xml", "md", "markdown"] },
    ],
    [
      "hostOpenScriptFile",
      "plugin:dialog|open",
      () => hostOpenScriptFile(),
      { name: "Fountain or Final Draft", extensions: ["fountain", "spmd", "fdx"] },
    ],
    [
      "hostSaveTextFile",
      "plugin:dialog|save",
      () => hostSaveTextFile("", "a.svg", "SVG Image", ["svg"]),
      { name: "SVG Image", extensions: ["svg"] },
    ],
  ])("%s shows one filter and answers null or nothing when cancelled", async (_name, cmd, run, filter) => {
    await expect(run()).resolves.toSatisfy((v: unknown) => v === null || v === undefined);
    expect(shell.callsOf(cmd)).toEqual([expect.objectContaining({ filters: [filter] })]);
  });
});

describe("hostSaveFile", () => {
  it("writes nothing and answers refused when the user picks the path to keep", async () => {
    shell.putFile("/home/u/Novel.qlmr", "original");
    shell.dialogAnswers.push("/home/u/Novel.qlmr");
    await expect(hostSaveFile("copy", "Novel copy.qlmr", "/home/u/Novel.qlmr")).resolves.toEqual({
      name: "Novel.qlmr",
      path: "/home/u/Novel.qlmr",
      refused: true,
    });
    expect(shell.files.get("/home/u/Novel.qlmr")).toBe("original");
    expect(shell.appData.has(FILE_MARKS_FILE)).toBe(false);
  });

  it.each([
    ["/home/u/Copy.qlmr", true],
    ["/home/u/Copy.QLMR", true],
    ["/home/u/Copy.txt", false],
  ])("writes %s and records its mark: %s", async (path, marked) => {
    shell.dialogAnswers.push(path);
    await expect(hostSaveFile("text", "Copy.qlmr", "/home/u/Novel.qlmr")).resolves.toEqual({ name: path.split("/").pop(), path });
    expect(shell.files.get(path)).toBe("text");
    expect(marks()[path]).toBe(marked ? contentMark("text") : undefined);
  });
});

describe("hostWriteToPath", () => {
  it.each([
    ["/home/u/a.qlmr", true],
    ["/home/u/a.QLMR", true],
    ["/home/u/a.qlmr.txt", false],
    ["/home/u/qlmr", false],
  ])("%s: mark and stamp recorded = %s", async (path, recorded) => {
    shell.commands.set("save_file_atomic", (a) => (shell.putFile(String(a.path), String(a.content)), null));
    await expect(hostWriteToPath("saved text", path)).resolves.toBe(true);
    expect(shell.callsOf("save_file_atomic")).toEqual([{ path, content: "saved text" }]);
    expect(marks()[path]).toBe(recorded ? contentMark("saved text") : undefined);
    expect(shell.callsOf("plugin:fs|stat")).toEqual(recorded ? [{ path }] : []);
  });

  it.each([
    ["settles", true],
    ["fails", false],
  ])("notes the mark while the step before the write runs, and writes once that step %s: %s", async (_how, settles) => {
    const path = "/home/u/a.qlmr";
    shell.appData.set(FILE_MARKS_FILE, JSON.stringify({ [path]: "old" }));
    let finish!: (ok: boolean) => void;
    const before = new Promise<boolean>((resolve, reject) => (finish = (ok) => (ok ? resolve(true) : reject(new Error("no backup")))));
    const writing = hostWriteToPath("new", path, before);
    await vi.waitFor(() => expect(marks()[path]).toEqual({ mark: "old", writing: contentMark("new") }));
    expect(shell.callsOf("save_file_atomic")).toEqual([]);
    finish(settles);
    await expect(writing).resolves.toBe(settles);
    expect(shell.callsOf("save_file_atomic")).toEqual(settles ? [{ path, content: "new" }] : []);
  });

  it("records the mark before the stamp", async () => {
    await hostWriteToPath("x", "/home/u/a.qlmr");
    const order = shell.calls.map((c) => c.cmd).filter((c) => c === "plugin:appdata|write_text" || c === "plugin:fs|stat");
    expect(order).toEqual(["plugin:appdata|write_text", "plugin:fs|stat"]);
  });
});

describe("bytes", () => {
  it("reads a Word document's bytes exactly", async () => {
    const bytes = new Uint8Array([0, 1, 127, 128, 255, 80, 75]);
    shell.putFile("/home/u/Draft.docx", bytes);
    shell.dialogAnswers.push("/home/u/Draft.docx");
    await expect(hostOpenDocxFile()).resolves.toEqual({ name: "Draft.docx", bytes });
  });

  it.each([
    ["at the limit is read", 7, { kind: "bytes", name: "Draft.docx", bytes: new Uint8Array([0, 1, 127, 128, 255, 80, 75]) }],
    ["over the limit stays unread", 6, { kind: "too-large", name: "Draft.docx" }],
  ])("a Word document %s", async (_what, max, answer) => {
    shell.putFile("/home/u/Draft.docx", new Uint8Array([0, 1, 127, 128, 255, 80, 75]));
    shell.dialogAnswers.push("/home/u/Draft.docx");
    await expect(hostOpenDocxWithin(max)).resolves.toEqual(answer);
    expect(shell.callsOf("plugin:fs|read_file").length).toBe(answer.kind === "bytes" ? 1 : 0);
  });

  it.each([
    ["a Uint8Array", new Uint8Array([0, 255, 10, 13])],
    ["an ArrayBuffer", new Uint8Array([0, 255, 10, 13]).buffer],
  ])("writes %s byte for byte", async (_kind, data) => {
    shell.dialogAnswers.push("/home/u/Book.epub");
    await expect(hostSaveBinaryFile(data, "Book.epub", "EPUB", ["epub"])).resolves.toBe(true);
    expect(shell.files.get("/home/u/Book.epub")).toEqual(new Uint8Array([0, 255, 10, 13]));
  });

  it("answers false when the save dialog is cancelled", async () => {
    await expect(hostSaveBinaryFile(new Uint8Array([1]), "Book.epub", "EPUB", ["epub"])).resolves.toBe(false);
    expect(shell.callsOf("plugin:fs|write_file")).toEqual([]);
  });
});

describe("hostFileModifiedMs", () => {
  it.each([
    [1_700_000_123_456, 1_700_000_123_456],
    [0, null],
  ])("modification time %s reads as %s", async (mtime, expected) => {
    shell.putFile("/home/u/a.qlmr", "x", mtime);
    await expect(hostFileModifiedMs("/home/u/a.qlmr")).resolves.toBe(expected);
  });
});
