// The layout engine off the page's thread. One worker at a time: a newer
// request stops the busy worker and starts afresh, so only the latest
// arrangement ever answers and a superseded one costs nothing more.

/** What the client needs of a worker (a module worker in the page, a fake in tests). */
export interface WorkerLike {
  postMessage(message: unknown): void;
  terminate(): void;
  onmessage: ((e: MessageEvent) => void) | null;
  onerror: ((e: ErrorEvent) => void) | null;
}

export class LatestRequest<Req, Ans> {
  private worker: WorkerLike | null = null;
  private busy = false;

  constructor(private readonly makeWorker: () => WorkerLike) {}

  /** Posts a request; `onAnswer` hears its answer unless a newer request comes first, `onFail` when the worker fails. */
  request(req: Req, onAnswer: (ans: Ans) => void, onFail: (message: string) => void): void {
    if (this.busy) this.stop();
    const worker = (this.worker ??= this.makeWorker());
    this.busy = true;
    worker.onmessage = (e) => {
      if (worker !== this.worker) return;
      this.busy = false;
      onAnswer(e.data as Ans);
    };
    worker.onerror = (e) => {
      if (worker !== this.worker) return;
      e.preventDefault?.();
      this.stop();
      onFail(e.message || "The layout stopped.");
    };
    worker.postMessage(req);
  }

  get pending(): boolean {
    return this.busy;
  }

  /** Stops whatever is running; the next request starts a fresh worker. */
  stop(): void {
    this.worker?.terminate();
    this.worker = null;
    this.busy = false;
  }
}
