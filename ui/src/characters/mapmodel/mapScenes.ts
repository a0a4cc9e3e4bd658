// The scenes the map asks the planner's `addOrphanScene` for: a relationship's,
// a selection's and a moment's.

import type { OrphanSceneInput } from "../../planner/model";
import { relationshipLabel, type Relationship } from "./relTreeRecord";

/** "+ Create Scene with these characters" for one relationship: named by its label, with its kind. */
export function relationshipScene(rel: Relationship): OrphanSceneInput {
  return { name: relationshipLabel(rel), premise: "", chars: [...rel.chars], linkType: rel.type };
}

/** "+ Create Scene with these characters" for a selection of several. */
export function selectionScene(names: readonly string[]): OrphanSceneInput {
  return { name: names.join(" & "), premise: "", chars: [...names], linkType: "other" };
}

/** "Make it a scene" for a moment: named by its title, else the relationship's label, tagged with the moment. */
export function momentScene(rel: Relationship, moment: { title: string; note: string; color: string | null }): OrphanSceneInput {
  const label = relationshipLabel(rel);
  return {
    name: moment.title.trim() || label,
    premise: moment.note,
    chars: [...rel.chars],
    linkType: rel.type,
    noteTag: `[Moment: ${label}]`,
    color: moment.color,
  };
}
