// The map's two module workers, made by Vite from their entry files. Where the
// page has no workers (tests), the same pure functions answer on the spot.

import { arrangeCharacterMap, type LayoutAnswer, type LayoutModel } from "../../maplayout";
import { drawnLines, LatestRequest, type DrawnLines, type DrawnLinesInput, type WorkerLike } from "../model";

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

export function layoutRequests(): LatestRequest<LayoutModel, LayoutAnswer> {
  return new LatestRequest(
    hasWorkers
      ? () => new Worker(new URL("../../maplayout/maplayout.worker.ts", import.meta.url), { type: "module" }) as WorkerLike
      : inlineWorker(arrangeCharacterMap),
  );
}

export function lineRequests(): LatestRequest<DrawnLinesInput, DrawnLines> {
  return new LatestRequest(
    hasWorkers
      ? () => new Worker(new URL("../model/drawnLines.worker.ts", import.meta.url), { type: "module" }) as WorkerLike
      : inlineWorker(drawnLines),
  );
}
