// "+ new" beside an arc's start, step or end: a new Orphan Scene named for the
// arc and the field ("APPEARS: The brass key"), carrying the arc's notes as
// its premise, its characters, the kind's note tag and the type colour, and
// linked to the arc in that field. The arcs travel in the page scope, so the
// new Orphan Scenes track that may shift the slots carries them along.

import { addOrphanScene, type PageScope } from "../../../../planner/model";
import { arcTypeOf, beatLabel, findArc, replaceArc, type ArcKind, type ArcRole } from "../../model";
import { newUuid } from "../../../../kit/ids";
import { withEnd, withStart, withStep } from "./arcFields";
import { uidAt } from "./scenePlaces";
import { SIDE_TEXTS } from "./sideTexts";
import { arcChars } from "./sideList";

/** The page with a new Orphan Scene linked as the arc's start, a step or its end; the same scope when the arc is not there. */
export function linkNewOrphanScene(scope: PageScope, kind: ArcKind, id: string, role: ArcRole, newId: () => string = newUuid): PageScope {
  const arc = scope.arcs ? findArc(scope.arcs, kind, id) : null;
  if (!arc) return scope;
  const label = beatLabel(kind, arc);
  const texts = SIDE_TEXTS[kind];
  const made = addOrphanScene(
    scope,
    {
      name: `${texts.newWords[role]}: ${label}`,
      premise: typeof arc.notes === "string" ? arc.notes : "",
      chars: arcChars(arc),
      noteTag: texts.noteTag(label),
      color: arcTypeOf(kind, arc.type).color,
    },
    newId,
  );
  const place = { slot: made.slot, stack: null };
  // The new card's uid goes with the anchor, so the step follows the card wherever it is dragged.
  const uid = uidAt(made.scope.board, place);
  const link = role === "start" ? withStart : role === "end" ? withEnd : withStep;
  const arcs = replaceArc(made.scope.arcs!, kind, id, (a) => link(kind, a, place, uid));
  return { ...made.scope, arcs };
}
