// The map's two module workers, made by Vite from their entry files. Where the
// page has no workers (tests), the same pure functions answer on the spot.

import { arrangeCharacterMap, type LayoutAnswer, type LayoutModel } from "../../maplayout";
import { drawnLines, LatestRequest, LayoutParts, type DrawnLines, type DrawnLinesInput, type WorkerLike } from "../model";

/** A stand-in worker that answers on the next turn, for pages without workers. */
function inlineWorker<Req, Ans>(run: (req: Req) => Ans): () => WorkerLike {
  return () => {
    let stopped = false;
    const w: WorkerLike = {
      onmessage: null,
      onerror: null,
      postMessage(req) {
        setTimeout(() => {
          if (!stopped) w.onmessage?.({ data: run(req as Req) } as MessageEvent);
        }, 0);
      },
      terminate() {
        stopped = true;
      },
    };
    return w;
  };
}

const hasWorkers = typeof Worker !== "undefined";

// The tries of an arrangement are shared among a few workers, leaving a core for the page.
const LAYOUT_PARTS = Math.max(1, Math.min(4, (globalThis.navigator?.hardwareConcurrency ?? 2) - 1));

export function layoutRequests(): LatestRequest<LayoutModel, LayoutAnswer> {
  const part = () => new Worker(new URL("../../maplayout/maplayout.worker.ts", import.meta.url), { type: "module" }) as WorkerLike;
  return new LatestRequest(hasWorkers ? () => new LayoutParts(part, LAYOUT_PARTS) : inlineWorker(arrangeCharacterMap));
}

export function lineRequests(): LatestRequest<DrawnLinesInput, DrawnLines> {
  return new LatestRequest(
    hasWorkers
      ? () => new Worker(new URL("../model/drawnLines.worker.ts", import.meta.url), { type: "module" }) as WorkerLike
      : inlineWorker(drawnLines),
  );
}
