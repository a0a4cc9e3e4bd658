// The lines drawn on the story band: Speed, Demand and Tension per step, or
// with names chosen, the tension of the scenes that hold them.

import type { StoryTimeline } from "./storyTimeline";
import type { Together } from "./stepQueries";

export interface BandLine {
  id: "speed" | "demand" | "tension" | "together";
  name: string;
  /** Per shown step with a value: its index and value on the 0–3 scale. */
  points: { step: number; value: number }[];
}

/** A line is drawn when at least two steps have a value. */
export const MIN_LINE_POINTS = 2;

function lineOf(id: BandLine["id"], name: string, values: readonly (number | null)[], shown: readonly boolean[]): BandLine {
  const points: { step: number; value: number }[] = [];
  values.forEach((v, i) => {
    if (shown[i] && v !== null) points.push({ step: i, value: v });
  });
  return { id, name, points };
}

/** The band's lines worth drawing: S, D and T with no names chosen; with names, their tension line. */
export function bandLines(t: StoryTimeline, who: readonly string[], at: readonly Together[], shown: readonly boolean[]): BandLine[] {
  const lines =
    who.length === 0
      ? [
          lineOf(
            "speed",
            "Speed",
            t.steps.map((s) => s.speed),
            shown,
          ),
          lineOf(
            "demand",
            "Demand",
            t.steps.map((s) => s.demand),
            shown,
          ),
          lineOf(
            "tension",
            "Tension",
            t.steps.map((s) => s.tension),
            shown,
          ),
        ]
      : [
          lineOf(
            "together",
            who.length === 1 ? "Tension in their scenes" : "Tension where they meet",
            at.map((x) => x.tension),
            shown,
          ),
        ];
  return lines.filter((l) => l.points.length >= MIN_LINE_POINTS);
}
