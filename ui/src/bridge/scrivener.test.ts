import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { forgetPlatformDirs } from "./platform";
import {
  hostPickScrivPath,
  hostReadScrivPackage,
  MAX_SCRIVX_BYTES,
  MAX_SCRIV_TEXT_BYTES,
  NO_SCRIVX_MESSAGE,
  ScrivTooLargeError,
} from "./scrivener";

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

describe("hostReadScrivPackage over the size limits", () => {
  // Sizes the shell reports for paths ending so, in place of the real ones.
  const reportSizes = (sizes: Record<string, number>) =>
    vi.mocked(invoke).mockImplementation(async (cmd, args) => {
      const path = (args as { path?: string } | undefined)?.path ?? "";
      const hit = Object.keys(sizes).find((end) => path.endsWith(end));
      if (cmd === "plugin:fs|stat" && hit) return { size: sizes[hit], mtimeMs: 0, isFile: true, isDir: false };
      return shell.invoke(cmd, args);
    });

  it.each([
    ["a project file over its limit", { ".scrivx": MAX_SCRIVX_BYTES + 1 }],
    ["documents over the limit together", { "A/content.rtf": MAX_SCRIV_TEXT_BYTES / 2, "B/content.rtf": MAX_SCRIV_TEXT_BYTES / 2 + 1 }],
  ])("refuses %s without reading a file", async (_name, sizes) => {
    shell.putFile(`${PKG}/Novel.scrivx`, "<ScrivenerProject/>");
    shell.putFile(`${PKG}/Files/Data/A/content.rtf`, "{\\rtf1 a}");
    shell.putFile(`${PKG}/Files/Data/B/content.rtf`, "{\\rtf1 b}");
    shell.dialogAnswers.push(PKG);
    reportSizes(sizes);
    const chosen = vi.fn();
    await expect(hostReadScrivPackage(chosen)).rejects.toBeInstanceOf(ScrivTooLargeError);
    expect(shell.callsOf("plugin:fs|read_text_file")).toEqual([]);
    expect(chosen).toHaveBeenCalledTimes(1);
  });

  it("reads documents that together stay at the limit", async () => {
    shell.putFile(`${PKG}/Novel.scrivx`, "<ScrivenerProject/>");
    shell.putFile(`${PKG}/Files/Data/A/content.rtf`, "{\\rtf1 a}");
    shell.dialogAnswers.push(PKG);
    reportSizes({ "A/content.rtf": MAX_SCRIV_TEXT_BYTES, ".scrivx": MAX_SCRIVX_BYTES });
    await expect(hostReadScrivPackage()).resolves.toMatchObject({ rtfByUuid: { A: "{\\rtf1 a}" } });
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
