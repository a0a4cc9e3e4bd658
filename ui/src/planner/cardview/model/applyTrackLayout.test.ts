import { describe, expect, it, vi } from "vitest";
import { applyTrackLayout, chooseMasterView, currentLayout } from "./applyTrackLayout";
import { setTrackHeight, hideTrack } from "./trackLayout";
import { createMemorySession, PlannerController, type BoardCommandTarget } from "../../controller";
import type { CardHeight } from "../../model";
import { testBoard } from "../../view/testBoards";

function setup() {
  const board = testBoard([
    { track: "One", card: "A", stack: ["a1"] },
    { track: "Two", card: "B" },
    { track: "Three", card: "C", stack: ["c1"] },
  ]);
  const session = createMemorySession({ boards: [board], path: null });
  const controller = new PlannerController({ session });
  const view = { height: "full" as CardHeight, glance: true };
  const target: BoardCommandTarget = {
    controller,
    setHeight: (next) => (view.height = next(view.height)),
    setGlance: (on) => (view.glance = on),
  };
  return { controller, target, view, session };
}

describe("the track layout on the page", () => {
  it("own heights go on the board and hidden tracks into the collapsed set", () => {
    const { controller } = setup();
    applyTrackLayout(controller, hideTrack(setTrackHeight(currentLayout(controller)!, 1, "compact"), 2));
    expect(controller.board()!.trackHeights).toEqual({ "1": "compact" });
    expect(controller.getUi().collapsedTracks).toEqual([2]);
  });

  it("hiding a track alone leaves the board as it was", () => {
    const { controller, session } = setup();
    const before = controller.board();
    const update = vi.spyOn(session, "updateActiveBoard");
    applyTrackLayout(controller, hideTrack(currentLayout(controller)!, 0));
    expect(update).not.toHaveBeenCalled();
    expect(controller.board()).toBe(before);
  });

  it("a master view after one track was made compact puts every track at it with stacks fanned", () => {
    const { controller, target, view } = setup();
    applyTrackLayout(controller, setTrackHeight(currentLayout(controller)!, 0, "compact"));
    chooseMasterView(target, "mini", "fanned");
    expect(view).toEqual({ height: "mini", glance: false });
    expect(controller.board()!.trackHeights).toEqual({});
    expect(controller.getUi().expandedSlots).toEqual([0, 2]);
  });

  it("a master view on a board without own heights leaves the board as it was", () => {
    const { target, session } = setup();
    const update = vi.spyOn(session, "updateActiveBoard");
    chooseMasterView(target, "compact", "stacked");
    expect(update).not.toHaveBeenCalled();
  });

  it("a master view shows the hidden tracks again and drops own heights", () => {
    const { controller, target } = setup();
    applyTrackLayout(controller, { heights: { "1": "full" }, hidden: [0, 2] });
    chooseMasterView(target, "compact", "stacked");
    expect(controller.getUi().collapsedTracks).toEqual([]);
    expect(controller.getUi().expandedSlots).toEqual([]);
    expect(controller.board()!.trackHeights).toEqual({});
  });
});
