// "Used In": a chip per card of the active board tagged with the location,
// each opening that scene, then a line per other board with its count.

import { elsewhereLine, locationUses } from "../model";
import type { LocationEngineProps } from "./engineProps";

export function UsedIn({ engine, name }: { engine: LocationEngineProps; name: string }) {
  const uses = locationUses(name, engine.board, engine.otherBoards);
  if (uses.total === 0) return null;
  return (
    <section className="qm-le-usedin" aria-label="Used In">
      <h4>Used In</h4>
      {uses.cards.length > 0 ? (
        <div className="qm-le-chips">
          {uses.cards.map((c) => (
            <button
              key={`${c.slot}.${c.stack ?? ""}`}
              type="button"
              className="qm-le-chip"
              title="Open this scene"
              onClick={() => engine.onOpenScene(c.slot, c.stack)}
            >
              {c.label} ↗
            </button>
          ))}
        </div>
      ) : null}
      {uses.elsewhere.map((b) => (
        <p key={b.board} className="qm-le-muted">
          {elsewhereLine(b)}
        </p>
      ))}
    </section>
  );
}
