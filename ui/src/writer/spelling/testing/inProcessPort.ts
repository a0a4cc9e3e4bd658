// A worker port that answers in this process through the worker's own code,
// recording every request the page sends.

import type { SpellPort } from "../spellService";
import { Checkers, type ReadText } from "../worker/checkers";
import type { SpellRequest } from "../worker/protocol";

export function inProcessPort(readText: ReadText, sent: SpellRequest[] = []): SpellPort {
  const checkers = new Checkers(readText);
  const port: SpellPort = {
    onmessage: null,
    postMessage(message) {
      const copy = structuredClone(message);
      sent.push(copy);
      void checkers.answer(copy).then((data) => port.onmessage?.({ data } as MessageEvent));
    },
  };
  return port;
}
