// The layout engine off the page's thread: each message asks for one part of
// one round of an arrangement's tries, each answer is that part's best.

import { arrangePart } from "./arrangeCharacterMap";
import type { PartRequest } from "./layoutModel";

const scope = self as unknown as { onmessage: ((e: MessageEvent<PartRequest>) => void) | null; postMessage(m: unknown): void };
scope.onmessage = ({ data }) => scope.postMessage(arrangePart(data.model, data.round, data.part, data.parts));
