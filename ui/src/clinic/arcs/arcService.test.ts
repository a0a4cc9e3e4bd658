import { afterEach, describe, expect, it } from "vitest";
import { PlannerController } from "../../planner/controller/PlannerController";
import { createMemorySession } from "../../planner/controller/memorySession";
import { testBoard } from "../../planner/view/testBoards";
import { UndoOwnerRegistry } from "../../planner/history";
import { registerSlotScopeSource, type Board } from "../../planner/model";
import { ProjectOwners } from "../../project/session/model/projectOwners";
import { ArcService } from "./arcService";
import { ArcStore } from "./arcStore";

function memoryStorage() {
  const m = new Map<string, string>();
  return {
    map: m,
    getItem: (k: string) => m.get(k) ?? null,
    setItem: (k: string, v: string) => void m.set(k, v),
    removeItem: (k: string) => void m.delete(k),
    key: (i: number) => [...m.keys()][i] ?? null,
    get length() {
      return m.size;
    },
  };
}

const question = (over: Record<string, unknown> = {}) => ({
  id: "sq-1",
  text: "Who took the key?",
  type: "central",
  status: "open",
  raisedAt: 1,
  stackIdx: null,
  cardUid: "c1",
  stages: [2],
  stageStacks: [null],
  stageCardUids: ["c2"],
  answeredAt: null,
  away: null,
  ...over,
});

const stops: (() => void)[] = [];
afterEach(() => stops.splice(0).forEach((stop) => stop()));

/** A page: a session over two boards, the controller, the arcs wired in as the feature record wires them, and a one-step undo. */
function page(arcs: unknown[] = [question()], boards?: Board[]) {
  const a = testBoard([{ track: "Track 1", card: "A" }, { card: "B" }, { card: "C" }, { card: "D" }, { card: null }], { id: "A" });
  const b = testBoard([{ track: "Other", card: "X" }, { card: null }], { id: "B" });
  b.slotUids = ["x0", null];
  const memory = createMemorySession({ boards: boards ?? [a, b], activeBoardId: "A" });
  const session = {
    ...memory,
    updateEveryBoard: (edit: (board: Board) => Board) =>
      memory.replaceBoards?.(memory.getState().boards.map(edit), memory.getState().activeBoardId!),
  };
  const owners = new ProjectOwners();
  const undoOwners = new UndoOwnerRegistry();
  const steps: { boards: readonly Board[]; owners: ReturnType<UndoOwnerRegistry["snapshot"]> }[] = [];
  const pushUndo = () => steps.push({ boards: session.getState().boards, owners: undoOwners.snapshot() });
  const storage = memoryStorage();
  const service = new ArcService(session, new ArcStore(storage), pushUndo);
  owners.register(service.owner());
  stops.push(registerSlotScopeSource(service.scopeSource()), undoOwners.register(service.undoOwner()), service.follow());
  void owners.handBack({ storyQuestions: arcs, plantPayoffs: [], knowledgeItems: [], arcGroups: [] } as never, {
    namespace: "ns1",
    path: null,
    activeBoardId: "A",
    record: {},
  });
  const controller = new PlannerController({ session, pushUndo, newId: () => "new-uid" });
  const undo = () => {
    const step = steps.pop()!;
    session.replaceBoards?.([...step.boards], session.getState().activeBoardId!);
    undoOwners.restore(step.owners);
  };
  return { session, service, controller, owners, storage, undo };
}

const first = (p: ReturnType<typeof page>) => p.service.lists().storyQuestions[0];

describe("the arcs on the page", () => {
  it.each([
    ["an inserted slot before the start", (c: PlannerController) => c.insertEmptySlot(1), { raisedAt: 2, stages: [3] }],
    ["a removed slot before the start", (c: PlannerController) => c.deleteSlot(0), { raisedAt: 0, stages: [1] }],
  ])("follow %s, and undo puts them back", (_name, edit, after) => {
    const p = page();
    edit(p.controller);
    expect(first(p)).toMatchObject(after);
    p.undo();
    expect(first(p)).toMatchObject({ raisedAt: 1, stages: [2] });
  });

  it("switching A → B → A gives back the first shape", () => {
    const p = page();
    const before = first(p);
    p.session.switchBoard("B");
    expect(first(p)).toMatchObject({ raisedAt: null, stages: [], away: { start: { board: "A", uid: "c1" } } });
    p.session.switchBoard("A");
    expect(first(p)).toMatchObject(before);
  });

  it("a card sent to another board takes its step along", () => {
    const p = page([question({ plannerIds: ["A"] })]);
    p.controller.requestMoveToBoard(2, "B");
    void p.controller.answer("with-chapter" as never);
    const q = first(p);
    expect(q.stageCardUids ?? []).not.toContain("c2");
    expect(q.away).toMatchObject({ mids: [{ board: "B", uid: "c2" }] });
    expect(q.plannerIds).toEqual(["A", "B"]);
  });

  it("copies each list to its storage key, keeps entries that are not records, and takes the menu's quick add", () => {
    const p = page([question(), "not a record", { text: "no id" }]);
    expect(JSON.parse(p.storage.map.get("qm-story-questions-v1-ns1")!)).toHaveLength(3);
    p.controller.insertEmptySlot(0);
    expect(p.service.lists().storyQuestions.slice(1)).toEqual(["not a record", { text: "no id" }]);
    expect(p.owners.setHeld("plantPayoffs", [{ id: "qa-1", name: "The locket" }])).toBe(true);
    expect(p.service.lists().plantPayoffs).toEqual([{ id: "qa-1", name: "The locket" }]);
    expect(JSON.parse(p.storage.map.get("pp_v1_ns1")!)).toHaveLength(1);
  });

  it("deleting an arc takes it out of quick notes on every board, as one undo step", () => {
    const note = { id: "n1", text: "Key", arcs: ["sq:sq-1"], boardId: "A" };
    const p = page();
    p.session.replaceBoards?.(
      p.session.getState().boards.map((b) => ({ ...b, stickyNotes: [{ ...note, boardId: b.id }] })),
      "A",
    );
    expect(p.service.remove("sq", "sq-1")).toBe(true);
    expect(p.service.lists().storyQuestions).toEqual([]);
    for (const b of p.session.getState().boards) expect((b.stickyNotes as { arcs: unknown }[])[0].arcs).toBeNull();
    p.undo();
    expect(first(p)).toMatchObject({ id: "sq-1" });
  });

  it("an arc rewritten by an edit loses the fields the edit took away", () => {
    const p = page([question({ arcNotes: { c2: { note: "Lamp", color: null } } })]);
    expect(p.service.replace("sq", "sq-1", ({ arcNotes: _gone, ...rest }) => rest)).toBe(true);
    expect(first(p)).not.toHaveProperty("arcNotes");
    expect(first(p)).toMatchObject({ id: "sq-1", text: "Who took the key?" });
  });

  it("a new arc made in a panel belongs to the active board and carries the time it was made", () => {
    const p = page([]);
    const id = p.service.create("pp", { origin: "panel", name: "The locket" });
    expect(p.service.find("pp", id)).toMatchObject({ name: "The locket", plannerIds: ["A"], createdAt: expect.any(Number) });
  });
});
