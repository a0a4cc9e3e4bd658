import { describe, expect, it } from "vitest";
import { groupsWithContent, isEmptyValue, valuesAlike } from "./groupsWithContent";
import { STRIP_GROUP_IDS } from "./stripGroups";
import { fullProject, testBoard, testProject } from "./testProject";

describe("empty and alike values", () => {
  it.each([
    [null, true],
    [undefined, true],
    ["", true],
    [false, true],
    [[], true],
    [[null, "", [false]], true],
    [{ a: null, b: { c: [] } }, true],
    [0, false],
    [" ", false],
    [true, false],
    [[0], false],
    [{ a: { b: "x" } }, false],
  ])("%j is empty: %s", (value, empty) => {
    expect(isEmptyValue(value)).toBe(empty);
  });

  it.each([
    [{ photo: null, gallery: [], notes: "Fog" }, { notes: "Fog" }, true],
    [{ a: { b: null, c: 1 } }, { a: { c: 1 } }, true],
    [[], undefined, true],
    [[{ x: 1, y: "" }], [{ x: 1 }], true],
    [{ a: 1 }, { a: 2 }, false],
    [[null, 1], [1], false],
    [{ a: 1 }, undefined, false],
  ])("%j and %j are alike: %s", (a, b, alike) => {
    expect(valuesAlike(a, b)).toBe(alike);
  });
});

describe("groupsWithContent", () => {
  it("a fresh project has no material to leave out", () => {
    expect(groupsWithContent(testProject())).toEqual([]);
  });

  it("a project with every kind of material offers all six, in order", () => {
    expect(groupsWithContent(fullProject())).toEqual([...STRIP_GROUP_IDS]);
  });

  it.each([
    ["versions", { beatVersions: { "beat-1": [{ html: "<p>x</p>" }] } }],
    ["writingRecord", { writingRecord: { entries: [{ at: 1 }] } }],
    ["exportHistory", { exportSnapshots: [{ words: 3 }] }],
    ["notes", { storyQuestions: [{ id: "sq-1", arcNotes: "later" }] }],
    ["characters", { charBios: { Ana: "Born at sea" } }],
    ["photos", { charPhotos: { Ana: "data:image/webp;base64,AAAA" } }],
    ["photos", { objects: [{ id: "obj-1", photo: "data:image/webp;base64,AAAA" }] }],
  ])("finds %s from one value of it", (group, extra) => {
    expect(groupsWithContent(testProject(extra))).toEqual([group]);
  });

  it.each([
    ["a board's sticky note", { stickyNotes: [{ id: "n1", text: "Rain" }] }, "notes"],
    ["a board's scene goal", { scenePurposes: [{ goal: "Escape", conflict: "", outcome: "" }, null, null] }, "notes"],
    ["a board's slot photo", { slotPhotos: [null, "data:image/webp;base64,AAAA", null] }, "photos"],
  ])("finds %s on the second board", (_what, extra, group) => {
    expect(groupsWithContent(testProject({}, [testBoard("b-1"), testBoard("b-2", 3, extra)]))).toEqual([group]);
  });

  it.each([
    [
      "notebooks and objects without pictures",
      { locationProfiles: {}, objects: [{ id: "obj-1", name: "Key", photo: null, refPhotos: [] }] },
    ],
    ["empty notes on the arcs", { storyQuestions: [{ id: "sq-1", text: "Will she sail?" }] }],
    ["empty character records", { charProfiles: { Ana: {} }, charFacts: { Ana: [] } }],
    ["tracking switched off", { trackWritingRecord: false }],
  ])("offers nothing for %s", (_what, extra) => {
    expect(groupsWithContent(testProject(extra))).toEqual([]);
  });

  it("the stamp of an earlier shared copy is not material", () => {
    expect(groupsWithContent(testProject({ sharedCopy: { at: "2025-01-01T00:00:00.000Z", removed: ["photos"] } }))).toEqual([]);
  });
});
