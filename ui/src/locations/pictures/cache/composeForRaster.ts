// One look composed for rastering: the fitted picture and its SVG read into
// drawing steps, and the messages that carry it to and from a worker.

import type { PictureLook } from "../index";
import { fitFeature, type FittedPicture } from "../compose";
import { svgDrawList, type DrawList } from "./svgDrawList";

export interface ComposeRequest {
  id: number;
  look: PictureLook;
  width: number;
  height: number;
  span: number;
}

export interface ComposedForRaster extends FittedPicture {
  /** The SVG's drawing steps, or null when it is drawn whole. */
  list: DrawList | null;
}

/** The steps travel as JSON text: a page reads that far sooner than the thousands of small records themselves. */
export type ComposeAnswer = { id: number } & FittedPicture & { list: string };

export interface ComposeWorker {
  onmessage: ((e: MessageEvent<ComposeAnswer>) => void) | null;
  onerror: ((e: Event) => void) | null;
  postMessage(m: ComposeRequest): void;
  terminate(): void;
}

/** The work of one request, wherever it runs. A painter that throws draws nothing. */
export function composeForRaster(look: PictureLook, width: number, height: number, span: number): ComposedForRaster {
  let fitted: FittedPicture;
  try {
    fitted = fitFeature(look, width, height, span);
  } catch {
    return { pic: { svg: "", live: "" }, spanScale: 1, list: null };
  }
  return { ...fitted, list: fitted.pic.svg === "" ? null : svgDrawList(fitted.pic.svg) };
}
