// The colours that cards, chapters, story markers, stages and pills share, and
// the rules that pick ink for them, so every view colours a thing the same way.

/** The 24 card colours of the "Fill" and "Accent strip" rows, in order. */
export const CARD_PALETTE_VIVID: readonly string[] = [
  "#f1f5f9",
  "#f4f0e4",
  "#efe9e3",
  "#ffe08f",
  "#aaffc7",
  "#e7e1b1",
  "#bfddf0",
  "#ffcc55",
  "#bcd9a2",
  "#99b898",
  "#81a6c6",
  "#1ec1cb",
  "#cd6c84",
  "#ec4899",
  "#dd5e3f",
  "#9d6638",
  "#6c5b7b",
  "#605b51",
  "#4a4a4a",
  "#266210",
  "#872341",
  "#9b0f06",
  "#1d3866",
  "#1d1d1d",
];

/** The six pastel card colours. */
export const CARD_PALETTE_PASTEL: readonly string[] = ["#fce7f3", "#ffedd5", "#fef9c3", "#d1fae5", "#cffafe", "#dbeafe"];

/** The 24 colours characters take by the hash of their name when the project gives them none. */
export const CHARACTER_PALETTE: readonly string[] = [
  "#b5616a",
  "#c07850",
  "#b89840",
  "#a89438",
  "#7a9450",
  "#508060",
  "#458070",
  "#488880",
  "#488898",
  "#4a70a8",
  "#5a5ea0",
  "#7055a0",
  "#825098",
  "#924090",
  "#a84878",
  "#a84060",
  "#8898aa",
  "#607080",
  "#78706a",
  "#a09890",
  "#c09838",
  "#306860",
  "#2a5888",
  "#623098",
];

// Source colours of type pills and the palette colour each is shown in.
const PILL_COLORS: Readonly<Record<string, string>> = {
  "#f59e0b": "#ffcc55",
  "#fb7185": "#cd6c84",
  "#64748b": "#4a4a4a",
  "#3b82f6": "#81a6c6",
  "#0d9488": "#1ec1cb",
  "#ea580c": "#dd5e3f",
  "#6366f1": "#1d3866",
  "#f43f5e": "#ec4899",
  "#ef4444": "#9b0f06",
  "#10b981": "#266210",
  "#ec4899": "#ec4899",
  "#22c55e": "#bcd9a2",
  "#fb923c": "#dd5e3f",
  "#eab308": "#ffe08f",
  "#06b6d4": "#1ec1cb",
  "#807a60": "#807a60",
};

const HEX6 = /^#[0-9a-f]{6}$/i;

/** The red, green and blue channels of a "#rrggbb" colour, or null for any other text. */
export function hexChannels(hex: string | null | undefined): [number, number, number] | null {
  if (typeof hex !== "string" || !HEX6.test(hex.trim())) return null;
  const v = hex.trim();
  return [parseInt(v.slice(1, 3), 16), parseInt(v.slice(3, 5), 16), parseInt(v.slice(5, 7), 16)];
}

/** The perceived brightness (299 R + 587 G + 114 B) / 1000 of a six-digit colour, or null. */
export function colorBrightness(hex: string | null | undefined): number | null {
  const c = hexChannels(hex);
  return c ? (299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000 : null;
}

/** True when a six-digit colour is light: its brightness is above 140. */
export function isLightColor(hex: string | null | undefined): boolean {
  const b = colorBrightness(hex);
  return b !== null && b > 140;
}

/** The vivid palette colour nearest to `hex` (never "#6c5b7b") and the ink for it; "#4a4a4a" for text that is not "#rrggbb". */
export function solidPaletteTag(hex: string | null | undefined): { backgroundColor: string; color: string } {
  const c = hexChannels(hex);
  let best = "#4a4a4a";
  if (c) {
    let bestDistance = Infinity;
    for (const candidate of CARD_PALETTE_VIVID) {
      if (candidate === "#6c5b7b") continue;
      const p = hexChannels(candidate)!;
      const d = 0.3 * (c[0] - p[0]) ** 2 + 0.59 * (c[1] - p[1]) ** 2 + 0.11 * (c[2] - p[2]) ** 2;
      if (d < bestDistance) {
        bestDistance = d;
        best = candidate;
      }
    }
  }
  return { backgroundColor: best, color: isLightColor(best) ? "#1d1d1d" : "#fff" };
}

/** The pill colours of a source colour: its table entry, else the nearest palette colour, with ink to match. */
export function typePill(color: string | null | undefined): { background: string; color: string } {
  const key = typeof color === "string" ? color.trim().toLowerCase() : "";
  const background = PILL_COLORS[key] ?? solidPaletteTag(key).backgroundColor;
  return { background, color: isLightColor(background) ? "#1d1d1d" : "#fff" };
}

/** Ink that reads on a background: "#1b1e28" on light colours (0.299 R + 0.587 G + 0.114 B above 165), else white. */
export function readableInk(hex: string | null | undefined): string {
  const c = hexChannels(hex);
  if (!c) return "#ffffff";
  return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2] > 165 ? "#1b1e28" : "#ffffff";
}

/** What a story marker is drawn with. */
export interface MarkerLook {
  background: string;
  border: string;
  color: string;
}

/** The look of a story marker of a colour and style; a faint marker on the dark theme takes white ink for black. */
export function markerLook(marker: { color?: unknown; style?: unknown }, dark: boolean): MarkerLook {
  const color = typeof marker.color === "string" && marker.color !== "" ? marker.color : "#1d1d1d";
  if (marker.style === "faint") {
    const black = /^#0{3}(0{3})?$/.test(color);
    return { background: `${color}15`, border: `1px solid ${color}25`, color: dark && black ? "#ffffff" : color };
  }
  return { background: color, border: `1px solid ${color}`, color: isLightColor(color) ? "#1d1d1d" : "#fff" };
}

/**
 * The palette index of a character name: h starts at 0 and, for each UTF-16
 * unit c, becomes c + w − h, where w is the low 32 bits of 32 × h read as a
 * signed number. Only that term wraps, so h may leave the 32-bit range.
 */
export function characterHashIndex(name: string, size: number = CHARACTER_PALETTE.length): number {
  let h = 0;
  for (let i = 0; i < name.length; i++) {
    // `<<` takes h modulo 2^32 first, which is exactly the low 32 bits the rule asks for.
    const w = h << 5;
    h = name.charCodeAt(i) + w - h;
  }
  return Math.abs(h) % size;
}

/** A character's colour: the project's own for the name, else a character palette colour by the name's hash. */
export function characterColor(name: string, projectColors?: Readonly<Record<string, unknown>> | null): string {
  const own = projectColors?.[name];
  if (typeof own === "string" && own !== "") return own;
  return CHARACTER_PALETTE[characterHashIndex(name)];
}

/** Ink for a character chip: white when the colour's brightness is below 155, else near-black. */
export function chipInk(hex: string | null | undefined): string {
  const b = colorBrightness(hex);
  return b !== null && b < 155 ? "#ffffff" : "#1d1d1d";
}
