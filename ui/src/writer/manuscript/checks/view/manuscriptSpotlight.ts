// Spotlight over the Manuscript's beats in Edit mode: each view and sense is
// one named highlight (on the "doc-light" or "doc-dark" tone) over the
// blocks near the screen of every beat there, each beat marking its own
// scene's characters. Painted again when the text settles, a view changes
// or the page scrolls.

import { domLineBlocks } from "../../../lineedit/domBlocks";
import { HighlightPainter } from "../../../lineedit/view/highlightPainter";
import { staticRangeAt, visibleBlockWindow } from "../../../lineedit/view/visibleBlocks";
import { spotlightSpans, type SpotlightInputs } from "../../../spotlight/model";
import { ALL_SPOTLIGHT_MARKS, spotlightHighlightOf, type SpotlightMark } from "../../../spotlight/view";
import { docBlockKey, nearScreen, type DocBeat } from "./docBeats";

/** A beat to paint, with the names of its scene's characters. */
export interface SpotlightBeat {
  readonly beat: DocBeat;
  readonly names: readonly string[];
}

/** What is on, less each beat's names. */
export type DocSpotlightInputs = Omit<SpotlightInputs, "names">;

export class ManuscriptSpotlight {
  private readonly painters = new Map<SpotlightMark, HighlightPainter>();
  private beats: readonly SpotlightBeat[] = [];
  private inputs: DocSpotlightInputs | null = null;
  private painted = false;

  constructor(
    private readonly scroller: Element,
    tone: "doc-light" | "doc-dark",
  ) {
    for (const mark of ALL_SPOTLIGHT_MARKS) {
      const { name, priority } = spotlightHighlightOf(mark, tone);
      this.painters.set(mark, new HighlightPainter(name, `${name}-repaint`, priority));
    }
  }

  /** The beats shown and what is on; paints at once. */
  set(beats: readonly SpotlightBeat[], inputs: DocSpotlightInputs): void {
    this.beats = beats;
    this.inputs = inputs;
    this.paint();
  }

  /** Paints the blocks near the screen again (after a pause in typing, or a scroll). */
  paint(): void {
    const inputs = this.inputs;
    if (!inputs || (inputs.views.size === 0 && inputs.senses.size === 0)) {
      this.clear();
      return;
    }
    const byMark = new Map<SpotlightMark, Map<number, AbstractRange[]>>(ALL_SPOTLIGHT_MARKS.map((m) => [m, new Map()]));
    for (const { beat, names } of this.beats) {
      if (!nearScreen(beat.el, this.scroller)) continue;
      // Its own reading of the beat: the Line Editing engine's map of blocks must stay as that engine last read it.
      const adapter = domLineBlocks(beat.el);
      const blocks = adapter.readBlocks(null);
      const shown = visibleBlockWindow(adapter, blocks.length, this.scroller);
      if (!shown) continue;
      for (let i = shown[0]; i <= shown[1]; i++)
        for (const [mark, spans] of spotlightSpans(blocks[i].text, { ...inputs, names }))
          byMark.get(mark)!.set(
            docBlockKey(beat, i),
            spans.flatMap(([start, end]) => staticRangeAt(adapter, i, start, end) ?? []),
          );
    }
    for (const [mark, map] of byMark) this.painters.get(mark)!.set(map, 0);
    this.painted = true;
  }

  clear(): void {
    // Nothing painted, nothing to clear: a new empty highlight would still make the page look again.
    if (!this.painted) return;
    for (const p of this.painters.values()) p.clear();
    this.painted = false;
  }
}
