// A look painted through every layer in the composer's order, for the
// painters' tests and benchmarks: frame sizes, state and layers as the
// composer sets them, without its fade mask bookkeeping.

import { LOOK, isOpenSea, isRiver, isSpace, setLook, state, VAR, type ChoiceValue } from "../..";
import { riverWidth, setWaterWidth } from "../../compose";
import { builtArt, draw, extraArt, flowLines, landProps, scatterArt, shoreLine, spaceArt } from "..";
import { waterProps } from "../water";
import { BUILT_SCALES, CAVE_KINDS, KIND_SIZE, LOOK_DEFAULTS, STARS, isBuilt, isCover, isWater } from "../kindTexts";
import type { PainterFrame } from "../painterTypes";

/** Fills the engine's default choices for the kinds painted here. */
export function installLookDefaults(): void {
  for (const [kind, choices] of Object.entries(LOOK_DEFAULTS)) LOOK[kind] = { ...choices };
}

export interface TestLook {
  kind: string;
  seed?: number;
  choices?: Record<string, ChoiceValue>;
  heightM?: number;
  widthKm?: number;
  turn?: number;
  tilt?: number;
}

export interface PaintOptions {
  width?: number;
  height?: number;
  routeKm?: number;
  fine?: boolean;
}

const RAD = Math.PI / 180;

/** The SVG of a look in a frame, layers joined in order. */
export function paintFeature(look: TestLook, options: PaintOptions = {}): string {
  const width = options.width ?? 800;
  const heightPx = options.height ?? 500;
  const routeKm = options.routeKm ?? 60;
  const fine = options.fine ?? true;
  const { kind } = look;
  const seed = look.seed ?? 1;
  const yaw = (look.turn ?? 30) * RAD;
  const tilt = (look.tilt ?? 52) * RAD;
  const choices = { ...(LOOK_DEFAULTS[kind] ?? {}), ...(look.choices ?? {}) };
  const min = Math.min(width, heightPx);
  const body = [
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${heightPx}" viewBox="0 0 ${width} ${heightPx}">`,
  ];
  if (isSpace(kind)) {
    const km = Object.prototype.hasOwnProperty.call(STARS, kind) ? STARS[kind]!.km : (VAR(kind)?.w ?? 1);
    Object.assign(state, { v: kind, widthKm: look.widthKm ?? km, heightM: 0, lk: choices, fld: null });
    setLook(kind, { seed, choices });
    body.push(spaceArt(kind, { cx: width / 2, cy: 0.6 * heightPx - 0.06 * min, R: 0.32 * min, yaw, tilt, id: "s", fine }));
    return `${body.join("")}</svg>`;
  }
  const size = KIND_SIZE[kind] ?? { h: 1000, w: 10 };
  const p = look.heightM ?? size.h;
  const g = look.widthKm ?? size.w;
  Object.assign(state, { v: kind, heightM: p, widthKm: g, cur: VAR(kind)?.cur ?? 0.8, lk: choices, fld: null });
  setLook(kind, { seed, choices });
  setWaterWidth(isRiver(kind) || kind === "delta" ? riverWidth(g) : 0.06);
  const S = (2 * Math.min(0.42 * width, 460)) / routeKm;
  const cave = CAVE_KINDS.has(kind);
  const sea = isOpenSea(kind);
  const fixed = isBuilt(kind) || cave || sea || isRiver(kind) || kind === "delta" || kind === "coast";
  const cover = isCover(kind);
  let R: number;
  let T = 1;
  if (fixed) R = min * (cave ? 0.3 : sea ? 0.42 : 0.27);
  else {
    const j = (g / 2) * S;
    T = Math.max(1, (cover ? 130 : 70) / j);
    R = j * T;
  }
  const H =
    cover || isBuilt(kind) || cave
      ? 0.5 * R
      : kind === "waterfall"
        ? R * Math.min(1.1, Math.max(0.3, p / 60))
        : isWater(kind)
          ? 0.6 * R
          : (p / 1000) * S * 2 * T;
  const frame: PainterFrame = { cx: width / 2, cy: 0.6 * heightPx, R, H, Rv: 0.27 * min, yaw, tilt, fine };
  body.push(`<g>`, draw(kind, frame));
  if (cover) body.push(scatterArt(kind, frame));
  if (isBuilt(kind)) {
    const zScale = BUILT_SCALES.has(kind) ? Math.min(2.5, Math.max(0.4, p / size.h)) : 1;
    body.push(builtArt(kind, { ...frame, zScale }));
  }
  body.push(extraArt(kind, frame));
  if (isWater(kind)) body.push(shoreLine(kind, frame), flowLines(kind, frame, state.cur));
  if (!cover && Object.keys(LOOK_DEFAULTS[kind] ?? {}).length > 0)
    body.push(isWater(kind) ? waterProps(kind, frame) : landProps(kind, frame));
  body.push(`</g></svg>`);
  // Faded faces lose their strokes as the composer strips them, so seams do not show.
  return body.join("").replace(/(<polygon [^>]*?) stroke="[^"]*" stroke-width="[^"]*"([^>]*? opacity="0\.)/g, "$1$2");
}

export { FAMILIES } from "../paintedKinds";
