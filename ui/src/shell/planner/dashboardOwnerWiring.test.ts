// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { arcsOf } from "../../clinic/arcs/view";
import { createMemorySession, PlannerController } from "../../planner/controller";
import { newBoard, registerSlotScopeSource, type Board } from "../../planner/model";
import { checkPlannerMessage } from "../../schedule";
import { boardForFeed, dashboardOwnerWiring } from "./dashboardOwnerWiring";

describe("a board as the Dashboard's panels are sent it", () => {
  const board = {
    id: "b1",
    name: "Draft",
    slotIds: ["beat", null],
    titles: ["Arrival", null],
    stickyNotes: [{ id: "n1", text: "Lamp lit?", arcs: ["ob:o1"], extra: undefined }],
    coverThumb: { src: "data:image/png;base64,AAAA", key: "k", at: 1 },
    wordHistory: { "2026-12-01": 400 },
    compileMeta: { title: "Draft" },
    guideCurve: [0.1, 0.4],
  } as unknown as Board;

  it("leaves out what no panel reads and keeps the cards and notes as plain data the Dashboard takes", () => {
    const sent = boardForFeed(board);
    expect(Object.keys(sent).sort()).toEqual(["id", "name", "slotIds", "stickyNotes", "titles"]);
    expect(sent.stickyNotes).toEqual([{ id: "n1", text: "Lamp lit?", arcs: ["ob:o1"] }]);
    expect(board.coverThumb).toBeDefined();
    expect(checkPlannerMessage({ type: "boards", ns: "p", activeBoardId: "b1", boards: [sent] })).not.toBeNull();
    // The active board keeps its word history, which the Dashboard's Word Count counts today's words from.
    expect(boardForFeed(board, true).wordHistory).toEqual({ "2026-12-01": 400 });
  });
});

describe("the planner's answers to the arc panels of the Dashboard", () => {
  const stops: (() => void)[] = [];
  afterEach(() => stops.splice(0).forEach((stop) => stop()));

  /** A board of two scenes whose quick notes point at two plants. */
  function page() {
    const board: Board = {
      ...newBoard("Draft", 2, () => "b1"),
      slotIds: [-1, -1],
      slotUids: ["c1", "c2"],
      titles: ["Arrival", "The cove"],
      stickyNotes: [
        { id: "n1", text: "Gun on the wall", arcs: ["pp:p1", "pp:p2"] },
        { id: "n2", text: "Only the first", arcs: ["pp:p1"] },
      ],
    };
    const session = createMemorySession({ boards: [board], activeBoardId: "b1" });
    const controller = new PlannerController({ session, newId: () => "new-uid" });
    const arcs = arcsOf(session);
    arcs.store.update({
      plantPayoffs: [
        { id: "p1", name: "Gun" },
        { id: "p2", name: "Letter" },
      ],
    });
    // The arcs ride in the board edit, as on the page.
    stops.push(registerSlotScopeSource(arcs.scopeSource()));
    return { session, controller, arcs, wiring: dashboardOwnerWiring(session, controller) };
  }
  const noteArcs = (session: ReturnType<typeof createMemorySession>) =>
    (session.getState().boards[0].stickyNotes ?? []).map((n) => (n as { arcs?: string[] | null }).arcs ?? null);

  it("takes a whole list, and the quick notes stop pointing at a plant it no longer holds", () => {
    const { session, arcs, wiring } = page();
    wiring.actions.replaceArcs("pp", [{ id: "p2", name: "The letter" }]);
    expect(arcs.lists().plantPayoffs).toEqual([{ id: "p2", name: "The letter" }]);
    expect(noteArcs(session).map((a) => a ?? [])).toEqual([["pp:p2"], []]);
  });

  it("leaves the notes alone when every plant stays", () => {
    const { session, wiring } = page();
    const before = session.getState().boards[0];
    wiring.actions.replaceArcs("pp", [
      { id: "p1", name: "Gun" },
      { id: "p2", name: "The letter" },
    ]);
    expect(session.getState().boards[0]).toBe(before);
  });

  it.each([
    ["a plant it holds, paying it off there", "p1", 1],
    ["a plant it does not hold", "zz", 0],
  ])("makes a scene in Orphan Scenes for %s only", (_name, id, made) => {
    const { session, arcs, wiring } = page();
    const before = (session.getState().boards[0].titles ?? []).filter(Boolean).length;
    wiring.actions.newArcScene("pp", id, "end");
    expect((session.getState().boards[0].titles ?? []).filter(Boolean).length - before).toBe(made);
    if (made) expect(arcs.find("pp", "p1")).toMatchObject({ status: "paid-off" });
  });
});
