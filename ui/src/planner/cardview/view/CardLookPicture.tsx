// A small drawing of one card look: the card's height shown by how many lines
// it carries, stacked as cards behind it, fanned as cards beside it.

import type { CardHeight } from "../../model";
import type { CardSpread } from "../../controller";

const LINES: Readonly<Record<CardHeight, number>> = { full: 5, mini: 3, compact: 1 };

function MiniCard({ height }: { height: CardHeight }) {
  return (
    <span className={`qm-cvp-mini is-${height}`}>
      <span className="qm-cvp-mini-head" />
      {Array.from({ length: LINES[height] }, (_, i) => (
        <span key={i} className="qm-cvp-mini-line" />
      ))}
    </span>
  );
}

/** The picture of a height and stacking. */
export function CardLookPicture({ height, spread }: { height: CardHeight; spread: CardSpread }) {
  return (
    <span className={`qm-cvp-look is-${spread}`} aria-hidden="true">
      <MiniCard height={height} />
      {spread === "fanned" ? <MiniCard height={height} /> : null}
    </span>
  );
}
