import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import type { Board } from "../../planner/model";
import { defaultSchedule, sanitiseSchedule } from "../model";
import { provideBoardArcs } from "./boardArcs";
import { provideNoteDone } from "./noteDone";
import { getSchedule, setJobDone, updateSchedule } from "./pageSchedule";
import { getPlanContext } from "./planStore";
import { startPlannerSchedule, type PlannerSources, type ScheduleSessionState } from "./plannerSchedule";

/** A board of `scenes` cards, the first `written` of them with `lines` one-line paragraphs of three words. */
function board(id: string, writingStyle: Board["writingStyle"], scenes: number, written: number, lines: number): Board {
  const note = Array.from({ length: lines }, (_, i) => `Line ${i} here`).join("\n\n");
  const col = <T>(v: (i: number) => T) => Array.from({ length: scenes }, (_, i) => v(i));
  return {
    id,
    name: id,
    writingStyle,
    slotIds: col(() => -1),
    slotUids: col((i) => `${id}-${i}`),
    titles: col(() => "Scene"),
    notes: col((i) => (i < written ? note : null)),
    slotModes: col(() => "writing"),
    targetDeadline: "2027-01-01",
  } as Board;
}

/** Starts the feed over one board and saves once; answers a further save and the stop. */
function saveOnce(b: Board, sources: Partial<PlannerSources> = {}) {
  const listeners = new Set<() => void>();
  let state: ScheduleSessionState = {
    ready: true,
    boards: [b],
    activeBoardId: b.id,
    currentPath: "/work/film.qlmr",
    displayName: "film.qlmr",
    namespace: "ns",
    saveStatus: { kind: "idle", at: null },
  };
  const stop = startPlannerSchedule(
    { getState: () => state, subscribe: (l) => (listeners.add(l), () => listeners.delete(l)) },
    () => new Date(2026, 2, 4, 10).getTime(),
    sources,
  );
  const save = (at: number) => {
    state = { ...state, saveStatus: { kind: "saved", at } };
    for (const l of listeners) l();
  };
  save(1);
  return Object.assign(stop, { saveAgain: () => save(2) });
}

afterEach(() => updateSchedule(() => defaultSchedule()));

describe("the planner's feed on a save", () => {
  it("stores each script's words per page with the project", () => {
    saveOnce(board("s", "script", 3, 3, 90))();
    expect(getSchedule().projects.ns?.name).toBe("film");
    expect(getSchedule().pageRatio["ns:s"]).toBeGreaterThan(70);
  });

  it("keeps the Writing Record's time by day with the project", () => {
    saveOnce(board("n", "book", 3, 3, 3), { activeSecByDay: () => ({ "2026-03-03": 1800, "2026-03-04": 600 }) })();
    expect(getSchedule().projects.ns?.activeSecByDay).toEqual({ "2026-03-03": 1800, "2026-03-04": 600 });
  });

  it("records the plants paid off and the questions answered since the day's first look", () => {
    let status = "open";
    const off = provideBoardArcs(() => ({
      plantPayoffs: [{ id: "p1", name: "The locket", status: status === "open" ? "open" : "paid-off" }] as never,
      storyQuestions: [{ id: "q1", text: "Who rang?", status: status === "open" ? "open" : "answered" }] as never,
    }));
    const feed = saveOnce(board("n", "book", 3, 3, 3));
    status = "closed";
    feed.saveAgain();
    feed();
    off();
    const day = getSchedule().activity.ns?.days["2026-03-04"];
    expect([day?.plantsPaid, day?.questionsAnswered]).toEqual([["The locket"], ["Who rang?"]]);
  });

  it("logs the day's story debt and gives the plan the threads still open", async () => {
    const off = provideBoardArcs(() => ({
      plantPayoffs: [
        { id: "p1", status: "open" },
        { id: "p2", status: "paid-off" },
      ] as never,
      storyQuestions: [{ id: "q1", status: "open" }] as never,
    }));
    const stop = saveOnce(board("n", "book", 10, 8, 3), {
      basics: () => ({ cast: ["Ann", "Bo"], places: ["Quay"], placeFields: () => new Set<string>() }),
      profiles: () => ({ Ann: [{ type: "what" }, { type: "need" }, { type: "fear" }] }),
    });
    await Promise.resolve();
    stop();
    off();
    expect(getSchedule().debt.ns?.["2026-03-04"]).toEqual({ tasks: 0, gaps: 0, basics: 2, plants: 1, questions: 1 });
    expect(getPlanContext()?.payDebt).toEqual({ plants: 1, questions: 1, scenesLeft: 2, scenesTotal: 10, pressing: true });
  });

  it("keeps a job planned from a note and its note in one done state, whichever changed", async () => {
    const note = (done: boolean) => ({
      ...board("n", "book", 2, 2, 3),
      stickyNotes: [{ id: "n1", text: "Tide tables", action: "research", done }],
    });
    updateSchedule(() =>
      sanitiseSchedule({ jobs: [{ id: "j1", projectId: "ns", kind: "research", title: "Research: Tide tables", source: "research:n1" }] }),
    );
    const listeners = new Set<() => void>();
    let state: ScheduleSessionState = {
      ready: true,
      boards: [note(false)],
      activeBoardId: "n",
      currentPath: null,
      displayName: null,
      namespace: "ns",
      saveStatus: { kind: "idle", at: null },
    };
    const stop = startPlannerSchedule({ getState: () => state, subscribe: (l) => (listeners.add(l), () => listeners.delete(l)) });
    const change = async (done: boolean) => {
      state = { ...state, boards: [note(done)] };
      for (const l of listeners) l();
      await Promise.resolve();
    };
    await Promise.resolve();
    expect(getSchedule().jobs[0].done).toBe(false);
    await change(true);
    expect([getSchedule().jobs[0].done, getSchedule().jobs[0].doneBy]).toEqual([true, "board"]);
    await change(false);
    expect(getSchedule().jobs[0].done).toBe(false);
    // Ticked in the Schedule, the job ticks its note; the note's own next look then changes nothing more.
    const written: [string, boolean][] = [];
    const off = provideNoteDone((id, done) => written.push([id, done]));
    setJobDone("j1", true, "hand");
    await Promise.resolve();
    expect(written).toEqual([["n1", true]]);
    await change(true);
    expect([written.length, getSchedule().jobs[0].done]).toEqual([1, true]);
    off();
    stop();
  });
});

