// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { buildPlanContext, sanitiseSchedule, type PlanContext } from "../../model";
import { getSchedule, subscribeSchedule, updateSchedule } from "../../store";
import ScheduleWindow from "./ScheduleWindow";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

// Wednesday 11 March 2026, mid-morning.
const NOW = new Date(2026, 2, 11, 10).getTime();
let root: Root | null = null;
let host: HTMLDivElement;
let stop: () => void = () => {};

function contextNow(): PlanContext {
  const s = getSchedule();
  return buildPlanContext({
    schedule: s,
    now: NOW,
    open: {
      id: "p",
      activeBoardId: "b",
      summary: { id: "p", name: "Harbour", path: "/harbour.qlmr", books: s.projects.p.books, activeSecByDay: {} },
      cards: [],
      activeSecByDay: null,
    },
  });
}

function mount() {
  updateSchedule(() =>
    sanitiseSchedule({
      week: { hours: [0, 2, 2, 2, 2, 2, 0] },
      ownEstimate: 500,
      projects: { p: { name: "Harbour", state: "production", books: [{ id: "p:b", name: "Harbour", bookTarget: 60000 }] } },
    }),
  );
  const draw = () => act(() => root!.render(<ScheduleWindow ctx={contextNow()} onClose={() => {}} />));
  act(() => {
    root = createRoot(host);
  });
  draw();
  stop = subscribeSchedule(draw);
}

const button = (label: string) => [...host.querySelectorAll("button")].find((b) => b.textContent?.trim() === label);
const click = (label: string) => act(() => button(label)!.click());
const dayCell = (day: string) => host.querySelector<HTMLElement>(`.qm-sched-month [data-day="${day}"]`)!;
const press = (day: string, shiftKey = false) =>
  act(() => void dayCell(day).dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0, shiftKey })));

beforeEach(() => {
  host = document.createElement("div");
  document.body.appendChild(host);
});

afterEach(() => {
  stop();
  act(() => root?.unmount());
  root = null;
  host.remove();
});

describe("the calendar's days", () => {
  it("takes the days from today on off when five days from yesterday are chosen", () => {
    mount();
    press("2026-03-10");
    press("2026-03-14", true);
    expect(host.querySelector(".qm-sched-pane h3")?.textContent).toBe("5 days");
    click("Take 4 days off");
    expect(getSchedule().week.blocks.map((b) => [b.from, b.to, b.hours])).toEqual([["2026-03-11", "2026-03-14", null]]);
    expect(dayCell("2026-03-11").className).toContain("qm-sched-day-off");
    expect(dayCell("2026-03-11").textContent).toContain("Days off");
    expect(dayCell("2026-03-10").className).not.toContain("qm-sched-day-off");
  });

  it("keeps different hours of 0 minutes as a range with no hours, not a day off", () => {
    mount();
    press("2026-03-12");
    click("Different hours");
    const minutes = host.querySelector<HTMLInputElement>("input[aria-label='Writing time each day']")!;
    act(() => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      set.call(minutes, "0");
      minutes.dispatchEvent(new Event("input", { bubbles: true }));
    });
    click("Set this day's hours");
    expect(getSchedule().week.blocks.map((b) => [b.from, b.to, b.hours])).toEqual([["2026-03-12", "2026-03-12", 0]]);
    expect(dayCell("2026-03-12").className).not.toContain("qm-sched-day-off");
  });

  it("moves a job only to a day from today on", () => {
    mount();
    updateSchedule((s) => ({
      ...s,
      jobs: [
        {
          id: "j1",
          projectId: "p",
          kind: "own",
          title: "Map the harbour",
          date: "2026-03-12",
          minutes: 30,
          cardUid: null,
          startStage: null,
          done: false,
          doneAt: null,
          doneBy: null,
          moved: 0,
          source: null,
          createdAt: 0,
        },
      ],
    }));
    press("2026-03-12");
    click("Move");
    press("2026-03-09");
    expect(getSchedule().jobs[0].date).toBe("2026-03-12");
    press("2026-03-16");
    expect(getSchedule().jobs[0].date).toBe("2026-03-16");
  });
});
