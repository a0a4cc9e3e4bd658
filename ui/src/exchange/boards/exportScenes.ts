// The plan of a board as the board exports read it: one scene per slot with
// its technique card, texts, people and stacked cards, and the acts it falls in.

/** A technique card as the exports show it. */
export interface ExportTechnique {
  name: string;
  techniqueNumber: number | string | null;
  categoryName: string;
  lensColor: string | null;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
  powerSuspense: number | null;
  /** The card's kind; -9 is a Note/List card, whose note holds its list. */
  kind?: number | null;
}

export interface ScenePurpose {
  goal?: string | null;
  conflict?: string | null;
  outcome?: string | null;
}

/** What a card holds, on a slot or stacked under one. */
export interface CardPlan {
  slot: ExportTechnique | null;
  title: string;
  note: string;
  status: string | null;
  location: string | null;
  chars: readonly string[];
  objects: readonly string[];
}

/** A card stacked under a scene. */
export type ExportStack = CardPlan;

/** One slot of a board. */
export interface ExportScene extends CardPlan {
  index: number;
  label: string | null;
  chLabel: string | null;
  purpose: ScenePurpose | null;
  stacks: readonly ExportStack[];
}

/** A board in an all-boards export. */
export interface ExportBoard {
  name: string;
  notes: string;
  scenes: readonly ExportScene[];
  actMarkers: readonly number[];
  actLabels: readonly string[] | null;
}

/** The kind of a Note/List card. */
export const NOTE_LIST_KIND = -9;

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];

/** Act boundaries: 0, the markers inside the board (in order, once each) and the slot count. */
export function actBoundaries(markers: readonly number[], count: number): number[] {
  const inner = [...new Set(markers.filter((m) => Number.isInteger(m) && m > 0 && m < count))].sort((a, b) => a - b);
  return [0, ...inner, Math.max(count, 0)];
}

/** The name of each act: the board's labels when there is one per act (a blank one reads "Part " and its number), else the generic names. */
export function actNames(actCount: number, labels: readonly unknown[] | null | undefined): string[] {
  if (labels && labels.length === actCount) return labels.map((l, i) => (typeof l === "string" && l.trim() !== "" ? l : `Part ${i + 1}`));
  if (actCount === 1) return ["Story"];
  if (actCount === 2) return ["Beginning", "End"];
  if (actCount === 3) return ["Beginning", "Middle", "End"];
  return Array.from({ length: actCount }, (_, i) => `Act ${i < ROMAN.length ? ROMAN[i] : i + 1}`);
}

/** A file stem: every character but a-z, A-Z and 0-9 as "_". */
export function fileStem(name: string): string {
  return name.replace(/[^a-zA-Z0-9]/g, "_");
}

const MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"];

/** A date in British form: "27 December 2026". */
export function britishDate(date: Date): string {
  return `${date.getDate()} ${MONTHS[date.getMonth()]} ${date.getFullYear()}`;
}

/** A scene's number: its label, else its index + 1 with two digits. */
export function sceneNumber(scene: Pick<ExportScene, "index" | "label">): string {
  return scene.label ? scene.label : String(scene.index + 1).padStart(2, "0");
}

/** A scene with neither card nor title. */
export function isEmptyScene(scene: Pick<ExportScene, "slot" | "title">): boolean {
  return scene.slot === null && scene.title.trim() === "";
}

/** A stacked card's name: its title, else the technique with its number, else "Sub-card " and its number. */
export function stackName(stack: ExportStack, n: number): string {
  if (stack.title.trim() !== "") return stack.title;
  if (stack.slot) return `${stack.slot.name} [${stack.slot.techniqueNumber ?? ""}]`;
  return `Sub-card ${n}`;
}

/** One row per slot up to the last index (at least one): what each slot holds, missing values null. */
export function getExportSlots(
  slots: readonly unknown[],
  titles: readonly unknown[],
  notes: readonly unknown[],
  statuses: readonly unknown[],
  last: number,
): { index: number; slot: unknown; title: unknown; note: unknown; status: unknown }[] {
  const end = Math.max(Number.isFinite(last) ? Math.floor(last) : 0, 0);
  return Array.from({ length: end + 1 }, (_, index) => ({
    index,
    slot: slots[index] ?? null,
    title: titles[index] ?? null,
    note: notes[index] ?? null,
    status: statuses[index] ?? null,
  }));
}