describe("the revision estimate by Line Editing flags", () => {
  /** Two cards with their drafts done, planned once by a measure over the flags the page counts. */
  async function planned(flags: Record<string, number | null>, reviseMeasure: "flags" | "notes" = "flags") {
    updateSchedule(() => sanitiseSchedule({ reviseMeasure }));
    const b = { ...board("n", "book", 2, 2, 3), statuses: ["draft1+done", "draft2+done"] } as Board;
    const asked: string[] = [];
    const lineFlags = () => (on: Board, uid: string) => {
      asked.push(`${on.id}/${uid}`);
      return flags[uid] ?? null;
    };
    const stop = saveOnce(b, { lineFlags });
    await Promise.resolve();
    stop();
    return { ctx: getPlanContext()!, asked };
  }

  it("reads the flags left on each card into the suggestions and the estimate", async () => {
    const { ctx, asked } = await planned({ "n-0": 7, "n-1": 40 });
    expect(ctx.suggestions.map((s) => [s.cardUid, s.minutes, s.reason.split(" · ")[1]])).toEqual([
      ["n-0", 15, "7 line-editing flags left"],
      ["n-1", 80, "40 line-editing flags left"],
    ]);
    expect(asked).toEqual(["n/n-0", "n/n-1"]);
    expect(ctx.reviseSizeOf("n-1")).toEqual({ minutes: 80, line: "40 line-editing flags left" });
    expect(ctx.reviseSizeOf("gone")).toEqual({ minutes: 45, line: "Line Editing does not read this card, so the usual time" });
  });

  it("says when none are left, or when Line Editing does not read the card", async () => {
    const { ctx } = await planned({ "n-0": 0, "n-1": null });
    expect(ctx.reviseSizeOf("n-0")).toEqual({ minutes: 15, line: "No line-editing flags left, so a quick read" });
    expect(ctx.reviseSizeOf("n-1")).toEqual({ minutes: 45, line: "Line Editing does not read this card, so the usual time" });
  });

  it("counts nothing while the Schedule estimates by notes and gaps", async () => {
    const { ctx, asked } = await planned({ "n-0": 7 }, "notes");
    expect(ctx.suggestions).toHaveLength(2);
    expect(asked).toEqual([]);
    // The dialog may still show the other measure's estimate; that one card is counted then.
    expect(ctx.reviseSizeOf("n-0", "flags")?.line).toBe("7 line-editing flags left");
    expect(asked).toEqual(["n/n-0"]);
  });
});
