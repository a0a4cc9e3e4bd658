import type { GlideSetting } from "./glide";

/** The glide setting of a stored `appearance.smoothScroll` value; anything unknown is off. */
export function glideSettingOf(value: unknown): GlideSetting {
  return value === "gentle" || value === "buttery" ? value : "off";
}
