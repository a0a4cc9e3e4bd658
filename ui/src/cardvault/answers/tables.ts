// The fixed tables the local answers group cards with.

/** The four story stages in order: lower-case slug and name. */
export const STORY_STAGES: readonly { slug: string; name: string }[] = [
  { slug: "development", name: "Development" },
  { slug: "structure", name: "Structure" },
  { slug: "refining", name: "Refining" },
  { slug: "polishing", name: "Polishing" },
];

/** The depth bands of the psychology cards, in order. */
export const DEPTH_BANDS: readonly { slug: string; label: string; color: string }[] = [
  { slug: "surface", label: "Surface", color: "#0ea5e9" },
  { slug: "current", label: "Currents", color: "#0369a1" },
  { slug: "depths", label: "Depths", color: "#1d4ed8" },
  { slug: "abyss", label: "Abyss", color: "#1e40af" },
];

/** Each band's psychology lenses. */
export const LENS_FAMILIES: Readonly<Record<string, readonly string[]>> = {
  surface: ["Social Mechanics", "Power", "Attachment"],
  current: ["The Self", "Belief", "Emotional Architecture"],
  depths: ["Trauma", "Loss and Transformation", "Deception"],
  abyss: ["Drive", "Moral Psychology", "Philosophical Frameworks"],
};

/** Each of the twelve lenses to its band. */
export const LENS_TO_BAND: ReadonlyMap<string, string> = new Map(
  Object.entries(LENS_FAMILIES).flatMap(([band, lenses]) => lenses.map((lens) => [lens, band] as const)),
);

/** The band a lens belongs to where a band is asked for; lenses outside the table count as "current". */
export function bandOfLens(lens: unknown): string {
  return (typeof lens === "string" && LENS_TO_BAND.get(lens)) || "current";
}
