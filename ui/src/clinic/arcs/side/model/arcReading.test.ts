import { describe, expect, it } from "vitest";
import { buildUidIndex, withAllFields, BLANK_SCENE_CARD } from "../../../../planner/model";
import { NO_PLACES, placesOn, type ArcLists } from "../../model";
import { counterIds, fixtureBoard, fixtureScope } from "../../model/arcFixture";
import { arcBadgeFacts } from "./arcBadges";
import { arcSummary } from "./arcSummary";
import { linkNewOrphanScene } from "./newScene";
import { pathLine, pathPoints, pathSteps } from "./pathView";
import { sceneChoices, boardPlaceNames, MAX_SCENE_CHOICES } from "./scenePlaces";

const words = { chapterOf: (p: { slot: number }) => (p.slot === 0 ? 1 : null), labelOf: (p: { slot: number }) => `0${p.slot + 1}` };

describe("an arc's summary", () => {
  it.each([
    ["sq", { raisedAt: 0, answeredAt: 2, stages: [1, 3] }, "Ch. 1 → Scene 03 · active in 2 scenes"],
    ["sq", { raisedAt: null, stages: [] }, "No raised scene yet → no answered scene yet · active in 0 scenes"],
    ["pp", { plantedAt: 1, appearances: [2] }, "Scene 02 → no paid off scene yet · 1 appearance"],
    [
      "kn",
      { raisedAt: null, stages: [], away: { start: { board: "B", uid: "x", slot: 1, stack: null }, mids: [], end: null } },
      "Another board → no resolved scene yet · active in 0 scenes",
    ],
  ] as const)("%s %j", (kind, arc, text) => {
    expect(arcSummary(kind, { id: "a", ...arc }, NO_PLACES, words)).toBe(text);
  });
});

describe("the path view's chain", () => {
  it("keeps a question's start first and its end last, steps between in slot order, none on the start's or end's slot", () => {
    const arc = { id: "q", raisedAt: 3, stages: [2, 0, 3], answeredAt: 1 };
    expect(pathSteps("sq", arc, NO_PLACES).map((s) => [s.place.slot, s.role])).toEqual([
      [3, "start"],
      [0, "mid"],
      [2, "mid"],
      [1, "end"],
    ]);
  });

  it("gives plants one step per slot in slot order", () => {
    const arc = { id: "p", plantedAt: 2, appearances: [0, 2], appearanceStacks: [null, 1], payoffAt: 1 };
    expect(pathSteps("pp", arc, NO_PLACES).map((s) => [s.place.slot, s.role])).toEqual([
      [0, "mid"],
      [1, "end"],
      [2, "start"],
    ]);
  });

  it("rises with the guide curve and sits in the middle without one", () => {
    const steps = pathSteps("kn", { id: "k", raisedAt: 0, resolvedAt: 2 }, NO_PLACES);
    expect(pathPoints(steps, [1, null, 0])).toEqual([
      { x: 100, y: 5 },
      { x: 312, y: 51 },
    ]);
    expect(pathPoints(steps, null).map((p) => p.y)).toEqual([28, 28]);
    expect(
      pathLine([
        { x: 100, y: 5 },
        { x: 312, y: 51 },
      ]),
    ).toBe("M 100 5 C 170.67 5 241.33 51 312 51");
  });
});

describe("the toolbar's arc counts", () => {
  it("counts open arcs by kind and the arcs out of order in the Chapters view", () => {
    const board = { ...fixtureBoard(), slotChapterTags: ["One", "One", "Two", "Two"] };
    const index = buildUidIndex([board]);
    const lists: ArcLists = {
      // Answered in the first scene, raised in the last: out of order.
      storyQuestions: [
        { id: "q1", status: "answered", raisedAt: 3, cardUid: "u3", answeredAt: 0, endCardUid: "u0" },
        { id: "q2", status: "open" },
      ],
      plantPayoffs: [{ id: "p1", status: "open", plantedAt: 0, appearances: [1], payoffAt: 2 }, "junk" as never],
      knowledgeItems: [{ id: "k1", status: "resolved" }],
    };
    expect(arcBadgeFacts(lists, board, index)).toEqual({ openQuestions: 1, openPlants: 1, openKnowledge: 0, outOfOrder: 1 });
    // No card in a chapter: no order to be out of.
    expect(arcBadgeFacts(lists, fixtureBoard(), index).outOfOrder).toBe(0);
  });
});

describe("scene choosers", () => {
  it("lists each card with its stack under it, leaves out what is skipped and always offers the kept place", () => {
    const board = { ...fixtureBoard({ orphans: [["s1", "s2"]] }), stackTitles: [null, null, null, null, ["Beat", null]] };
    const names = boardPlaceNames(board, (slot, stack) => (stack == null ? `0${slot + 1}` : `0${slot + 1}.${stack + 1}`));
    const choices = sceneChoices(board, names, (p) => p.slot === 1, { slot: 1, stack: null });
    expect(choices.map((c) => c.label)).toEqual([
      "01 · Arrival",
      "02 · The Letter",
      "Scene 03",
      "04 · Storm",
      "05 · Orphan",
      "↳ Beat",
      "↳ Stack 3",
    ]);
    expect(choices[5]).toMatchObject({ value: "4.0", uid: "s1" });
  });

  it("stops at its limit", () => {
    const n = MAX_SCENE_CHOICES + 5;
    const board = withAllFields({
      id: "big",
      name: "Big",
      slotIds: new Array(n).fill(BLANK_SCENE_CARD),
      slotUids: new Array(n).fill(null),
    });
    expect(sceneChoices(board, boardPlaceNames(board, String)).length).toBe(MAX_SCENE_CHOICES);
  });
});

describe("+ new beside a field", () => {
  it("makes an Orphan Scene named for the field and the arc and links its card there", () => {
    const scope = fixtureScope(fixtureBoard(), {
      plantPayoffs: [{ id: "p", name: " The brass key ", type: "object", status: "open", notes: "Under the mat", charNames: ["Mara"] }],
    });
    const out = linkNewOrphanScene(scope, "pp", "p", "mid", counterIds());
    const slot = out.board.titles!.indexOf("APPEARS: The brass key");
    expect(slot).toBeGreaterThanOrEqual(0);
    expect(out.board.sceneChars![slot]).toEqual(["Mara"]);
    expect(out.board.notes![slot]).toBe("Under the mat\n\n[Plant & Payoff: The brass key]");
    expect(out.board.sceneColors![slot]).toBe("#0d9488");
    const plant = out.arcs!.plantPayoffs[0];
    expect(plant).toMatchObject({ appearances: [slot], stageCardUids: [out.board.slotUids![slot]] });
    expect(placesOn(buildUidIndex([out.board]), "A").get((plant.stageCardUids as string[])[0])).toEqual({ slot, stack: null });
  });

  it("closes an open question when the new scene is its answer, and leaves the page alone for an unknown arc", () => {
    const scope = fixtureScope(fixtureBoard(), { storyQuestions: [{ id: "q", text: "", status: "open" }] });
    const out = linkNewOrphanScene(scope, "sq", "q", "end", counterIds());
    expect(out.arcs!.storyQuestions[0].status).toBe("answered");
    expect(out.board.titles).toContain("ANSWERED: Untitled question");
    expect(linkNewOrphanScene(scope, "sq", "missing", "end")).toBe(scope);
  });
});
