// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { testRoot } from "../../kit/testing/testRoot";
import { getSchedule, setPlanContext, updateSchedule } from "../../schedule";
import { buildPlanContext, defaultSchedule, sanitiseSchedule, type ProjectSummary } from "../../schedule/model";
import { ProjectLastWorked, ProjectLikelyDone, ProjectWip } from "./ProjectWip";

const t = testRoot();
const NOW = new Date(2026, 2, 4, 10).getTime();
const SUMMARY: ProjectSummary = {
  id: "p",
  name: "The Quay",
  path: "/work/The Quay.qlmr",
  books: [
    { id: "p:b", name: "The Quay", backstage: false, deadline: "2026-09-01", bookTarget: 80000, cards: [], history: {}, pages: null },
  ],
  activeSecByDay: {},
};

function draw(summary: ProjectSummary | null) {
  const plan = () =>
    setPlanContext(
      buildPlanContext({
        schedule: getSchedule(),
        now: NOW,
        open: { id: "p", summary, activeBoardId: "b", cards: [], activeSecByDay: null },
      }),
    );
  plan();
  const props = { onGoWriting: vi.fn(), onSaveAs: vi.fn() };
  act(() => t.root.render(<ProjectWip {...props} />));
  return { props, plan };
}

const button = (label: string) => [...t.host.querySelectorAll("button")].find((b) => b.textContent === label)!;
const box = () => t.host.querySelector<HTMLInputElement>('input[aria-label="Work in progress"]')!;

afterEach(() => updateSchedule(() => defaultSchedule()));

describe("Project Info's Work in progress", () => {
  it("puts the project into production, shelves it for a month and takes it out again", () => {
    const { props, plan } = draw(SUMMARY);
    act(() => {
      box().click();
      plan();
    });
    expect(getSchedule().projects.p?.state).toBe("production");
    expect(t.host.textContent).toContain("In production");
    act(() => button("Change").click());
    expect(props.onGoWriting).toHaveBeenCalled();
    act(() => button("Shelve").click());
    act(() => button("A month").click());
    expect([getSchedule().projects.p?.state, getSchedule().projects.p?.shelvedUntil]).toEqual(["shelved", "2026-04-03"]);
    act(() => box().click());
    expect(getSchedule().projects.p?.state).toBe("out");
  });

  it("asks for a file before the project can join", () => {
    const { props } = draw(null);
    expect(box().disabled).toBe(true);
    expect(t.host.textContent).toContain("Save this project to a file first, then it can go on your Welcome screen.");
    act(() => button("Save As…").click());
    expect(props.onSaveAs).toHaveBeenCalledTimes(1);
  });

  it("gives Where it stands the first book's likely finish and the last day worked on", () => {
    updateSchedule(() =>
      sanitiseSchedule({
        week: { hours: [2, 2, 2, 2, 2, 2, 2] },
        ownEstimate: 500,
        projects: { p: { name: "The Quay", path: SUMMARY.path, books: SUMMARY.books } },
        activity: {
          p: { name: "The Quay", mark: null, days: { "2026-03-02": { words: 350, changes: [] }, "2026-03-03": { words: 0, changes: [] } } },
        },
      }),
    );
    draw(SUMMARY);
    act(() =>
      t.root.render(
        <p>
          <ProjectLikelyDone />|<ProjectLastWorked />
        </p>,
      ),
    );
    const [likely, last] = (t.host.textContent ?? "").split("|");
    expect(likely).toMatch(/^likely done \d+ \w+ 202\d$/);
    expect(last).toBe("2 March 2026");
  });
});
