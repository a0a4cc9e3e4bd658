// The connection chips of a scene: one per kind in play, with its count.

import { pointX } from "./geometry";
import { el, hoverTitle, textEl, type SvgNode } from "./svgNode";
import type { ConnectionCell, ConnectionKind } from "./waveformInput";

export const CHIP_W = 26;
export const CHIP_H = 16;
const CHIP_GAP = 2;
const CHIP_TOP = 114;

/** The kinds in the order their chips stand. */
export const CONNECTION_KINDS: readonly ConnectionKind[] = ["clash", "complement", "mirror", "trigger"];

export const CONNECTION_LOOK: Readonly<Record<ConnectionKind, { label: string; fill: string; text: string }>> = {
  clash: { label: "Clash", fill: "#7f1d1d", text: "#fecaca" },
  complement: { label: "Complement", fill: "#14532d", text: "#bbf7d0" },
  mirror: { label: "Mirror", fill: "#312e81", text: "#c7d2fe" },
  trigger: { label: "Trigger", fill: "#78350f", text: "#fde68a" },
};

/** The kinds present in a slot's connections, in chip order, with their counts. */
export function chipCounts(cell: ConnectionCell): { kind: ConnectionKind; count: number }[] {
  return CONNECTION_KINDS.map((kind) => ({ kind, count: cell.items.filter((i) => i.kind === kind).length })).filter((c) => c.count > 0);
}

/** The hover lines of a slot's connections. */
export function connectionHover(cell: ConnectionCell): string[] {
  const n = cell.items.length;
  return [
    cell.title,
    `${n}${n === 1 ? " connection" : " connections"} in play`,
    ...cell.items.map((i) => [CONNECTION_LOOK[i.kind].label, i.label, ...i.chars].join(" · ")),
  ];
}

/** The chips of one slot, centred under its point. */
export function connectionChips(cell: ConnectionCell | null | undefined, slot: number, offsets?: readonly number[]): SvgNode[] {
  if (!cell) return [];
  const chips = chipCounts(cell);
  if (chips.length === 0) return [];
  const total = chips.length * CHIP_W + (chips.length - 1) * CHIP_GAP;
  const left = pointX(slot, offsets) - total / 2;
  return [
    el("g", { "data-connections": slot }, [
      hoverTitle(connectionHover(cell)),
      ...chips.flatMap(({ kind, count }, i) => {
        const x = left + i * (CHIP_W + CHIP_GAP);
        const look = CONNECTION_LOOK[kind];
        return [
          el("rect", { x, y: CHIP_TOP, width: CHIP_W, height: CHIP_H, rx: 4, fill: look.fill, "data-kind": kind }),
          textEl({ x: x + CHIP_W / 2, y: CHIP_TOP + 11.5, "font-size": 10, fill: look.text, "text-anchor": "middle" }, String(count)),
        ];
      }),
    ]),
  ];
}
