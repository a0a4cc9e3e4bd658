import { describe, expect, it } from "vitest";
import type { DashboardMessage } from "../../../schedule";
import type { Board } from "../../../planner/model";
import { MirrorArcService, type MirrorTimers } from "./mirrorArcs";
import { MirrorObjects } from "./mirrorObjects";
import { MirrorPlaces } from "./mirrorPlaces";

/** Timers run by hand: `run` fires every one that is waiting. */
function handTimers(): MirrorTimers & { run(): void; waiting(): number } {
  const jobs = new Map<number, () => void>();
  let n = 0;
  return {
    set: (run) => (jobs.set(++n, run), n),
    clear: (id) => void jobs.delete(id as number),
    run: () => [...jobs.entries()].forEach(([id, job]) => (jobs.delete(id), job())),
    waiting: () => jobs.size,
  };
}

const board = { id: "b1", name: "Draft", slotIds: ["beat", "beat"], slotUids: ["c1", "c2"] } as unknown as Board;
const lists = (storyQuestions: Record<string, unknown>[]) => ({ storyQuestions, plantPayoffs: [], knowledgeItems: [] });

function arcRig() {
  const sent: DashboardMessage[] = [];
  const timers = handTimers();
  const service = new MirrorArcService((m) => sent.push(m), timers);
  service.sync(lists([{ id: "q", text: "Who?", status: "open" }]), [board], "b1");
  return { sent, timers, service };
}

describe("the Dashboard's mirror of the arcs", () => {
  it("sends typing once the writer pauses and keeps it through the planner's older list", () => {
    const { sent, timers, service } = arcRig();
    service.patch("sq", "q", { text: "Who lit it?" });
    service.sync(lists([{ id: "q", text: "Who?", status: "open" }]), [board], "b1");
    expect(service.records().storyQuestions[0]).toMatchObject({ text: "Who lit it?" });
    expect(sent).toEqual([]);
    timers.run();
    expect(sent).toEqual([{ type: "sq-update", payload: [{ id: "q", text: "Who lit it?", status: "open" }] }]);
    // Once sent, the planner's list is taken again.
    service.sync(lists([{ id: "q", text: "Who lit the lamp?", status: "open" }]), [board], "b1");
    expect(service.records().storyQuestions[0]).toMatchObject({ text: "Who lit the lamp?" });
  });

  it.each([
    ["a status", (s: MirrorArcService) => s.patch("sq", "q", { status: "answered" }), ["q"]],
    ["a removal", (s: MirrorArcService) => s.remove("sq", "q"), []],
    ["a new arc on the active board", (s: MirrorArcService) => void s.create("sq", { origin: "panel" }), ["q", "new"]],
  ])("sends %s at once, taking the place of typing that waited", (_name, act, ids) => {
    const { sent, timers, service } = arcRig();
    service.patch("sq", "q", { text: "Who lit it?" });
    act(service);
    expect(timers.waiting()).toBe(0);
    expect(sent).toHaveLength(1);
    const payload = (sent[0] as { payload: { id: string }[] }).payload;
    expect(payload.map((a) => (a.id === "q" ? "q" : "new"))).toEqual(ids);
    if (ids.includes("new")) expect((payload[1] as { plannerIds?: string[] }).plannerIds).toEqual(["b1"]);
  });

  it("knows the active board's cards by uid and an edit that changes nothing sends nothing", () => {
    const { sent, service } = arcRig();
    expect(service.places().get("c2")).toEqual({ slot: 1, stack: null });
    expect(service.patch("sq", "missing", { text: "x" })).toBe(false);
    expect(service.remove("sq", "missing")).toBe(false);
    expect(sent).toEqual([]);
  });
});

describe("the Dashboard's mirror of the objects", () => {
  it("sends a new object at once and a rename after the pause, not taking the planner's older list meanwhile", () => {
    const sent: DashboardMessage[] = [];
    const timers = handTimers();
    const mirror = new MirrorObjects((m) => sent.push(m), timers);
    mirror.sync([{ id: "o1", name: "Lamp" }]);
    mirror.store.select("o1");
    expect(sent).toEqual([]);
    mirror.store.change("o1", (o) => ({ ...o, name: "Storm lamp" }));
    mirror.sync([{ id: "o1", name: "Lamp" }]);
    expect(mirror.store.objects()[0].name).toBe("Storm lamp");
    timers.run();
    mirror.store.update((l) => [...l, { ...l[0], id: "o2", name: "Key" }]);
    const names = sent.map((m) => (m as { objects: { name: string }[] }).objects.map((o) => o.name));
    expect(names).toEqual([["Storm lamp"], ["Storm lamp", "Key"]]);
  });
});

describe("the Dashboard's mirror of the places' notebooks", () => {
  const entry = {
    id: "le-1",
    field: "purpose",
    text: "Ferries",
    sceneRefs: [],
    sceneRefStacks: [],
    sceneRefUids: [],
    sceneRefBoardIds: [],
  };

  it("sends typing after the pause, a photo at once, and keeps both through older notebooks", () => {
    const sent: DashboardMessage[] = [];
    const timers = handTimers();
    const mirror = new MirrorPlaces((m) => sent.push(m), timers);
    const older = { Quay: { notes: "", photo: null, entries: [entry] } };
    mirror.sync(older);
    mirror.edit("Quay", (p) => ({ ...p, notes: "Cold" }));
    mirror.sync({ ...older });
    expect(mirror.get().Quay.notes).toBe("Cold");
    expect(sent).toEqual([]);
    mirror.edit("Quay", (p) => ({ ...p, photo: "data:image/png;base64,AAAA" }));
    expect(timers.waiting()).toBe(0);
    expect(sent).toEqual([
      { type: "loc-profile", name: "Quay", profile: { notes: "Cold", photo: "data:image/png;base64,AAAA", entries: [entry] } },
    ]);
  });

  it("moves a renamed place's notebook, sending what waited under the old name first", () => {
    const sent: DashboardMessage[] = [];
    const mirror = new MirrorPlaces((m) => sent.push(m), handTimers());
    mirror.sync({ Quay: { notes: "", photo: null, entries: [] } });
    mirror.edit("Quay", (p) => ({ ...p, notes: "Cold" }));
    mirror.rename("Quay", "Old quay");
    expect(sent).toEqual([{ type: "loc-profile", name: "Quay", profile: { notes: "Cold", photo: null, entries: [] } }]);
    expect(Object.keys(mirror.get())).toEqual(["Old quay"]);
    expect(mirror.get()["Old quay"].notes).toBe("Cold");
  });
});
