// The band's drawing: the start and end cells, act names over their runs,
// step numbers, the lines, a lane per chosen name and stage names under
// their runs. Every text is an SVG text node.

import { SDT } from "../../../../library/sdt";
import { LANE_HEIGHT, MAX_LANES, STEP_WIDTH, runsOf, stepNumber, type BandGeometry, type BandLine, type StoryTimeline } from "../model";

export interface BandStripProps {
  timeline: StoryTimeline;
  geometry: BandGeometry;
  shown: readonly boolean[];
  featured: readonly boolean[];
  pos: number;
  who: readonly string[];
  colourOf(name: string): string;
  lines: readonly BandLine[];
  height: number;
}

const ACT_Y = 12;
const CELL_TOP = 18;
const NUMBER_Y = 32;
const LINE_TOP = 38;
const LINE_BOTTOM = 64;
const LANES_TOP = 70;
const LINE_COLOURS: Record<BandLine["id"], string> = {
  speed: SDT.S.color,
  demand: SDT.D.color,
  tension: SDT.T.color,
  together: SDT.T.color,
};

const lineY = (v: number) => LINE_BOTTOM - (Math.max(0, Math.min(3, v)) / 3) * (LINE_BOTTOM - LINE_TOP);

export function BandStrip({ timeline, geometry: g, shown, featured, pos, who, colourOf, lines, height }: BandStripProps) {
  const n = timeline.steps.length;
  const lanes = who.slice(0, MAX_LANES);
  const stageY = height - 6;
  const cellBottom = LANES_TOP + lanes.length * LANE_HEIGHT;
  const mid = (i: number) => g.x[i] + g.width[i] / 2;
  const endCell = (x: number, top: string, bottom: string, current: boolean) => (
    <g className={`qm-storyband-end${current ? " is-current" : ""}`}>
      <rect x={x + 4} y={CELL_TOP} width={STEP_WIDTH - 8} height={cellBottom - CELL_TOP} rx={6} />
      <text x={x + STEP_WIDTH / 2} y={NUMBER_Y + 8} textAnchor="middle" className="qm-storyband-endtop">
        {top}
      </text>
      <text x={x + STEP_WIDTH / 2} y={NUMBER_Y + 24} textAnchor="middle" className="qm-storyband-endsub">
        {bottom}
      </text>
    </g>
  );
  return (
    <>
      {endCell(0, "Start", "everything", pos < 0)}
      {timeline.steps.map((_, i) =>
        shown[i] ? (
          <g key={i} className={`qm-storyband-step${i === pos ? " is-current" : ""}${featured[i] ? " is-featured" : ""}`}>
            <rect x={g.x[i] + 1} y={CELL_TOP} width={g.width[i] - 2} height={cellBottom - CELL_TOP} rx={4} />
            <text x={mid(i)} y={NUMBER_Y} textAnchor="middle" className="qm-storyband-number">
              {stepNumber(timeline, i)}
            </text>
          </g>
        ) : null,
      )}
      {runsOf(
        timeline.steps.map((s) => s.act),
        shown,
      ).map((r) => (
        <text key={`act-${r.from}`} x={g.x[r.from] + 6} y={ACT_Y} className="qm-storyband-act">
          {r.name}
        </text>
      ))}
      {lines.map((l) => (
        <polyline
          key={l.id}
          className="qm-storyband-line"
          points={l.points.map((p) => `${mid(p.step)},${lineY(p.value)}`).join(" ")}
          stroke={LINE_COLOURS[l.id]}
        >
          <title>{l.name}</title>
        </polyline>
      ))}
      {lanes.map((name, k) => (
        <g key={name} className="qm-storyband-lane">
          {timeline.steps.map((s, i) =>
            shown[i] && s.chars.includes(name) ? (
              <rect
                key={i}
                x={g.x[i] + 3}
                y={LANES_TOP + k * LANE_HEIGHT}
                width={g.width[i] - 6}
                height={LANE_HEIGHT - 2}
                rx={2}
                fill={colourOf(name)}
              />
            ) : null,
          )}
        </g>
      ))}
      {runsOf(
        timeline.steps.map((s) => s.stage),
        shown,
      ).map((r) => (
        <text key={`stage-${r.from}`} x={g.x[r.from] + 6} y={stageY} className="qm-storyband-stage">
          {r.name}
        </text>
      ))}
      {endCell(g.endX, "End", "of the novel", pos >= n)}
    </>
  );
}
