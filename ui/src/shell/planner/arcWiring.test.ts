import { describe, expect, it, vi } from "vitest";
import { ArcService, ArcStore } from "../../clinic/arcs";
import { fixtureBoard } from "../../clinic/arcs/model/arcFixture";
import { arcRequestFields, arcTagParts } from "./arcWiring";

function service() {
  const board = { ...fixtureBoard(), stackUids: [null, null, ["s0"], null], slotStacks: [null, null, [-1], null] };
  const session = {
    getState: () => ({ ready: true, boards: [board], activeBoardId: "A", activeBoard: board }),
    subscribe: () => () => {},
    updateActiveBoard: () => {},
  };
  const undo = vi.fn();
  return { s: new ArcService(session, new ArcStore(null), undo), board, undo };
}

describe("the editors' arcs", () => {
  it("makes a tagged phrase a question on its card, answered as a marker target, one undo step", () => {
    const { s, board, undo } = service();
    const fields = arcRequestFields(s, board, 1, -1);
    const target = fields.onCreateSq!("Who wrote it?", "theme", { slotIdx: 1, stackIdx: -1 });
    expect(target).toEqual({ id: expect.stringMatching(/^sq-\d+-/), label: "Who wrote it?", color: "#fb7185", subtype: "theme" });
    expect(s.lists().storyQuestions[0]).toMatchObject({ raisedAt: 1, stackIdx: null, cardUid: "u1", plannerIds: ["A"] });
    expect(undo).toHaveBeenCalledTimes(1);
  });

  it("puts knowledge from a stacked card's prose on that card", () => {
    const { s, board } = service();
    arcTagParts(s, board, 2, 0).createKnowledge!("x".repeat(70), "reveal");
    const made = s.lists().knowledgeItems[0];
    expect(made).toMatchObject({ raisedAt: 2, stackIdx: 0, cardUid: "s0", stageCardUids: ["s0"], notes: "x".repeat(70) });
    expect(made.name).toBe(`${"x".repeat(60)}…`);
  });

  it("reads the same lists until the arcs change, then the card's new ones, its own first among the targets", () => {
    const { s, board } = service();
    s.store.update({ storyQuestions: [{ id: "other", text: "Elsewhere", cardUid: "u3" }] });
    const feed = arcRequestFields(s, board, 1, -1).sceneArcs!;
    const first = feed.scene();
    expect(feed.scene()).toBe(first);
    expect(first.storyQuestions).toEqual([]);
    arcRequestFields(s, board, 1, -1).onCreatePlant!("Locket", "object", { slotIdx: 1, stackIdx: -1 });
    s.store.update({ storyQuestions: [...s.lists().storyQuestions, { id: "here", text: "Here", cardUid: "u1" }] });
    expect(feed.scene()).not.toBe(first);
    expect(feed.scene().plants.map((p) => p.label)).toEqual(["Locket"]);
    expect(feed.targets().storyQuestions.map((q) => q.id)).toEqual(["here", "other"]);
  });
});
