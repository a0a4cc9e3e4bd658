// The map's lines off the page's thread: each message is the positions and
// links, each answer their routes, labels and moments.

import { drawnLines, type DrawnLinesInput } from "./drawnLines";

const scope = self as unknown as { onmessage: ((e: MessageEvent<DrawnLinesInput>) => void) | null; postMessage(m: unknown): void };
scope.onmessage = (e) => scope.postMessage(drawnLines(e.data));
