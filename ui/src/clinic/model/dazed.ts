// The Story Dazed's land: the four stages with their descriptions and home
// cards, the sea's four areas as the home shows them, and a stage page's
// goals ("Solutions") and filters.

import type { TechniqueRecord } from "../../library/model";

export type StageName = "Development" | "Structure" | "Refining" | "Polishing";

export const STAGE_DESCRIPTIONS: Readonly<Record<StageName, string>> = {
  Development: "Generating ideas, characters, and worlds.",
  Structure: "Shaping the plot, pacing, and architecture.",
  Refining: "Deepening psychology, theme, and atmosphere.",
  Polishing: "Enhancing prose, voice, and sensory details.",
};

/** The home page's stage cards: number, label and accent. */
export const STAGE_CARDS: readonly { stage: StageName; number: string; label: string; accent: string }[] = [
  { stage: "Development", number: "01", label: "IDEATION", accent: "#92400e" },
  { stage: "Structure", number: "02", label: "ARCHITECTURE", accent: "#ca8a04" },
  { stage: "Refining", number: "03", label: "DEEPENING", accent: "#65a30d" },
  { stage: "Polishing", number: "04", label: "CRAFT", accent: "#166534" },
];

/** The home page's area cards. */
export const AREA_CARDS: readonly { slug: string; number: string; label: string; title: string; description: string; accent: string }[] = [
  {
    slug: "surface",
    number: "01",
    label: "SURFACE",
    title: "Surface",
    description: "Visible emotional behaviour and the forces at work in the room.",
    accent: "#0ea5e9",
  },
  {
    slug: "current",
    number: "02",
    label: "CURRENTS",
    title: "Currents",
    description: "Identity, belief, and the psychology of the self.",
    accent: "#0369a1",
  },
  {
    slug: "depths",
    number: "03",
    label: "DEPTHS",
    title: "Depths",
    description: "The wound, trauma, and the weight of the formative past.",
    accent: "#0369a1",
  },
  {
    slug: "abyss",
    number: "04",
    label: "ABYSS",
    title: "Abyss",
    description: "Drive, morality, and the questions that cannot be answered cleanly.",
    accent: "#1e40af",
  },
];

/** The stage of a page's slug ("structure"), or null; only the lower-case slugs are stages. */
export function stageOfSlug(slug: string | undefined): StageName | null {
  return STAGE_CARDS.find((c) => c.stage.toLowerCase() === slug)?.stage ?? null;
}

const FAMILY_SHORT: ReadonlyMap<string, string> = new Map([
  ["Structural Forces", "Structure"],
  ["Language and Sound", "Language & Sound"],
  ["Atmosphere and Mood", "Atmosphere"],
  ["Scene Function", "Scene"],
  ["Reader Experience", "Reader"],
  ["Character Mind and Body", "Character"],
  ["Emotional Architecture", "Emotion"],
  ["Narrative Architecture", "Narrative"],
]);

/** A lens family as a stage page names it. */
export const stageFamilyLabel = (family: string): string => FAMILY_SHORT.get(family) ?? family;

const FAMILIES = {
  SF: "Structural Forces",
  LS: "Language and Sound",
  AM: "Atmosphere and Mood",
  SC: "Scene Function",
  RE: "Reader Experience",
  CM: "Character Mind and Body",
  EA: "Emotional Architecture",
  NA: "Narrative Architecture",
} as const;

/** What a writer may be trying to do in a scene, and the two lens families that serve it. */
export interface SceneGoal {
  label: string;
  emoji: string;
  families: readonly [string, string];
}

const goal = (label: string, emoji: string, a: keyof typeof FAMILIES, b: keyof typeof FAMILIES): SceneGoal => ({
  label,
  emoji,
  families: [FAMILIES[a], FAMILIES[b]],
});

