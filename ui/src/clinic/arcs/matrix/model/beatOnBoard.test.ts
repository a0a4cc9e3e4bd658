import { describe, expect, it } from "vitest";
import { buildUidIndex, orphanTrack, slotHasCard, stackLength, type ArcItem, type PageScope } from "../../../../planner/model";
import { addArcBeat, NO_PLACES, placesOn } from "../../model";
import { counterIds, fixtureBoard, fixtureScope } from "../../model/arcFixture";
import { placeBeatOnScope, removeStepOnScope } from "./beatOnBoard";

const plant = (extra: ArcItem = {}): ArcItem => ({
  id: "p1",
  name: "The key",
  type: "object",
  status: "open",
  plantedAt: null,
  payoffAt: null,
  appearances: [],
  ...extra,
});

/** The fixture with the plant started on "The Letter" (u1) and `beats` new beats added to it. */
function withBeats(beats: number): { scope: PageScope; uids: string[] } {
  let scope = fixtureScope(fixtureBoard(), { plantPayoffs: [plant({ plantedAt: 1, cardUid: "u1" })] });
  const ids = counterIds("b");
  const uids: string[] = [];
  for (let i = 0; i < beats; i++) {
    const out = addArcBeat(scope, "pp", "p1", undefined, ids)!;
    scope = out.scope;
    uids.push(out.uid);
  }
  return { scope, uids };
}

const placeOf = (scope: PageScope, uid: string) => placesOn(buildUidIndex([scope.board]), scope.board.id).get(uid)!;
const storySlotOf = (scope: PageScope, uid: string) => scope.board.slotUids!.indexOf(uid);

describe("placeBeatOnScope", () => {
  it("drops the only beat at the front of the scene's stack and the emptied development scene goes", () => {
    const { scope, uids } = withBeats(1);
    const from = placeOf(scope, uids[0]);
    const to = { slot: storySlotOf(scope, "u3"), stack: null };
    const out = placeBeatOnScope(scope, "pp", "p1", from, uids[0], to, counterIds("x"));
    expect(out.placed).toBe(true);
    // The track keeps its title on an empty slot; the scene card itself is gone.
    const emptied = orphanTrack(out.scope.board)?.slots ?? [];
    expect(emptied.every((slot) => !slotHasCard(out.scope.board, slot))).toBe(true);
    const storm = storySlotOf(out.scope, "u3");
    expect(out.scope.board.stackUids?.[storm]).toEqual([uids[0]]);
    // The arc still finds its start on "The Letter" after the slots closed up.
    const p = out.scope.arcs!.plantPayoffs[0];
    expect(p.plantedAt).toBe(storySlotOf(out.scope, "u1"));
    expect(p.waitAfter ?? null).toBeNull();
  });

  it("keeps the Orphan Scene while another beat waits in it, and lands after a stacked target", () => {
    const { scope, uids } = withBeats(2);
    const first = placeBeatOnScope(
      scope,
      "pp",
      "p1",
      placeOf(scope, uids[0]),
      uids[0],
      { slot: storySlotOf(scope, "u2"), stack: null },
      counterIds("x"),
    );
    const orphanSlot = orphanTrack(first.scope.board)!.slots[0];
    expect(stackLength(first.scope.board, orphanSlot)).toBe(1);
    const s = first.scope;
    const second = placeBeatOnScope(s, "pp", "p1", placeOf(s, uids[1]), uids[1], { slot: storySlotOf(s, "u2"), stack: 0 }, counterIds("y"));
    expect(second.placed).toBe(true);
    expect(second.scope.board.stackUids?.[storySlotOf(second.scope, "u2")]).toEqual([uids[0], uids[1]]);
  });

  it("keeps an emptied Orphan Scene that has writing of its own", () => {
    const { scope, uids } = withBeats(1);
    const slot = orphanTrack(scope.board)!.slots[0];
    const notes = [...(scope.board.notes ?? [])];
    notes[slot] = "[Arc Development: The key]\nShe hides it.";
    const written = { ...scope, board: { ...scope.board, notes } };
    const out = placeBeatOnScope(
      written,
      "pp",
      "p1",
      placeOf(written, uids[0]),
      uids[0],
      { slot: storySlotOf(written, "u3"), stack: null },
      counterIds(),
    );
    expect(out.placed).toBe(true);
    expect(slotHasCard(out.scope.board, orphanTrack(out.scope.board)!.slots[0])).toBe(true);
  });

  it.each([
    ["onto another Orphan Scene", (s: PageScope) => ({ slot: orphanTrack(s.board)!.slots[0], stack: null })],
    ["an arc that is gone", (s: PageScope) => ({ slot: storySlotOf(s, "u3"), stack: null }), "gone"],
  ])("refuses a placing %s", (_, target, id = "p1") => {
    const { scope, uids } = withBeats(1);
    const out = placeBeatOnScope(scope, "pp", id, placeOf(scope, uids[0]), uids[0], target(scope), counterIds());
    expect(out).toEqual({ scope, placed: false });
  });
});

describe("removeStepOnScope", () => {
  it("deletes a waiting beat's card and takes it out of the arc", () => {
    const { scope, uids } = withBeats(2);
    const from = placeOf(scope, uids[1]);
    const out = removeStepOnScope(scope, "pp", "p1", { place: from, uid: uids[1], waiting: true }, NO_PLACES, null);
    expect(out.board.stackUids?.[from.slot]).toEqual([uids[0]]);
    expect(out.arcs!.plantPayoffs[0].stageCardUids).toEqual([uids[0]]);
  });

  it("leaves a scene of the story on the board", () => {
    const { scope } = withBeats(0);
    const at = { slot: storySlotOf(scope, "u1"), stack: null };
    const out = removeStepOnScope(scope, "pp", "p1", { place: at, uid: "u1", waiting: false }, NO_PLACES, null);
    expect(out.board).toBe(scope.board);
    expect(out.arcs!.plantPayoffs[0]).toMatchObject({ plantedAt: null, cardUid: null });
  });
});
