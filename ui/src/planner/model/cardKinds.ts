// Card kinds: one number per placed card. Positive ids are library technique
// cards, ids at or below -100000 psychology cards, -1 to -10 the special kinds.

/** The numeric kind id of a placed card. */
export type CardKind = number;

export const BLANK_SCENE_CARD = -1;
export const CHAPTER_HEADER = -2;
export const TIME_SKIP = -3;
export const POV_SHIFT = -4;
export const FLASHBACK = -5;
export const MONOLOGUE = -6;
export const DIALOGUE = -7;
export const TIME_CRAFT = -8;
export const NOTE_LIST = -9;
export const PHOTO_CARD = -10;

const PSYCH_OFFSET = 100000;

/** The display record of one special kind. */
export interface SpecialKind {
  readonly id: CardKind;
  readonly name: string;
  readonly categoryName: string;
  readonly lensColor: string | null;
}

/** The ten special kinds, -1 to -10, with their labels, categories and colours. */
export const SPECIAL_KINDS: readonly SpecialKind[] = [
  { id: BLANK_SCENE_CARD, name: "Blank Scene Card", categoryName: "MANUAL", lensColor: "#94a3b8" },
  { id: CHAPTER_HEADER, name: "Chapter Header", categoryName: "STRUCTURAL", lensColor: null },
  { id: TIME_SKIP, name: "Time Skip", categoryName: "STRUCTURAL", lensColor: "#06b6d4" },
  { id: POV_SHIFT, name: "POV Shift", categoryName: "STRUCTURAL", lensColor: "#22c55e" },
  { id: FLASHBACK, name: "Flashback", categoryName: "STRUCTURAL", lensColor: "#f59e0b" },
  { id: MONOLOGUE, name: "Monologue", categoryName: "STRUCTURAL", lensColor: "#f97316" },
  { id: DIALOGUE, name: "Dialogue", categoryName: "STRUCTURAL", lensColor: "#06b6d4" },
  { id: TIME_CRAFT, name: "Time Craft", categoryName: "STRUCTURAL", lensColor: "#64748b" },
  { id: NOTE_LIST, name: "Note/List", categoryName: "STRUCTURAL", lensColor: "#64748b" },
  { id: PHOTO_CARD, name: "Photo Card", categoryName: "STRUCTURAL", lensColor: "#64748b" },
];

/** True for a valid kind id: a whole number that is positive, a special kind or a psychology card. */
export function isCardKind(value: unknown): value is CardKind {
  return typeof value === "number" && Number.isInteger(value) && (value > 0 || (value <= -1 && value >= -10) || value <= -PSYCH_OFFSET);
}

/** True for the special kinds -1 to -10. */
export function isSpecialKind(kind: CardKind | null | undefined): boolean {
  return typeof kind === "number" && kind <= -1 && kind >= -10;
}

/** True for Time Craft and Note/List cards, which take no part in scene counts or word totals. */
export function isNonStoryCard(kind: CardKind | null | undefined): boolean {
  return kind === TIME_CRAFT || kind === NOTE_LIST;
}

/** True when a card counts as a scene: placed, not a Chapter Header and not a non-story card. */
export function isSceneCard(kind: CardKind | null | undefined): boolean {
  return kind !== null && kind !== undefined && kind !== CHAPTER_HEADER && !isNonStoryCard(kind);
}

/** True for a psychology card kind. */
export function isPsychKind(kind: CardKind | null | undefined): boolean {
  return typeof kind === "number" && kind <= -PSYCH_OFFSET;
}

/** The kind id under which library psychology card `cardId` is stored on a board. */
export function psychKindOf(cardId: number): CardKind {
  return -(cardId + PSYCH_OFFSET);
}

/** The library psychology card number of a psychology kind id, or null for any other kind. */
export function psychCardIdOf(kind: CardKind): number | null {
  return isPsychKind(kind) ? -kind - PSYCH_OFFSET : null;
}
