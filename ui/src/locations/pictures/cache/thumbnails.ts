// The picker's tile of a kind: a shipped picture where the tile list has
// one, else a thumbnail drawn live with the coarse mesh, shown as SVG at once
// and rastered once per kind for the rest of the run.

import {
  VAR,
  isCave,
  isCover,
  isCut,
  isGround,
  isGalaxy,
  isRiver,
  isSettle,
  isSpace,
  isWater,
  setLook,
  state,
  KIND_LOOKS,
  SET_THUMB,
  settleDefaults,
  type SettlementKind,
} from "../index";
import { painterOf, riverWidth, setWaterWidth, stripSeams, type PainterFrame } from "../compose";
import { TILE_LIST } from "./tileList";

const TILE_KINDS = new Set(TILE_LIST.kinds);

/** The shipped tile's address, or null for a kind drawn live. */
export function tileSrc(kind: string): string | null {
  return TILE_KINDS.has(kind) ? `/world-features/tiles/${kind}.webp?v=${TILE_LIST.fingerprint}` : null;
}

const SVG_NS = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"';

const OWN_TILE =
  `<svg ${SVG_NS} width="600" height="124" viewBox="0 0 300 62">` +
  `<rect x="20" y="12" width="260" height="34" rx="5" fill="none" stroke="rgba(238,240,248,.45)" stroke-dasharray="3 3"/>` +
  `<text x="150" y="34" text-anchor="middle" font-size="14" fill="rgba(238,240,248,.6)">+</text></svg>`;

/** The live thumbnail's SVG text of a kind, or null when it has none (no painter). */
export function thumbnailSvg(kind: string): string | null {
  if (kind === "image") return OWN_TILE;
  const row = VAR(kind);
  const painter = painterOf(kind);
  if (!row || !painter) return null;
  if (isSpace(kind)) {
    Object.assign(state, { v: kind, widthKm: 0, heightM: row.h, lk: null, fld: null });
    setLook(kind);
    const tilt = kind === "m82" ? 1.4 : isGalaxy(kind) ? 0.7 : 0.95;
    const art = painter.spaceArt?.({ cx: 50, cy: 31, R: isGalaxy(kind) ? 30 : 34, yaw: 0.5, tilt, fine: false, id: `t${kind}` }) ?? "";
    return `<svg ${SVG_NS} width="200" height="124" viewBox="0 0 100 62">${art}</svg>`;
  }
  if (isSettle(kind)) painter.settlementScene?.({ ...settleDefaults(kind as SettlementKind), ...SET_THUMB[kind as SettlementKind] }, 1);
  Object.assign(state, { v: kind, heightM: row.h, widthKm: row.w, cur: row.cur ?? 0.8, lk: KIND_LOOKS[kind] ?? null, fld: null });
  setWaterWidth(isRiver(kind) || kind === "delta" ? 1.6 * riverWidth(row.w) : 0.06);
  setLook(kind);
  const cut = isCut(kind);
  const cave = isCave(kind);
  const cy = cut ? 34 : cave ? 42 : isWater(kind) || isGround(kind) ? 40 : 50;
  const H = cut ? 26 : cave ? 24 : kind === "waterfall" ? 40 : isWater(kind) ? 26 : isCover(kind) ? 22 : 34;
  const f: PainterFrame = { cx: 50, cy, R: 40, H, Rv: 40, yaw: 0.5, tilt: 0.95, fine: false };
  let art = painter.draw?.(f) ?? "";
  if (isCover(kind)) art += painter.scatterArt?.(f) ?? "";
  if (row.cat === "built") art += painter.builtArt?.({ cx: 50, cy, R: 40, yaw: 0.5, tilt: 0.95, fine: false, zScale: 1 }) ?? "";
  art += painter.extraArt?.(f) ?? "";
  // As in composed pictures, faded faces lose their strokes, or their seams show as a lattice round the rim.
  return `<svg ${SVG_NS} width="200" height="124" viewBox="0 0 100 62">${stripSeams(art)}</svg>`;
}

const rastered = new Map<string, string>();

/** A thumbnail as an SVG data URL, to show before it is rastered. */
export function svgDataUrl(svg: string): string {
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
}

/** The kind's rastered thumbnail once made (one per kind for the run). */
export function rasteredThumbnail(kind: string): string | undefined {
  return rastered.get(kind);
}

/** Rasters a kind's live thumbnail onto 324 × 200 (972 × 200 when wide) and keeps it. */
export function rasterThumbnail(kind: string, wide: boolean): Promise<string | null> {
  const known = rastered.get(kind);
  if (known) return Promise.resolve(known);
  const svg = thumbnailSvg(kind);
  if (!svg) return Promise.resolve(null);
  return new Promise((resolve) => {
    const img = new Image();
    img.onload = () => {
      const canvas = Object.assign(document.createElement("canvas"), { width: wide ? 972 : 324, height: 200 });
      const ctx = canvas.getContext("2d");
      if (!ctx) return resolve(null);
      ctx.drawImage(img, 0, 0, canvas.width, canvas.height);
      const url = canvas.toDataURL("image/png");
      rastered.set(kind, url);
      resolve(url);
    };
    img.onerror = () => resolve(null);
    img.src = svgDataUrl(svg);
  });
}
