// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { buildPlanContext, sanitiseSchedule, type PlanNote } from "../../model";
import { getSchedule, noteScheduleParts, reviseOn, setPlanContext, subscribeSchedule, updateSchedule } from "../../store";
import { ScheduleTaskHost } from "./ScheduleTaskHost";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

// Wednesday 7 January 2026; the week writes on weekdays only.
const NOW = new Date(2026, 0, 7, 10).getTime();
let root: Root | null = null;
let stop: () => void = () => {};

function mount(notes: PlanNote[] = []) {
  updateSchedule(() =>
    sanitiseSchedule({ week: { hours: [0, 2, 2, 2, 2, 2, 0] }, projects: { p: { name: "P", books: [{ id: "p:b", name: "Novel" }] } } }),
  );
  const plan = () =>
    setPlanContext(
      buildPlanContext({
        schedule: getSchedule(),
        now: NOW,
        open: { id: "p", activeBoardId: "b", summary: null, cards: [], activeSecByDay: null, notes },
      }),
    );
  plan();
  stop = subscribeSchedule(plan);
  const host = document.createElement("div");
  document.body.appendChild(host);
  act(() => {
    root = createRoot(host);
    root.render(<ScheduleTaskHost />);
  });
}

const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]');
const button = (label: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === label);
const click = (label: string) => act(() => button(label)!.click());
const field = (label: string) => document.querySelector<HTMLInputElement>(`input[aria-label="${label}"]`)!;
const dayField = () => dialog()!.querySelector<HTMLInputElement>('input[type="date"]')!;

function type(input: HTMLInputElement, value: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

beforeEach(() => {
  vi.useFakeTimers({ now: NOW, toFake: ["Date"] });
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  stop();
  document.body.innerHTML = "";
  vi.useRealTimers();
});

describe("the task dialog for a card", () => {
  it("plans the revision from tomorrow with the measure's minutes", () => {
    const notes: PlanNote[] = [
      { id: "n1", text: "Fix the tide", action: "fix", label: "Task", gap: false, cardUid: "u1", cardTitle: "Storm" },
      { id: "n2", text: "", action: null, label: "Task", gap: true, cardUid: "u1", cardTitle: "Storm" },
    ];
    mount(notes);
    act(() => reviseOn({ uid: "u1", title: "Storm", status: "draft1" }));
    expect(dialog()?.textContent).toContain("Revise Storm");
    expect(dialog()!.textContent).toContain("ticks itself once the scene moves to its next draft");
    expect(dayField().value).toBe("2026-01-08");
    expect(dayField().min).toBe("2026-01-07");
    // By notes and gaps, the schedule's measure until the writer picks another.
    expect(dialog()!.textContent).toContain("1 open note and 1 gap left: about 30 minutes");
    expect(field("Time it takes").value).toBe("30");
    click("Line editing");
    expect(getSchedule().reviseMeasure).toBe("flags");
    expect(dialog()!.textContent).toContain("Line Editing does not read this card, so the usual time: about 45 minutes");
    expect(field("Time it takes").value).toBe("45");
    type(field("Time it takes"), "2000");
    // Typed minutes stand: the measure's line stays, its minutes go.
    expect(dialog()!.textContent).toContain("Line Editing does not read this card, so the usual time");
    expect(dialog()!.textContent).not.toContain("about 45 minutes");
    click("Plan the revision");
    expect(dialog()).toBeNull();
    const [job] = getSchedule().jobs;
    expect(job).toMatchObject({
      projectId: "p",
      kind: "revise",
      title: "Revise Storm",
      date: "2026-01-08",
      minutes: 600,
      cardUid: "u1",
      startStage: "draft1",
      done: false,
      moved: 0,
    });
    expect(job.id).toMatch(/^job-[0-9a-z]+-[0-9a-z]{4}$/);
  });

  it("adds nothing on Cancel or with a day before today", () => {
    mount();
    act(() => reviseOn({ uid: "u1", title: "Storm", status: null }));
    type(dayField(), "2026-01-06");
    expect(button("Plan the revision")!.disabled).toBe(true);
    click("Cancel");
    expect(dialog()).toBeNull();
    expect(getSchedule().jobs).toEqual([]);
  });
});

describe("the task dialog for a note", () => {
  const note = { id: "n1", text: "Check the tide tables", action: "research", cardUid: "u1" } as const;

  it("plans the note's task today, and shows the day it is planned for", () => {
    mount();
    const makeTask = vi.fn();
    act(() => noteScheduleParts.pickDay(note, makeTask));
    expect(dialog()!.textContent).toContain("Ticking it there ticks the note, and the other way round.");
    expect(dayField().value).toBe("2026-01-07");
    expect(field("Time it takes").value).toBe("30");
    click("Tomorrow");
    expect(dayField().value).toBe("2026-01-08");
    click("Today");
    click("Add to my Schedule");
    expect(getSchedule().jobs[0]).toMatchObject({
      kind: "research",
      title: "Research: Check the tide tables",
      source: "research:n1",
      date: "2026-01-07",
    });
    // A note that is a task already stays as it is.
    expect(makeTask).not.toHaveBeenCalled();
    expect(noteScheduleParts.plannedDay("n1")).not.toBeNull();
    expect(noteScheduleParts.plannedDay("n2")).toBeNull();
    // Planned again, it moves: one note, one job.
    act(() => noteScheduleParts.pickDay(note, makeTask));
    click("Tomorrow");
    click("Add to my Schedule");
    expect(getSchedule().jobs.map((j) => j.date)).toEqual(["2026-01-08"]);
  });

  it("makes a note without an action a task, planned or not", () => {
    mount();
    const makeTask = vi.fn();
    act(() => noteScheduleParts.pickDay({ ...note, action: null }, makeTask));
    expect(field("Time it takes").value).toBe("20");
    click("Just make it a task");
    expect(makeTask).toHaveBeenCalledTimes(1);
    expect(getSchedule().jobs).toEqual([]);
    expect(dialog()).toBeNull();

    act(() => noteScheduleParts.pickDay({ ...note, action: null }, makeTask));
    click("Add to my Schedule");
    expect(makeTask).toHaveBeenCalledTimes(2);
    expect(getSchedule().jobs[0]).toMatchObject({ kind: "housekeeping", title: "Task: Check the tide tables", source: "note:n1" });
  });
});
