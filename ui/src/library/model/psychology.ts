// The sea of psychology cards: its four depths, the lenses each holds, the
// stages (levels) and intensities of a pattern, and the questions a writer
// can explore a character with.

import { DEPTH_BANDS, LENS_FAMILIES } from "../../cardvault";

export type AreaSlug = "surface" | "current" | "depths" | "abyss";

/** One exploration question: its label, symbol and the lenses it selects. */
export interface AreaQuestion {
  label: string;
  symbol: string;
  lenses: readonly string[];
}

/** One depth of the sea. */
export interface PsychArea {
  slug: AreaSlug;
  label: string;
  description: string;
  color: string;
  lenses: readonly string[];
  questions: readonly AreaQuestion[];
}

const q = (label: string, symbol: string, ...lenses: string[]): AreaQuestion => ({ label, symbol, lenses });

// What each depth says of itself and the questions it offers; its label,
// colour and lenses are the bands' table the local answers group cards with.
const AREA_TEXTS: Readonly<Record<AreaSlug, { description: string; questions: readonly AreaQuestion[] }>> = {
  surface: {
    description: "Visible emotional behaviour and the forces at work in the room.",
    questions: [
      q("What makes people need to dominate?", "👑", "Power", "Social Mechanics"),
      q("What makes people need to be liked?", "🪞", "Social Mechanics"),
      q("What makes people unable to leave?", "🔗", "Attachment"),
      q("What makes people perform rather than act?", "🎭", "Social Mechanics", "Power"),
      q("What makes people fight to belong?", "🫂", "Social Mechanics"),
      q("What makes people afraid of being replaced?", "🧲", "Attachment"),
    ],
  },
  current: {
    description: "Identity, belief, and the psychology of the self.",
    questions: [
      q("What makes people believe things they shouldn't?", "🌀", "Belief"),
      q("What makes people hide who they are?", "🎭", "The Self"),
      q("What makes people resist the truth about themselves?", "🔒", "The Self", "Belief"),
      q("What makes people act against their own values?", "⚡", "The Self", "Belief"),
      q("What makes people chase an impossible version of themselves?", "👻", "The Self"),
      q("What makes people unable to feel what they should feel?", "🧊", "Emotional Architecture"),
    ],
  },
  depths: {
    description: "The wound, trauma, and the weight of the formative past.",
    questions: [
      q("What makes people lie and hide?", "🕶️", "Deception"),
      q("What makes people repeat patterns that hurt them?", "🔁", "Trauma"),
      q("What makes people unable to let go of the past?", "⚓", "Loss and Transformation"),
      q("What makes people afraid without knowing why?", "💥", "Trauma"),
      q("What makes people protect secrets at any cost?", "🔒", "Deception"),
    ],
  },
  abyss: {
    description: "Drive, morality, and the questions that cannot be answered cleanly.",
    questions: [
      q("What makes people do terrible things for good reasons?", "⚖️", "Moral Psychology"),
      q("What makes people push and provoke?", "🔥", "Drive"),
      q("What makes people cross lines they swore they wouldn't?", "🌀", "Moral Psychology", "Drive"),
      q("What makes people sacrifice everything?", "⚡", "Drive", "Moral Psychology"),
      q("What makes people lose faith in meaning itself?", "❓", "Philosophical Frameworks"),
    ],
  },
};

/** The four depths, from the surface down. */
export const PSYCH_AREAS: readonly PsychArea[] = DEPTH_BANDS.map((band) => {
  const slug = band.slug as AreaSlug;
  return { slug, label: band.label, color: band.color, lenses: LENS_FAMILIES[slug], ...AREA_TEXTS[slug] };
});

/** The depth of a slug (any case), or null for a slug that names none. */
export function areaOf(slug: unknown): PsychArea | null {
  if (typeof slug !== "string") return null;
  const s = slug.toLowerCase();
  return PSYCH_AREAS.find((a) => a.slug === s) ?? null;
}

/** The stages of a pattern, in order, with the names and colours the pages show. */
export const PSYCH_LEVELS: readonly { value: string; name: string; color: string }[] = [
  { value: "Anchor", name: "The Seed", color: "#1d3866" },
  { value: "Mid-Level", name: "In Motion", color: "#81a6c6" },
  { value: "Terminal", name: "Breaking Point", color: "#9b0f06" },
  { value: "Counterweight", name: "The Turn", color: "#266210" },
];

const OTHER_LEVEL_COLOR = "#475569";

/** The name a level is shown by; an unknown level shows as it is. */
export function levelName(level: unknown): string {
  const found = PSYCH_LEVELS.find((l) => l.value === level);
  return found ? found.name : typeof level === "string" ? level : "";
}

/** The colour of a level's badge. */
export function levelColor(level: unknown): string {
  return PSYCH_LEVELS.find((l) => l.value === level)?.color ?? OTHER_LEVEL_COLOR;
}

const INTENSITY_COLORS: Readonly<Record<string, string>> = {
  Latent: "#94a3b8",
  Active: "#f59e0b",
  Consuming: "#f97316",
  Erupting: "#ef4444",
};

/** The colour an intensity is written in; muted for one the table does not know. */
export function intensityColor(intensity: unknown): string {
  return (typeof intensity === "string" && INTENSITY_COLORS[intensity]) || INTENSITY_COLORS.Latent;
}

/** The steps of a psychology chain ("a | b|c" → ["a", "b", "c"]), empty parts left out. */
export function chainSteps(chain: unknown): string[] {
  if (typeof chain !== "string") return [];
  return chain
    .split("|")
    .map((s) => s.trim())
    .filter((s) => s !== "");
}
