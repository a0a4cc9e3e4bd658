// Composing a feature's picture off the page's thread: a module worker with
// every painter composes the look and reads its SVG into drawing steps, so
// the window only draws. Where the page has no workers, or the worker does
// not start, the page composes it itself, with the same text as a result.

import type { PictureLook } from "../index";
import { paintersReady } from "../compose";
import type { DrawList } from "./svgDrawList";
import { composeForRaster, type ComposeRequest, type ComposeWorker, type ComposedForRaster } from "./composeForRaster";

export type { ComposedForRaster } from "./composeForRaster";

type Composer = (look: PictureLook, width: number, height: number, span: number) => Promise<ComposedForRaster>;

/** In the page itself, once the painters are loaded. */
export const composeHere: Composer = (look, width, height, span) => paintersReady().then(() => composeForRaster(look, width, height, span));

/** A composer through one worker, made when first asked; if it fails, this request and all later ones are composed here. */
export function workerComposer(make: () => ComposeWorker, here: Composer = composeHere): Composer {
  let worker: ComposeWorker | null = null;
  let broken = false;
  let next = 1;
  const waiting = new Map<number, { req: ComposeRequest; resolve: (a: ComposedForRaster) => void; reject: (e: unknown) => void }>();
  const giveUp = () => {
    broken = true;
    worker?.terminate();
    worker = null;
    const left = [...waiting.values()];
    waiting.clear();
    for (const w of left) here(w.req.look, w.req.width, w.req.height, w.req.span).then(w.resolve, w.reject);
  };
  return (look, width, height, span) => {
    if (broken) return here(look, width, height, span);
    if (!worker) {
      try {
        worker = make();
      } catch {
        broken = true;
        return here(look, width, height, span);
      }
      worker.onmessage = (e) => {
        const w = waiting.get(e.data.id);
        if (!w) return;
        waiting.delete(e.data.id);
        w.resolve({ pic: e.data.pic, spanScale: e.data.spanScale, list: JSON.parse(e.data.list) as DrawList | null });
      };
      worker.onerror = giveUp;
    }
    const req: ComposeRequest = { id: next++, look, width, height, span };
    return new Promise((resolve, reject) => {
      waiting.set(req.id, { req, resolve, reject });
      worker!.postMessage(req);
    });
  };
}

export const composeAway: Composer =
  typeof Worker === "undefined"
    ? composeHere
    : workerComposer(
        () => new Worker(new URL("./pictureCompose.worker.ts", import.meta.url), { type: "module" }) as unknown as ComposeWorker,
      );
