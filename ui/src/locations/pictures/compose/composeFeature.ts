// One look to one framed SVG picture: where the feature stands and how large,
// the engine's shared state, the painters' layers in their fixed order, the
// fade towards the edges, the animated lines kept apart, and how far the
// faded picture reaches.

import {
  KIND_LOOKS,
  VAR,
  clamp,
  engineCos,
  engineLog10,
  engineSin,
  fieldDefaults,
  isBody,
  isBuilt,
  isCave,
  isCover,
  isCut,
  isGround,
  isOpenSea,
  isRiver,
  isSettle,
  isSolid,
  isSpace,
  isWater,
  setLook,
  settlementLookOf,
  state,
  type ChoiceValue,
  type PictureLook,
  type SettlementKind,
} from "../index";
import { imagePicture } from "./imagePicture";
import { fadeGradient, fadeMask, svgRoot } from "./svgFrame";
import { painterOf, setWaterWidth, type Painter, type PainterFrame } from "./painterRegistry";
import { liftLiveLines, stripSeams } from "./liveLines";

export interface ComposeOptions {
  width: number;
  height: number;
  /** The route's span across the frame in km. */
  routeKm?: number;
  /** The edge fade's width in percent. */
  fade?: number;
}

export interface Reach {
  x0: number;
  x1: number;
  y0: number;
  y1: number;
}

export interface ComposedPicture {
  svg: string;
  live: string;
  reach?: Reach;
  /** The feature's radius in pixels. */
  foot?: number;
}

export const EMPTY_PICTURE: ComposedPicture = { svg: "", live: "" };

export const FIXED_SPAN = new Set(["arch", "cave", "seacave", "bigcave"]);
export const TRUE_WIDTH = new Set([
  "tunnel",
  "mountainpass",
  "causeway",
  "port",
  "mine",
  "stones",
  "fort",
  "battlefield",
  "wolves",
  "bear",
  "crocodiles",
  "sharks",
  "locusts",
  "dragoncastle",
  "seaserpent",
  "raiders",
  "darkfortress",
  "bandits",
  "borderpost",
  "minefield",
  "plague",
]);
export const WALLED = new Set(["fjord", "loch"]);
export const BUILT_SCALES = new Set(["lighthouse", "bridge", "wall", "stones", "fort"]);

const DEG = Math.PI / 180;

/** A river's water band in units of the feature radius. */
export function riverWidth(wKm: number): number {
  return clamp(0.035 + 0.05 * engineLog10(Math.max(1, 1000 * wKm) / 4), 0.03, 0.22);
}

/** Twice the kind's default width (at least 1 m); an unknown kind counts as 10 km wide. */
export function defaultSpan(look: Pick<PictureLook, "kind">): number {
  const row = VAR(look.kind);
  return 2 * Math.max(0.001, row ? row.w : 10);
}

function numberChoice(choices: Readonly<Record<string, ChoiceValue>>, key: string): number | undefined {
  const v = choices[key];
  return typeof v === "number" && Number.isFinite(v) ? v : undefined;
}

/** The kind's defaults overlaid by the look's choices and seed, or null for a kind without choices. */
function drawingLook(look: PictureLook): Record<string, ChoiceValue> | null {
  const defaults = Object.prototype.hasOwnProperty.call(KIND_LOOKS, look.kind) ? KIND_LOOKS[look.kind] : undefined;
  if (!defaults) return null;
  return { ...defaults, ...look.choices, seed: look.seed };
}

function walledH(painter: Painter, kind: string, h: number): number {
  const walled = painter.walled?.();
  if (!walled) return h;
  const m = kind === "fjord" ? 0.42 : Math.max(0.05, walled.maxHeight);
  return (h * walled.halfWidth) / m;
}

/**
 * The tallest a rising feature can stand and still show its top. The fade's centre rises with only 0.3 of the
 * height, so a feature several times taller than it is wide (a butte, a needle of a peak) would climb out of
 * its fade and off the frame, and a refit scales height and radius alike. Its top is kept where the fade has
 * taken a third, so ordinary features are drawn at their height.
 */
export function tallestShown(R: number, tilt: number, fade: number): number {
  const N = R * (1.05 + (fade / 100) * 1.4);
  const inner = Math.max(0, 0.75 - fade / 140);
  const B = 0.55 + 0.45 * engineCos(tilt);
  const s = engineSin(tilt);
  return s <= 0 ? Infinity : (((1 + 2 * inner) / 3) * N * B) / (s * (1 - 0.3 * B));
}

