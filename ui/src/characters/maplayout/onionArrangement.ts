// The onion: the protagonists in a row at the centre, a ring per zone round
// them, and a slice of every ring per group, neighbours sharing members on
// the border between their slices.

import { ZONES, type Zone } from "../model/castOrder";
import { byPull, isClear, overlappingPairs, positionRepair, type Arrangement, type TryContext } from "./arrangeContext";
import { boxReach, footprintBox, wrapAngle } from "./geometry";
import { labelSize } from "./labelBox";
import { UNGROUPED, type Box, type GroupShape, type Point } from "./layoutModel";
import { protagonistArches } from "./linkShapes";
import { protagonistRow } from "./protagonistRow";
import type { RepairRange } from "./repairPass";

interface Sector {
  id: string;
  a0: number;
  a1: number;
}

/** Who sits where in each ring: own characters per sector, and those on each sector's start and end border. */
interface Rings {
  zones: Zone[];
  members: string[][];
  own: Map<string, string[]>[];
  startBorder: Map<string, string[]>[];
  endBorder: Map<string, string[]>[];
  top: number[];
  bottom: number[];
  extent: number[];
}

const MAX_ROUNDS = 200;
const TIGHTEN_STEPS = 40;

function ringsOf(ctx: TryContext): Rings {
  const { model, plan } = ctx;
  const chosen = new Set(ctx.protagonists);
  const others = model.chars.filter((n) => !chosen.has(n) && plan.homes.has(n));
  const zoneOf = (n: string): Zone => model.tiers[n] ?? "extras";
  const zones = ZONES.filter((z) => others.some((n) => zoneOf(n) === z));
  const rings: Rings = { zones, members: [], own: [], startBorder: [], endBorder: [], top: [], bottom: [], extent: [] };
  const push = (map: Map<string, string[]>, key: string, n: string) => map.set(key, [...(map.get(key) ?? []), n]);
  for (const z of zones) {
    const members = others.filter((n) => zoneOf(n) === z);
    const own = new Map<string, string[]>();
    const start = new Map<string, string[]>();
    const end = new Map<string, string[]>();
    for (const n of members) {
      const home = plan.homes.get(n)!;
      if (home.kind === "sector") push(own, home.sector, n);
      else {
        push(start, home.b, n);
        push(end, home.a, n);
      }
    }
    const fps = members.map(ctx.footprint);
    rings.members.push(members);
    rings.own.push(own);
    rings.startBorder.push(start);
    rings.endBorder.push(end);
    rings.top.push(Math.max(...fps.map((f) => f.top)));
    rings.bottom.push(Math.max(...fps.map((f) => f.bottom)));
    rings.extent.push(Math.max(...fps.map((f) => Math.max(f.top, f.bottom, f.w / 2))));
  }
  return rings;
}

