// The spelling worker: dictionaries load and suggestions are made here, off
// the thread the writer types on.

import { Checkers } from "./checkers";
import type { SpellRequest } from "./protocol";

async function fetchText(url: string): Promise<string> {
  const res = await fetch(url);
  if (!res.ok) throw new Error(`${url}: ${res.status}`);
  return res.text();
}

const checkers = new Checkers(fetchText);
const scope = self as unknown as { onmessage: ((e: MessageEvent<SpellRequest>) => void) | null; postMessage(m: unknown): void };
scope.onmessage = (e) => {
  void checkers.answer(e.data).then((a) => scope.postMessage(a));
};
