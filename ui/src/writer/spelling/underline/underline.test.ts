// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { textTokens } from "../model";
import { SpellService } from "../spellService";
import { readTiny } from "../testing/dictionaryFiles";
import { inProcessPort } from "../testing/inProcessPort";
import { editorParagraphs } from "./editorParagraphs";
import { type HighlightHost } from "./spellHighlight";
import { SPELL_QUIET_MS, spellUnderliner } from "./spellUnderliner";
import { visibleRanges } from "./visibleRanges";

function editorWith(html: string): HTMLElement {
  const el = document.createElement("div");
  el.innerHTML = html;
  document.body.append(el);
  return el;
}

function recordingHost() {
  const shown = new Set<Range>();
  const painted: { current: string[] | null; added: string[] } = { current: null, added: [] };
  const host: HighlightHost = {
    add: (ranges) => {
      for (const r of ranges) {
        shown.add(r);
        painted.added.push(r.toString());
      }
      painted.current = shown.size ? [...shown].map((r) => r.toString()) : null;
    },
    remove: (ranges) => {
      for (const r of ranges) expect(shown.delete(r)).toBe(true);
      painted.current = shown.size ? [...shown].map((r) => r.toString()) : null;
    },
  };
  return { host, painted };
}

const service = () =>
  new SpellService({
    openPort: () => inProcessPort(readTiny),
    readCustomWordsFile: async () => null,
    writeCustomWordsFile: async () => undefined,
    storage: new MemoryStorage(),
  });

describe("editorParagraphs", () => {
  it("maps every token back to its own text node, however the block is formatted", () => {
    const editor = editorWith("<p>The <em>cta</em> sat</p>loose dgo<p>tw<b>o</b> \u2018quoted\u2019</p>");
    const read = editorParagraphs(editor);
    expect(read.paragraphs.map((p) => p.key)).toEqual(["0", "1", "2"]);
    const words = read.paragraphs.flatMap((p) => textTokens(p.text).map((t) => read.rangeOf(p.key, t).toString()));
    // "o" alone in its bold node is a one-letter token, so it is skipped.
    expect(words).toEqual(["The", "cta", "sat", "loose", "dgo", "tw", "quoted"]);
  });
});

describe("spellUnderliner", () => {
  it("paints the rejected words of every block and clears them on closing", async () => {
    const editor = editorWith("<p>The cat <i>sta</i></p><p>dgo and mat</p>");
    const { host, painted } = recordingHost();
    const u = spellUnderliner(editor, service(), () => "en-GB", host);
    await u.checkNow();
    expect(painted.current).toEqual(["sta", "dgo", "and"]);
    editor.querySelector("i")!.textContent = "sat";
    await u.checkNow();
    expect(painted.current).toEqual(["dgo", "and"]);
    u.dispose();
    expect(painted.current).toBeNull();
  });

  it("hands the highlight only the misspellings that came or went since the last check", async () => {
    const editor = editorWith("<p>dgo sat</p><p>The cat</p>");
    const { host, painted } = recordingHost();
    const u = spellUnderliner(editor, service(), () => "en-GB", host);
    await u.checkNow();
    painted.added = [];
    editor.querySelectorAll("p")[1].textContent = "The cta";
    await u.checkNow();
    expect(painted.added).toEqual(["cta"]);
    expect(painted.current).toEqual(["dgo", "cta"]);
    u.dispose();
  });

  it("checks again by itself when the editor's text is replaced without an input", async () => {
    vi.useFakeTimers();
    try {
      const editor = editorWith("<p>The cat</p>");
      const { host, painted } = recordingHost();
      const u = spellUnderliner(editor, service(), () => "en-GB", host);
      await u.checkNow();
      editor.innerHTML = "<p>A dgo</p>";
      await vi.advanceTimersByTimeAsync(SPELL_QUIET_MS + 300);
      await vi.waitFor(() => expect(painted.current).toEqual(["dgo"]));
      u.dispose();
    } finally {
      vi.useRealTimers();
    }
  });

  it("paints the text as it is once the writer typed again before a check came back", async () => {
    const editor = editorWith("<p>dgo</p>");
    const { host, painted } = recordingHost();
    const u = spellUnderliner(editor, service(), () => "en-GB", host);
    const first = u.checkNow();
    editor.querySelector("p")!.textContent = "dog sat";
    u.schedule();
    expect((await first)?.map((r) => r.toString())).toEqual([]);
    // "dgo" was never painted.
    expect(painted.current).toBeNull();
    u.dispose();
  });
});

describe("visibleRanges", () => {
  // A scroller showing 800 px from the top of the window; ranges down the page at the given heights.
  const scroller = { getBoundingClientRect: () => ({ top: 0, height: 800 }), ownerDocument: { defaultView: { innerHeight: 800 } } };
  const at = (top: number) => ({ top, getBoundingClientRect: () => ({ top, bottom: top + 20 }) }) as unknown as Range & { top: number };

  it.each([
    ["all on the screen", [10, 300, 700], [10, 300, 700]],
    ["those within a quarter of a screen above and below", [-900, -210, 100, 990, 1100, 5000], [-210, 100, 990]],
    ["none far below", [3000, 4000], []],
  ])("keeps %s", (_, tops, kept) => {
    const shown = visibleRanges(tops.map(at), scroller as unknown as Element) as unknown as { top: number }[];
    expect(shown.map((r) => r.top)).toEqual(kept);
  });
});
