// The markup of guide texts: "**name**" is an interface name, shown bold with
// its icon the first time it occurs in a text; "`keys`" is a key cap.

/** The icon files of interface names, in every guide unless the guide says otherwise. */
export const DEFAULT_ICONS: Readonly<Record<string, string>> = {
  "Character Engine": "charcaters.png",
  "Character Motivation Matrix": "cmm.png",
  "Arc Matrix": "arc.png",
  "Location Engine": "locations.png",
  "Story Questions": "story-questions.png",
  "Plants & Payoffs": "plants.png",
  "Story Knowledge": "knowledge.png",
  "Story Timeline": "timeline.png",
  "Story Templates": "templates.png",
  "Filter Matrix": "filter.png",
  "Sprint Timer": "timer.png",
  "Word Count": "word-count.png",
  "Story Notes": "notes.png",
  Probe: "probe.png",
  "Beat Writer": "book.png",
};

/** The three measures of a card keep their own colours wherever they are named. */
export const MEASURE_COLOURS: Readonly<Record<string, string>> = {
  Speed: "#0ea5e9",
  Demand: "#f59e0b",
  Tension: "#ef4444",
};

/** A piece of a marked-up text. */
export type MarkupPiece =
  | { readonly kind: "text"; readonly text: string }
  | { readonly kind: "name"; readonly text: string; readonly icon: string | null; readonly colour: string | null }
  | { readonly kind: "key"; readonly text: string };

const TOKEN = /\*\*([^*]+)\*\*|`([^`]+)`/g;

/** The pieces of one text; a name's icon (a path under "/icons/") comes with its first occurrence only. */
export function parseMarkup(text: string, icons: Readonly<Record<string, string>> = DEFAULT_ICONS): MarkupPiece[] {
  const pieces: MarkupPiece[] = [];
  const seen = new Set<string>();
  let at = 0;
  for (const m of text.matchAll(TOKEN)) {
    const index = m.index ?? 0;
    if (index > at) pieces.push({ kind: "text", text: text.slice(at, index) });
    if (m[1] !== undefined) {
      const name = m[1];
      const file = seen.has(name) ? undefined : icons[name];
      seen.add(name);
      pieces.push({ kind: "name", text: name, icon: file ? `/icons/${file}` : null, colour: MEASURE_COLOURS[name] ?? null });
    } else {
      pieces.push({ kind: "key", text: m[2] });
    }
    at = index + m[0].length;
  }
  if (at < text.length) pieces.push({ kind: "text", text: text.slice(at) });
  return pieces;
}

/** The text as read, without its markup. */
export function plainText(text: string): string {
  return text.replace(TOKEN, (_all, name: string | undefined, keys: string | undefined) => name ?? keys ?? "");
}

/** The icons a guide shows: the defaults with its own entries over them. */
export function iconsOfGuide(own: Readonly<Record<string, string>> | undefined): Readonly<Record<string, string>> {
  return own ? { ...DEFAULT_ICONS, ...own } : DEFAULT_ICONS;
}