function composeGround(look: PictureLook, painter: Painter, o: Required<ComposeOptions>): ComposedPicture {
  const kind = look.kind;
  const row = VAR(kind)!;
  const { width, height, routeKm, fade } = o;
  if (isSettle(kind)) painter.settlementScene?.(settlementLookOf(kind as SettlementKind, look.choices), look.seed);
  const p = look.heightM ?? row.h;
  const g = look.widthKm ?? row.w;
  const lk = drawingLook(look);
  Object.assign(state, { v: kind, heightM: p, widthKm: g, cur: numberChoice(look.choices, "cur") ?? row.cur ?? 0.8, lk, fld: null });
  if (lk) setLook(kind, lk);
  else if (look.seed !== 1) setLook(kind, { seed: look.seed });
  else setLook(kind);
  setWaterWidth(isRiver(kind) || kind === "delta" ? riverWidth(g) : 0.06);

  const cx = width / 2;
  const cy = 0.6 * height;
  const S = (2 * Math.min(0.42 * width, 460)) / routeKm;
  const fixed =
    isRiver(kind) ||
    kind === "delta" ||
    kind === "coast" ||
    (isBuilt(kind) && !TRUE_WIDTH.has(kind)) ||
    isCave(kind) ||
    isOpenSea(kind) ||
    kind === "lavaflow";
  const side = Math.min(width, height);
  let R: number;
  let T = 1;
  if (fixed) R = side * (isSettle(kind) ? 0.34 : isOpenSea(kind) ? 0.42 : isCave(kind) || kind === "lavaflow" ? 0.3 : 0.27);
  else {
    const j = (g / 2) * S;
    T = Math.max(1, (isCover(kind) ? 130 : 70) / j);
    R = j * T;
  }
  const raised = (p / 1000) * S * 2 * T;
  let H: number;
  if (isGround(kind) || isCave(kind)) H = 0.5 * R;
  else if (WALLED.has(kind)) H = walledH(painter, kind, raised);
  else if (isWater(kind)) H = kind === "waterfall" ? R * clamp(p / 60, 0.3, 1.1) : 0.6 * R;
  else H = raised;

  const yaw = look.turn * DEG;
  const tilt = look.tilt * DEG;
  if (!fixed && !isCut(kind) && !isGround(kind) && !isWater(kind) && !WALLED.has(kind)) H = Math.min(H, tallestShown(R, tilt, fade));
  const frame: PainterFrame = { cx, cy, R, H, Rv: 0.27 * side, yaw, tilt, fine: true };
  let layers = painter.draw?.(frame) ?? "";
  if (isCover(kind)) layers += painter.scatterArt?.(frame) ?? "";
  if (isBuilt(kind)) {
    const zScale = BUILT_SCALES.has(kind) ? clamp(p / row.h, 0.4, 2.5) : 1;
    layers += painter.builtArt?.({ cx, cy, R, yaw, tilt, fine: true, zScale }) ?? "";
  }
  layers += painter.extraArt?.(frame) ?? "";
  layers += painter.shoreLine?.(frame) ?? "";
  layers += painter.flowLines?.(frame) ?? "";
  if (lk && !isCover(kind)) layers += painter.landProps?.(frame) ?? "";

  const { still, live } = liftLiveLines(stripSeams(layers));
  const N = R * (1.05 + (fade / 100) * 1.4);
  const inner = Math.max(0, 0.75 - fade / 140);
  const B = 0.55 + 0.45 * engineCos(tilt);
  const lift = H * engineSin(tilt) * 0.3;
  const defs = fadeMask("wfFade", fadeGradient("wfFadeG", cx, cy - lift, N, inner, B), "wfFadeG", width, height);
  const O = cy - lift * B;
  return {
    svg: svgRoot(width, height, defs, `<g mask="url(#wfFade)">${still}</g>`),
    live,
    reach: { x0: cx - N, x1: cx + N, y0: O - N * B, y1: O + N * B },
    foot: R,
  };
}

function composeSpace(look: PictureLook, painter: Painter, o: Required<ComposeOptions>): ComposedPicture {
  const kind = look.kind;
  const row = VAR(kind)!;
  const { width, height, fade } = o;
  const lk = drawingLook(look);
  let fld = null;
  if (isBody(kind)) {
    const f = { ...fieldDefaults(kind), seed: look.seed } as {
      density: number;
      rocks: number;
      dust: number;
      spread: number;
      seed: number;
      host: number;
    };
    for (const key of ["density", "rocks", "dust", "spread", "host"] as const) {
      const v = numberChoice(look.choices, key);
      if (v !== undefined) f[key] = v;
    }
    fld = f;
  }
  Object.assign(state, { v: kind, widthKm: look.widthKm ?? row.w, heightM: row.h, lk, fld });
  if (lk) setLook(kind, lk);
  else setLook(kind);
  const side = Math.min(width, height);
  const R = 0.32 * side;
  const cx = width / 2;
  const cy = 0.6 * height - 0.06 * side;
  const tilt = look.tilt * DEG;
  const art = painter.spaceArt?.({ cx, cy, R, yaw: look.turn * DEG, tilt, fine: true, id: "s" }) ?? "";
  const { still, live } = liftLiveLines(stripSeams(art));
  if (!isBody(kind) || isSolid(kind)) return { svg: svgRoot(width, height, "", `<g>${still}</g>`), live };
  const squash = row.g === "belts" && kind !== "oort" ? 0.55 + 0.45 * engineCos(tilt) : 1;
  const grad = fadeGradient("wfFadeB", cx, cy, R * (1.05 + (fade / 100) * 0.95), Math.max(0, 0.75 - fade / 140), squash);
  return { svg: svgRoot(width, height, fadeMask("wfFade", grad, "wfFadeB", width, height), `<g mask="url(#wfFade)">${still}</g>`), live };
}

/** The picture of a look; empty text when the kind is unknown, has no painter, or the own picture is not a safe data URL. */
export function composeFeature(look: PictureLook, options: ComposeOptions): ComposedPicture {
  const o: Required<ComposeOptions> = { routeKm: 60, fade: 45, ...options };
  if (!(o.width > 0 && o.height > 0 && o.routeKm > 0)) return EMPTY_PICTURE;
  if (look.kind === "image") return imagePicture(look, o);
  const row = VAR(look.kind);
  const painter = painterOf(look.kind);
  if (!row || row.cat === "any" || !painter) return EMPTY_PICTURE;
  return isSpace(look.kind) ? composeSpace(look, painter, o) : composeGround(look, painter, o);
}
