import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { contentMark, diskChangedSinceStamp, FILE_MARKS_FILE, noteDiskStamp, readFileMarks, recordFileMark } from "./fileMarks";
import { hostWriteToPath } from "./files";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
});

describe("contentMark", () => {
  it.each([
    ["abc", "3-7aigaz"],
    ["", `0-${(2166136261).toString(36)}`],
    // Length and hash go by UTF-16 code units: one emoji is two.
    ["😀", `2-${fnv(["😀".charCodeAt(0), "😀".charCodeAt(1)]).toString(36)}`],
    ["x".repeat(100_000), `${(100_000).toString(36)}-${fnv(Array(100_000).fill(120)).toString(36)}`],
  ])("%j → %s", (text, mark) => {
    expect(contentMark(text)).toBe(mark);
  });

  it("tells apart texts that differ in one character", () => {
    expect(contentMark('{"a":1}')).not.toBe(contentMark('{"a":2}'));
  });
});

// A plain restatement of FNV-1a over code units, with exact integer arithmetic.
function fnv(units: number[]): number {
  let h = 2166136261n;
  for (const u of units) h = ((h ^ BigInt(u)) * 16777619n) % 4294967296n;
  return Number(h);
}

describe("readFileMarks", () => {
  it.each([
    ["a missing file", undefined, "/p.qlmr", []],
    ["not JSON", "{oops", "/p.qlmr", []],
    ["an array", '["3-7aigaz"]', "0", []],
    ["a mark that is not text", '{"/p.qlmr": 12}', "/p.qlmr", []],
    ["a name the object inherits", '{"x": "1-a"}', "constructor", []],
    ["the recorded mark", '{"/p.qlmr": "3-7aigaz"}', "/p.qlmr", ["3-7aigaz"]],
    ["a write not finished", '{"/p.qlmr": {"mark": "3-7aigaz", "writing": "1-a"}}', "/p.qlmr", ["3-7aigaz", "1-a"]],
    ["an entry without a text mark", '{"/p.qlmr": {"mark": 3, "writing": "1-a"}}', "/p.qlmr", []],
    ["a write mark that is not text", '{"/p.qlmr": {"mark": "3-7aigaz", "writing": 1}}', "/p.qlmr", ["3-7aigaz"]],
  ])("%s → %j", async (_what, file, path, marks) => {
    if (file !== undefined) shell.appData.set(FILE_MARKS_FILE, file);
    await expect(readFileMarks(path)).resolves.toEqual(marks);
  });
});

describe("recordFileMark", () => {
  it("keeps every mark when calls overlap", async () => {
    await Promise.all([recordFileMark("/a.qlmr", "a"), recordFileMark("/b.qlmr", "b"), recordFileMark("/c.qlmr", "c")]);
    expect(JSON.parse(shell.appData.get(FILE_MARKS_FILE)!)).toEqual({
      "/a.qlmr": contentMark("a"),
      "/b.qlmr": contentMark("b"),
      "/c.qlmr": contentMark("c"),
    });
  });

  it("writes the file only when the mark changed", async () => {
    await recordFileMark("/a.qlmr", "same");
    await recordFileMark("/a.qlmr", "same");
    await recordFileMark("/a.qlmr", "other");
    expect(shell.callsOf("plugin:appdata|write_text")).toHaveLength(2);
    expect(JSON.parse(shell.appData.get(FILE_MARKS_FILE)!)).toEqual({ "/a.qlmr": contentMark("other") });
  });

  it("replaces a malformed marks file and keeps going after a failed write", async () => {
    shell.appData.set(FILE_MARKS_FILE, "[1,2]");
    shell.failures.set("plugin:appdata|write_text", "Disk full");
    vi.spyOn(console, "error").mockImplementation(() => {});
    await recordFileMark("/a.qlmr", "a");
    shell.failures.delete("plugin:appdata|write_text");
    await recordFileMark("/b.qlmr", "b");
    expect(JSON.parse(shell.appData.get(FILE_MARKS_FILE)!)).toEqual({ "/b.qlmr": contentMark("b") });
  });
});

