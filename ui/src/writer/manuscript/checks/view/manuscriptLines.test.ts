// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { lineAllowKey } from "../../../lineedit/model";
import { HandScheduler, lineOptions } from "../../../lineedit/model/testing/lineFixtures";
import { DocBeats } from "./docBeats";
import { ManuscriptLines } from "./manuscriptLines";

// The page's highlight registry, kept here so a test can read what is painted.
// Highlights are set-like and grow in place, so the test keeps the live objects.
const painted = new Map<string, FakeHighlight>();
class FakeHighlight extends Set<AbstractRange> {
  priority = 0;
  constructor(...ranges: AbstractRange[]) {
    super(ranges);
  }
}
const shown = () => [...(painted.get("qm-lineedit-doc") ?? [])];
const textOf = (r: AbstractRange) => {
  const live = document.createRange();
  live.setStart(r.startContainer, r.startOffset);
  live.setEnd(r.endContainer, r.endOffset);
  return live.toString();
};
const beatOf = (r: AbstractRange) => (r.startContainer.parentElement?.closest("[data-beat]") as HTMLElement).dataset.beat;

beforeEach(() => {
  painted.clear();
  Object.assign(globalThis, {
    Highlight: FakeHighlight,
    CSS: { highlights: { set: (k: string, v: FakeHighlight) => painted.set(k, v), delete: (k: string) => painted.delete(k) } },
  });
  globalThis.requestAnimationFrame = (() => 0) as typeof requestAnimationFrame;
});
afterEach(() => {
  document.body.innerHTML = "";
});

/** A scrolled document of beat editors, each between a chapter heading and a rule, as the Manuscript draws them. */
function manuscript(...htmls: string[]) {
  const scroller = document.createElement("div");
  scroller.innerHTML = htmls
    .map(
      (html, i) =>
        `<h2 class="qm-ms-chapter-name">Chapter ${i + 1}</h2><p class="qm-ms-rule">01 · The the title</p><div data-beat="${i}">${html}</div>`,
    )
    .join("");
  document.body.append(scroller);
  const els = [...scroller.querySelectorAll<HTMLElement>("[data-beat]")];
  const scheduler = new HandScheduler();
  const counts: number[] = [];
  const beats = new DocBeats();
  const lines = new ManuscriptLines({ beats, scroller, scheduler, onCount: (n) => counts.push(n), paint: true });
  return { scroller, els, scheduler, counts, beats, lines };
}

/** Puts an element far below the screen, as a beat a few chapters on. */
function farDown(el: HTMLElement) {
  el.getBoundingClientRect = () => ({
    top: 9000,
    bottom: 9400,
    left: 0,
    right: 0,
    height: 400,
    width: 0,
    x: 0,
    y: 9000,
    toJSON: () => ({}),
  });
}

describe("Line Editing over the Manuscript's beats", () => {
  it("paints each beat's flags in that beat's own text, and finds a flag from a point in any beat", () => {
    const { els, lines } = manuscript(
      "<p>The gulls rose.</p><p>The ferry left the the quay.</p>",
      "<p>A quiet crossing.</p>",
      "<p>It was alot colder.</p>",
    );
    lines.sync(els.map((el) => ({ el, options: lineOptions() })));
    expect(shown().map((r) => [beatOf(r), textOf(r)])).toEqual([
      ["0", "the the"],
      ["2", "alot"],
    ]);
    const third = els[2].querySelector("p")!.firstChild!;
    const found = lines.flagAt(third, 8);
    expect(found?.beat.el).toBe(els[2]);
    expect(found?.hit.key).toBe("slip:alot");
    expect(found?.hit.block).toBe(0);
    expect(lines.flagAt(els[1].querySelector("p")!.firstChild!, 3)).toBeNull();
    // The chapter headings and rules between beats are no beat's text.
    expect(lines.flagAt(document.querySelector(".qm-ms-rule")!.firstChild!, 7)).toBeNull();
  });

  it("keeps each beat's allowed places to that beat", () => {
    const text = "<p>The ferry left the the quay.</p>";
    const { els, lines } = manuscript(text, text);
    const allowedHere = lineOptions({ allow: new Set([lineAllowKey("dbl:the", "The ferry left the the quay.")]) });
    lines.sync([
      { el: els[0], options: allowedHere },
      { el: els[1], options: lineOptions() },
    ]);
    expect(shown().map(beatOf)).toEqual(["1"]);
  });

  it("repaints only the edited beat when it gains a paragraph, and the flag follows its text", () => {
    const { els, lines, scheduler } = manuscript("<p>The ferry left the the quay.</p>", "<p>It was alot colder.</p>");
    lines.sync(els.map((el) => ({ el, options: lineOptions() })));
    const before = shown().find((r) => beatOf(r) === "1")!;
    const p = document.createElement("p");
    p.textContent = "Dawn came grey and slow.";
    els[0].prepend(p);
    lines.edited(els[0], null);
    scheduler.advance(700);
    const after = shown();
    expect(after.map((r) => [beatOf(r), textOf(r)]).sort()).toEqual([
      ["0", "the the"],
      ["1", "alot"],
    ]);
    // The other beat's range is the very one painted before.
    expect(after.find((r) => beatOf(r) === "1")).toBe(before);
    expect(lines.flagAt(els[0].lastElementChild!.firstChild!, 17)?.hit.block).toBe(1);
  });

  it("checks the beats near the screen at once and the rest in idle time, and forgets a beat no longer shown", () => {
    const { els, lines, scheduler, counts } = manuscript(
      "<p>The ferry left the the quay.</p>",
      "<p>It was alot colder.</p>",
      "<p>So so cold.</p>",
    );
    farDown(els[1]);
    farDown(els[2]);
    lines.sync(els.map((el) => ({ el, options: lineOptions() })));
    expect(counts.at(-1)).toBe(1);
    expect(lines.waiting).toBe(2);
    while (scheduler.runIdle());
    expect(counts.at(-1)).toBe(3);
    // Off the screen: counted, not painted.
    expect(shown().map(beatOf)).toEqual(["0"]);

    lines.sync([{ el: els[1], options: lineOptions() }]);
    expect(counts.at(-1)).toBe(1);
    expect(shown()).toEqual([]);
  });

  it("counts the flags with painting off and paints them when it comes back on", () => {
    const { els, lines } = manuscript("<p>The ferry left the the quay.</p>");
    lines.setPaint(false);
    lines.sync(els.map((el) => ({ el, options: lineOptions() })));
    expect(shown()).toEqual([]);
    lines.setPaint(true);
    expect(shown().map(textOf)).toEqual(["the the"]);
  });
});
