// The look of a stem from its stored colour: the paper it is written on, its
// ink, the softer ink of its details, the strip across its top (when it has
// one), the surface texture, the chrome of its card and the rule lines.
// "blueprint" is white ink on a gridded blue; "fill:#hex" is paper of that
// colour; "strip:#hex" (and the older "accent:#hex" or a bare "#hex") is pale
// paper with a bar of the colour. Anything else reads as the new-stem look.

export type StemThemeId = "blueprint" | "fill" | "strip";

export interface StemTheme {
  id: StemThemeId;
  /** The colour text the theme was read from, normalised ("fill:#aabbcc"). */
  color: string;
  paper: string;
  ink: string;
  soft: string;
  /** The bar across the top, or null for a theme without one. */
  strip: string | null;
  surface: string;
  chrome: string;
  rule: string;
}

/** The theme names the style picker shows. */
export const STEM_THEME_NAMES: Readonly<Record<StemThemeId, string>> = { blueprint: "Blueprint", fill: "Fill", strip: "Accent strip" };

/** The blueprint grid, laid out for a sheet 435 pixels wide: the minor step, every how many a major line, their opacity and colour. */
export const STEM_GRID_PX = 14.5;
export const STEM_GRID_MAJOR = 5;
export const STEM_GRID_ALPHA = 0.1;
export const STEM_GRID_MAJOR_ALPHA = 0.24;
export const STEM_GRID_RGB = "196, 222, 255";
/** The sheet width the grid step is measured on. */
export const STEM_GRID_BASE_WIDTH = 435;

/** The dark ink of light papers. */
export const DARK_INK = "#1d1d1d";

/** The colour a stem shows when its own is missing or unreadable. */
export const DEFAULT_STEM_COLOR = "fill:#f4f0e4";

const HEX = /^#[0-9a-f]{6}$/i;

function channels(hex: string): [number, number, number] {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

const toHex = (c: readonly number[]) =>
  `#${c
    .map((v) =>
      Math.round(Math.max(0, Math.min(255, v)))
        .toString(16)
        .padStart(2, "0"),
    )
    .join("")}`;

/** `a` moved the share `t` (0 … 1) of the way towards `b`. */
export function mixHex(a: string, b: string, t: number): string {
  const x = channels(a);
  const y = channels(b);
  return toHex(x.map((v, i) => v + (y[i] - v) * t));
}

const brightness = (hex: string) => {
  const [r, g, b] = channels(hex);
  return (299 * r + 587 * g + 114 * b) / 1000;
};

const BLUEPRINT: Omit<StemTheme, "color"> = {
  id: "blueprint",
  paper: "#1f4e79",
  ink: "#f4f8fc",
  soft: "#b9cde2",
  strip: null,
  surface: "#1a4470",
  chrome: "#163a5f",
  rule: "#5d86b0",
};

function fillTheme(hex: string): Omit<StemTheme, "color"> {
  const light = brightness(hex) > 150;
  const ink = light ? DARK_INK : "#ffffff";
  return {
    id: "fill",
    paper: hex,
    ink,
    soft: mixHex(ink, hex, 0.38),
    strip: null,
    surface: mixHex(hex, light ? "#000000" : "#ffffff", 0.04),
    chrome: mixHex(hex, light ? "#000000" : "#ffffff", light ? 0.28 : 0.22),
    rule: mixHex(hex, ink, 0.16),
  };
}

function stripTheme(hex: string): Omit<StemTheme, "color"> {
  return {
    id: "strip",
    paper: "#fbfaf7",
    ink: DARK_INK,
    soft: "#67625b",
    strip: hex,
    surface: "#f3f0ea",
    chrome: hex,
    rule: "#e5e0d7",
  };
}

/** The stored colour in the form the picker writes: "blueprint", "fill:#hex" or "strip:#hex"; null when it names none. */
export function normaliseStemColor(color: unknown): string | null {
  if (typeof color !== "string") return null;
  const text = color.trim();
  if (text.toLowerCase() === "blueprint") return "blueprint";
  const m = /^(fill|strip|accent):(#[0-9a-f]{6})$/i.exec(text);
  if (m) return `${m[1].toLowerCase() === "fill" ? "fill" : "strip"}:${m[2].toLowerCase()}`;
  if (HEX.test(text)) return `strip:${text.toLowerCase()}`;
  return null;
}

/** The theme of a stem's stored colour; an unreadable one gives the new-stem look. */
export function stemTheme(color: unknown): StemTheme {
  const normal = normaliseStemColor(color) ?? DEFAULT_STEM_COLOR;
  if (normal === "blueprint") return { ...BLUEPRINT, color: normal };
  const hex = normal.slice(normal.indexOf(":") + 1);
  return { ...(normal.startsWith("fill:") ? fillTheme(hex) : stripTheme(hex)), color: normal };
}

/** The grid of a blueprint sheet drawn `width` pixels wide: the minor step in pixels and the major one. */
export function gridSteps(width: number, baseWidth = STEM_GRID_BASE_WIDTH): { minor: number; major: number } {
  const minor = (STEM_GRID_PX * width) / (baseWidth > 0 ? baseWidth : STEM_GRID_BASE_WIDTH);
  return { minor, major: minor * STEM_GRID_MAJOR };
}

/** The CSS background of a blueprint paper at a given minor step, for cards and sheets on screen. */
export function blueprintBackground(minor: number): { backgroundImage: string; backgroundSize: string } {
  const line = (alpha: number) => `rgba(${STEM_GRID_RGB}, ${alpha})`;
  const major = minor * STEM_GRID_MAJOR;
  return {
    backgroundImage: [
      `linear-gradient(${line(STEM_GRID_MAJOR_ALPHA)} 1px, transparent 1px)`,
      `linear-gradient(90deg, ${line(STEM_GRID_MAJOR_ALPHA)} 1px, transparent 1px)`,
      `linear-gradient(${line(STEM_GRID_ALPHA)} 1px, transparent 1px)`,
      `linear-gradient(90deg, ${line(STEM_GRID_ALPHA)} 1px, transparent 1px)`,
    ].join(", "),
    backgroundSize: `${major}px ${major}px, ${major}px ${major}px, ${minor}px ${minor}px, ${minor}px ${minor}px`,
  };
}
