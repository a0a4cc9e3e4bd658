// Structure vs Template: the book laid over a story shape, each beat
// covered by the nearest developed scene within a window around its target.

import type { SceneRow } from "../../window/model/sceneRows";

export type ShapeId = "stc" | "hero" | "circle";

export interface StoryShape {
  id: ShapeId;
  button: string;
  name: string;
  beats: readonly (readonly [string, number])[];
}

export const STORY_SHAPES: readonly StoryShape[] = [
  {
    id: "stc",
    button: "Fifteen-Beat",
    name: "Fifteen-Beat Structure",
    beats: [
      ["Opening Image", 0.01],
      ["Theme Stated", 0.05],
      ["Set-Up", 0.1],
      ["Catalyst", 0.12],
      ["Debate", 0.18],
      ["Break into Two", 0.2],
      ["B Story", 0.22],
      ["Fun and Games", 0.3],
      ["Midpoint", 0.5],
      ["Bad Guys Close In", 0.6],
      ["All Is Lost", 0.75],
      ["Dark Night of the Soul", 0.8],
      ["Break into Three", 0.85],
      ["Finale", 0.92],
      ["Final Image", 0.99],
    ],
  },
  {
    id: "hero",
    button: "Hero's Journey",
    name: "Hero's Journey",
    beats: [
      ["Ordinary World", 0.04],
      ["Call to Adventure", 0.1],
      ["Refusal of the Call", 0.14],
      ["Meeting the Mentor", 0.18],
      ["Crossing the Threshold", 0.24],
      ["Tests, Allies, Enemies", 0.38],
      ["Approach", 0.5],
      ["The Ordeal", 0.62],
      ["Reward", 0.7],
      ["The Road Back", 0.8],
      ["Resurrection", 0.9],
      ["Return with the Elixir", 0.98],
    ],
  },
  {
    id: "circle",
    button: "Story Circle",
    name: "Story Circle",
    beats: [
      ["You (comfort)", 0.05],
      ["Need", 0.16],
      ["Go (cross)", 0.3],
      ["Search", 0.45],
      ["Find", 0.6],
      ["Take (pay)", 0.72],
      ["Return", 0.85],
      ["Change", 0.97],
    ],
  },
];

export interface BeatFit {
  name: string;
  fraction: number;
  target: number;
  /** Row position of the covering scene, or null. */
  covered: number | null;
}

export interface StructureFit {
  shape: StoryShape;
  beats: BeatFit[];
  covered: number;
  fit: number;
}

/** A scene is developed when its title is real or its purpose holds something. */
export function isDeveloped(row: SceneRow): boolean {
  const realTitle = !row.untitled && !/^Scene \d+$/.test(row.title);
  const p = row.purpose;
  return realTitle || !!(p && (p.goal || p.conflict || p.outcome));
}

/** The fit of the rows to a shape, or null with no scenes. */
export function structureFit(rows: readonly SceneRow[], shapeId: ShapeId): StructureFit | null {
  const n = rows.length;
  if (n === 0) return null;
  const shape = STORY_SHAPES.find((s) => s.id === shapeId) ?? STORY_SHAPES[0];
  const w = Math.max(1, Math.ceil(0.06 * n));
  const developed = rows.map(isDeveloped);
  const beats = shape.beats.map(([name, fraction]): BeatFit => {
    const target = Math.round(fraction * (n - 1));
    let covered: number | null = null;
    for (let d = 0; d <= w && covered === null; d++) {
      for (const at of d === 0 ? [target] : [target - d, target + d]) {
        if (at >= 0 && at < n && developed[at]) {
          covered = at;
          break;
        }
      }
    }
    return { name, fraction, target, covered };
  });
  const covered = beats.filter((b) => b.covered !== null).length;
  return { shape, beats, covered, fit: Math.round((100 * covered) / beats.length) };
}