describe("a save cut off by a crash", () => {
  const path = "/home/u/Novel.qlmr";
  const texts = {
    "the text before": '{"version":2,"title":"before"}',
    "the text being written": '{"version":2,"title":"after"}',
    "something else": '{"version":2,"title":"from elsewhere"}',
  };
  const before = texts["the text before"];
  const writing = texts["the text being written"];
  // A crash is played by what it leaves on disk: the step after it fails, and nothing later lands.
  const crashes = {
    "before the write": () => shell.failures.set("save_file_atomic", "killed"),
    "after the write, before the mark": () =>
      shell.commands.set("save_file_atomic", (a) => {
        shell.putFile(String(a.path), String(a.content));
        shell.failures.set("plugin:appdata|write_text", "killed");
        return null;
      }),
    "after the mark": () => shell.commands.set("save_file_atomic", (a) => (shell.putFile(String(a.path), String(a.content)), null)),
  };

  it.each([
    ["before the write", "the text before", false],
    ["before the write", "the text being written", false],
    ["before the write", "something else", true],
    ["after the write, before the mark", "the text before", false],
    ["after the write, before the mark", "the text being written", false],
    ["after the write, before the mark", "something else", true],
    ["after the mark", "the text before", true],
    ["after the mark", "the text being written", false],
    ["after the mark", "something else", true],
  ] as const)("crash %s, the file then holding %s: alarm %s", async (crash, found, alarm) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    shell.putFile(path, before);
    await recordFileMark(path, before);
    crashes[crash]();
    await hostWriteToPath(writing, path);
    shell.files.set(path, texts[found]);
    // The next launch: the file counts as changed when none of the recorded marks is its own.
    const marks = await readFileMarks(path);
    expect(marks.length).toBeGreaterThan(0);
    expect(!marks.includes(contentMark(texts[found]))).toBe(alarm);
  });

  it("a save that ends settles the entry back to a plain mark", async () => {
    shell.commands.set("save_file_atomic", () => null);
    await recordFileMark(path, before);
    await hostWriteToPath(writing, path);
    expect(JSON.parse(shell.appData.get(FILE_MARKS_FILE)!)).toEqual({ [path]: contentMark(writing) });
    expect(shell.callsOf("plugin:appdata|write_text")).toHaveLength(3);
  });
});

describe("disk stamps", () => {
  let n = 0;
  it.each([
    { what: "nothing noted", note: false, change: () => {}, changed: false },
    { what: "untouched", note: true, change: () => {}, changed: false },
    { what: "new modification time", note: true, change: (s: FakeShell, p: string) => s.mtimes.set(p, 1_800_000_000_000), changed: true },
    { what: "new size, same time", note: true, change: (s: FakeShell, p: string) => s.files.set(p, "longer text"), changed: true },
    { what: "file gone", note: true, change: (s: FakeShell, p: string) => s.files.delete(p), changed: false },
  ])("$what → changed $changed", async ({ note, change, changed }) => {
    const path = `/home/u/stamp-${n++}.qlmr`;
    shell.putFile(path, "text", 1_700_000_000_000);
    if (note) await noteDiskStamp(path);
    change(shell, path);
    await expect(diskChangedSinceStamp(path)).resolves.toBe(changed);
  });

  it("a failed look leaves the earlier stamp in place", async () => {
    const path = "/home/u/kept.qlmr";
    shell.putFile(path, "text", 1_700_000_000_000);
    await noteDiskStamp(path);
    shell.failures.set("plugin:fs|stat", "busy");
    await noteDiskStamp(path);
    shell.failures.delete("plugin:fs|stat");
    shell.mtimes.set(path, 1_700_000_000_001);
    await expect(diskChangedSinceStamp(path)).resolves.toBe(true);
  });
});
