// @vitest-environment jsdom
import { act } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { testRoot } from "../../kit/testing/testRoot";
import { KEEP_ON_TOP_KEY } from "../model";
import { smallContent } from "../testing/guideFixture";
import { GuidePage } from "./GuidePage";

const t = testRoot(() => window.history.replaceState(null, "", "/guide"));
const content = smallContent();

beforeEach(() => {
  vi.useRealTimers();
  Element.prototype.scrollIntoView = vi.fn();
  Element.prototype.scrollTo = vi.fn() as unknown as Element["scrollTo"];
});

async function show(props: Partial<Parameters<typeof GuidePage>[0]> = {}) {
  const keepOnTop = vi.fn(async () => true);
  await act(async () => t.root.render(<GuidePage groups={content} storage={new MemoryStorage()} keepOnTop={keepOnTop} {...props} />));
  return keepOnTop;
}

const title = () => t.host.querySelector(".qm-guide-title")?.textContent;
const search = () => t.host.querySelector<HTMLInputElement>(".qm-guide-search-input")!;

async function type(text: string) {
  const input = search();
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  await act(async () => {
    setter.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("the guide page", () => {
  it("shows the first guide for an unknown hash, and a window's guide-goto moves it to a step, highlighted, without a history entry", async () => {
    window.history.replaceState(null, "", "/guide#nothing-here");
    await show();
    expect(title()).toBe("Overview of the platform");
    const entries = window.history.length;
    vi.useFakeTimers();
    await act(async () => {
      window.dispatchEvent(new CustomEvent("guide-goto", { detail: "reports/s04" }));
    });
    expect(title()).toBe("Reading your story's reports");
    expect(window.location.hash).toBe("#reports/s04");
    expect(window.history.length).toBe(entries);
    expect(t.host.querySelector(".is-highlighted")?.getAttribute("data-step")).toBe("s04");
    await act(async () => vi.advanceTimersByTime(400));
    expect(Element.prototype.scrollIntoView).toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTime(1400));
    expect(t.host.querySelector(".is-highlighted")).toBeNull();
  });

  it("numbers the steps, places pictures by their flags and offers the next guide across a group", async () => {
    window.history.replaceState(null, "", "/guide#reports");
    await show();
    const steps = [...t.host.querySelectorAll(".qm-guide-step")];
    expect(steps.map((s) => s.querySelector(".qm-guide-step-number")?.textContent)).toEqual(["1", "2", "3", "4"]);
    const layout = steps.map((s) => {
      const body = s.querySelector(".qm-guide-step-body")!;
      const img = body.querySelector("img.qm-guide-picture");
      return img ? `${body.firstElementChild === img ? "picture-first" : "text-first"}:${img.getAttribute("src")}` : "none";
    });
    expect(layout).toEqual([
      "text-first:/guide/reports/s01.webp",
      "picture-first:/guide/reports/s02.webp",
      "none",
      "text-first:/guide/reports/s04.webp",
    ]);
    expect(t.host.querySelector(".qm-guide-next")?.textContent).toBe(
      "Next, in WritingThe Beat Writer toolbar →About the beat writer toolbar.",
    );
  });

  it("drops a picture that fails to load and keeps its text", async () => {
    window.history.replaceState(null, "", "/guide#tour");
    await show();
    const img = t.host.querySelector<HTMLImageElement>(".qm-guide-picture")!;
    expect(img.hidden).toBe(true);
    await act(async () => img.dispatchEvent(new Event("error")));
    expect(t.host.querySelector('[data-step="s01"] .qm-guide-picture')).toBeNull();
    expect(t.host.querySelector('[data-step="s01"]')?.textContent).toContain("The board fills the window.");
  });

  it("lists matching steps with marked excerpts, says when nothing matches, and goes to a result", async () => {
    await show();
    await type("open");
    const hits = [...t.host.querySelectorAll(".qm-guide-hit")];
    expect(t.host.querySelector(".qm-guide-sidebar")?.textContent).toContain("2 steps");
    expect(hits.map((h) => h.querySelector("mark")?.textContent)).toEqual(["Open", "Open"]);
    await act(async () => (hits[1] as HTMLButtonElement).click());
    expect(window.location.hash).toBe("#reports/s04");
    await type("zebra crossing");
    expect(t.host.querySelector(".qm-guide-none")?.textContent).toBe("Nothing in the guide matches “zebra crossing”.");
    await act(async () => search().dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(search().value).toBe("");
    expect(t.host.querySelector(".qm-guide-link.is-current")?.textContent).toBe("Reading your story's reports");
  });

  it("focuses the search field on Ctrl+F", async () => {
    await show();
    await act(async () => window.dispatchEvent(new KeyboardEvent("keydown", { key: "f", ctrlKey: true, bubbles: true })));
    expect(document.activeElement).toBe(search());
  });

  it("refuses to copy the guide's text but lets the search field copy", async () => {
    await show();
    const copyFrom = (el: Element) => {
      const e = new Event("copy", { bubbles: true, cancelable: true });
      el.dispatchEvent(e);
      return e.defaultPrevented;
    };
    expect(copyFrom(t.host.querySelector(".qm-guide-step-text")!)).toBe(true);
    expect(copyFrom(search())).toBe(false);
  });

  it("keeps on top as stored: asks at mount, and a click stores the choice for every toggle and tells the window", async () => {
    const storage = new MemoryStorage();
    storage.setItem(KEEP_ON_TOP_KEY, "1");
    const keepOnTop = await show({ storage });
    expect(keepOnTop).toHaveBeenCalledWith(true);
    const toggle = t.host.querySelector<HTMLButtonElement>(".qm-guide-ontop")!;
    expect([toggle.getAttribute("aria-pressed"), toggle.title]).toEqual(["true", "The guide stays above the planner. Click to turn off."]);
    await act(async () => toggle.click());
    expect([storage.getItem(KEEP_ON_TOP_KEY), toggle.getAttribute("aria-pressed"), toggle.title]).toEqual([
      "0",
      "false",
      "Keep the guide above the planner while you work.",
    ]);
    expect(keepOnTop).toHaveBeenLastCalledWith(false);
  });

  it("has no Keep on top outside the guide window and asks nothing of the window", async () => {
    const storage = new MemoryStorage();
    storage.setItem(KEEP_ON_TOP_KEY, "1");
    const keepOnTop = await show({ storage, standalone: false });
    expect(t.host.querySelector(".qm-guide-ontop")).toBeNull();
    expect(keepOnTop).not.toHaveBeenCalled();
  });
});
