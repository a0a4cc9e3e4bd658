// A name colour written as text on the dark chrome: kept when it already
// stands out enough (WCAG 2.0 contrast of 4.5 against the background), else
// lightened step by step towards white until it does.

import { hexChannels, isLightColor } from "./palettes";

/** The chrome behind name texts on the map's panels. */
export const DARK_CHROME = "#363841";
const MIN_CONTRAST = 4.5;

function luminance([r, g, b]: readonly [number, number, number]): number {
  const lin = (c: number) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

/** The WCAG 2.0 contrast ratio of two colours given as channels. */
export function contrastRatio(a: readonly [number, number, number], b: readonly [number, number, number]): number {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

const hex = (c: readonly number[]) => `#${c.map((v) => v.toString(16).padStart(2, "0")).join("")}`;

/** `colour` as it can be read on `background`: itself, the first 5 % step towards white that reads, or white. */
export function readableColour(colour: string, background: string = DARK_CHROME): string {
  const c = hexChannels(colour);
  const bg = hexChannels(background);
  if (!c || !bg || contrastRatio(c, bg) >= MIN_CONTRAST) return colour;
  for (let step = 5; step <= 95; step += 5) {
    const mixed = c.map((v) => Math.round(v + ((255 - v) * step) / 100)) as [number, number, number];
    if (contrastRatio(mixed, bg) >= MIN_CONTRAST) return hex(mixed);
  }
  return "#ffffff";
}

/** Ink for a name on a pill of its colour: dark on light colours, white otherwise. */
export function pillInk(colour: string): string {
  return isLightColor(colour) ? "#1e2026" : "#ffffff";
}
