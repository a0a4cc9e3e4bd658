// Top-down: the protagonists in a row at the top, a column per group below
// them with a band of rows per zone, and characters of two neighbouring
// groups standing in the space between their columns.

import { ZONES, type Zone } from "../model/castOrder";
import { byPull, positionRepair, type Arrangement, type TryContext } from "./arrangeContext";
import { labelSize } from "./labelBox";
import type { Box, GroupShape, Point } from "./layoutModel";
import { UNGROUPED } from "./layoutModel";
import { protagonistArches } from "./linkShapes";
import { protagonistRow } from "./protagonistRow";
import type { RepairRange } from "./repairPass";

interface Column {
  id: string;
  x0: number;
  x1: number;
  /** The space before the column, where border characters stand. */
  space: number;
}

const PER_ROW = 3;

function rowsOf(names: readonly string[]): string[][] {
  const out: string[][] = [];
  for (let i = 0; i < names.length; i += PER_ROW) out.push(names.slice(i, i + PER_ROW));
  return out;
}

/** Arranges one try from the top down; the protagonists' row is centred over the columns. */
export function arrangeTopdown(ctx: TryContext): Arrangement {
  const { model, plan, m, footprint } = ctx;
  const P = ctx.protagonists;
  const chosen = new Set(P);
  const zoneOf = (n: string): Zone => model.tiers[n] ?? "extras";
  const others = model.chars.filter((n) => !chosen.has(n) && plan.homes.has(n));
  const zones = ZONES.filter((z) => others.some((n) => zoneOf(n) === z));
  // Who stands in each column and on its border, per zone, in cast order.
  const owners = new Map<string, string[]>();
  const borders = new Map<string, string[]>();
  const file = (map: Map<string, string[]>, key: string, n: string) => {
    const list = map.get(key);
    if (list) list.push(n);
    else map.set(key, [n]);
  };
  for (const n of others) {
    const home = plan.homes.get(n)!;
    if (home.kind === "sector") file(owners, `${home.sector}\u0000${zoneOf(n)}`, n);
    else {
      file(borders, `${home.b}\u0000${zoneOf(n)}`, n);
      file(borders, home.b, n);
    }
  }
  const own = (col: string, z: Zone) => owners.get(`${col}\u0000${z}`) ?? [];
  const border = (col: string, z?: Zone) => borders.get(z === undefined ? col : `${col}\u0000${z}`) ?? [];
  const width = (names: readonly string[]) => names.reduce((s, n) => s + footprint(n).w, 0) + m.gap * Math.max(0, names.length - 1);

  const columns: Column[] = [];
  let x = 0;
  plan.order.forEach((id, i) => {
    const onBorder = border(id);
    const space = i === 0 ? 0 : onBorder.length > 0 ? Math.max(...onBorder.map((n) => footprint(n).w)) + 2 * m.gap : m.slice + 32;
    x += space;
    const widest = Math.max(0, ...zones.flatMap((z) => rowsOf(own(id, z)).map(width)));
    const w = Math.max(120, widest) + m.col;
    columns.push({ id, x0: x, x1: x + w, space });
    x += w;
  });
  const W = x;
  const rowPos = protagonistRow(P, { x: W / 2, y: 0 }, footprint, model.links, m);
  const arches = protagonistArches(model.links, rowPos, footprint, P);
  const tallestArch = Math.max(0, ...[...arches.values()].map((a) => a.height));
  let y = P.length > 0 ? Math.max(Math.max(...P.map((n) => footprint(n).bottom)) + m.ring + 22, tallestArch + m.ring) : 0;

  const positions = new Map<string, Point>(rowPos);
  const ranges = new Map<string, RepairRange>();
  for (const z of zones) {
    const members = others.filter((n) => zoneOf(n) === z);
    const top = Math.max(...members.map((n) => footprint(n).top));
    const rowHeight = top + Math.max(...members.map((n) => footprint(n).bottom)) + m.ring;
    const bandRows = Math.max(1, ...columns.map((c) => Math.max(rowsOf(own(c.id, z)).length, border(c.id, z).length)));
    for (const c of columns) {
      const mid = (c.x0 + c.x1) / 2;
      const ordered = byPull(own(c.id, z), (n) => pullX(ctx.partners.get(n) ?? [], positions, mid), ctx);
      rowsOf(ordered).forEach((row, r) => {
        const rowY = y + top + r * rowHeight;
        let cursor = mid - width(row) / 2;
        for (const n of row) {
          const f = footprint(n);
          const px = cursor + f.w / 2;
          cursor += f.w + m.gap;
          positions.set(n, { x: px, y: rowY });
          ranges.set(n, {
            row: `${c.id}|${z}|${r}`,
            lo: c.x0 + f.w / 2,
            hi: c.x1 - f.w / 2,
            value: px,
            unit: 1,
            at: (v) => ({ x: v, y: rowY }),
          });
        }
      });
      border(c.id, z).forEach((n, r) => positions.set(n, { x: c.x0 - c.space / 2, y: y + top + r * rowHeight }));
    }
    y += rowHeight * bandRows + 22;
  }
  const pad = m.gap / 2;
  const repair = positionRepair(ctx, positions, arches);
  repair(ranges, pad);
  const vertical = new Map<string, RepairRange>();
  for (const n of ranges.keys()) {
    const p = positions.get(n)!;
    vertical.set(n, { row: n, lo: p.y - m.ring / 2, hi: p.y + m.ring / 2, value: p.y, unit: 1, at: (v) => ({ x: p.x, y: v }) });
  }
  const problems = repair(vertical, pad);

  const shapes: Record<string, GroupShape> = {};
  const nameBoxes: Box[] = [];
  for (const c of columns) {
    if (c.id === UNGROUPED) continue;
    const members = (plan.members.get(c.id) ?? []).filter((n) => positions.has(n));
    if (members.length === 0) continue;
    const left = Math.min(c.x0 - 16, ...members.map((n) => positions.get(n)!.x - footprint(n).w / 2 - 16));
    const y0 = Math.min(...members.map((n) => positions.get(n)!.y - footprint(n).top)) - 16 - 22;
    const y1 = Math.max(...members.map((n) => positions.get(n)!.y + footprint(n).bottom)) + 16;
    shapes[c.id] = { kind: "box", x: left, y: y0, w: c.x1 + 16 - left, h: y1 - y0 };
    const size = labelSize(model.groups.find((g) => g.id === c.id)?.name ?? "");
    nameBoxes.push({ x0: left + 8, y0, x1: left + 8 + size.w, y1: y0 + 22 });
  }
  return { positions, shapes, centre: { x: W / 2, y: 0 }, nameBoxes, arches, problems };
}

/** The mean x of the characters already placed, weighted by the scenes shared with them, less the column's middle; 0 when none. */
function pullX(partners: readonly [string, number][], placed: ReadonlyMap<string, Point>, mid: number): number {
  let sum = 0;
  let weight = 0;
  for (const [o, s] of partners) {
    const p = placed.get(o);
    if (!p) continue;
    sum += s * p.x;
    weight += s;
  }
  return weight > 0 ? sum / weight - mid : 0;
}
