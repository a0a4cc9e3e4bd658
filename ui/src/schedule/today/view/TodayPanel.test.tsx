// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { PlannerController, createMemorySession } from "../../../planner/controller";
import { defaultSettings } from "../../../settings";
import { testBoard } from "../../../planner/view/testBoards";
import { buildPlanContext, sanitiseSchedule } from "../../model";
import { getSchedule, setPlanContext, subscribeSchedule, updateSchedule } from "../../store";
import { onScheduleWindowRequest } from "../../store";
import { TodayPanel } from "./TodayPanel";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;
const NOW = new Date(2026, 0, 7, 10).getTime();

function mount() {
  const board = testBoard([{ track: "Part One", card: "Storm" }]);
  const session = createMemorySession({ boards: [board] });
  const controller = new PlannerController({ session });
  updateSchedule(() =>
    sanitiseSchedule({
      week: { hours: [0, 2, 2, 2, 2, 2, 0] },
      ownEstimate: 500,
      projects: { p: { name: "P", books: [{ id: "p:b", name: "Novel", bookTarget: 9000 }] } },
    }),
  );
  // The planner's feed stands in: the plan follows every change of the schedule.
  const plan = () =>
    setPlanContext(
      buildPlanContext({
        schedule: getSchedule(),
        now: NOW,
        open: {
          id: "p",
          activeBoardId: "b",
          summary: { id: "p", name: "P", path: "/p.qlmr", books: getSchedule().projects.p.books, activeSecByDay: {} },
          cards: [],
          activeSecByDay: null,
        },
      }),
    );
  plan();
  const stop = subscribeSchedule(plan);
  act(() => {
    root = createRoot(host);
    root.render(
      <TodayPanel
        id="today"
        context={{ board: controller.board()!, controller, session, settings: defaultSettings() }}
        onClose={() => {}}
      />,
    );
  });
  return stop;
}

const button = (label: string) => [...host.querySelectorAll("button")].find((b) => b.textContent?.trim() === label)!;
const click = (label: string) => act(() => button(label).click());

beforeEach(() => {
  host = document.createElement("div");
  document.body.appendChild(host);
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
});

describe("TodayPanel", () => {
  it("adds a job of the writer's own for today, and takes the day off", () => {
    const stop = mount();
    expect(host.textContent).toContain("Jobs today");
    click("+ Add a job");
    click("Your own job");
    const field = host.querySelector<HTMLInputElement>("input[aria-label='The job']")!;
    act(() => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      set.call(field, "Read act one aloud");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    click("Add the job");
    expect(getSchedule().jobs.map((j) => [j.title, j.date, j.kind, j.projectId])).toEqual([
      ["Read act one aloud", "2026-01-07", "own", "p"],
    ]);
    expect(host.textContent).toContain("Read act one aloud");
    click("I can't work today");
    expect(getSchedule().week.daysOff).toEqual(["2026-01-07"]);
    expect(host.textContent).toContain("Today is a day off");
    stop();
  });

  it("asks for the Schedule window from its button", () => {
    const stop = mount();
    const asked: string[] = [];
    const off = onScheduleWindowRequest((r) => asked.push(r));
    click("Open Schedule");
    off();
    expect(asked).toEqual(["open"]);
    stop();
  });
});
