// The words and choices of the Perceptions view: whose motivation is in
// focus, how the head reads, and who has or has not reacted yet.

import { motivationType, type CharProfiles } from "../model";
import type { CmmState, MatrixGroup } from "./cmmRecord";

/** The group the view reads: the selected one, or "All Characters" with the whole cast. */
export function perceptionGroup(
  groups: readonly MatrixGroup[],
  selectedId: string | null,
  cast: readonly string[],
): { id: string | null; name: string; members: string[] } {
  const group = groups.find((g) => g.id === selectedId);
  return group ? { id: group.id, name: group.name, members: [...group.chars] } : { id: null, name: "All Characters", members: [...cast] };
}

/** The focal character: the chosen one while in the group, else the group's first. */
export function focalCharacter(members: readonly string[], chosen: string | null): string | null {
  return chosen !== null && members.includes(chosen) ? chosen : (members[0] ?? null);
}

/** The head: "<focal> · <type> · <group>", the entry's text (or that there is none), and what to do next. */
export function perceptionHead(p: {
  focal: string;
  type: string;
  groupName: string;
  entryText: string | null;
  members: readonly string[];
}) {
  const label = motivationType(p.type).label;
  const others = p.members.filter((n) => n !== p.focal).length;
  let hint = "How the others in the group see this. Each reaction can become an Orphan Scene.";
  if (p.entryText === null) hint = "Add them in the Matrix view, or choose another motivation below.";
  else if (others === 0) hint = "Add more characters to this group to collect their reactions.";
  return {
    title: `${p.focal} · ${label} · ${p.groupName}`,
    text: p.entryText ?? `${p.focal} has no ${label.toLowerCase()} yet`,
    hint,
  };
}

/** The title of a motivation type's button: whether anyone reacted, or that the focal character has none. */
export function typeButtonTitle(focal: string, type: string, hasEntries: boolean, reactions: number): string {
  if (!hasEntries) return `${focal} has no ${motivationType(type).label.toLowerCase()} yet`;
  if (reactions === 0) return "Nobody has reacted to this yet";
  return reactions === 1 ? "1 reaction" : `${reactions} reactions`;
}

/** Under "Yet to react": nobody reacted to anything of the focal character here, or those who never did. */
export function yetToReactText(
  cmm: CmmState,
  profiles: CharProfiles,
  groupId: string | null,
  focal: string,
  yet: readonly string[],
): string {
  if (yet.length === 0) return "";
  const reacted = new Set<string>();
  for (const item of cmm.focusItems ?? []) {
    if (item.groupId !== groupId || item.focalChar !== focal) continue;
    if (!(profiles[focal] ?? []).some((e) => e.id === item.focalEntryId)) continue;
    for (const r of item.responses) reacted.add(r.char);
  }
  const never = yet.filter((n) => !reacted.has(n));
  if (never.length === yet.length) return `None of them has reacted to any of ${focal}'s motivations yet.`;
  return never.length > 0 ? `Not reacting to anything of ${focal}'s yet: ${never.join(", ")}.` : "";
}

/** The first slot whose own card names both, or null ("They share no scene yet"). */
export function firstSharedSlot(sceneChars: readonly (readonly string[] | null | undefined)[], a: string, b: string): number | null {
  const at = sceneChars.findIndex((names) => !!names && names.includes(a) && names.includes(b));
  return at >= 0 ? at : null;
}

/** "In scenes": the slots whose scene motivations give the focal character an entry with exactly this text. */
export function slotsWithMotivation(slotCharMotivations: readonly unknown[], focal: string, text: string): number[] {
  return slotCharMotivations.flatMap((entry, slot) => {
    if (typeof entry !== "object" || entry === null) return [];
    const list = (entry as Record<string, unknown>)[focal];
    return Array.isArray(list) && list.some((m) => typeof m === "object" && m !== null && (m as { text?: unknown }).text === text)
      ? [slot]
      : [];
  });
}
