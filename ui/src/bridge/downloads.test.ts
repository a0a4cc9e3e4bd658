import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, FAKE_DIRS, type FakeShell } from "./fakeShell";
import { forgetPlatformDirs } from "./platform";
import { saveToDownloads, splitFileName } from "./downloads";

const DL = FAKE_DIRS.download;
let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  forgetPlatformDirs();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("saveToDownloads naming", () => {
  it.each([
    { name: "Story.docx", existing: [], folder: undefined, saved: "Story.docx" },
    { name: "Story.docx", existing: ["Story.docx", "Story 2.docx"], folder: undefined, saved: "Story 3.docx" },
    { name: ".profile", existing: [".profile"], folder: undefined, saved: ".profile 2" },
    { name: "README", existing: ["README"], folder: undefined, saved: "README 2" },
    { name: "notes.tar.gz", existing: ["notes.tar.gz"], folder: undefined, saved: "notes.tar 2.gz" },
    { name: "Story.docx", existing: [], folder: "A/B:C", saved: "A-B-C/Story.docx" },
    { name: "Sheet.png", existing: [], folder: 'x\\y*z?"<>|', saved: "x-y-z-----/Sheet.png" },
    // A name may not climb out of Downloads or into another folder.
    { name: "../../Documents/evil.txt", existing: [], folder: undefined, saved: "..-..-Documents-evil.txt" },
    { name: "Story.docx", existing: ["Story.docx"], folder: "Stems", saved: "Stems/Story 2.docx" },
  ])("$name in $folder with $existing → $saved", async ({ name, existing, folder, saved }) => {
    const dir = folder ? `${DL}/${saved.split("/")[0]}` : DL;
    for (const e of existing) shell.putFile(`${dir}/${e}`, "old");
    await expect(saveToDownloads("new", name, "text/plain", folder)).resolves.toBe(saved);
    expect(shell.files.get(`${DL}/${saved}`)).toBe("new");
    for (const e of existing) expect(shell.files.get(`${dir}/${e}`)).toBe("old");
  });

  it("creates the sub-folder with its parents before writing", async () => {
    await saveToDownloads("x", "a.txt", "text/plain", "Stem cards");
    expect(shell.callsOf("plugin:fs|mkdir")).toEqual([{ path: `${DL}/Stem cards` }]);
  });

  it("gives up without replacing anything when every numbered name is taken", async () => {
    shell.putFile(`${DL}/a.txt`, "old");
    for (let n = 2; n <= 999; n++) shell.putFile(`${DL}/a ${n}.txt`, "old");
    await expect(saveToDownloads("new", "a.txt", "text/plain")).resolves.toBeNull();
    expect(shell.callsOf("plugin:fs|write_text_file")).toEqual([]);
    expect(console.error).toHaveBeenCalledWith("Save to Downloads failed:", expect.anything());
  });

  it.each([
    ["an empty name", "", undefined],
    ["the name ..", "..", undefined],
    ["the folder ..", "a.txt", ".."],
    ["the folder .", "a.txt", "."],
  ])("refuses %s", async (_what, name, folder) => {
    await expect(saveToDownloads("x", name, "text/plain", folder)).resolves.toBeNull();
    expect(shell.callsOf("plugin:fs|write_text_file")).toEqual([]);
  });
});

describe("saveToDownloads data", () => {
  const PNG = new Uint8Array([137, 80, 78, 71, 0, 255]);
  it.each([
    ["text", "héllo", "héllo"],
    ["bytes", PNG, PNG],
    ["an ArrayBuffer", PNG.slice().buffer, PNG],
    ["a blob", new Blob([PNG], { type: "image/png" }), PNG],
  ])("writes %s as given", async (_kind, data, stored) => {
    await expect(saveToDownloads(data, "out.png", "image/png")).resolves.toBe("out.png");
    expect(shell.files.get(`${DL}/out.png`)).toEqual(stored);
  });
});

describe("splitFileName", () => {
  it.each([
    ["Story.docx", "Story", ".docx"],
    [".profile", ".profile", ""],
    ["a.b.c", "a.b", ".c"],
    ["trailing.", "trailing", "."],
    ["plain", "plain", ""],
  ])("%s → %s + %s", (name, base, ext) => {
    expect(splitFileName(name)).toEqual({ base, ext });
  });
});
