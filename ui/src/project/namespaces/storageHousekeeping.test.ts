import { beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { dropNamespaceCopies, dropOtherBoardPhotos, dropOtherProjects } from "./storageHousekeeping";

let storage: MemoryStorage;

function fill(keys: string[]): void {
  for (const k of keys) storage.setItem(k, "v");
}

beforeEach(() => {
  storage = new MemoryStorage();
  vi.stubGlobal("localStorage", storage);
});

describe("dropNamespaceCopies", () => {
  const DROPPED = [
    "qm-char-profiles-v1-n",
    "qm-char-notes-v1-n",
    "qm-loc-profiles-v1-n",
    "qm-char-photos-v1-n",
    "qm-char-ref-photos-v1-n",
    "qm-char-bios-v1-n",
    "qm-char-facts-v1-n",
    "qm-char-backstory-v1-n",
    "qm-extra-chars-v1-n",
    "qm-extra-locs-v1-n",
    "qm-objects-v1-n",
    "qm-transit-v1-n",
    "qm-char-order-v1-n",
    "pp_v1_n",
    "qm-cmm-v1-n",
    "qm-reltree-v1-n",
    "qm-story-questions-v1-n",
    "qm-slotphotos-v1-n-b1",
    "qm-stackphotos-v1-n-b1",
    "history_v1_n_b1",
  ];
  const KEPT = [
    "qm-char-pill-order-v1-n",
    "qm-saved-views-v1-n",
    "qm-stem-studio-v1-n",
    "kn_v1_n",
    "record_v1_n",
    "qm-track-order-v1-n-b1",
    "qm-compile-cover-v1-n-b1",
    "qm-char-profiles-v1-other",
    "qm-slotphotos-v1-n-b2",
    "qm-settings-v1",
  ];

  it("removes the namespace's copies and nothing else", () => {
    fill([...DROPPED, ...KEPT]);
    dropNamespaceCopies("n", ["b1"]);
    expect(Object.keys(storage.snapshot()).sort()).toEqual([...KEPT].sort());
  });

  it.each([[""], ["../n"], ["n/../x"]])("removes nothing for the namespace %j", (ns) => {
    fill(DROPPED);
    dropNamespaceCopies(ns, ["b1"]);
    expect(Object.keys(storage.snapshot())).toHaveLength(DROPPED.length);
  });
});

describe("sweeps", () => {
  const KEYS = [
    "qm-char-notes-v1-open",
    "qm-char-notes-v1-old",
    "pp_v1_old",
    "history_v1_old_b7",
    "qm-slotphotos-v1-old-b1",
    "qm-planners-v1",
    "qm-settings-v1",
    "qm-project-closed",
  ];

  it.each([
    [
      "after opening a project",
      "open",
      ["b1"],
      ["qm-char-notes-v1-open", "qm-slotphotos-v1-old-b1", "qm-planners-v1", "qm-settings-v1", "qm-project-closed"],
    ],
    ["on Close Project", "", [], ["qm-planners-v1", "qm-settings-v1", "qm-project-closed"]],
  ])("dropOtherProjects %s", (_when, ns, boards, left) => {
    fill(KEYS);
    dropOtherProjects(ns, boards);
    expect(Object.keys(storage.snapshot()).sort()).toEqual([...left].sort());
  });

  it("dropOtherBoardPhotos keeps the photos of the open boards only", () => {
    fill(["qm-slotphotos-v1-n-b1", "qm-stackphotos-v1-b1", "qm-slotphotos-v1-n-b2", "qm-stackphotos-v1-x-b3", "qm-slotnotes-v1-n-b2"]);
    dropOtherBoardPhotos(["b1"]);
    expect(Object.keys(storage.snapshot()).sort()).toEqual(["qm-slotnotes-v1-n-b2", "qm-slotphotos-v1-n-b1", "qm-stackphotos-v1-b1"]);
  });

  it("does nothing without browser storage", () => {
    vi.unstubAllGlobals();
    vi.stubGlobal("localStorage", undefined);
    expect(() => {
      dropOtherProjects("", []);
      dropOtherBoardPhotos(["b1"]);
      dropNamespaceCopies("n", ["b1"]);
    }).not.toThrow();
  });
});
