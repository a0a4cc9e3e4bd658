// The board a script plan becomes: a slot per scene and an empty last slot
// opening the "Orphan Scenes" track, as a screenplay with the title page's
// author, contact and paper in its compile settings.

import { newUuid } from "../../../kit/ids";
import { ORPHAN_SCENES, type Board } from "../../../planner/model";
import { emptyCompileMeta } from "../../compile/compileMeta";
import type { ScriptPlan } from "./scriptPlan";

/** The new board of a planned script. */
export function scriptBoard(plan: ScriptPlan, makeId: () => string = newUuid): Board {
  const perCard = <T>(of: (k: number) => T): (T | null)[] => [...plan.cards.map((_, k) => of(k)), null];
  const compileMeta: Record<string, unknown> = { ...emptyCompileMeta(), author: plan.author, contact: plan.contact };
  if (plan.paper) compileMeta.scriptPaper = plan.paper;
  return {
    id: makeId(),
    name: plan.name,
    slotIds: perCard(() => -1),
    notes: perCard((k) => plan.cards[k].html),
    titles: perCard((k) => plan.cards[k].title),
    sceneChars: perCard((k) => [...plan.cards[k].chars]),
    slotLocations: perCard((k) => plan.cards[k].place),
    slotSynopses: perCard((k) => plan.cards[k].synopsis),
    statuses: perCard(() => null),
    slotStacks: perCard(() => null),
    actMarkers: [...plan.actMarkers],
    actLabels: plan.actLabels ? [...plan.actLabels] : null,
    chapterTitles: [...plan.cards.map((_, k) => (k === 0 ? "Track 1" : null)), ORPHAN_SCENES],
    writingStyle: "script",
    compileMeta,
    plannerNotes: null,
    stickyNotes: null,
  };
}
