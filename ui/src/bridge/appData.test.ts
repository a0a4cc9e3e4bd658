import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, FAKE_DIRS, type FakeShell } from "./fakeShell";
import { forgetPlatformDirs } from "./platform";
import { hostDataFileExists, hostReadJson, hostRemoveFile, hostWriteJson } from "./appData";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  forgetPlatformDirs();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("hostWriteJson", () => {
  it("writes compact JSON", async () => {
    await hostWriteJson("qm-settings-v1.json", { a: [1, 2], b: { c: "é" } });
    expect(shell.appData.get("qm-settings-v1.json")).toBe('{"a":[1,2],"b":{"c":"é"}}');
  });

  it("makes the data folder and writes once more when the first write fails", async () => {
    let attempts = 0;
    shell.commands.set("plugin:appdata|write_text", (a) => {
      if (attempts++ === 0) throw "No such file or directory (os error 2)";
      shell.appData.set(String(a.name), String(a.content));
      return null;
    });
    await hostWriteJson("first-run.json", [1]);
    expect(shell.callsOf("plugin:fs|mkdir")).toEqual([{ path: FAKE_DIRS.appLocalData }]);
    expect(shell.appData.get("first-run.json")).toBe("[1]");
    expect(console.error).not.toHaveBeenCalled();
  });

  it("logs a value that has no JSON form", async () => {
    await hostWriteJson("a.json", undefined);
    expect(console.error).toHaveBeenCalledWith("Host write json error:", expect.any(Error));
    expect(shell.callsOf("plugin:appdata|write_text")).toEqual([]);
  });
});

describe("hostReadJson", () => {
  it.each([
    ['{"a":1}', { a: 1 }],
    ["[1,2]", [1, 2]],
    ["not json", null],
    ["", null],
  ])("%j → %j", async (text, value) => {
    shell.appData.set("f.json", text);
    await expect(hostReadJson("f.json")).resolves.toEqual(value);
  });
});

describe("data-folder names are bare names only", () => {
  it.each([["../escape.json"], ["a/b.json"], ["a\\b.json"], [".hidden.json"], [""], ["nul\u0000.json"], ["x".repeat(256)]])(
    "%j is refused before the shell is asked",
    async (name) => {
      await expect(hostReadJson(name)).resolves.toBeNull();
      await hostWriteJson(name, {});
      await hostRemoveFile(name);
      await expect(hostDataFileExists(name)).resolves.toBeNull();
      expect(shell.calls).toEqual([]);
      expect(console.error).toHaveBeenCalledWith("Host write json error:", expect.any(Error));
      expect(console.error).toHaveBeenCalledWith("Host remove file error:", expect.any(Error));
    },
  );
});

describe("hostDataFileExists", () => {
  it.each([
    [true, true],
    [false, false],
  ])("present %s → %s", async (present, answer) => {
    if (present) shell.putFile(`${FAKE_DIRS.appLocalData}/side.json`, "{}");
    await expect(hostDataFileExists("side.json")).resolves.toBe(answer);
    expect(shell.callsOf("plugin:fs|exists")).toEqual([{ path: `${FAKE_DIRS.appLocalData}/side.json` }]);
  });

  it("cannot tell when the shell cannot look", async () => {
    shell.failures.set("plugin:fs|exists", "busy");
    await expect(hostDataFileExists("side.json")).resolves.toBeNull();
  });
});
