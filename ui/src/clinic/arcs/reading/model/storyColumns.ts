// The story as the reading views lay it out: one column per slot outside
// Orphan Scenes, in slot order, with its label, the acts that cut the columns
// and the width each column gets.

/** One slot of the active board as the Arcs panel is handed it. */
export interface ArcScene {
  slot: number;
  /** True when the slot lies in the Orphan Scenes track. */
  orphan: boolean;
  /** The slot's scene label ("03"). */
  sceneLabel: string;
  /** The slot's chapter label, or null when it has none. */
  chapterLabel: string | null;
  /** The slot card's title, or null when blank. */
  title: string | null;
  /** True when the slot holds no card. */
  empty: boolean;
  /** The column's label where it is not the scene's own (a story day's column). */
  tag?: string;
}

/** One story column. */
export interface StoryColumn {
  col: number;
  slot: number;
  sceneLabel: string;
  chapterLabel: string | null;
  /** "{chapter} · {scene}", else "Scene {scene}". */
  tag: string;
  title: string | null;
  empty: boolean;
}

/** The story columns of a board and the way from a slot to its column. */
export interface StoryColumns {
  list: StoryColumn[];
  /** The column of each story slot. */
  columnOfSlot: ReadonlyMap<number, number>;
  /** The slots in Orphan Scenes. */
  orphanSlots: ReadonlySet<number>;
}

/** The label of a column: "{chapter label} · {scene label}", else "Scene {scene label}". */
export function arcSceneTag(sceneLabel: string, chapterLabel: string | null): string {
  return chapterLabel ? `${chapterLabel} · ${sceneLabel}` : `Scene ${sceneLabel}`;
}

/** The columns of `scenes`: every slot outside Orphan Scenes, in slot order. */
export function storyColumns(scenes: readonly ArcScene[]): StoryColumns {
  const sorted = [...scenes].sort((a, b) => a.slot - b.slot);
  const list: StoryColumn[] = [];
  const columnOfSlot = new Map<number, number>();
  const orphanSlots = new Set<number>();
  for (const s of sorted) {
    if (s.orphan) {
      orphanSlots.add(s.slot);
      continue;
    }
    if (columnOfSlot.has(s.slot)) continue;
    columnOfSlot.set(s.slot, list.length);
    list.push({
      col: list.length,
      slot: s.slot,
      sceneLabel: s.sceneLabel,
      chapterLabel: s.chapterLabel,
      tag: arcSceneTag(s.sceneLabel, s.chapterLabel),
      title: s.title,
      empty: s.empty,
    });
  }
  return { list, columnOfSlot, orphanSlots };
}

/** One act: columns `from` up to, not including, `to`. */
export interface ArcAct {
  from: number;
  to: number;
  label: string;
}

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"];

/** The acts the markers strictly between 0 and `columns` cut the columns into, labelled by `labels` else "Act I" … "Act X", "Act 11" …. */
export function arcActs(
  markers: readonly number[],
  labels: readonly (string | null | undefined)[] | null | undefined,
  columns: number,
): ArcAct[] {
  if (columns <= 0) return [];
  const cuts = [...new Set(markers.filter((m) => Number.isInteger(m) && m > 0 && m < columns))].sort((a, b) => a - b);
  const bounds = [0, ...cuts, columns];
  const acts: ArcAct[] = [];
  for (let i = 0; i + 1 < bounds.length; i++) {
    const given = labels?.[i];
    const label = typeof given === "string" && given.trim() !== "" ? given : `Act ${ROMAN[i] ?? String(i + 1)}`;
    acts.push({ from: bounds[i], to: bounds[i + 1], label });
  }
  return acts;
}

/** The narrowest a column gets. */
export const ARC_MIN_PITCH = 20;
const TITLE_COLUMN = 300;
const MARGIN = 32;

/** The width of one column in a view `width` px wide: the room after the title column and margin, shared, but at least `ARC_MIN_PITCH`. */
export function arcColumnWidth(width: number, columns: number): number {
  if (columns <= 0) return ARC_MIN_PITCH;
  return Math.max(ARC_MIN_PITCH, (width - TITLE_COLUMN - MARGIN) / columns);
}

/** Which scene labels the slanted strip shows and how wide each may be. */
export interface SceneStripLayout {
  /** A label on every `every`-th column. */
  every: number;
  labelWidth: number;
}

/** The slanted label strip over columns `pitch` px wide: labels on every i-th column so they do not touch, each 36 to 150 px by the longest. */
export function sceneStripLayout(pitch: number, labels: readonly string[]): SceneStripLayout {
  const every = Math.max(1, Math.ceil(14 / (pitch * Math.SQRT1_2)));
  const longest = labels.reduce((m, l) => Math.max(m, l.length), 0);
  return { every, labelWidth: Math.min(150, Math.max(36, longest * 6.2)) };
}
