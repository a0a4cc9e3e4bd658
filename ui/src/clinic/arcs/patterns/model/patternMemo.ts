// The findings kept until the scenes, their characters, places and pacing,
// or the plants change: the board hands new arrays after every edit, so the
// inputs are compared by what they hold.

import { evaluatePatterns, type Finding, type SceneLabelOf } from "./evaluate";
import type { PatternScene, PlantInput } from "./sceneInputs";

function sameList<T>(a: readonly T[], b: readonly T[], same: (x: T, y: T) => boolean): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (!same(a[i]!, b[i]!)) return false;
  return true;
}

const sameNames = (a: readonly string[], b: readonly string[]): boolean => sameList(a, b, (x, y) => x === y);
const sameScene = (a: PatternScene, b: PatternScene): boolean =>
  a.slot === b.slot && a.pacing === b.pacing && a.location === b.location && sameNames(a.chars, b.chars);
const samePlant = (a: PlantInput, b: PlantInput): boolean =>
  a.id === b.id &&
  a.name === b.name &&
  a.status === b.status &&
  a.plantedAt === b.plantedAt &&
  a.payoffAt === b.payoffAt &&
  sameList(a.appearances, b.appearances, (x, y) => x === y);

/** An evaluation that answers again from its last result while the inputs hold the same. */
export function createPatternMemo(): (
  scenes: readonly PatternScene[],
  plants: readonly PlantInput[],
  labelOf: SceneLabelOf,
  on?: boolean,
) => Finding[] {
  let last: {
    scenes: readonly PatternScene[];
    plants: readonly PlantInput[];
    labelOf: SceneLabelOf;
    on: boolean;
    result: Finding[];
  } | null = null;
  return (scenes, plants, labelOf, on = true) => {
    if (
      last &&
      last.on === on &&
      last.labelOf === labelOf &&
      sameList(last.scenes, scenes, sameScene) &&
      sameList(last.plants, plants, samePlant)
    ) {
      return last.result;
    }
    const result = evaluatePatterns(scenes, plants, labelOf, on);
    last = { scenes, plants, labelOf, on, result };
    return result;
  };
}