/** Arranges one try as an onion centred on (0, 0). */
export function arrangeOnion(ctx: TryContext): Arrangement {
  const { model, plan, m, footprint } = ctx;
  const P = ctx.protagonists;
  const rowPos = protagonistRow(P, { x: 0, y: 0 }, footprint, model.links, m);
  const arches = protagonistArches(model.links, rowPos, footprint, P);
  const tallestArch = Math.max(0, ...[...arches.values()].map((a) => a.height));
  const corner = Math.max(0, ...[...rowPos].map(([n, p]) => boxReach(footprintBox(p, footprint(n))).far));
  const core = P.length > 0 ? Math.max(corner, tallestArch + 30) : 0;
  const rings = ringsOf(ctx);
  const K = rings.zones.length;
  const sectorIds = plan.order;
  const lone = P.length === 0 && K === 1 && rings.members[0].length === 1 && sectorIds.length === 1;

  const minimum = (F: readonly number[], k: number) => {
    if (k === 0) return lone ? 0 : core + m.core + rings.top[0];
    return F[k - 1] + rings.bottom[k - 1] + m.ring + rings.top[k];
  };
  const raise = (F: number[]) => {
    for (let k = 0; k < K; k++) F[k] = Math.max(F[k], minimum(F, k));
    return F;
  };
  const half = (n: string, R: number, pad: number) => {
    const f = footprint(n);
    return Math.atan2(f.w / 2 + pad, Math.max(R - Math.max(f.top, f.bottom, f.w / 2), 8));
  };
  const endMargin = (k: number, R: number) => Math.atan2(m.slice / 2 + 16, Math.max(R - rings.extent[k], 8));
  const list = (map: Map<string, string[]>, s: string) => map.get(s) ?? [];
  const ringOf = new Map<string, number>();
  rings.members.forEach((names, k) => names.forEach((n) => ringOf.set(n, k)));

  const widths = (F: readonly number[]) =>
    sectorIds.map((s) => {
      let inner = 0;
      let startMax = 0;
      let endMax = 0;
      for (let k = 0; k < K; k++) {
        const own = list(rings.own[k], s).reduce((sum, n) => sum + 2 * half(n, F[k], m.gap), 0);
        const start = list(rings.startBorder[k], s);
        const end = list(rings.endBorder[k], s);
        const borders = [...start, ...end].reduce((sum, n) => sum + half(n, F[k], m.gap), 0);
        inner = Math.max(inner, own + borders + 2 * endMargin(k, F[k]));
        for (const n of start) startMax = Math.max(startMax, half(n, F[k], 16 + m.gap));
        for (const n of end) endMax = Math.max(endMax, half(n, F[k], 16 + m.gap));
      }
      const outer = K > 0 ? F[K - 1] : 0;
      return inner + startMax + endMax + (outer > 0 ? m.slice / outer : 0);
    });

  const layOut = (w: readonly number[]): Sector[] => {
    const total = w.reduce((a, b) => a + b, 0);
    const share = w.map((x) => (total > 0 ? (x / total) * 2 * Math.PI : (2 * Math.PI) / w.length));
    const last = sectorIds.length - 1;
    let start = sectorIds[last] === UNGROUPED ? Math.PI / 2 + share[last] / 2 : -Math.PI / 2 - share[0] / 2;
    const out: Sector[] = [];
    for (let i = 0; i < sectorIds.length; i++) {
      out.push({ id: sectorIds[i], a0: start, a1: start + share[i] });
      start += share[i];
    }
    let sin = 0;
    let cos = 0;
    for (const s of out) {
      const stored = model.groupAngles[s.id];
      if (!Number.isFinite(stored)) continue;
      const d = wrapAngle(stored - (s.a0 + s.a1) / 2);
      sin += Math.sin(d);
      cos += Math.cos(d);
    }
    if (sin !== 0 || cos !== 0) {
      const turn = Math.atan2(sin, cos);
      for (const s of out) {
        s.a0 += turn;
        s.a1 += turn;
      }
    }
    return out;
  };
  const fitSectors = (F: readonly number[]): Sector[] | null => {
    const w = widths(F);
    return w.reduce((a, b) => a + b, 0) > 2 * Math.PI ? null : layOut(w);
  };

  const orders = new Map<string, string[]>();
  const place = (F: readonly number[], sectors: readonly Sector[]) => {
    const positions = new Map(rowPos);
    const ranges = new Map<string, RepairRange>();
    const at = (R: number, a: number): Point => ({ x: R * Math.cos(a), y: R * Math.sin(a) });
    for (let k = 0; k < K; k++) {
      const R = F[k];
      for (const s of sectors) {
        const start = list(rings.startBorder[k], s.id);
        const end = list(rings.endBorder[k], s.id);
        start.forEach((n, i) => {
          const offset = ((i - (start.length - 1) / 2) * (footprint(n).w + m.gap)) / Math.max(R, 1);
          positions.set(n, at(R, s.a0 + offset));
        });
        const key = `${k}|${s.id}`;
        let own = orders.get(key);
        if (!own) {
          const mid = (s.a0 + s.a1) / 2;
          own = byPull(list(rings.own[k], s.id), (n) => pullAngle(ctx.partners.get(n) ?? [], positions, mid), ctx);
          orders.set(key, own);
        }
        const em = endMargin(k, R);
        const startWidth = start.reduce((sum, n) => sum + half(n, R, m.gap), 0);
        const endWidth = end.reduce((sum, n) => sum + half(n, R, m.gap), 0);
        const arc0 = s.a0 + Math.max(em, startWidth);
        const arc1 = s.a1 - Math.max(em, endWidth);
        const w = own.map((n) => 2 * half(n, R, m.gap));
        const total = w.reduce((a, b) => a + b, 0);
        const free = arc1 - arc0;
        const squeezed = total > free;
        const entering = rings.startBorder.some((map) => list(map, s.id).length > 0);
        const leaving = rings.endBorder.some((map) => list(map, s.id).length > 0);
        const factor = squeezed ? Math.max(0, free) / total : 1;
        let cursor = arc0;
        if (!squeezed) {
          if (start.length > 0 && !leaving) cursor = arc0;
          else if (leaving && !entering) cursor = arc1 - total;
          else cursor = arc0 + (free - total) / 2;
        }
        own.forEach((n, i) => {
          const wi = w[i] * factor;
          const a = cursor + wi / 2;
          cursor += wi;
          positions.set(n, at(R, a));
          if (!squeezed && R > 0) ranges.set(n, { row: key, lo: arc0 + wi / 2, hi: arc1 - wi / 2, value: a, unit: R, at: (v) => at(R, v) });
        });
      }
    }
    return { positions, ranges };
  };

  let F = raise(new Array<number>(K).fill(0));
  let placing: ReturnType<typeof place> | null = null;
  // The sectors of the last placing, which the group shapes follow.
  let placed: Sector[] | null = null;
  let clear = false;
  const pad = m.gap / 2;
  for (let round = 0; round < MAX_ROUNDS; round++) {
    const sectors = fitSectors(F);
    if (!sectors) {
      F = raise(F.map((r) => r * 1.06));
      continue;
    }
    placing = place(F, sectors);
    placed = sectors;
    const pairs = overlappingPairs(placing.positions, footprint, pad);
    if (pairs.length === 0) {
      clear = true;
      break;
    }
    let push: { k: number; same: boolean } | null = null;
    for (const [a, b] of pairs) {
      const ka = ringOf.get(a) ?? 0;
      const kb = ringOf.get(b) ?? 0;
      if (!ringOf.has(a) && !ringOf.has(b)) continue;
      const k = Math.max(ka, kb);
      if (!push || k < push.k) push = { k, same: ka === kb };
    }
    if (!push) break;
    const { k, same } = push;
    F = raise(F.map((r, j) => (j < k ? r : same ? r * 1.04 : r + 16)));
  }
  if (clear) {
    for (let k = 0; k < K; k++) {
      for (let t = 0; t < TIGHTEN_STEPS; t++) {
        const step = Math.max(4, 0.03 * F[k]);
        const next = F.map((r, j) => (j < k ? r : r - step));
        if (next[k] < minimum(next, k)) break;
        const s = fitSectors(next);
        if (!s) break;
        const p = place(next, s);
        if (!isClear(p.positions, footprint, pad)) break;
        F = next;
        placed = s;
        placing = p;
      }
    }
  }
  if (!placing || !placed) {
    placed = layOut(sectorIds.map(() => 1));
    placing = place(F, placed);
  }
  const { positions, ranges } = placing;
  const problems = positionRepair(ctx, positions, arches)(ranges, pad);

  const near = (names: readonly string[]) => Math.min(...names.map((n) => boxReach(footprintBox(positions.get(n)!, footprint(n))).near));
  const far = (names: readonly string[]) => Math.max(...names.map((n) => boxReach(footprintBox(positions.get(n)!, footprint(n))).far));
  const protCorner = P.length > 0 ? far(P) : 0;
  const coreR =
    K === 0 ? protCorner + 16 : P.length > 0 ? (protCorner + near(rings.members[0])) / 2 : Math.max(0, near(rings.members[0]) - 16);
  const bounds = [coreR];
  for (let k = 0; k + 1 < K; k++) bounds.push((far(rings.members[k]) + near(rings.members[k + 1])) / 2);
  const outer = (K > 0 ? far(rings.members[K - 1]) : protCorner) + 16 + 22;
  const bands = rings.zones.map((tier, k) => ({ tier, r0: bounds[k], r1: k + 1 < K ? bounds[k + 1] : outer }));

  const shapes: Record<string, GroupShape> = {};
  const nameBoxes: Box[] = [];
  for (const s of placed) {
    if (s.id === UNGROUPED || (plan.members.get(s.id)?.length ?? 0) === 0) continue;
    const widestAt = (maps: Map<string, string[]>[]) =>
      Math.max(-1, ...maps.flatMap((map) => list(map, s.id).map((n) => footprint(n).w / 2)));
    const g0 = widestAt(rings.startBorder);
    const g1 = widestAt(rings.endBorder);
    shapes[s.id] = {
      kind: "sector",
      cx: 0,
      cy: 0,
      r0: coreR,
      r1: outer,
      a0: s.a0,
      a1: s.a1,
      g0: g0 >= 0 ? -(g0 + 16) : m.slice / 2,
      g1: g1 >= 0 ? -(g1 + 16) : m.slice / 2,
    };
    const name = model.groups.find((g) => g.id === s.id)?.name ?? "";
    const size = labelSize(name);
    const mid = (s.a0 + s.a1) / 2;
    const c = { x: Math.cos(mid) * (outer - 11), y: Math.sin(mid) * (outer - 11) };
    nameBoxes.push({ x0: c.x - size.w / 2, y0: c.y - size.h / 2, x1: c.x + size.w / 2, y1: c.y + size.h / 2 });
  }
  return { positions, shapes, centre: { x: 0, y: 0 }, sphere: { cx: 0, cy: 0, core: coreR, outer, bands }, nameBoxes, arches, problems };
}

/** The signed angle from a sector's middle to the pull of the characters already placed, weighted by shared scenes. */
function pullAngle(partners: readonly [string, number][], placed: ReadonlyMap<string, Point>, mid: number): number {
  let x = 0;
  let y = 0;
  for (const [o, s] of partners) {
    const p = placed.get(o);
    const d = p ? Math.hypot(p.x, p.y) : 0;
    if (!p || d === 0) continue;
    x += (s * p.x) / d;
    y += (s * p.y) / d;
  }
  if (x === 0 && y === 0) return 0;
  return wrapAngle(Math.atan2(y, x) - mid);
}
