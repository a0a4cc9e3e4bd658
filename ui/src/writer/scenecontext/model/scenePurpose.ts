// What the scene is for: its goal, conflict and outcome, each a line the
// writer types or leaves empty. An empty line is stored as null, never as
// an empty text, so "not set" reads the same everywhere.

import type { BeatPurpose } from "../../model/beatWriterRequest";

export type PurposeField = keyof BeatPurpose;

/** The three fields in the order shown, with their labels and prompts. */
export const PURPOSE_FIELDS: readonly { key: PurposeField; label: string; placeholder: string }[] = [
  { key: "goal", label: "Scene Goal", placeholder: "What does the protagonist want in this scene?" },
  { key: "conflict", label: "Scene Conflict", placeholder: "What stands in the way?" },
  { key: "outcome", label: "Scene Outcome", placeholder: "What changes by the end of this scene?" },
];

/** The purpose with one field set to the typed text; a field left blank becomes null. */
export function withPurposeField(purpose: BeatPurpose | null | undefined, key: PurposeField, text: string): BeatPurpose {
  const base: BeatPurpose = { goal: purpose?.goal ?? null, conflict: purpose?.conflict ?? null, outcome: purpose?.outcome ?? null };
  return { ...base, [key]: text.trim() === "" ? null : text };
}

/** True when any field of the purpose holds text. */
export function hasPurpose(purpose: BeatPurpose | null | undefined): boolean {
  return !!purpose && PURPOSE_FIELDS.some(({ key }) => typeof purpose[key] === "string" && purpose[key]!.trim() !== "");
}

/** The Beat Writer opens Scene Context by itself for a card that has a purpose or motivations. */
export function opensSceneContext(card: {
  purpose?: BeatPurpose | null;
  slotMotivations?: Readonly<Record<string, readonly unknown[]>> | null;
}): boolean {
  return hasPurpose(card.purpose) || Object.values(card.slotMotivations ?? {}).some((list) => Array.isArray(list) && list.length > 0);
}
