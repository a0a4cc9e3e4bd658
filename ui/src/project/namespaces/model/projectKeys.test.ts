import { describe, expect, it } from "vitest";
import {
  beatVersionsKeys,
  boardKeys,
  legacyBoardKeys,
  namespaceCopyKeys,
  projectFileNames,
  projectKeys,
  projectLsKeys,
  sideFileOf,
} from "./projectKeys";

const NS = "0f8fad5b-d9cb-469f-a165-70867728950e";
const B = "b-1";

describe("key builders", () => {
  it.each([
    [projectKeys.charProfiles(NS), `qm-char-profiles-v1-${NS}`],
    [projectKeys.charNotes(NS), `qm-char-notes-v1-${NS}`],
    [projectKeys.locProfiles(NS), `qm-loc-profiles-v1-${NS}`],
    [projectKeys.charPhotos(NS), `qm-char-photos-v1-${NS}`],
    [projectKeys.charRefPhotos(NS), `qm-char-ref-photos-v1-${NS}`],
    [projectKeys.charBios(NS), `qm-char-bios-v1-${NS}`],
    [projectKeys.charFacts(NS), `qm-char-facts-v1-${NS}`],
    [projectKeys.charBackstory(NS), `qm-char-backstory-v1-${NS}`],
    [projectKeys.extraChars(NS), `qm-extra-chars-v1-${NS}`],
    [projectKeys.extraLocations(NS), `qm-extra-locs-v1-${NS}`],
    [projectKeys.objects(NS), `qm-objects-v1-${NS}`],
    [projectKeys.transit(NS), `qm-transit-v1-${NS}`],
    [projectKeys.charOrder(NS), `qm-char-order-v1-${NS}`],
    [projectKeys.charPillOrder(NS), `qm-char-pill-order-v1-${NS}`],
    [projectKeys.savedViews(NS), `qm-saved-views-v1-${NS}`],
    [projectKeys.stemStudio(NS), `qm-stem-studio-v1-${NS}`],
    [projectKeys.storyQuestions(NS), `qm-story-questions-v1-${NS}`],
    [projectKeys.plantPayoffs(NS), `pp_v1_${NS}`],
    [projectKeys.knowledge(NS), `kn_v1_${NS}`],
    [projectKeys.cmm(NS), `qm-cmm-v1-${NS}`],
    [projectKeys.relTree(NS), `qm-reltree-v1-${NS}`],
    [projectKeys.recordFile(NS), `qm-record-v1-${NS}.json`],
    [projectKeys.recordLs(NS), `record_v1_${NS}`],
    [boardKeys.slotPhotos(NS, B), `qm-slotphotos-v1-${NS}-${B}`],
    [boardKeys.stackPhotos(NS, B), `qm-stackphotos-v1-${NS}-${B}`],
    [boardKeys.slotNotes(NS, B), `qm-slotnotes-v1-${NS}-${B}`],
    [boardKeys.stackNotes(NS, B), `qm-stacknotes-v1-${NS}-${B}`],
    [boardKeys.trackOrder(NS, B), `qm-track-order-v1-${NS}-${B}`],
    [boardKeys.compileCover(NS, B), `qm-compile-cover-v1-${NS}-${B}`],
    [boardKeys.historyFile(NS, B), `qm-history-v1-${NS}-${B}.json`],
    [boardKeys.historyLs(NS, B), `history_v1_${NS}_${B}`],
    [beatVersionsKeys.file(NS, "beat-9"), `qm-beat-snaps-v1-${NS}-beat-9.json`],
    [beatVersionsKeys.ls(NS, "beat-9"), `qr:snapv2:${NS}:beat-9`],
    [legacyBoardKeys.slotPhotos(B), `qm-slotphotos-v1-${B}`],
    [legacyBoardKeys.stackPhotos(B), `qm-stackphotos-v1-${B}`],
    [legacyBoardKeys.slotNotes(B), `qm-slotnotes-v1-${B}`],
    [legacyBoardKeys.stackNotes(B), `qm-stacknotes-v1-${B}`],
    [legacyBoardKeys.trackOrder(B), `qm-track-order-v1-${B}`],
    [legacyBoardKeys.compileCover(B), `qm-compile-cover-v1-${B}`],
    [sideFileOf(projectKeys.charPhotos(NS)), `qm-char-photos-v1-${NS}.json`],
  ])("%s", (key, expected) => {
    expect(key).toBe(expected);
  });
});

