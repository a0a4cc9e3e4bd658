// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import type { Board } from "../../../planner/model";
import { usePanelHost } from "../../../planner/toolbar/view";
import { testBoard } from "../../../planner/view/testBoards";
import { requestSprint, toggleSprintTimer } from "../sprintRequests";
import { SprintBar } from "./SprintBar";
import { usePageSprint } from "./usePageSprint";
import { WaveClock } from "./WaveClock";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

function Page({ board, waveform = false }: { board: Board; waveform?: boolean }) {
  const panels = usePanelHost();
  const sprint = usePageSprint(board, "ns", panels);
  if (!sprint.open) return null;
  return (
    <>
      {waveform && <div className="strip" />}
      {waveform && <WaveClock sprint={sprint} />}
      <SprintBar sprint={sprint} place="planner" bigClock={waveform} />
    </>
  );
}

const boardWith = (note: string): Board => ({ ...testBoard([{ track: "One", card: "Storm" }]), id: "b", notes: [note] });

function show(board: Board) {
  act(() => root!.render(<Page board={board} />));
}

function press(label: string) {
  const b = [...host.querySelectorAll("button")].find((x) => x.textContent === label);
  if (!b) throw new Error(`no button ${label}`);
  act(() => b.click());
}

const buttons = () => [...host.querySelectorAll(".qm-sprint-actions button")].map((b) => b.textContent);

beforeEach(() => {
  vi.useFakeTimers();
  // No canvas here: the fireworks give way at once.
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockReturnValue(null);
  host = document.createElement("div");
  document.body.append(host);
  root = createRoot(host);
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("the sprint bar", () => {
  it("opens from the menu and closes again, and a sprint set up elsewhere arrives ready with its length and goal", () => {
    show(boardWith("one two"));
    expect(host.querySelector(".qm-sprint")).toBeNull();
    act(() => toggleSprintTimer());
    expect(host.querySelector(".qm-sprint-lengths")?.textContent).toBe("25m work · 5m break");
    act(() => toggleSprintTimer());
    expect(host.querySelector(".qm-sprint")).toBeNull();
    act(() => requestSprint(40, 200));
    const [work] = host.querySelectorAll<HTMLInputElement>(".qm-sprint-lengths input");
    expect([work.value, host.querySelector<HTMLInputElement>(".qm-sprint-goal input")!.value]).toEqual(["40", "200"]);
  });

  it("counts the words added since START against the goal and ends with the check-in", () => {
    show(boardWith("one two three"));
    act(() => requestSprint(1, 2));
    press("START");
    expect(buttons()).toEqual(["⏸ Pause", "Abandon"]);
    show(boardWith("one two three four five"));
    act(() => vi.advanceTimersByTime(300));
    expect(host.querySelector(".qm-sprint-progress")?.textContent).toBe("2/2");
    expect(host.querySelector(".qm-sprint-progress")?.classList.contains("is-met")).toBe(true);
    expect(host.querySelector(".qm-sprint-fireworks")).not.toBeNull();
    act(() => vi.advanceTimersByTime(60_000));
    expect(host.querySelector(".qm-sprint-done")?.textContent).toBe("Sprint complete. Log your words ↓");
    expect(document.activeElement).toBe(host.querySelector(".qm-sprint-checkin input"));
    press("Skip");
    expect(buttons()).toEqual(["⏸ Pause", "End"]);
    expect(host.querySelector(".qm-sprint-quote")?.textContent).toMatch(/^“.+” · Quillmere$/);
  });

  it("a locked sprint offers no way to stop, only to pause", () => {
    show(boardWith(""));
    act(() => toggleSprintTimer());
    press("🔓");
    press("START");
    expect(buttons()).toEqual(["⏸ Pause"]);
    expect(host.querySelector<HTMLButtonElement>(".qm-sprint-lock")!.disabled).toBe(true);
  });

  it("with the waveform shown the time and the break's quote stand large over it, and the bar leaves its own clock out", () => {
    act(() => root!.render(<Page board={boardWith("")} waveform />));
    act(() => toggleSprintTimer());
    expect(host.querySelector(".qm-sprint-wave-face")).toBeNull();
    press("START");
    expect(host.querySelector(".qm-sprint-wave-face .qm-dot-clock")?.getAttribute("aria-label")).toBe("Sprint time left 25:00");
    expect(host.querySelector(".qm-sprint .qm-dot-clock")).toBeNull();
    act(() => vi.advanceTimersByTime(25 * 60_000));
    press("Skip");
    expect(host.querySelector(".qm-sprint-wave-quote")?.textContent).toMatch(/^“.+” · Quillmere$/);
    expect(host.querySelector(".qm-sprint-quote")).toBeNull();
  });
});
