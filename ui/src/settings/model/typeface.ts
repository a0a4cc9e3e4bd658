// The display typefaces of stem cards. Each face is loaded by the page's
// style sheets under its own CSS variable; the table says how to set it.

/** The seven groups of the typeface picker, in picker order. */
export const TYPEFACE_GROUPS = ["Elegant serif", "Modern sans", "Bold poster", "Script", "Handwritten", "Typewriter", "Genre"] as const;

export type TypefaceGroup = (typeof TYPEFACE_GROUPS)[number];

/** One display typeface: its id, label, group, style variable, weight, line height, letter spacing and whether it is shown in capitals. */
export interface Typeface {
  readonly id: string;
  readonly label: string;
  readonly group: TypefaceGroup;
  readonly cssVar: string;
  readonly weight: number;
  readonly line: number;
  readonly tracking: string;
  readonly caps?: boolean;
}

type Row = [id: string, label: string, group: TypefaceGroup, cssVar: string, weight: number, line: number, tracking: string];

const ROWS: Row[] = [
  ["marcellus", "Marcellus", "Elegant serif", "--font-marcellus", 400, 1.14, "0.005em"],
  ["italiana", "Italiana", "Elegant serif", "--font-type-italiana", 400, 1.12, "0.02em"],
  ["cormorant", "Cormorant Garamond", "Elegant serif", "--font-type-cormorant", 600, 1.06, "0"],
  ["prata", "Prata", "Elegant serif", "--font-type-prata", 400, 1.16, "0"],
  ["dmserif", "DM Serif Display", "Elegant serif", "--font-type-dmserif", 400, 1.06, "-0.01em"],
  ["fraunces", "Fraunces", "Elegant serif", "--font-type-fraunces", 500, 1.06, "-0.01em"],
  ["gideon", "Gideon Roman", "Elegant serif", "--font-type-gideon", 400, 1.14, "0.01em"],
  ["fahkwang", "Fahkwang", "Elegant serif", "--font-type-fahkwang", 500, 1.16, "0"],
  ["lato", "Lato", "Modern sans", "--font-type-lato", 700, 1.12, "-0.005em"],
  ["montserrat", "Montserrat", "Modern sans", "--font-type-montserrat", 700, 1.1, "-0.01em"],
  ["asapcond", "Asap Condensed", "Modern sans", "--font-type-asapcond", 600, 1.08, "0"],
  ["barlowcond", "Barlow Condensed", "Modern sans", "--font-type-barlowcond", 600, 1.04, "0"],
  ["oswald", "Oswald (capitals)", "Bold poster", "--font-type-oswald", 500, 1.08, "0.01em"],
  ["bebas", "Bebas Neue", "Bold poster", "--font-type-bebas", 400, 1, "0.02em"],
  ["anton", "Anton", "Bold poster", "--font-type-anton", 400, 1.06, "0.01em"],
  ["fjalla", "Fjalla One", "Bold poster", "--font-type-fjalla", 400, 1.1, "0"],
  ["modak", "Modak", "Bold poster", "--font-type-modak", 400, 1, "0"],
  ["allan", "Allan", "Bold poster", "--font-type-allan", 700, 1.1, "0"],
  ["sacramento", "Sacramento", "Script", "--font-type-sacramento", 400, 1.25, "0"],
  ["aguafina", "Aguafina Script", "Script", "--font-type-aguafina", 400, 1.3, "0"],
  ["storyscript", "Story Script", "Script", "--font-type-storyscript", 400, 1.2, "0"],
  ["caveat", "Caveat", "Handwritten", "--font-type-caveat", 600, 1.1, "0"],
  ["amatic", "Amatic SC", "Handwritten", "--font-type-amatic", 700, 1.1, "0.02em"],
  ["marker", "Permanent Marker", "Handwritten", "--font-type-marker", 400, 1.18, "0"],
  ["reenie", "Reenie Beanie", "Handwritten", "--font-type-reenie", 400, 1.1, "0"],
  ["glory", "Give You Glory", "Handwritten", "--font-type-glory", 400, 1.3, "0"],
  ["handlee", "Handlee", "Handwritten", "--font-type-handlee", 400, 1.25, "0"],
  ["patrick", "Patrick Hand", "Handwritten", "--font-type-patrick", 400, 1.2, "0"],
  ["indie", "Indie Flower", "Handwritten", "--font-type-indie", 400, 1.25, "0"],
  ["comingsoon", "Coming Soon", "Handwritten", "--font-type-comingsoon", 400, 1.3, "0"],
  ["nothing", "Nothing You Could Do", "Handwritten", "--font-type-nothing", 400, 1.35, "0"],
  ["shadows", "Shadows Into Light", "Handwritten", "--font-type-shadows", 400, 1.25, "0"],
  ["grace", "Covered By Your Grace", "Handwritten", "--font-type-grace", 400, 1.15, "0"],
  ["courier", "Courier Prime", "Typewriter", "--font-courier-prime", 400, 1.2, "0"],
  ["typewriter", "Special Elite", "Typewriter", "--font-type-typewriter", 400, 1.2, "0"],
  ["spacemono", "Space Mono", "Typewriter", "--font-type-spacemono", 400, 1.2, "-0.01em"],
  ["pirata", "Pirata One", "Genre", "--font-type-pirata", 400, 1.1, "0"],
  ["lacquer", "Lacquer", "Genre", "--font-type-lacquer", 400, 1.12, "0"],
  ["codystar", "Codystar", "Genre", "--font-type-codystar", 400, 1.2, "0"],
  ["bitcount", "Bitcount Ink", "Genre", "--font-type-bitcount", 400, 1.1, "0"],
];

