// A pair's strip of the story steps: a cell per step, filled where both are
// there, with a bracket over each stretch they are apart.

import { apartBracket, apartGaps, bothPresent } from "../../mapmodel";
import type { MapTimeline } from "../model";

const WIDTH = 268;

export function PairStrip({ timeline, a, b, colour }: { timeline: MapTimeline; a: string; b: string; colour: string }) {
  const together = bothPresent(timeline.steps, a, b);
  const cell = WIDTH / Math.max(1, together.length);
  return (
    <svg className="qm-charmap-strip" width={WIDTH} height={34} role="img" aria-label={`${a} and ${b} through the story`}>
      {together.map((on, i) => (
        <rect key={i} x={i * cell + 0.5} y={16} width={Math.max(1, cell - 1)} height={12} rx={2} fill={on ? colour : "var(--qm-rule)"} />
      ))}
      {apartGaps(together).map((g) => {
        const x0 = (g.from + 1) * cell;
        const x1 = g.to * cell;
        return (
          <g key={g.from}>
            <path d={`M${x0} 14 V10 H${x1} V14`} fill="none" stroke="var(--qm-muted)" />
            <text x={(x0 + x1) / 2} y={8} className="qm-charmap-strip-text">
              {apartBracket(g.length, timeline.unit)}
            </text>
          </g>
        );
      })}
    </svg>
  );
}
