import { describe, expect, it } from "vitest";
import { coverFileProblem, coverKey, fitWithin, normalisePendingCovers, shownCover, takePendingCovers } from "../compile/covers";
import {
  downloadCompiled,
  loadCompileCover,
  recordPendingCover,
  saveCompileCover,
  takeProjectPendingCovers,
  type CoverStore,
  type SaveDeps,
} from "./compileFiles";

function fakeStore(desktop: boolean, ns = "ns1"): CoverStore & { files: Map<string, unknown>; items: Map<string, string> } {
  const files = new Map<string, unknown>();
  const items = new Map<string, string>();
  return {
    files,
    items,
    desktop,
    ns: () => ns,
    readJson: async (name) => (files.has(name) ? JSON.parse(JSON.stringify(files.get(name))) : null),
    writeJson: async (name, value) => void files.set(name, value),
    remove: async (name) => void files.delete(name),
    local: { getItem: (k) => items.get(k) ?? null, setItem: (k, v) => void items.set(k, v), removeItem: (k) => void items.delete(k) },
  };
}

const JPEG = "data:image/jpeg;base64,/9j/AAAA";

describe("covers", () => {
  it.each([
    ["a PNG of exactly 12 MB", { type: "image/png", size: 12_582_912 }, null],
    ["one byte more", { type: "image/png", size: 12_582_913 }, "Image must be under 12 MB."],
    ["a GIF", { type: "image/gif", size: 10 }, "Only JPEG and PNG files are accepted."],
  ])("%s", (_label, file, problem) => {
    expect(coverFileProblem(file)).toBe(problem);
  });

  it.each([
    [3200, 2560, 1600, 2560, { width: 1600, height: 1280 }],
    [800, 6000, 1600, 2560, { width: 341, height: 2560 }],
    [300, 200, 420, 630, { width: 300, height: 200 }],
    [100000, 10, 420, 630, { width: 420, height: 1 }],
  ])("fits %i × %i within %i × %i", (w, h, mw, mh, size) => {
    expect(fitWithin(w, h, mw, mh)).toEqual(size);
  });

  it("keys a cover by its length and hash", () => {
    expect(coverKey("")).toBe(`0-${(2166136261).toString(36)}`);
    expect(coverKey(JPEG)).toMatch(/^v-[0-9a-z]+$/); // 31 characters
    expect(coverKey(JPEG)).not.toBe(coverKey(JPEG + "A"));
  });

  it.each([
    ["removed elsewhere", JPEG, { src: "t", key: "x", at: 1 }, "removed", null],
    ["set elsewhere", JPEG, { src: "t", key: "x", at: 1 }, "set", JPEG],
    ["a thumbnail of another cover", JPEG, { src: "thumb", key: "other", at: 1 }, null, "thumb"],
    ["a thumbnail without a local cover", null, { src: "thumb", key: "other", at: 1 }, null, "thumb"],
    ["a thumbnail of this cover", JPEG, { src: "thumb", key: coverKey(JPEG), at: 1 }, null, JPEG],
    ["nothing elsewhere", JPEG, null, null, JPEG],
  ] as const)("shows the right cover when %s", (_label, local, remote, pending, shown) => {
    expect(shownCover(local, remote, pending)).toBe(shown);
  });

  it("reads pending covers and takes out one project's", () => {
    const record = normalisePendingCovers({ "ns1:b1": "set", "ns1:b2": "removed", "ns2:b1": "set", "ns1:b3": "maybe", "../x:b": "set" });
    expect(record).toEqual({ "ns1:b1": "set", "ns1:b2": "removed", "ns2:b1": "set" });
    expect(takePendingCovers(record, "ns1")).toEqual({ mine: { b1: "set", b2: "removed" }, rest: { "ns2:b1": "set" } });
  });
});

describe("cover storage", () => {
  it("keeps a desktop cover in its side file, an empty string once removed", async () => {
    const store = fakeStore(true);
    await saveCompileCover("board-1", JPEG, store);
    expect(store.files.get("qm-compile-cover-v1-ns1-board-1.json")).toBe(JPEG);
    expect(await loadCompileCover("board-1", store)).toBe(JPEG);
    await saveCompileCover("board-1", null, store);
    expect(store.files.get("qm-compile-cover-v1-ns1-board-1.json")).toBe("");
    expect(await loadCompileCover("board-1", store)).toBeNull();
    store.files.set("qm-compile-cover-v1-ns1-board-1.json", "javascript:alert(1)");
    expect(await loadCompileCover("board-1", store)).toBeNull();
  });

  it("keeps a browser cover in local storage and removes it", async () => {
    const store = fakeStore(false);
    await saveCompileCover("b", JPEG, store);
    expect(store.items.get("qm-compile-cover-v1-ns1-b")).toBe(JPEG);
    await saveCompileCover("b", null, store);
    expect(store.items.size).toBe(0);
  });

  it.each([
    ["a board id that is not a bare id", "ns1", "../../etc"],
    ["no open project", "", "b"],
  ])("touches nothing for %s", async (_label, ns, boardId) => {
    const store = fakeStore(true, ns);
    await saveCompileCover(boardId, JPEG, store);
    expect(store.files.size).toBe(0);
    expect(await loadCompileCover(boardId, store)).toBeNull();
  });

  it("records covers changed elsewhere and hands a project its own once", async () => {
    const store = fakeStore(true);
    await recordPendingCover("ns1", "b1", "set", store);
    await recordPendingCover("ns2", "b9", "removed", store);
    expect(await takeProjectPendingCovers("ns1", store)).toEqual({ b1: "set" });
    expect(await takeProjectPendingCovers("ns1", store)).toEqual({});
    expect(store.files.get("qm-cover-pending-v1.json")).toEqual({ "ns2:b9": "removed" });
  });
});

describe("downloadCompiled", () => {
  function deps(desktop: boolean, answer = true) {
    const calls: unknown[][] = [];
    const d: SaveDeps = {
      desktop,
      saveBinary: async (...args) => (calls.push(["save", ...args]), answer),
      download: (...args) => void calls.push(["download", ...args]),
    };
    return { d, calls };
  }

  it("opens the save dialog with the extension's filter on the desktop", async () => {
    const { d, calls } = deps(true, false);
    expect(await downloadCompiled("héllo", "Book.txt", d)).toBe(false);
    expect(calls).toEqual([["save", new TextEncoder().encode("héllo"), "Book.txt", "TXT", ["txt"]]]);
  });

  it.each([
    ["Book.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"],
    ["Book.epub", "application/epub+zip"],
    ["Book.fountain", "text/plain"],
  ])("downloads %s in a browser as %s", async (name, mime) => {
    const { d, calls } = deps(false);
    expect(await downloadCompiled(new Uint8Array([1, 2]), name, d)).toBe(true);
    expect(calls).toEqual([["download", new Uint8Array([1, 2]), name, mime]]);
  });
});
