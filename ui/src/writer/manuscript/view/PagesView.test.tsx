// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { PagesView, type PagesStatus } from "./PagesView";

const t = testRoot();

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

/** Draws the view over a book whose document names its margin, and answers for the frame. */
function draw(script = false) {
  const built: number[] = [];
  const statuses: PagesStatus[] = [];
  const onStatus = (s: PagesStatus) => statuses.push(s);
  act(() =>
    t.root.render(
      <PagesView
        active
        buildDocument={(insideIn) => {
          built.push(insideIn);
          return `<!doctype html><html><head></head><body data-inside="${insideIn}"></body></html>`;
        }}
        bookKey="k1"
        flushEdits={() => undefined}
        onOpenBeat={() => undefined}
        script={script}
        dark={false}
        pageView="single"
        pageZoom="fit-page"
        onViewChange={() => undefined}
        onStatus={onStatus}
      />,
    ),
  );
  act(() => void vi.advanceTimersByTime(100));
  const frame = t.host.querySelector("iframe")!;
  const done = (pages: number) => {
    act(() => {
      window.dispatchEvent(
        new MessageEvent("message", { data: { bookPages: true, type: "done", pages, ms: 5 }, source: frame.contentWindow }),
      );
    });
    act(() => void vi.advanceTimersByTime(100));
  };
  return { built, statuses, done, last: () => statuses[statuses.length - 1] };
}

describe("the paged preview's spine-side margin", () => {
  it.each<[string, number, number[], PagesStatus]>([
    ["a 149-page book keeps the first band", 149, [0.375], { done: true, pages: 149, insideIn: 0.375 }],
    ["a 151-page book is laid out once more at the second band", 151, [0.375, 0.5], { done: false, pages: 0, insideIn: 0.5 }],
  ])("%s", (_label, pages, built, status) => {
    const view = draw();
    view.done(pages);
    expect(view.built).toEqual(built);
    expect(view.last()).toEqual(status);
  });

  it("stops a book that flips between two bands after four re-layouts and shows the last count", () => {
    const view = draw();
    for (const pages of [151, 150, 151, 150, 151]) view.done(pages);
    expect(view.built).toEqual([0.375, 0.5, 0.375, 0.5, 0.375]);
    expect(view.last()).toEqual({ done: true, pages: 151, insideIn: 0.375 });
    expect(t.host.querySelector(".qm-pages-count")!.textContent).toBe("Page 1 of 151");
  });

  it("lays a script out once, whatever its count, and gives its running time", () => {
    const view = draw(true);
    view.done(151);
    expect(view.built).toEqual([0.375]);
    expect(view.last().done).toBe(true);
    expect(t.host.querySelector(".qm-pages-runtime")!.textContent).toBe("about 151 min");
    expect(t.host.querySelector(".qm-pages-spine")).toBeNull();
  });

  it("ignores messages that do not come from its own frame", () => {
    const view = draw();
    act(() => {
      window.dispatchEvent(new MessageEvent("message", { data: { bookPages: true, type: "done", pages: 151, ms: 1 }, source: window }));
    });
    expect(view.last().done).toBe(false);
  });
});
