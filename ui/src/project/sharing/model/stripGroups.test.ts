import { describe, expect, it } from "vitest";
import { STRIP_GROUPS, STRIP_GROUP_IDS, stripSaveData } from "./stripGroups";
import { fullProject, testBoard, testProject } from "./testProject";

const AT = () => new Date(Date.UTC(2025, 2, 1, 9, 30));
describe("the material groups", () => {
  it("are the six groups in their order, each with a label and a hint", () => {
    expect(STRIP_GROUPS.map((g) => g.id)).toEqual([...STRIP_GROUP_IDS]);
    expect(STRIP_GROUPS.every((g) => g.label !== "" && g.hint !== "")).toBe(true);
  });
});

describe("stripSaveData", () => {
  it.each([
    ["versions", ["beatSnapshots", "beatVersions"]],
    ["writingRecord", ["writingRecord", "trackWritingRecord"]],
    ["exportHistory", ["exportSnapshots"]],
    [
      "characters",
      ["charProfiles", "charNotes", "charBios", "charFacts", "charBackstory", "locationProfiles", "cmmState", "charRelTree", "locationMap"],
    ],
    ["photos", ["charPhotos", "charRefPhotos", "slotPhotos", "stackPhotos"]],
  ])("leaving out %s removes its keys and no others", (group, keys) => {
    const before = fullProject();
    const after = stripSaveData(before, [group], AT);
    for (const key of keys) expect(after).not.toHaveProperty(key);
    const kept = Object.keys(before).filter((k) => !keys.includes(k));
    for (const key of kept.filter((k) => !["planners", "locationProfiles", "objects", "storyQuestions"].includes(k))) {
      expect(after[key]).toEqual(before[key]);
    }
  });

  it("leaving out notes empties every board's notes and drops the arc annotations", () => {
    const after = stripSaveData(fullProject(), ["notes"], AT);
    expect(after.planners[0]).toMatchObject({ stickyNotes: [], plannerNotes: null, scenePurposes: null });
    expect([after.storyQuestions, after.plantPayoffs, after.knowledgeItems].flat()).toEqual([
      { id: "sq-1", text: "Will she sail?" },
      { id: "pp-1" },
      { id: "kn-1" },
    ]);
  });

  it("leaving out photos clears them on boards, notebooks and objects, keeping the rest of each", () => {
    const after = stripSaveData(fullProject(), ["photos"], AT);
    expect(after.planners[0]).not.toHaveProperty("slotPhotos");
    expect(after.planners[0]).not.toHaveProperty("stackPhotos");
    expect(after.locationProfiles).toEqual({ Harbour: { notes: "Fog", photo: null, gallery: [] } });
    expect(after.objects).toEqual([{ id: "obj-1", name: "Key", photo: null, refPhotos: [] }]);
    expect(after.charColors).toEqual({ Ana: "#22c55e" });
  });

  it("leaving out characters and photos together leaves no location notebooks at all", () => {
    for (const order of [
      ["characters", "photos"],
      ["photos", "characters"],
    ]) {
      expect(stripSaveData(fullProject(), order, AT)).not.toHaveProperty("locationProfiles");
    }
  });

  it("never changes the record it was given", () => {
    const before = fullProject();
    const copy = structuredClone(before);
    stripSaveData(before, [...STRIP_GROUP_IDS], AT);
    expect(before).toEqual(copy);
  });

  it.each([
    [["photos", "versions"], { at: "2025-03-01T09:30:00.000Z", removed: ["photos", "versions"] }],
    [[], undefined],
  ])("stamps the copy with what was removed (%j)", (groups, stamp) => {
    expect(stripSaveData(fullProject(), groups, AT).sharedCopy).toEqual(stamp);
  });

  it("a shared copy of a shared copy lists only the groups removed the second time", () => {
    const first = stripSaveData(fullProject(), ["photos"], AT);
    expect(stripSaveData(first, ["versions"], AT).sharedCopy).toEqual({ at: "2025-03-01T09:30:00.000Z", removed: ["versions"] });
  });

  it("leaves malformed boards and list items as they are", () => {
    const record = testProject({ storyQuestions: ["loose", null], objects: [7] }, [testBoard("b-1")]);
    record.planners = [...record.planners, null as never];
    const after = stripSaveData(record, ["notes", "photos"], AT);
    expect(after.storyQuestions).toEqual(["loose", null]);
    expect(after.objects).toEqual([7]);
    expect(after.planners[1]).toBeNull();
  });
});
