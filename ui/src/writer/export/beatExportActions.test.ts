// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";

vi.mock("../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import type { SaveDeps } from "../../exchange";
import { exportBeat, type OpenBeat } from "./beatExportActions";

const beat: OpenBeat = {
  title: "The Quay: Dawn",
  note: "<p>Mara waits by the <em>harbour</em>.</p>",
  style: "book",
  words: 5,
  research: false,
  slotIdx: 0,
  stackIdx: -1,
  details: { act: "Act I", characters: ["Mara"] },
};

function deps(desktop: boolean, answer: boolean | Error = true) {
  const saved: { name: string; filter: string; ext: string[]; bytes: Uint8Array }[] = [];
  const downloaded: { name: string; mime: string }[] = [];
  const d: SaveDeps = {
    desktop,
    saveBinary: async (bytes, name, filter, ext) => {
      if (answer instanceof Error) throw answer;
      saved.push({ bytes, name, filter, ext });
      return answer;
    },
    download: (_bytes, name, mime) => void downloaded.push({ name, mime }),
  };
  return { d, saved, downloaded };
}

describe("exporting a beat", () => {
  it.each([
    ["docx", "the-quay-dawn.docx", "Word document"],
    ["md", "the-quay-dawn.md", "Markdown"],
    ["html", "the-quay-dawn.html", "Web page"],
    ["meta", "the-quay-dawn-meta.html", "Web page"],
    ["stack", "the-quay-dawn-stack.html", "Web page"],
  ] as const)("%s goes through the save dialog as %s", async (choice, name, filter) => {
    const { d, saved } = deps(true);
    const toast = await exportBeat(choice, beat, { title: "Harbour", beats: [beat, { title: "", note: "<p>Two</p>" }] }, d);
    expect(toast).toBe(`${name} saved`);
    expect(saved.map((s) => [s.name, s.filter])).toEqual([[name, filter]]);
  });

  it("writes a real Word file and readable Markdown", async () => {
    const { d, saved } = deps(true);
    await exportBeat("docx", beat, null, d);
    await exportBeat("md", beat, null, d);
    expect(String.fromCharCode(...saved[0].bytes.slice(0, 2))).toBe("PK");
    expect(new TextDecoder().decode(saved[1].bytes)).toBe("# The Quay: Dawn\n\nMara waits by the *harbour*.\n");
  });

  it("shows no toast when the save is cancelled or fails, and names a download in a browser", async () => {
    expect(await exportBeat("md", beat, null, deps(true, false).d)).toBeNull();
    expect(await exportBeat("md", beat, null, deps(true, new Error("disk full")).d)).toBeNull();
    const browser = deps(false);
    expect(await exportBeat("html", beat, null, browser.d)).toBe("the-quay-dawn.html saved to Downloads");
    expect(browser.downloaded).toEqual([{ name: "the-quay-dawn.html", mime: "text/html" }]);
  });
});
