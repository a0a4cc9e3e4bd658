// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import type { TourStep } from "../model/tourSteps";
import { MISSING_TARGET_MS, TourOverlay, type TourOverlayProps } from "./TourOverlay";

const t = testRoot();

const STEPS: TourStep[] = [
  { id: "hello", placement: "center", title: "Hello", body: "First." },
  { id: "late", target: "late-panel", action: "panel-notes", title: "{Groups} view", body: "One {group}." },
  { id: "part", placement: "center", divider: true, title: "Part Two", body: "Next part.", action: "card-dock" },
];

function draw(props: Partial<TourOverlayProps> = {}) {
  const handlers = { onClose: vi.fn(), onFinish: vi.fn(), onAction: vi.fn() };
  act(() => t.root.render(<TourOverlay open steps={STEPS} {...handlers} {...props} />));
  return handlers;
}

const card = () => t.host.querySelector<HTMLElement>(".qm-tour-card")!;
const text = (sel: string) => t.host.querySelector(sel)?.textContent ?? null;
const press = (key: string) => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key })));

afterEach(() => {
  vi.useRealTimers();
  document.querySelector("#late-panel")?.remove();
});

describe("the tour card", () => {
  it("counts the steps, moves with the arrow keys within the first and last, and runs each step's action as it is entered", () => {
    const { onAction } = draw();
    expect([text(".qm-tour-count"), text(".qm-tour-back"), text(".qm-tour-skip")]).toEqual(["1 / 3", null, "Skip tour"]);
    press("ArrowLeft");
    expect(text(".qm-tour-count")).toBe("1 / 3");
    press("ArrowRight");
    press("ArrowRight");
    press("ArrowRight");
    expect(text(".qm-tour-count")).toBe("3 / 3");
    expect(onAction.mock.calls.map((c) => c[0])).toEqual([null, "panel-notes", "card-dock"]);
  });

  it("marks a part's first step, and on the last step offers Get Started, which finishes, with no Skip", () => {
    const { onFinish, onClose } = draw();
    press("ArrowRight");
    press("ArrowRight");
    expect([text(".qm-tour-section"), text(".qm-tour-next"), text(".qm-tour-skip")]).toEqual(["New Section", "Get Started", ""]);
    act(() => t.host.querySelector<HTMLButtonElement>(".qm-tour-next")!.click());
    expect([onFinish.mock.calls.length, onClose.mock.calls.length]).toEqual([1, 0]);
  });

  it.each([
    ["book", "Chapters view", "One chapter."],
    ["script", "Scenes view", "One scene."],
  ] as const)("names the %s style's word for chapters", (style, title, body) => {
    draw({ writingStyle: style });
    press("ArrowRight");
    expect([text(".qm-tour-title"), text(".qm-tour-body")]).toEqual([title, body]);
  });

  it("ends on Escape, and on a click outside the card only on a centred step", () => {
    const { onClose } = draw();
    press("ArrowRight");
    act(() => t.host.querySelector<HTMLElement>(".qm-tour-catch")!.click());
    expect(onClose).not.toHaveBeenCalled();
    press("ArrowLeft");
    act(() => t.host.querySelector<HTMLElement>(".qm-tour-catch")!.click());
    expect(onClose).toHaveBeenCalledTimes(1);
    press("Escape");
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});

describe("a step whose control has not appeared", () => {
  it("shows its card in the centre only after the wait when nothing was placed before", () => {
    vi.useFakeTimers();
    draw({ steps: [STEPS[1]] });
    act(() => vi.advanceTimersByTime(MISSING_TARGET_MS - 1));
    expect(card().style.visibility).toBe("hidden");
    act(() => vi.advanceTimersByTime(1));
    expect(card().style.visibility).toBe("visible");
    expect(t.host.querySelector("[data-tour-lit]")).toBeNull();
  });

  it("keeps the card where the step before put it, and lights the control once it exists", async () => {
    draw();
    const before = { left: card().style.left, top: card().style.top };
    press("ArrowRight");
    expect({ left: card().style.left, top: card().style.top, shown: card().style.visibility }).toEqual({ ...before, shown: "visible" });
    const panel = document.createElement("div");
    panel.id = "late-panel";
    panel.dataset.tour = "late-panel";
    document.body.appendChild(panel);
    await act(() => new Promise((r) => setTimeout(r, 50)));
    expect(t.host.querySelector("[data-tour-lit]")?.getAttribute("data-tour-lit")).toBe("late-panel");
  });
});
