// The Orphan Scene strip's look: diagonal bands of the card's colour and a
// shade of it, so an unplaced card stands out on any colour.

import { hexChannels, isLightColor } from "../../../kit/palettes";

/** Each band's width across the stripes. */
const BAND_PX = 10;
const NO_COLOUR = "107, 129, 173";

const mixed = (c: readonly number[], to: number, share: number) => c.map((v) => Math.round(v + (to - v) * share));
const bands = (a: string, b: string) => `repeating-linear-gradient(-45deg, ${a} 0 ${BAND_PX}px, ${b} ${BAND_PX}px ${2 * BAND_PX}px)`;

/**
 * The strip's background and ink: the colour alternating with it moved 12%
 * towards black (light colours) or 14% towards white (dark ones); without a
 * six-digit colour, blue-grey bands at 50% and 68% with white ink.
 */
export function orphanStripLook(hex: string | null | undefined): { background: string; color: string } {
  const c = hexChannels(hex);
  if (!c) return { background: bands(`rgba(${NO_COLOUR}, 0.5)`, `rgba(${NO_COLOUR}, 0.68)`), color: "#ffffff" };
  const light = isLightColor(hex);
  const shade = light ? mixed(c, 0, 0.12) : mixed(c, 255, 0.14);
  return { background: bands(hex!.trim(), `rgb(${shade.join(", ")})`), color: light ? "#1d1d1d" : "#ffffff" };
}
