// The layout engine off the page's thread: each message is a layout model,
// each answer the arrangement of it.

import { arrangeCharacterMap } from "./arrangeCharacterMap";
import type { LayoutModel } from "./layoutModel";

const scope = self as unknown as { onmessage: ((e: MessageEvent<LayoutModel>) => void) | null; postMessage(m: unknown): void };
scope.onmessage = (e) => scope.postMessage(arrangeCharacterMap(e.data));
