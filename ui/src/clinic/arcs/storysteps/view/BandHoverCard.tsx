// The card over a step of the band: its label, status, who is there, its
// title and synopsis, and its Speed, Demand and Tension.

import { LEVEL_WORDS, SDT, SPEED_WORDS } from "../../../../library/sdt";
import type { BandHover } from "../model";

export interface BandHoverCardProps {
  card: BandHover;
  /** The pointer's x within the strip, and the strip's width, to keep the card inside it. */
  x: number;
  width: number;
  chosen: readonly string[];
  colourOf(name: string): string;
}

const CARD_WIDTH = 280;
type Step = 1 | 2 | 3;

export function BandHoverCard({ card, x, width, chosen, colourOf }: BandHoverCardProps) {
  const left = Math.max(4, Math.min(x - CARD_WIDTH / 2, width - CARD_WIDTH - 4));
  const measures = [
    card.speed !== null ? `${SDT.S.name}: ${SPEED_WORDS[card.speed as Step]}` : null,
    card.demand !== null ? `${SDT.D.name}: ${LEVEL_WORDS[card.demand as Step]}` : null,
    card.tension !== null ? `${SDT.T.name}: ${LEVEL_WORDS[card.tension as Step]}` : null,
  ].filter((m): m is string => m !== null);
  return (
    <div className="qm-storyband-hover" role="tooltip" style={{ left, width: CARD_WIDTH }}>
      <div className="qm-storyband-hoverhead">
        <strong>{card.label}</strong>
        {card.status && <span>{card.status}</span>}
        {card.count && <span className="qm-storyband-muted">{card.count}</span>}
      </div>
      {card.title && <div className="qm-storyband-hovertitle">{card.title}</div>}
      <div className="qm-storyband-hovertext">{card.synopsis}</div>
      {card.names.length > 0 && (
        <div className="qm-storyband-hovernames">
          {card.names.map((name) => (
            <span key={name} className={chosen.includes(name) ? "is-chosen" : undefined}>
              <span className="qm-storyband-swatch" style={{ background: colourOf(name) }} />
              {name}
            </span>
          ))}
          {card.more > 0 && <span className="qm-storyband-muted">+{card.more} more</span>}
        </div>
      )}
      {measures.length > 0 && <div className="qm-storyband-muted">{measures.join(" · ")}</div>}
    </div>
  );
}
