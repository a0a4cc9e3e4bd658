// The colours of the library's lenses: each technique category and each lens
// family has one, shared by every card view.

const UNKNOWN_LENS = "#94a3b8";

const CATEGORIES_BY_COLOR: ReadonlyArray<readonly [string, readonly string[]]> = [
  [
    "#f97316",
    [
      "Plot Mechanics",
      "Revelation and Logic",
      "Time Manipulation",
      "Narrative Framing",
      "Theme Integration",
      "Symbolic Logic and Meaning",
      "Narrative Authority",
      "Point of View Control",
      "Narrative Energy",
    ],
  ],
  [
    "#1ec1cb",
    ["Story Rhythm", "Pattern and Echo", "Metaphor Craft", "Dialogue Craft", "Prose and Language", "Voice and Style", "Humour Techniques"],
  ],
  ["#16a34a", ["Worldbuilding Delivery", "Symbolism", "Motif Craft", "Tone and Mood", "Atmosphere", "Sensory Immersion"]],
  ["#6b7280", ["Scene Construction", "Scene Transitions", "Scene Energy", "Conflict Systems"]],
  [
    "#2563eb",
    [
      "Stakes Design",
      "Mystery and Obfuscation",
      "Dramatic Irony and Knowledge",
      "Tension and Suspense",
      "Pacing Control",
      "Foreshadowing and Revelation",
      "Reader Psychology / Perception",
      "Irony",
      "Information Management",
    ],
  ],
  ["#ec4899", ["Character Formation", "Character Psychology"]],
  [
    "#dc2626",
    ["Relationship Dynamics", "Power Dynamics", "Intimacy Mechanics", "Emotional Flow Design", "Emotional Beats", "Interaction Dynamics"],
  ],
  ["#92400e", ["Prose & Texture", "Psychological / Internal", "Thematic Engine"]],
];

const CATEGORY_COLORS: ReadonlyMap<string, string> = new Map(
  CATEGORIES_BY_COLOR.flatMap(([color, names]) => names.map((name) => [name, color] as const)),
);

const FAMILY_COLORS: ReadonlyMap<string, string> = new Map([
  ["Structural Forces", "#f97316"],
  ["Language and Sound", "#1ec1cb"],
  ["Atmosphere and Mood", "#16a34a"],
  ["Scene Function", "#6b7280"],
  ["Reader Experience", "#2563eb"],
  ["Character Mind and Body", "#ec4899"],
  ["Emotional Architecture", "#dc2626"],
  ["Narrative Architecture", "#92400e"],
]);

/** The colour of a technique category by its name; grey-blue for a name the table does not know. */
export function getLensColor(categoryName: unknown): string {
  return (typeof categoryName === "string" && CATEGORY_COLORS.get(categoryName)) || UNKNOWN_LENS;
}

/** The colour of a lens family by its name; grey-blue for a name the table does not know. */
export function getLensFamilyColor(familyName: unknown): string {
  return (typeof familyName === "string" && FAMILY_COLORS.get(familyName)) || UNKNOWN_LENS;
}

/** A card's own lens colour when it is a hex colour, else its category's. */
export function cardLensColor(card: { lensColor?: unknown; categoryName?: unknown }): string {
  return typeof card.lensColor === "string" && /^#[0-9a-f]{3,8}$/i.test(card.lensColor) ? card.lensColor : getLensColor(card.categoryName);
}
