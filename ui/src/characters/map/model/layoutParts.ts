// One arrangement spread over several workers: each weighs every n-th try of
// a round, and the bests of the parts are put together as one worker running
// every try in turn would choose, so the answer is the same, only sooner.

import { bestOfRounds, bestPart, type LayoutModel, type PartAnswer, type PartRequest } from "../../maplayout";
import type { WorkerLike } from "./layoutClient";

/** Looks to its client like one layout worker: a layout model in, the answer out. */
export class LayoutParts implements WorkerLike {
  onmessage: ((e: MessageEvent) => void) | null = null;
  onerror: ((e: ErrorEvent) => void) | null = null;
  private readonly workers: WorkerLike[];
  /** Counts requests; the answers of an older one are dropped. */
  private run = 0;

  constructor(make: () => WorkerLike, parts: number) {
    this.workers = Array.from({ length: Math.max(1, Math.floor(parts)) }, make);
  }

  postMessage(message: unknown): void {
    const model = message as LayoutModel;
    const run = ++this.run;
    const current = () => run === this.run;
    const round = (r: 0 | 1) => this.ask(model, r, current);
    void round(0).then(async (first) => {
      if (!first || !current()) return;
      const best = first.score === 0 ? first : bestOfRounds(first, await round(1));
      if (current()) this.onmessage?.({ data: best.answer } as MessageEvent);
    });
  }

  terminate(): void {
    this.run++;
    for (const w of this.workers) w.terminate();
  }

  /** The best of one round over every part; null when a part failed (the failure is passed on). */
  private ask(model: LayoutModel, round: 0 | 1, current: () => boolean): Promise<PartAnswer | null> {
    const parts = this.workers.length;
    return new Promise((resolve) => {
      const answers: (PartAnswer | null)[] = [];
      let left = parts;
      this.workers.forEach((w, part) => {
        w.onmessage = (e) => {
          answers[part] = e.data as PartAnswer | null;
          if (--left === 0) resolve(bestPart(answers));
        };
        w.onerror = (e) => {
          resolve(null);
          if (current()) this.onerror?.(e);
        };
        const request: PartRequest = { model, round, part, parts };
        w.postMessage(request);
      });
    });
  }
}
