// Spelling over every beat the Manuscript shows in Edit mode: each beat
// editor has its own underliner (checked 700 ms after its own last change),
// all painting the one "qm-spell" highlight. The beats on or near the screen
// are checked at once, the rest one at a time in idle time.

import type { LineScheduler } from "../../../lineedit/model";
import type { SpellLang } from "../../../spelling/model";
import type { SpellService } from "../../../spelling/spellService";
import { spellUnderliner, type HighlightHost, type SpellUnderliner } from "../../../spelling/underline";
import { nearScreen } from "./docBeats";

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
  // The beats off the screen are checked one at a time, each once the one before has its answer: the answers
  // would otherwise all arrive together when the dictionary has loaded, and paint in one long task.
  private waitingBeats: Beat[] = [];
  private running = false;
  private cancelIdle: (() => void) | null = null;
  private disposed = false;

  constructor(private readonly init: ManuscriptSpellingInit) {}

  /** The beat editors shown now, in reading order. */
  sync(els: readonly HTMLElement[]): void {
    const keep = new Set(els);
    for (const [el, b] of this.beats)
      if (!keep.has(el)) {
        this.drop(b);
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
      if (this.waitingBeats.includes(b) && nearScreen(b.el, this.init.scroller)) {
        this.drop(b);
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

  dispose(): void {
    this.disposed = true;
    this.waitingBeats = [];
    this.cancelIdle?.();
    for (const b of this.beats.values()) b.underliner.dispose();
    this.beats.clear();
  }

  private schedule(beats: Beat[]): void {
    for (const b of beats)
      if (nearScreen(b.el, this.init.scroller)) void this.check(b);
      else if (!this.waitingBeats.includes(b)) this.waitingBeats.push(b);
    this.pump();
  }

  private drop(b: Beat): void {
    this.waitingBeats = this.waitingBeats.filter((x) => x !== b);
  }

  private pump(): void {
    if (this.running || this.cancelIdle || this.disposed || this.waitingBeats.length === 0) return;
    this.cancelIdle = this.init.scheduler.idle(() => {
      this.cancelIdle = null;
      const b = this.waitingBeats.shift();
      if (!b) return;
      this.running = true;
      void this.check(b).finally(() => {
        this.running = false;
        this.pump();
      });
    });
  }

  private async check(b: Beat): Promise<void> {
    if (this.beats.get(b.el) !== b) return;
    await b.underliner.checkNow();
  }
}
