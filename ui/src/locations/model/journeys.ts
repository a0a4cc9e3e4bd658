// Who travels where in story order, and what a location's scenes hold, from
// the cards of the story steps (given in step order).

export interface StepCard {
  uid: string;
  location: string | null;
  chars: readonly string[];
  tension: number | null;
  step: number;
}

export interface Journey {
  from: string;
  to: string;
  fromIdx: number;
  toIdx: number;
  fromStep: number;
  toStep: number;
  chars: string[];
  tension: number | null;
}

const ANONYMOUS = "\u0000";
const located = (c: StepCard): c is StepCard & { location: string } => typeof c.location === "string" && c.location.trim() !== "";

/** Moves between located cards, one journey per pair of cards with every traveller who made it. */
export function journeys(cards: readonly StepCard[]): Journey[] {
  const anyone = !cards.some((c) => c.chars.length > 0);
  const last = new Map<string, number>();
  const byPair = new Map<string, Journey>();
  const out: Journey[] = [];
  cards.forEach((card, idx) => {
    if (!located(card)) return;
    for (const who of anyone ? [ANONYMOUS] : new Set(card.chars)) {
      const prev = last.get(who);
      last.set(who, idx);
      if (prev === undefined) continue;
      const from = cards[prev]!;
      if (from.location === card.location) continue;
      const key = `${prev}:${idx}`;
      let j = byPair.get(key);
      if (!j) {
        j = {
          from: from.location!,
          to: card.location,
          fromIdx: prev,
          toIdx: idx,
          fromStep: from.step,
          toStep: card.step,
          chars: [],
          tension: meanTension(from.tension, card.tension),
        };
        byPair.set(key, j);
        out.push(j);
      }
      if (who !== ANONYMOUS) j.chars.push(who);
    }
  });
  return out.sort((a, b) => a.toIdx - b.toIdx || a.fromIdx - b.fromIdx);
}

function meanTension(a: number | null, b: number | null): number | null {
  const known = [a, b].filter((t): t is number => typeof t === "number" && Number.isFinite(t) && t > 0);
  return known.length > 0 ? known.reduce((s, t) => s + t, 0) / known.length : null;
}

export interface DetailCard extends StepCard {
  label: string;
  title: string;
  chapter: string | null;
  synopsis: string;
  prose: string;
}

export interface BoardCard {
  uid: string;
  location: string | null;
  chars: readonly string[];
  label: string;
  title: string;
  chapterHeader: boolean;
}

export type ArcGroup = "plantPayoffs" | "storyQuestions" | "knowledgeItems";
export type ArcRole = "start" | "end" | "active";

/** An arc item and its role on each card it touches, by card uid. */
export interface ArcTouch {
  group: ArcGroup;
  id: string;
  title: string;
  roles: ReadonlyMap<string, ArcRole>;
}

const ROLE_WORDS: Readonly<Record<ArcGroup, Readonly<Record<ArcRole, string>>>> = {
  plantPayoffs: { start: "Planted", end: "Paid off", active: "Appears" },
  storyQuestions: { start: "Raised", end: "Answered", active: "Active" },
  knowledgeItems: { start: "Introduced", end: "Resolved", active: "Active" },
};

/** Text without markup tags or entities, white space collapsed. */
export function plainSynopsis(text: string): string {
  return text
    .replace(/<[^>]*>/g, " ")
    .replace(/&[a-zA-Z0-9#]+;/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}

export interface LocationDetail {
  scenes: { uid: string; label: string; title: string; chapter: string | null; synopsis: string }[];
  unplaced: BoardCard[];
  characters: { name: string; count: number }[];
  arcs: { group: ArcGroup; id: string; title: string; role: string }[];
}

const collator = new Intl.Collator();

export function locationDetail(
  name: string,
  stepCards: readonly DetailCard[],
  boardCards: readonly BoardCard[],
  arcs: readonly ArcTouch[],
): LocationDetail {
  const here = stepCards.filter((c) => c.location === name);
  const inSteps = new Set(stepCards.map((c) => c.uid));
  const scenes = here.map((c) => ({
    uid: c.uid,
    label: c.label,
    title: c.title,
    chapter: c.chapter,
    synopsis: plainSynopsis(c.synopsis) || plainSynopsis(c.prose.slice(0, 1500)).slice(0, 300),
  }));
  const unplaced = boardCards.filter((c) => c.location === name && !c.chapterHeader && !inSteps.has(c.uid));
  const counts = new Map<string, number>();
  for (const c of [...here, ...unplaced]) for (const who of new Set(c.chars)) counts.set(who, (counts.get(who) ?? 0) + 1);
  const characters = [...counts]
    .map(([n, count]) => ({ name: n, count }))
    .sort((a, b) => b.count - a.count || collator.compare(a.name, b.name));
  const uids = [...here.map((c) => c.uid), ...unplaced.map((c) => c.uid)];
  const touched: LocationDetail["arcs"] = [];
  for (const arc of arcs) {
    const uid = uids.find((u) => arc.roles.has(u));
    if (uid !== undefined)
      touched.push({ group: arc.group, id: arc.id, title: arc.title, role: ROLE_WORDS[arc.group][arc.roles.get(uid)!] });
  }
  return { scenes, unplaced, characters, arcs: touched };
}
