// The feature editor's rules: a new look of a kind, the kinds it offers,
// the labels and units of its size fields, the settlement edits that keep
// the founding no later than today, and its notes.

import {
  ERA_IDX,
  PICKER_GROUPS,
  VAR,
  defaultTilt,
  defaultTurn,
  giantWidthKm,
  hordeSize,
  countOf,
  armyLayout,
  isCut,
  isSettle,
  isSpace,
  isWater,
  KIND_LOOKS,
  layoutsFor,
  settlementLookOf,
  settlementWidthKm,
  shelvesFor,
  usualPop,
  type PickerGroup,
  type PictureLook,
  type SettlementKind,
  type SettlementLook,
  LY_KM,
} from "../../pictures";
import { hasPainter } from "../../pictures/compose";

/** A new look of a kind: non-space kinds keep the current turn and tilt. */
export function newLook(kind: string, current: { turn: number; tilt: number } = { turn: 30, tilt: 52 }): PictureLook {
  const choices: Record<string, string | number> = { ...(KIND_LOOKS[kind] ?? {}) };
  const space = isSpace(kind);
  return {
    v: 1,
    kind,
    choices,
    seed: 1,
    heightM: null,
    widthKm: null,
    turn: space ? defaultTurn(kind) : current.turn,
    tilt: space ? defaultTilt(kind) : current.tilt,
  };
}

/** The picker's groups of a world: its shelves, only kinds that can be drawn, empty groups left out. */
export function pickerGroups(space: boolean): PickerGroup[] {
  const shelves = new Set(shelvesFor(space));
  return PICKER_GROUPS.filter((g) => shelves.has(g.shelf))
    .map((g) => ({ ...g, kinds: g.kinds.filter(hasPainter) }))
    .filter((g) => g.kinds.length > 0);
}

export function heightLabel(kind: string): string {
  return VAR(kind)?.hl ?? (isCut(kind) || isWater(kind) ? "Depth" : "Height");
}

export interface WidthUnit {
  label: string;
  unit: string;
  factor: number;
}

/** How the width field reads: light-years or AU for the largest space kinds, metres for small ground ones. */
export function widthUnit(kind: string, widthKm: number, metres: boolean): WidthUnit {
  if (isSpace(kind)) {
    if (widthKm >= 1e12) return { label: "Across", unit: "ly", factor: 1 / LY_KM };
    if (widthKm >= 1e8) return { label: "Across", unit: "AU", factor: 1 / 149597870.7 };
    return { label: "Across", unit: "km", factor: 1 };
  }
  return metres ? { label: "Width", unit: "m", factor: 1000 } : { label: "Width", unit: "km", factor: 1 };
}

/** The look handed back: armies, hordes and giants carry the width they size themselves to. */
export function finishedLook(look: PictureLook): PictureLook {
  const row = VAR(look.kind);
  if (!row) return look;
  if (look.kind === "army") return { ...look, widthKm: armyLayout(look.choices).width / 1000 };
  if (look.kind === "horde") return { ...look, widthKm: hordeSize(countOf("horde", look.choices), look.choices.packed).widthKm };
  if (look.kind === "giant") return { ...look, widthKm: giantWidthKm(look.heightM ?? row.h) };
  return look;
}

/** A settlement edit: founded never after now, the layout and people reset when an era changes, all nine keys written. */
export function editSettlement(look: PictureLook, key: keyof SettlementLook, value: string | number): PictureLook {
  if (!isSettle(look.kind)) return look;
  const kind = look.kind as SettlementKind;
  const s: SettlementLook = { ...settlementLookOf(kind, look.choices), [key]: value };
  if (key === "era" || key === "founded") {
    const f = ERA_IDX[s.founded] ?? 1;
    const n = ERA_IDX[s.era] ?? 1;
    if (key === "era" && n < f) s.founded = s.era;
    if (key === "founded" && f > n) s.era = s.founded;
    const offered = layoutsFor(kind, s);
    if (!offered.some((l) => l.id === s.layout)) s.layout = offered[0]!.id;
    s.pop = usualPop(kind, s.era);
  }
  const choices = { ...look.choices, ...s };
  return { ...look, choices, widthKm: settlementWidthKm(kind, s) };
}

export type EditorMode = "place" | "route";

export function footnote(kind: string, mode: EditorMode, routeKm: number | null): string {
  const done =
    mode === "place"
      ? "Done makes it this place’s photo; reopen it to change it."
      : "Done keeps one picture of it; reopen it to change it.";
  if (isSpace(kind)) return `${spaceNote(kind)} No picture files.`;
  if (isSettle(kind))
    return `Settlements are drawn far larger than the route’s scale so they read: district tiles, more of them as the people grow. The panel gives the true size. ${done}`;
  const scale =
    mode === "place"
      ? "Drawn to fill the picture"
      : routeKm !== null
        ? "Drawn to the route’s scale"
        : "The route states no distance, so it is drawn to fill the way";
  return `${scale}, heights raised 2 times so they read, as 3D maps do. ${done}`;
}

function spaceNote(kind: string): string {
  const g = VAR(kind)?.g;
  if (g === "belts") return "Belts and fields are drawn as a view of their rocks and dust, not every body in them.";
  if (kind === "galgroup" || kind === "galcluster")
    return "A gathering of galaxies is drawn with fewer members than it has, their sizes not to scale.";
  if (g === "stars" || g === "worlds") return "Stars and worlds are drawn to true scale against our Sun or Earth; their distances are not.";
  if (g === "made" || g === "ships") return "Made things are drawn larger than their true size beside what is near them.";
  if (kind === "quasar") return "A quasar's jets and host are drawn far brighter and closer than we could see them.";
  return "Drawn to show its shape; its true size is in the panel, not to scale with the route.";
}

export interface StepSpanEdit {
  from: number | null;
  to: number | null;
}

/** A new chapter span: a start after the end (or an end before the start) sets both; both empty is no span. */
export function editWhen(when: StepSpanEdit | null, end: "from" | "to", value: number | null): StepSpanEdit | null {
  const next = { from: when?.from ?? null, to: when?.to ?? null, [end]: value };
  if (value !== null) {
    if (end === "from" && next.to !== null && value > next.to) next.to = value;
    if (end === "to" && next.from !== null && value < next.from) next.from = value;
  }
  return next.from === null && next.to === null ? null : next;
}
