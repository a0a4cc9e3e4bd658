import { describe, expect, it } from "vitest";
import { bibleMarkdownFiles } from "../../../exchange";
import { newBoard, type Board, type TechniqueSummary } from "../../model";
import { bibleDataOf, bibleStatusLabel } from "./bibleDataOf";
import { exportScenesOf } from "./exportScenesOf";
import { bibleObjects, objectNamesByUid } from "./objectsOf";

const board = (fields: Partial<Board>): Board => ({ ...newBoard("Salt", 2, () => "b1"), ...fields });

const summary: TechniqueSummary = {
  id: 12,
  name: "Ticking Clock",
  techniqueNumber: "12",
  categoryName: "Tension",
  lensColor: "#ef4444",
  pacingDelta: "Static",
  cognitiveLoad: "Low",
  powerSuspense: 2,
  definition: "",
};

describe("the board as the exports read it", () => {
  it("gives a slot its card with the scene's own pace, and a stacked card its texts", () => {
    const scenes = exportScenesOf(
      board({
        slotIds: [12, -1],
        slotSwt: [{ s: "Acceleration", t: 3 }, null],
        titles: ["Arrival", null],
        sceneChars: [["Ann", ""], null],
        slotStacks: [null, [12]],
        stackTitles: [null, ["Letter"]],
      }),
      (kind) => (kind === 12 ? summary : undefined),
    );
    expect(scenes[0].slot).toMatchObject({ name: "Ticking Clock", pacingDelta: "Acceleration", cognitiveLoad: "Low", powerSuspense: 3 });
    expect(scenes[0].chars).toEqual(["Ann"]);
    expect(scenes[1]).toMatchObject({ slot: null, title: "" }); // a blank scene card is no technique
    expect(scenes[1].stacks.map((s) => [s.title, s.slot?.pacingDelta])).toEqual([["Letter", "Static"]]);
  });
});

describe("the Story Bible's record", () => {
  it.each([
    ["wip", "wip"],
    ["progress", "wip"],
    ["draft2", "draft 2"],
    ["draft2+done", "draft 2 ✓"],
    ["done", "done"],
    ["", null],
    [null, null],
  ])("labels the stage %j as %j", (status, label) => {
    expect(bibleStatusLabel(status)).toBe(label);
  });

  it("reads the motivations as the project holds them, a list of entries per character", () => {
    const values: Record<string, unknown> = {
      charProfiles: {
        Ann: [
          { id: "1", type: "fear", text: "The sea" },
          { id: "2", type: "what", text: "A way out" },
          { id: "3", type: "fear", text: "Her father" },
        ],
      },
    };
    const data = bibleDataOf(board({ name: "" }), { value: (k) => values[k], allChars: ["Ann"], stickyNotes: [] });
    expect(data.storyName).toBe("Story");
    const sheet = bibleMarkdownFiles(data, { sections: ["characters"] })[0].text;
    expect(sheet).toContain("**What They Want:** A way out");
    expect(sheet).toContain("The sea\nHer father");
  });
});

describe("story objects in the exports", () => {
  const held = [
    {
      id: "o1",
      name: "The Compass",
      kind: "document",
      tier: "key",
      cardUids: ["u-stack", "u-other", "u0"],
      steps: { u0: { event: "carried", holder: "Ann", note: "in her coat", color: null } },
    },
    { name: 7 },
  ];
  const active = board({
    id: "b1",
    slotUids: ["u0", "u1"],
    stackUids: [null, ["u-stack"]],
    titles: ["Arrival", "Storm"],
    slotStacks: [null, [5]],
  });
  const other = { ...board({ id: "b2", name: "Far Shore", slotUids: ["u-other", null] }), titles: ["Landfall", null] };

  it("names the objects tied to a slot's card and to a stacked card", () => {
    const byUid = objectNamesByUid(held);
    const scenes = exportScenesOf(
      active,
      () => undefined,
      (uid) => (typeof uid === "string" ? (byUid.get(uid) ?? []) : []),
    );
    expect([scenes[0].objects, scenes[1].objects, scenes[1].stacks[0].objects]).toEqual([["The Compass"], [], ["The Compass"]]);
  });

  it("lists an object's scenes with the active board's first, each with its event and holder", () => {
    const [compass] = bibleObjects(held, active, [other, active]);
    expect(compass).toMatchObject({ name: "The Compass", typeLabel: "Document", tierLabel: expect.any(String) });
    expect(compass.scenes).toEqual([
      { scene: "01", title: "Arrival", event: "Carried", holder: "Ann", note: "in her coat" },
      { scene: "02", title: "", event: "", holder: "", note: "" },
      { scene: "Far Shore 1", title: "Landfall", event: "", holder: "", note: "" },
    ]);
  });
});
