import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { forgetPlatformDirs } from "./platform";
import { hostPickScrivPath, hostReadScrivPackage, NO_SCRIVX_MESSAGE } from "./scrivener";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  forgetPlatformDirs();
});

const PKG = "/home/u/Novel.scriv";

describe("hostReadScrivPackage", () => {
  it("answers null when cancelled", async () => {
    await expect(hostReadScrivPackage()).resolves.toBeNull();
  });

  it("fails with the package message when there is no .scrivx inside", async () => {
    shell.putFile(`${PKG}/notes.txt`, "x");
    shell.dialogAnswers.push(PKG);
    await expect(hostReadScrivPackage()).rejects.toThrow(NO_SCRIVX_MESSAGE);
  });

  it("reads the project file and each document folder that holds content.rtf", async () => {
    shell.putFile(`${PKG}/Novel.SCRIVX`, "<ScrivenerProject/>");
    shell.putFile(`${PKG}/Files/Data/AAA-1/content.rtf`, "{\\rtf1 one}");
    shell.putFile(`${PKG}/Files/Data/BBB-2/content.rtf`, "{\\rtf1 two}");
    shell.putFile(`${PKG}/Files/Data/CCC-3/notes.rtf`, "{\\rtf1 note}");
    shell.putFile(`${PKG}/Files/Data/DDD-4/content.rtf`, new Uint8Array([0xff, 0xfe]));
    shell.putFile(`${PKG}/Files/Data/stray.rtf`, "x");
    shell.dialogAnswers.push(PKG);
    await expect(hostReadScrivPackage()).resolves.toEqual({
      name: "Novel",
      scrivxXml: "<ScrivenerProject/>",
      rtfByUuid: { "AAA-1": "{\\rtf1 one}", "BBB-2": "{\\rtf1 two}" },
    });
    expect(shell.callsOf("plugin:dialog|open")).toEqual([
      expect.objectContaining({ directory: true, filters: [{ name: "Scrivener Project", extensions: ["scriv"] }] }),
    ]);
  });

  it.each([
    ["/home/u/Novel.scriv", "Novel"],
    ["/home/u/Novel.SCRIV", "Novel"],
    ["/home/u/Novel.scriv/", "Novel"],
    ["/home/u/.scriv", "Imported Story"],
    ["/home/u/Plain folder", "Plain folder"],
  ])("names the package %s %s", async (path, name) => {
    shell.putFile(`${path.replace(/\/$/, "")}/p.scrivx`, "<x/>");
    shell.dialogAnswers.push(path);
    await expect(hostReadScrivPackage()).resolves.toMatchObject({ name, rtfByUuid: {} });
  });
});

describe("hostPickScrivPath", () => {
  it.each([
    ["/home/u/Novel.scriv", "/home/u/Novel.scriv"],
    ["/home/u/Novel.SCRIV", "/home/u/Novel.SCRIV"],
    ["/home/u/Novel", "/home/u/Novel.scriv"],
    ["/home/u/Novel.scrivx", "/home/u/Novel.scrivx.scriv"],
  ])("%s → %s", async (chosen, path) => {
    shell.dialogAnswers.push(chosen);
    await expect(hostPickScrivPath("Novel")).resolves.toBe(path);
    expect(shell.callsOf("plugin:dialog|save")[0]).toMatchObject({ defaultPath: "Novel.scriv" });
  });

  it("answers null when cancelled", async () => {
    await expect(hostPickScrivPath("Novel")).resolves.toBeNull();
  });
});