// Only the poster face with capital-only letterforms is set in capitals.
const CAPS_IDS = new Set(["oswald"]);

/** The 40 display typefaces in picker order. */
export const TYPEFACES: readonly Typeface[] = ROWS.map(([id, label, group, cssVar, weight, line, tracking]) =>
  CAPS_IDS.has(id)
    ? { id, label, group, cssVar, weight, line, tracking, caps: true }
    : { id, label, group, cssVar, weight, line, tracking },
);

/** The typeface ids in picker order. */
export const TYPEFACE_IDS: readonly string[] = TYPEFACES.map((t) => t.id);

/** The typeface of a stem card that names none. */
export const DEFAULT_STEM_FONT = "courier";

/** The colour and typeface a newly made stem card starts with. */
export const NEW_STEM_LOOK = { stemColor: "fill:#f4f0e4", stemFont: "typewriter" } as const;

const BY_ID = new Map(TYPEFACES.map((t) => [t.id, t]));

/** True when `id` names one of the display typefaces. */
export function isTypefaceId(id: unknown): id is string {
  return typeof id === "string" && BY_ID.has(id);
}

/** `id` when it names a known typeface, else `fallback`. */
export function stemFontOf(id: unknown, fallback: string): string {
  return isTypefaceId(id) ? id : fallback;
}

/** The typeface of `id`, or the first typeface when the id is unknown. */
export function typeface(id: unknown): Typeface {
  return (isTypefaceId(id) ? BY_ID.get(id) : undefined) ?? TYPEFACES[0];
}

/** The inline style that sets a typeface, with Marcellus and Georgia behind it while it loads. */
export interface TypefaceStyle {
  fontFamily: string;
  fontWeight: number;
  letterSpacing: string;
  textTransform?: "uppercase";
}

/** The inline style of the typeface `id` (the first typeface when unknown). */
export function typefaceStyle(id: unknown): TypefaceStyle {
  const t = typeface(id);
  const style: TypefaceStyle = {
    fontFamily: `var(${t.cssVar}), var(--font-marcellus), Georgia, serif`,
    fontWeight: t.weight,
    letterSpacing: t.tracking,
  };
  if (t.caps) style.textTransform = "uppercase";
  return style;
}
