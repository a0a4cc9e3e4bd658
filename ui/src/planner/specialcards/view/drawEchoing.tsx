// Test helper: a body drawn as its card hosts it, every note it writes
// coming straight back as the card's note.

import { act, type ReactElement } from "react";
import type { TestRoot } from "../../../kit/testing/testRoot";

/** Draws `body` on `note` and returns the notes it writes, in order. */
export function drawEchoing(
  t: TestRoot,
  note: string,
  body: (note: string, onNote: (next: string) => void) => ReactElement,
): { notes: string[] } {
  const out = { notes: [] as string[] };
  const render = (n: string) =>
    act(() =>
      t.root.render(
        body(n, (next) => {
          out.notes.push(next);
          render(next);
        }),
      ),
    );
  render(note);
  return out;
}
