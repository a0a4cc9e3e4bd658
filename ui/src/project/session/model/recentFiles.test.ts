import { describe, expect, it } from "vitest";
import { projectSummary, noteWords } from "./projectSummary";
import {
  RECENT_FILES_FILE,
  RecentFiles,
  normaliseRecentFiles,
  recentMenuEntries,
  rememberedList,
  type RecentFileEntry,
} from "./recentFiles";

const entry = (path: string, name = path.split("/").pop() as string): RecentFileEntry => ({ path, name, savedAt: "" });

describe("the recent files list", () => {
  it("moves a file third in the list first without changing the others' order", () => {
    const list = ["/a.qlmr", "/b.qlmr", "/c.qlmr", "/d.qlmr"].map((p) => entry(p));
    expect(rememberedList(list, "/c.qlmr", null, null, "t").map((e) => e.path)).toEqual(["/c.qlmr", "/a.qlmr", "/b.qlmr", "/d.qlmr"]);
  });

  it("lets a thirteenth file push the oldest out", () => {
    const list = Array.from({ length: 12 }, (_, i) => entry(`/f${i}.qlmr`));
    const next = rememberedList(list, "/new.qlmr", null, null, "t");
    expect(next).toHaveLength(12);
    expect(next[0].path).toBe("/new.qlmr");
    expect(next.some((e) => e.path === "/f11.qlmr")).toBe(false);
  });

  it("keeps the summary of the old entry when none is given", () => {
    const meta = { tracks: 1, chapters: 0, scenes: 2, words: 9, books: [] };
    const next = rememberedList([{ ...entry("/a.qlmr"), meta }], "/a.qlmr", "A.qlmr", null, "t");
    expect(next[0]).toEqual({ path: "/a.qlmr", name: "A.qlmr", savedAt: "t", meta });
  });

  it.each([
    ["not a list", { path: "/a" }, []],
    ["entries without a text path", [{ path: 3 }, "x", { name: "n" }, { path: "/ok.qlmr" }], ["/ok.qlmr"]],
    ["a repeated path", [{ path: "/a.qlmr" }, { path: "/a.qlmr" }], ["/a.qlmr"]],
  ])("reads a side file holding %s", (_name, value, paths) => {
    expect(normaliseRecentFiles(value).map((e) => e.path)).toEqual(paths);
  });
});

describe("the Open Recent items", () => {
  it("tells two files of one name apart by their folders, and drops the extension in any case", () => {
    const list = [entry("/home/A/Draft.qlmr"), entry("/home/B/Draft.QLMR", "Draft.QLMR"), entry("/home/Novel.qlmr")];
    expect(recentMenuEntries(list, (p) => p !== "/home/B/Draft.QLMR")).toEqual([
      { path: "/home/A/Draft.qlmr", label: "Draft (A)", available: true },
      { path: "/home/B/Draft.QLMR", label: "Draft (B)", available: false },
      { path: "/home/Novel.qlmr", label: "Novel", available: true },
    ]);
  });
});

describe("the summary of a project", () => {
  const record = {
    planners: [
      {
        id: "b1",
        name: "Book One",
        slotIds: [-2, -1, -8, 5, -1],
        notes: ["<h1>One</h1>", "<p>It was a dark&nbsp;night.</p>", "<p>craft</p>", null, null],
        slotStacks: [null, [-1, -9], null, null, null],
        stackNotes: [null, ["<p>Two words</p>", "<p>listed</p>"], null, null, null],
        stackModes: [null, ["research", null], null, null, null],
        slotModes: ["writing", "writing", "writing", "writing", "writing"],
        chapterTitles: ["Track 1", null, null, null, "Orphan Scenes"],
        titles: [null, null, null, null, null],
        wordHistory: { "2024-01-01": 3, "2024-01-02": 9, "2024-01-03": 9 },
        coverThumb: { src: "data:image/webp;base64,AA", key: "k" },
      },
      { id: "b2", name: "Notes", backstage: true, slotIds: [-1], notes: ["<p>aside</p>"] },
      { id: "b3", name: 7, slotIds: [], notes: [] },
    ],
  };

  it("counts boards, chapters, scenes and words, and one book per board on stage", () => {
    expect(projectSummary(record)).toEqual({
      tracks: 3,
      chapters: 1,
      // The dark-night scene, the technique card, the stacked scene and the backstage scene;
      // not Time Craft, Note/List or the Orphan Scenes anchor.
      scenes: 4,
      words: 1 + 5 + 1 + 2 + 1 + 1,
      books: [
        {
          board: "b1",
          name: "Book One",
          words: 1 + 5 + 1 + 1,
          lastChange: "2024-01-02",
          thumb: { src: "data:image/webp;base64,AA", key: "k" },
        },
        { board: "b3", name: "", words: 0, lastChange: null, thumb: null },
      ],
    });
  });

  it.each([[{}], [{ planners: [] }], [[]], [null]])("has no summary for %j", (value) => {
    expect(projectSummary(value)).toBeUndefined();
  });

  it.each([
    ["<p>One&amp;two</p>", 2],
    ["   ", 0],
    [null, 0],
    ["plain words here", 3],
  ])("counts %j as %i words", (note, n) => {
    expect(noteWords(note)).toBe(n);
  });
});

describe("refreshing the recent files", () => {
  function host(files: Record<string, { text: string; mtime: number }>) {
    const written: unknown[] = [];
    return {
      written,
      host: {
        desktop: true,
        readJson: async () => null,
        writeJson: async (_name: string, value: unknown) => void written.push(value),
        pathExists: async (p: string) => p in files,
        fileModifiedMs: async (p: string) => files[p]?.mtime ?? null,
        readText: async (p: string) => files[p]?.text ?? null,
        setRecentMenu: async () => {},
        now: () => Date.parse("2024-05-01T09:00:00Z"),
      },
    };
  }

  it("marks a file that is gone, and recomputes the summary of one changed elsewhere", async () => {
    const text = JSON.stringify({ version: 2, planners: [{ id: "b1", slotIds: [-1], notes: ["<p>new words here</p>"] }] });
    const h = host({ "/changed.qlmr": { text, mtime: Date.parse("2024-05-01T10:00:00Z") } });
    const recent = new RecentFiles(h.host);
    await recent.rememberRecent("/gone.qlmr", null, { tracks: 1, chapters: 0, scenes: 0, words: 0, books: [] });
    await recent.rememberRecent("/changed.qlmr", null, { tracks: 1, chapters: 0, scenes: 0, words: 1, books: [] });
    h.written.length = 0;
    await recent.refresh();
    const [changed, gone] = recent.entries();
    expect(gone.notFound).toBe(true);
    expect(changed.meta?.words).toBe(3);
    expect(changed.savedAt).toBe("2024-05-01T10:00:00.000Z");
    expect(h.written).toHaveLength(1);
    expect(JSON.stringify(h.written[0])).not.toContain("notFound");
  });

  it("drops a refresh overtaken by a change of the list", async () => {
    const h = host({ "/a.qlmr": { text: "{}", mtime: 1 } });
    const recent = new RecentFiles(h.host);
    await recent.rememberRecent("/a.qlmr");
    const refreshing = recent.refresh();
    await recent.rememberRecent("/b.qlmr");
    await refreshing;
    expect(recent.entries().map((e) => e.path)).toEqual(["/b.qlmr", "/a.qlmr"]);
    expect(h.written.at(-1)).toEqual(recent.entries().map(({ path, name, savedAt }) => ({ path, name, savedAt })));
    expect(RECENT_FILES_FILE).toBe("qm-recent-files-v1.json");
  });
});
