// Feature pictures composed off the page's thread: each message is a look
// with its frame and span, each answer the fitted picture and its drawing steps.

import { registerPainters } from "../painters/paintedKinds";
import { composeForRaster, type ComposeAnswer, type ComposeRequest } from "./composeForRaster";

registerPainters();

const scope = self as unknown as { onmessage: ((e: MessageEvent<ComposeRequest>) => void) | null; postMessage(m: ComposeAnswer): void };
scope.onmessage = (e) => {
  const { id, look, width, height, span } = e.data;
  const { pic, spanScale, list } = composeForRaster(look, width, height, span);
  scope.postMessage({ id, pic, spanScale, list: JSON.stringify(list) });
};
