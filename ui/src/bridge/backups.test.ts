import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import {
  backupDisplayName,
  backupRowIsProject,
  hostBackupsSummary,
  hostListBackups,
  hostProtectBackup,
  hostRotateQlmrBackup,
  type RotateOptions,
} from "./backups";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
});

describe("hostListBackups asks for the stem and group", () => {
  it.each([
    ["/x/My Novel.QLMR", "ab-12_cd-34ef", "My Novel", "ab12cd34"],
    ["/x/My Novel.qlmr", undefined, "My Novel", null],
    ["/x/My Novel.qlmr", null, "My Novel", null],
    ["/x/My Novel.qlmr", "", "My Novel", null],
    ["/x/My Novel.qlmr", "--__--", "My Novel", null],
    ["/x/My Novel.qlmr", "é1ü2", "My Novel", "12"],
    ["/x/Draft.qlmr.txt", "abc", "Draft.qlmr.txt", "abc"],
    ["/x/a.b.qlmr", "c-1a2b-3c4d-5e", "a.b", "c1a2b3c4"],
  ])("%s with %j → %j @ %j", async (path, containerId, stem, group) => {
    shell.commands.set("list_backups", () => []);
    await hostListBackups(path, containerId);
    expect(shell.callsOf("list_backups")).toEqual([{ stem, group }]);
  });

  it("hands over entries in the interface's form and drops malformed ones", async () => {
    shell.commands.set("list_backups", () => [
      { path: "/b/N--1700000000002--last.qlmr", ts_ms: 1700000000002, tag: "last", label: null, bytes: 120 },
      { path: "/b/N--1700000000001--clear-track--Act 1.qlmr", ts_ms: 1700000000001, tag: "clear-track", label: "Act 1", bytes: 99 },
      { path: "/b/N--x.qlmr", ts_ms: "soon", tag: null, label: null, bytes: 1 },
      { ts_ms: 1, tag: null, label: null, bytes: 1 },
      "junk",
    ]);
    await expect(hostListBackups("/x/N.qlmr", null)).resolves.toEqual([
      { path: "/b/N--1700000000002--last.qlmr", ts: 1700000000002, tag: "last", label: null, bytes: 120 },
      { path: "/b/N--1700000000001--clear-track--Act 1.qlmr", ts: 1700000000001, tag: "clear-track", label: "Act 1", bytes: 99 },
    ]);
  });
});

describe("hostBackupsSummary", () => {
  it("renames newest_ts_ms and drops rows without a stem", async () => {
    shell.commands.set("backups_summary", () => [
      { stem: "Novel@a1b2c3d4", count: 3, bytes: 900, newest_ts_ms: 1700000000000 },
      { count: 1, bytes: 1, newest_ts_ms: 1 },
    ]);
    await expect(hostBackupsSummary()).resolves.toEqual([{ stem: "Novel@a1b2c3d4", count: 3, bytes: 900, newestTs: 1700000000000 }]);
  });
});

describe("hostProtectBackup", () => {
  it("answers the protected copy: new path, tag outside, no label, same time and size", async () => {
    shell.commands.set("protect_backup", () => "/b/N--1700000000000--outside.qlmr");
    const entry = {
      path: "/b/N--1700000000000--clear-track--Act 1.qlmr",
      ts: 1700000000000,
      tag: "clear-track",
      label: "Act 1",
      bytes: 42,
    };
    await expect(hostProtectBackup(entry)).resolves.toEqual({
      path: "/b/N--1700000000000--outside.qlmr",
      ts: 1700000000000,
      tag: "outside",
      label: null,
      bytes: 42,
    });
    expect(shell.callsOf("protect_backup")).toEqual([{ path: entry.path }]);
  });
});

describe("backupDisplayName", () => {
  it.each([
    ["My Novel@ab12cd34", "My Novel"],
    ["My Novel@ab12cd345", "My Novel@ab12cd345"],
    ["My Novel@a", "My Novel"],
    ["My Novel@", "My Novel@"],
    ["My Novel@ab-12", "My Novel@ab-12"],
    ["a@b@c1", "a@b"],
    ["Plain", "Plain"],
  ])("%s → %s", (stem, shown) => {
    expect(backupDisplayName(stem)).toBe(shown);
  });
});

describe("backupRowIsProject", () => {
  it.each([
    ["Novel", null, "abc", false],
    ["Novel", "", "abc", false],
    ["Novel", "/x/Novel.qlmr", null, true],
    ["Novel", "/x/Novel.QLMR", "ab-12", true],
    ["Novel@ab12", "/x/Novel.qlmr", "ab-12", true],
    ["Novel@ab12cd34", "/x/Novel.qlmr", "ab12cd34ef", true],
    ["Novel@zz99", "/x/Novel.qlmr", "ab-12", false],
    ["Novel@", "/x/Novel.qlmr", "---", false],
    ["Novel@ab12", "/x/Novel.qlmr", null, false],
    ["Novella", "/x/Novel.qlmr", null, false],
  ])("%s for %j and %j → %s", (stem, path, id, mine) => {
    expect(backupRowIsProject(stem, path, id)).toBe(mine);
  });
});

describe("hostRotateQlmrBackup", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2024, 2, 5, 23, 59, 30));
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  const NONE = { keep: 10, tag: null, label: null, minGapMs: null, content: null, dailyDay: null, dailyKeep: null, mirrorDir: null };

  it.each<[string, RotateOptions, Record<string, unknown>]>([
    ["no options", {}, NONE],
    ["keep 0 stays 0", { keep: 0 }, { ...NONE, keep: 0 }],
    ["dailyDays 0", { dailyDays: 0 }, { ...NONE, dailyDay: null, dailyKeep: 0 }],
    [
      "dailyDays 30",
      { dailyDays: 30, minGapMs: 1_200_000, mirrorDir: "/home/u/Mirror" },
      { ...NONE, minGapMs: 1_200_000, dailyDay: "2024-03-05", dailyKeep: 30, mirrorDir: "/home/u/Mirror" },
    ],
    ["a tagged copy", { tag: "last", keep: 1, content: "{}" }, { ...NONE, tag: "last", keep: 1, content: "{}" }],
    ["a labelled copy", { tag: "clear-track", label: "Act 1", keep: 3 }, { ...NONE, tag: "clear-track", label: "Act 1", keep: 3 }],
    ["minGapMs 0 stays 0", { minGapMs: 0 }, { ...NONE, minGapMs: 0 }],
  ])("%s", async (_what, options, sent) => {
    shell.commands.set("rotate_qlmr_backup", () => true);
    await expect(hostRotateQlmrBackup("/x/N.qlmr", options)).resolves.toBe(true);
    expect(shell.callsOf("rotate_qlmr_backup")).toEqual([{ source: "/x/N.qlmr", ...sent }]);
  });

  it.each([
    [true, true],
    [false, false],
    ["true", false],
    [null, false],
  ])("the answer %j reads as %s", async (answer, written) => {
    shell.commands.set("rotate_qlmr_backup", () => answer);
    await expect(hostRotateQlmrBackup("/x/N.qlmr")).resolves.toBe(written);
  });
});