/** Each stage's twelve goals. */
export const SOLUTIONS: Readonly<Record<StageName, readonly SceneGoal[]>> = {
  Development: [
    goal("Establish the central question", "❓", "SF", "NA"),
    goal("Define character want vs. need", "🎯", "CM", "NA"),
    goal("Plant seeds for later payoffs", "🌱", "NA", "AM"),
    goal("Build a world they believe in", "🌍", "LS", "AM"),
    goal("Create the emotional spine", "💗", "LS", "CM"),
    goal("Set up cause & effect chains", "🔗", "SF", "CM"),
    goal("Establish the core conflict", "⚔️", "SF", "AM"),
    goal("Ground character in their world", "🏠", "CM", "AM"),
    goal("Establish voice & tone", "🎙️", "LS", "NA"),
    goal("Layer theme from the ground up", "🔮", "SF", "LS"),
    goal("Create character contradictions", "🪞", "CM", "LS"),
    goal("Build reader investment early", "🪝", "NA", "CM"),
  ],
  Structure: [
    goal("Control what the reader knows", "🗝️", "RE", "SF"),
    goal("Build toward a turning point", "↩️", "RE", "SC"),
    goal("Layer plot & scene together", "🧵", "SF", "SC"),
    goal("Manage momentum & pacing", "⚡", "SC", "RE"),
    goal("Escalate stakes progressively", "📈", "SF", "RE"),
    goal("Connect scenes causally", "🔗", "SF", "SC"),
    goal("Manage scene-to-scene flow", "🕸️", "SC", "SF"),
    goal("Plant and pay off", "🌱", "RE", "SF"),
    goal("Create dramatic irony", "🎭", "RE", "SC"),
    goal("Build the midpoint pivot", "🔄", "SF", "RE"),
    goal("Construct the revelation sequence", "💡", "SC", "SF"),
    goal("Balance action & reflection", "⚖️", "SC", "RE"),
  ],
  Refining: [
    goal("Sharpen the scene's core conflict", "⚔️", "EA", "RE"),
    goal("Deepen character psychology", "🧠", "CM", "EA"),
    goal("Add subtext & hidden layers", "🌊", "EA", "LS"),
    goal("Strengthen emotional beats", "💗", "EA", "AM"),
    goal("Fix dialogue that feels flat", "💬", "LS", "CM"),
    goal("Improve scene transitions", "🔀", "RE", "LS"),
    goal("Make the ending land harder", "🎯", "RE", "AM"),
    goal("Add layers of meaning", "🔮", "AM", "LS"),
    goal("Deepen relationship dynamics", "🤝", "RE", "CM"),
    goal("Build more complex motivations", "🌀", "AM", "CM"),
    goal("Weave internal & external conflict", "⚡", "EA", "CM"),
    goal("Tighten the scene's focus", "🔍", "RE", "AM"),
  ],
  Polishing: [
    goal("Improve prose rhythm & sound", "🎵", "LS", "SF"),
    goal("Strengthen narrative voice", "🎙️", "LS", "RE"),
    goal("Make every line earn its place", "🌫️", "SF", "RE"),
    goal("Tighten language, cut the noise", "✂️", "LS", "RE"),
    goal("Add precise sensory detail", "👁️", "SF", "RE"),
    goal("Refine tone consistency", "🎨", "LS", "SF"),
    goal("Sharpen metaphor & imagery", "🖼️", "SF", "RE"),
    goal("Make dialogue sing", "💬", "LS", "SF"),
    goal("Polish the opening lines", "✨", "RE", "SF"),
    goal("Create emotional resonance in prose", "💗", "LS", "RE"),
    goal("Build sonic texture", "🔊", "LS", "SF"),
    goal("Find the exact right word", "🔎", "RE", "LS"),
  ],
};

export const DIFFICULTIES = ["Beginner", "Intermediate", "Advanced"] as const;

/** What narrows a stage's list. */
export interface StageFilters {
  category: string | null;
  /** "All" or one of `DIFFICULTIES`. */
  difficulty: string;
  /** Indices into the stage's goals. */
  goals: ReadonlySet<number>;
  search: string;
}

/** The families the chosen goals serve together: each new goal widens the list. */
export function goalFamilies(stage: StageName, goals: ReadonlySet<number>): Set<string> {
  return new Set([...goals].flatMap((i) => SOLUTIONS[stage][i]?.families ?? []));
}

/** The stage's techniques, in the answer's order, that pass every filter in turn. */
export function filterStageTechniques(techniques: readonly TechniqueRecord[], stage: StageName, f: StageFilters): TechniqueRecord[] {
  const families = f.goals.size > 0 ? goalFamilies(stage, f.goals) : null;
  const search = f.search.trim().toLowerCase();
  return techniques.filter(
    (t) =>
      (f.category === null || t.categoryName === f.category) &&
      (f.difficulty === "All" || t.difficultyTier === f.difficulty) &&
      (families === null || families.has(t.craftLens)) &&
      (search === "" ||
        t.name.toLowerCase().includes(search) ||
        t.definition.toLowerCase().includes(search) ||
        t.categoryName.toLowerCase().includes(search)),
  );
}

/** The stage page's summary: the number shown, the category, Solutions and the search. */
export function stageSummary(shown: number, f: StageFilters): string {
  let line = `${shown} technique${shown === 1 ? "" : "s"}`;
  if (f.category !== null) line += ` in ${f.category}`;
  if (f.goals.size > 0) line += " · Solutions";
  if (f.search.trim() !== "") line += ` · \u201c${f.search.trim()}\u201d`;
  return line;
}

/** A difficulty's count: the answer's total for it, else the page's techniques of it, else 0. */
export function difficultyCount(
  tierTotals: Readonly<Record<string, number>>,
  techniques: readonly TechniqueRecord[],
  tier: string,
): number {
  const total = tierTotals[tier];
  if (typeof total === "number") return total;
  return techniques.filter((t) => t.difficultyTier === tier).length;
}

/** True when the stage's techniques have any of the three difficulties, so the page offers them. */
export const hasDifficulties = (techniques: readonly TechniqueRecord[]): boolean =>
  techniques.some((t) => (DIFFICULTIES as readonly string[]).includes(t.difficultyTier));

/** When a difficulty empties the list: the first other difficulty that has techniques without it, and how many. */
export function otherDifficulty(
  techniques: readonly TechniqueRecord[],
  stage: StageName,
  f: StageFilters,
): { tier: string; count: number } | null {
  const without = filterStageTechniques(techniques, stage, { ...f, difficulty: "All" });
  for (const tier of DIFFICULTIES) {
    if (tier === f.difficulty) continue;
    const count = without.filter((t) => t.difficultyTier === tier).length;
    if (count > 0) return { tier, count };
  }
  return null;
}
