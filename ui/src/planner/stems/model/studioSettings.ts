// The Stem Studio's settings, kept with the project. Every read passes the
// normaliser: a value that is not one the studio knows takes its default,
// numbers are clamped, texts cut to their length.

export const STUDIO_RATIOS = ["1:1", "4:5", "3:4", "9:16"] as const;
export const STUDIO_LAYOUTS = ["quote", "poster", "minimal", "context"] as const;
export const STUDIO_ALIGNS = ["left", "center", "right"] as const;
export const STUDIO_FORMATS = ["png", "jpeg", "transparent"] as const;
export const BRAND_STYLES = ["line", "stack", "corners", "sides"] as const;
export const BACKDROPS = ["none", "location", "character"] as const;
export const CONTEXT_STYLES = ["fade", "blackout", "highlight"] as const;
export const SHOW_KEYS = ["speaker", "portrait", "chapter", "act", "location", "date", "pov", "title", "author", "handle", "mark"] as const;

export type StudioRatio = (typeof STUDIO_RATIOS)[number];
export type StudioLayout = (typeof STUDIO_LAYOUTS)[number];
export type StudioAlign = (typeof STUDIO_ALIGNS)[number];
export type StudioFormat = (typeof STUDIO_FORMATS)[number];
export type BrandStyle = (typeof BRAND_STYLES)[number];
export type Backdrop = (typeof BACKDROPS)[number];
export type ContextStyle = (typeof CONTEXT_STYLES)[number];
export type ShowKey = (typeof SHOW_KEYS)[number];

export interface PhotoCrop {
  zoom: number;
  cx: number;
  cy: number;
}

export interface StudioDesign {
  ratio: StudioRatio;
  layout: StudioLayout;
  align: StudioAlign;
  quotes: boolean;
  format: StudioFormat;
  transparentInk: string;
  show: Record<ShowKey, boolean>;
  brandStyle: BrandStyle;
  backdrop: Backdrop;
  backdropDim: number;
  cloudyEdges: boolean;
  context: { style: ContextStyle; lines: number };
}

export interface StudioSettings {
  design: StudioDesign;
  brand: { title: string; author: string; handle: string; mark: string };
  crops: Record<string, PhotoCrop>;
}

/** The card sizes: label, use and pixels. */
export const STUDIO_SIZES: Readonly<Record<StudioRatio, { label: string; use: string; width: number; height: number }>> = {
  "1:1": { label: "Square", use: "A post in the feed", width: 3000, height: 3000 },
  "4:5": { label: "Portrait", use: "The tallest feed post", width: 3000, height: 3750 },
  "3:4": { label: "3:4", use: "The stem sheet's own shape", width: 3000, height: 4000 },
  "9:16": { label: "Story", use: "Stories and Reels", width: 2160, height: 3840 },
};

const SHOWN_BY_DEFAULT: ReadonlySet<ShowKey> = new Set(["speaker", "portrait", "title", "author"]);
const MAX_CROPS = 2000;

export function defaultStudioSettings(): StudioSettings {
  return {
    design: {
      ratio: "4:5",
      layout: "quote",
      align: "left",
      quotes: false,
      format: "png",
      transparentInk: "#ffffff",
      show: Object.fromEntries(SHOW_KEYS.map((k) => [k, SHOWN_BY_DEFAULT.has(k)])) as Record<ShowKey, boolean>,
      brandStyle: "line",
      backdrop: "none",
      backdropDim: 0.72,
      cloudyEdges: true,
      context: { style: "fade", lines: 4 },
    },
    brand: { title: "", author: "", handle: "", mark: "" },
    crops: {},
  };
}

const obj = (v: unknown): Record<string, unknown> =>
  v !== null && typeof v === "object" && !Array.isArray(v) ? (v as Record<string, unknown>) : {};
const oneOf = <T extends string>(values: readonly T[], v: unknown, fallback: T): T => (values.includes(v as T) ? (v as T) : fallback);
const bool = (v: unknown, fallback: boolean) => (typeof v === "boolean" ? v : fallback);
const clamp = (v: unknown, lo: number, hi: number, fallback: number) =>
  typeof v === "number" && Number.isFinite(v) ? Math.min(hi, Math.max(lo, v)) : fallback;
const text = (v: unknown, max: number) => (typeof v === "string" ? v.slice(0, max) : "");

function normaliseCrops(value: unknown): Record<string, PhotoCrop> {
  const out: Record<string, PhotoCrop> = {};
  let read = 0;
  for (const [key, raw] of Object.entries(obj(value))) {
    if (read++ >= MAX_CROPS) break;
    const c = obj(raw);
    if (Object.keys(c).length === 0) continue;
    out[key] = { zoom: clamp(c.zoom, 1, 4, 1), cx: clamp(c.cx, 0, 1, 0.5), cy: clamp(c.cy, 0, 1, 0.5) };
  }
  return out;
}

/** The studio's settings from any stored value. */
export function normaliseStudioSettings(value: unknown): StudioSettings {
  const base = defaultStudioSettings();
  const v = obj(value);
  const d = obj(v.design);
  const show = obj(d.show);
  const context = obj(d.context);
  const brand = obj(v.brand);
  const b = base.design;
  return {
    design: {
      ratio: oneOf(STUDIO_RATIOS, d.ratio, b.ratio),
      layout: oneOf(STUDIO_LAYOUTS, d.layout, b.layout),
      align: oneOf(STUDIO_ALIGNS, d.align, b.align),
      quotes: bool(d.quotes, b.quotes),
      format: oneOf(STUDIO_FORMATS, d.format, b.format),
      transparentInk:
        typeof d.transparentInk === "string" && /^#[0-9a-fA-F]{6}$/.test(d.transparentInk) ? d.transparentInk : b.transparentInk,
      show: Object.fromEntries(SHOW_KEYS.map((k) => [k, bool(show[k], b.show[k])])) as Record<ShowKey, boolean>,
      brandStyle: oneOf(BRAND_STYLES, d.brandStyle, b.brandStyle),
      backdrop: oneOf(BACKDROPS, d.backdrop, b.backdrop),
      backdropDim: clamp(d.backdropDim, 0.2, 0.95, b.backdropDim),
      cloudyEdges: bool(d.cloudyEdges, b.cloudyEdges),
      context: {
        style: oneOf(CONTEXT_STYLES, context.style, b.context.style),
        lines: Math.round(clamp(context.lines, 0, 12, b.context.lines)),
      },
    },
    brand: { title: text(brand.title, 120), author: text(brand.author, 120), handle: text(brand.handle, 60), mark: text(brand.mark, 3) },
    crops: normaliseCrops(v.crops),
  };
}
