// A small project record for the tests: a fresh project as the builder writes
// it, with whatever material a case lays over it.

import { newBoard, type Board } from "../../../planner/model";
import { MemoryStorage } from "../../../kit/storage";
import { buildProjectFile, type ProjectFile } from "../../record";

/** A board of `slots` blank slots. */
export function testBoard(id: string, slots = 3, extra: Partial<Board> = {}): Board {
  return { ...newBoard(id, slots, () => id), ...extra };
}

/** A fresh two-board project with `extra` laid over its record. */
export function testProject(extra: Record<string, unknown> = {}, boards: Board[] = [testBoard("b-1"), testBoard("b-2", 2)]): ProjectFile {
  const record = buildProjectFile({
    boards: { planners: boards, activeId: boards[0].id },
    containerId: "ns-home",
    chapterActMap: {},
    writingFont: null,
    savedBy: "1.11.7",
    storage: new MemoryStorage(),
    contributors: [],
    now: () => Date.UTC(2025, 2, 1),
  });
  return { ...record, ...extra };
}

const PIC = "data:image/webp;base64,AAAA";

/** A one-board project holding something of every material group. */
export function fullProject() {
  const board = testBoard("b-1", 2, {
    stickyNotes: [{ id: "n1", text: "Check the tide tables" }],
    plannerNotes: "Act two drags",
    scenePurposes: [{ goal: "Escape", conflict: "Locked door", outcome: "" }, null],
    slotPhotos: [PIC, null],
    stackPhotos: [[PIC], []],
  });
  return testProject(
    {
      beatSnapshots: [{ id: "s1" }],
      beatVersions: { "beat-1": [{ html: "<p>Old draft</p>" }] },
      writingRecord: { entries: [1] },
      trackWritingRecord: true,
      exportSnapshots: [{ words: 10 }],
      charProfiles: { Ana: { role: "lead" } },
      charNotes: { Ana: "Hates boats" },
      charBios: { Ana: "Born at sea" },
      charFacts: { Ana: ["tall"] },
      charBackstory: { Ana: ["shipwreck"] },
      locationProfiles: { Harbour: { notes: "Fog", photo: PIC, gallery: [PIC] } },
      cmmState: { groups: [{ id: "g" }], links: [] },
      charRelTree: { relationships: [{ a: "Ana", b: "Ben" }] },
      locationMap: { pins: [{ name: "Harbour" }] },
      charPhotos: { Ana: PIC },
      charRefPhotos: { Ana: [PIC] },
      slotPhotos: [PIC, null],
      stackPhotos: [[PIC], []],
      objects: [{ id: "obj-1", name: "Key", photo: PIC, refPhotos: [PIC] }],
      storyQuestions: [{ id: "sq-1", text: "Will she sail?", arcNotes: "pay off in ch 9" }],
      plantPayoffs: [{ id: "pp-1", arcNotes: "gun on the wall" }],
      knowledgeItems: [{ id: "kn-1", arcNotes: "reader knows first" }],
      charColors: { Ana: "#22c55e" },
    },
    [board],
  );
}