const UNSAFE = ["", "a/b", "..", "../../etc/passwd", "a\u0000b", "x".repeat(129), "ü", "a b", "a.json", "a:b"];

describe("refused ids", () => {
  const builders: [string, (id: string) => unknown][] = [
    ...Object.entries(projectKeys).map(([name, f]) => [`projectKeys.${name}`, f] as [string, (id: string) => unknown]),
    ...Object.entries(boardKeys).flatMap(
      ([name, f]) =>
        [
          [`boardKeys.${name} (namespace)`, (id: string) => f(id, B)],
          [`boardKeys.${name} (board)`, (id: string) => f(NS, id)],
        ] as [string, (id: string) => unknown][],
    ),
    ...Object.entries(legacyBoardKeys).map(([name, f]) => [`legacyBoardKeys.${name}`, f] as [string, (id: string) => unknown]),
    ["beatVersionsKeys.file (namespace)", (id) => beatVersionsKeys.file(id, "beat")],
    ["beatVersionsKeys.file (beat)", (id) => beatVersionsKeys.file(NS, id)],
    ["beatVersionsKeys.ls (namespace)", (id) => beatVersionsKeys.ls(id, "beat")],
    ["beatVersionsKeys.ls (beat)", (id) => beatVersionsKeys.ls(NS, id)],
  ];

  it.each(builders)("%s answers null for every unsafe id", (_name, build) => {
    for (const id of UNSAFE) expect(build(id)).toBeNull();
  });

  it.each(UNSAFE)("lists nothing for the namespace %j", (ns) => {
    expect(projectFileNames(ns, [B])).toEqual([]);
    expect(projectLsKeys(ns, [B])).toEqual([]);
    expect(namespaceCopyKeys(ns, [B])).toEqual([]);
  });

  it("leaves refused boards out of the lists and keeps the others", () => {
    expect(projectFileNames("n", ["../x", "b"])).toEqual(projectFileNames("n", ["b"]));
    expect(projectLsKeys("n", ["b", "a/b"])).toEqual(projectLsKeys("n", ["b"]));
  });

  it("answers null for the side file of a refused key", () => {
    expect(sideFileOf(projectKeys.charPhotos("../x"))).toBeNull();
  });
});

describe("namespace listings", () => {
  it("lists the side files in copy order", () => {
    expect(projectFileNames("n", ["b1", "b2"])).toEqual([
      "qm-char-photos-v1-n.json",
      "qm-char-ref-photos-v1-n.json",
      "qm-loc-profiles-v1-n.json",
      "qm-saved-views-v1-n.json",
      "qm-stem-studio-v1-n.json",
      "qm-record-v1-n.json",
      ...["b1", "b2"].flatMap((b) => [
        `qm-slotphotos-v1-n-${b}.json`,
        `qm-stackphotos-v1-n-${b}.json`,
        `qm-slotnotes-v1-n-${b}.json`,
        `qm-stacknotes-v1-n-${b}.json`,
        `qm-track-order-v1-n-${b}.json`,
        `qm-compile-cover-v1-n-${b}.json`,
        `qm-history-v1-n-${b}.json`,
      ]),
    ]);
  });

  it("lists the browser-storage keys in copy order", () => {
    expect(projectLsKeys("n", ["b1"])).toEqual([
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
      "qm-char-pill-order-v1-n",
      "qm-saved-views-v1-n",
      "qm-stem-studio-v1-n",
      "qm-story-questions-v1-n",
      "pp_v1_n",
      "kn_v1_n",
      "qm-cmm-v1-n",
      "qm-reltree-v1-n",
      "record_v1_n",
      "qm-slotphotos-v1-n-b1",
      "qm-stackphotos-v1-n-b1",
      "qm-track-order-v1-n-b1",
      "qm-compile-cover-v1-n-b1",
      "history_v1_n_b1",
    ]);
  });
});
