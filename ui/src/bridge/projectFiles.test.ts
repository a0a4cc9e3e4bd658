import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { hostProjectLockAcquire, hostRenameProjectFile, normaliseLockStatus } from "./projectFiles";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
});

describe("hostRenameProjectFile", () => {
  it.each([
    ["exists: a file with that name is already in the folder", "exists"],
    ["open elsewhere: another copy of Quillmere has it open", "open elsewhere"],
    ["missing: the file is gone", "missing"],
    ["bad name: a name may not contain /", "bad name"],
    ["refused: this command only handles .qlmr project files", "refused"],
    ["No such file or directory (os error 2)", "No such file or directory (os error 2)"],
    [": leading colon", ""],
  ])("%s → reason %j", async (text, reason) => {
    shell.failures.set("rename_project_file", text);
    await expect(hostRenameProjectFile("/home/u/a.qlmr", "b")).resolves.toEqual({ ok: false, reason });
  });

  it("answers the new path and sends the new name as newName", async () => {
    shell.commands.set("rename_project_file", () => "/home/u/b.qlmr");
    await expect(hostRenameProjectFile("/home/u/a.qlmr", "b")).resolves.toEqual({ ok: true, path: "/home/u/b.qlmr" });
    expect(shell.callsOf("rename_project_file")).toEqual([{ path: "/home/u/a.qlmr", newName: "b" }]);
  });
});

describe("lock answers", () => {
  it.each([
    [
      { held_by_other: true, holder_pid: 4242 },
      { heldByOther: true, holderPid: 4242 },
    ],
    [
      { held_by_other: false, holder_pid: 17 },
      { heldByOther: false, holderPid: 17 },
    ],
    [
      { held_by_other: "yes", holder_pid: "42" },
      { heldByOther: false, holderPid: 0 },
    ],
    [
      { held_by_other: true, holder_pid: -1 },
      { heldByOther: true, holderPid: 0 },
    ],
    [
      { held_by_other: true, holder_pid: 1.5 },
      { heldByOther: true, holderPid: 0 },
    ],
    [{ held_by_other: true }, { heldByOther: true, holderPid: 0 }],
    [null, { heldByOther: false, holderPid: 0 }],
  ])("%j → %j", (answer, state) => {
    expect(normaliseLockStatus(answer)).toEqual(state);
  });

  it("hands the shell's answer over in the interface's form", async () => {
    shell.commands.set("project_lock_acquire", () => ({ held_by_other: true, holder_pid: 99 }));
    await expect(hostProjectLockAcquire("/home/u/a.qlmr")).resolves.toEqual({ heldByOther: true, holderPid: 99 });
  });
});
