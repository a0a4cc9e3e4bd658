// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { PlannerController, createMemorySession } from "../../controller";
import { defaultSettings } from "../../../settings";
import { testBoard } from "../../view/testBoards";
import { WordCountPanel } from "./WordCountPanel";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

const words = (n: number) => `<p>${"word ".repeat(n).trim()}</p>`;

function mount() {
  const board = {
    ...testBoard([
      { track: "Part One", card: "Arrival", note: words(120) },
      { card: "Research", note: words(60) },
    ]),
    slotModes: [null, "research" as const],
    wordHistory: { "2026-05-09": 100 },
  };
  const session = createMemorySession({ boards: [board] });
  const controller = new PlannerController({ session });
  const render = () =>
    root!.render(
      <WordCountPanel
        id="wordCount"
        context={{ board: controller.board()!, controller, session, settings: defaultSettings() }}
        onClose={() => {}}
        now={new Date(2026, 4, 10, 12)}
      />,
    );
  act(() => {
    root = createRoot(host);
    render();
  });
  session.subscribe(() => act(render));
  return { controller };
}

const q = <T extends HTMLElement = HTMLElement>(css: string) => host.querySelector<T>(css)!;
const type = (el: HTMLInputElement, value: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });

beforeEach(() => {
  host = document.createElement("div");
  document.body.appendChild(host);
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
});

describe("the Word Count panel", () => {
  it("shows the written total, today's words from the history and the research scene's target as fixed", () => {
    mount();
    expect(q(".qm-wc-summary .qm-wc-big").textContent).toBe("120");
    expect(q(".qm-wc-today .qm-wc-big").textContent).toBe("20");
    const targets = host.querySelectorAll<HTMLInputElement>(".qm-wc-scene-target");
    expect([...targets].map((t) => t.disabled)).toEqual([false, true]);
  });

  it("stores a project target on leaving the field and a preset at once, and clears a bad entry", () => {
    const { controller } = mount();
    const field = q<HTMLInputElement>(".qm-wc-target-input");
    type(field, "1,500");
    act(() => field.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(controller.board()!.targetWordCount).toBe(1500);
    expect(q(".qm-wc-progress p").textContent).toContain("8% · 120 words / 1,500 words written");
    type(field, "lots");
    act(() => field.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(controller.board()!.targetWordCount).toBeNull();
    act(() => [...host.querySelectorAll<HTMLButtonElement>(".qm-wc-preset")].find((b) => b.textContent?.startsWith("Novella"))!.click());
    expect(controller.board()!.targetWordCount).toBe(30000);
  });

  it("stores a scene's target on each change", () => {
    const { controller } = mount();
    type(q<HTMLInputElement>(".qm-wc-scene-target"), "800");
    expect((controller.board()!.slotWordCounts as unknown[])[0]).toBe(800);
    type(q<HTMLInputElement>(".qm-wc-scene-target"), "0");
    expect((controller.board()!.slotWordCounts as unknown[])[0] ?? null).toBeNull();
  });
});
