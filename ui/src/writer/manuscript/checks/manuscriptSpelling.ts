// Spelling over every beat the Manuscript shows in Edit mode: each beat
// editor has its own underliner (checked 700 ms after its own last change),
// all painting the one "qm-spell" highlight. The beats on or near the screen
// are checked at once, the rest one at a time in idle time.

import type { LineScheduler } from "../../lineedit/model";
import type { SpellLang } from "../../spelling/model";
import type { SpellService } from "../../spelling/spellService";
import { spellUnderliner, type HighlightHost, type SpellUnderliner } from "../../spelling/underline";
import { nearScreen, onScreenFirst } from "./docBeats";
import { IdleQueue } from "./idleQueue";

export interface ManuscriptSpellingInit {
  readonly service: SpellService;
  readonly host: HighlightHost;
  readonly scroller: Element;
  readonly scheduler: LineScheduler;
  readonly lang: () => SpellLang;
}

interface Beat {
  readonly el: HTMLElement;
  readonly underliner: SpellUnderliner;
}

export class ManuscriptSpelling {
  private readonly beats = new Map<HTMLElement, Beat>();
  // One check at a time: a check reads its beat's words after the task that started it, so time slices cannot see it.
  private readonly queue: IdleQueue<Beat>;

  constructor(private readonly init: ManuscriptSpellingInit) {
    this.queue = new IdleQueue(init.scheduler, (b) => void this.check(b), 0);
  }

  /** The beat editors shown now, in reading order. */
  sync(els: readonly HTMLElement[]): void {
    const keep = new Set(els);
    for (const [el, b] of this.beats)
      if (!keep.has(el)) {
        this.queue.drop(b);
        b.underliner.dispose();
        this.beats.delete(el);
      }
    const fresh: Beat[] = [];
    for (const el of els) {
      if (this.beats.has(el)) continue;
      const b = { el, underliner: spellUnderliner(el, this.init.service, this.init.lang, this.init.host) };
      this.beats.set(el, b);
      fresh.push(b);
    }
    this.schedule(fresh);
  }

  /** Every beat again (a new language, a word added to the dictionary). */
  recheckAll(): void {
    this.schedule([...this.beats.values()]);
  }

  /** After a scroll: beats coming near the screen are checked now if they still wait. */
  scrolled(): void {
    for (const b of this.beats.values())
      if (this.queue.has(b) && nearScreen(b.el, this.init.scroller)) {
        this.queue.drop(b);
        void this.check(b);
      }
  }

  /** The underlined word at a text position, or null. */
  underlinedAt(node: Node, offset: number): Range | null {
    for (let n: Node | null = node; n; n = n.parentNode) {
      const b = n.nodeType === 1 ? this.beats.get(n as HTMLElement) : undefined;
      if (b) return b.underliner.underlinedAt(node, offset);
    }
    return null;
  }

  get waiting(): number {
    return this.queue.waiting;
  }

  dispose(): void {
    this.queue.clear();
    for (const b of this.beats.values()) b.underliner.dispose();
    this.beats.clear();
  }

  private schedule(beats: Beat[]): void {
    const ordered = onScreenFirst(beats, this.init.scroller);
    const now = ordered.filter((b) => nearScreen(b.el, this.init.scroller));
    for (const b of now) void this.check(b);
    this.queue.push(ordered.slice(now.length));
  }

  private async check(b: Beat): Promise<void> {
    if (this.beats.get(b.el) !== b) return;
    await b.underliner.checkNow();
  }
}
