import { describe, expect, it } from "vitest";
import { orphanTrack, stackLength, type ArcItem } from "../../../planner/model";
import { addArcBeat } from "./arcBeats";
import { counterIds, fixtureBoard, fixtureScope } from "./arcFixture";
import { orderWaitingSteps, type StepCell } from "./waitingSteps";

const plant = (extra: ArcItem = {}): ArcItem => ({
  id: "p1",
  name: " The key ",
  type: "symbol",
  status: "open",
  plantedAt: null,
  payoffAt: null,
  appearances: [],
  charNames: ["Ada"],
  ...extra,
});

describe("addArcBeat", () => {
  it("makes the arc's own Orphan Scene for its first beat and starts the arc there", () => {
    const scope = fixtureScope(fixtureBoard(), { plantPayoffs: [plant()] });
    const out = addArcBeat(scope, "pp", "p1", undefined, counterIds())!;
    const b = out.scope.board;
    // The titled board gets its Orphan Scenes track at the front.
    expect(orphanTrack(b)?.slots).toEqual([0]);
    expect(b.titles?.[0]).toBe("The key");
    expect(b.notes?.[0]).toBe("[Arc Development: The key]");
    expect(b.sceneChars?.[0]).toEqual(["Ada"]);
    expect({ slot: out.slot, stack: out.stack, role: out.role }).toEqual({ slot: 0, stack: 0, role: "start" });
    expect(b.stackUids?.[0]).toEqual([out.uid]);
    expect((b.stackTitles as unknown[][])[0]).toEqual(["Plant"]);
    expect((b.stackSynopses as unknown[][])[0]).toEqual(["[Plant & Payoff: The key]"]);
    expect((b.stackColors as unknown[][])[0]).toEqual(["#f43f5e"]);
    expect((b.stackStatuses as unknown[][])[0]).toEqual(["draft1"]);
    expect(out.scope.arcs!.plantPayoffs[0]).toMatchObject({ plantedAt: 0, stackIdx: 0, cardUid: out.uid });
    expect(out.scope.arcs!.plantPayoffs[0]).not.toHaveProperty("waitAfter");
  });

  it("carries the arc's other anchors when the new track shifts the slots", () => {
    const scope = fixtureScope(fixtureBoard(), { plantPayoffs: [plant({ plantedAt: 1, cardUid: "u1" })] });
    const out = addArcBeat(scope, "pp", "p1", "u1", counterIds())!;
    expect(out.role).toBe("mid");
    expect(out.scope.arcs!.plantPayoffs[0]).toMatchObject({
      plantedAt: 2,
      cardUid: "u1",
      appearances: [0],
      appearanceStacks: [0],
      stageCardUids: [out.uid],
    });
    expect(out.scope.arcs!.plantPayoffs[0].waitAfter).toEqual({ [out.uid]: "u1" });
    expect((out.scope.board.stackTitles as unknown[][])[0]).toEqual(["Appears"]);
  });

  it("puts a second beat in the same Orphan Scenes stack, after the first", () => {
    const scope = fixtureScope(fixtureBoard(), { storyQuestions: [{ id: "q", text: "", status: "open", raisedAt: null, stages: [] }] });
    const first = addArcBeat(scope, "sq", "q", undefined, counterIds("a"))!;
    const second = addArcBeat(first.scope, "sq", "q", undefined, counterIds("b"))!;
    expect(second.slot).toBe(first.slot);
    expect(second.stack).toBe(1);
    expect(stackLength(second.scope.board, first.slot)).toBe(2);
    expect((second.scope.board.stackTitles as unknown[][])[first.slot]).toEqual(["Raised", "Develops"]);
    expect((second.scope.board.stackSynopses as unknown[][])[first.slot][1]).toBe("[Story Question: Untitled question]");
    expect(second.scope.arcs!.storyQuestions[0]).toMatchObject({ raisedAt: first.slot, stages: [first.slot], stageCardUids: [second.uid] });
  });

  it("lists a beat added between the second and third steps after the second", () => {
    const kn: ArcItem = {
      id: "k",
      name: "Map",
      type: "reveal",
      status: "open",
      raisedAt: 0,
      cardUid: "u0",
      stages: [1, 3],
      stageCardUids: ["u1", "u3"],
    };
    const out = addArcBeat(fixtureScope(fixtureBoard(), { knowledgeItems: [kn] }), "kn", "k", "u1", counterIds())!;
    const arc = out.scope.arcs!.knowledgeItems[0];
    const orphan = orphanTrack(out.scope.board)!.slots;
    const cells: StepCell[] = [
      { slot: arc.raisedAt as number, stack: null, uid: "u0", waiting: false },
      ...(arc.stages as number[]).map((slot, i) => ({
        slot,
        stack: (arc.stageStacks as (number | null)[] | undefined)?.[i] ?? null,
        uid: (arc.stageCardUids as string[])[i],
        waiting: orphan.includes(slot),
      })),
    ];
    expect(orderWaitingSteps(cells, arc.waitAfter as Record<string, string | null>).map((c) => c.uid)).toEqual(["u0", "u1", out.uid, "u3"]);
  });

  it("does nothing for an arc that no longer exists", () => {
    expect(addArcBeat(fixtureScope(fixtureBoard()), "pp", "gone")).toBeNull();
  });
});
