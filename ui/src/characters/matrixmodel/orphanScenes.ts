// What each "Add to Orphan Scenes" of the matrix hands the planner's
// `addOrphanScene`: a name, a premise, the characters and the kind.

import { motivationType, type CharProfiles } from "../model";
import type { OrphanSceneInput } from "../../planner/model";
import { linkTypeOf, motiveName, type MotivationLink } from "./cmmRecord";
import type { PerceptionStack } from "./perceptions";
import type { StoryNote } from "./storyNotes";

const textOfEntry = (profiles: CharProfiles, char: string, id: string): string | null => {
  const e = (profiles[char] ?? []).find((x) => x.id === id);
  return e && typeof e.text === "string" ? e.text : null;
};

const joinParts = (parts: readonly string[]) => parts.filter((p) => p.trim() !== "").join("\n\n");
const membersOf = (link: MotivationLink) => [...new Set(link.entries.map((e) => e.char))];

/** A connection's scene: named by its name, else its notes, else its members; the premise quotes each entry. */
export function connectionScene(link: MotivationLink, profiles: CharProfiles): OrphanSceneInput {
  const chars = membersOf(link);
  const name = link.name.trim() || link.notes.trim() || chars.join(" & ");
  const lines = link.entries.map((e) => {
    const text = textOfEntry(profiles, e.char, e.entryId);
    return text === null ? `${e.char} (${e.type})` : `${e.char} (${motivationType(e.type).label}): “${text}”`;
  });
  return { name, premise: joinParts([link.notes, ...lines]), chars, linkType: link.linkType ?? undefined };
}

/** One reaction's scene, seen from the reacting character. */
export function reactionScene(focal: { char: string; type: string; entryText: string }, who: string, reaction: string): OrphanSceneInput {
  const label = motivationType(focal.type).label;
  return {
    name: `${who} & ${focal.char}: ${label}`,
    premise: `${who}'s perspective on ${focal.char}'s ${label.toLowerCase()}: “${focal.entryText}”. ${reaction}`,
    chars: [who, focal.char],
    linkType: "focus",
  };
}

/** A perception stack's scene: every typed reaction on its own line. */
export function perceptionStackScene(stack: PerceptionStack): OrphanSceneInput {
  const { item } = stack;
  const motive = motiveName(item.focalChar, item.focalType);
  const views = stack.views.map((r) => `${r.char} (${linkTypeOf(r.linkType)?.label ?? ""}): ${r.text}`);
  return {
    name: `How they see ${motive}`,
    premise: joinParts([`${motive}: “${stack.entryText}”`, ...views]),
    chars: [...new Set([item.focalChar, ...stack.views.map((r) => r.char)])],
    linkType: "focus",
  };
}

/** A story note's scene, for the pair it names. */
export function storyNoteScene(note: StoryNote): OrphanSceneInput {
  return { name: `${note.pair[0]} & ${note.pair[1]}`, premise: note.text, chars: [...note.pair], linkType: note.linkType ?? undefined };
}
