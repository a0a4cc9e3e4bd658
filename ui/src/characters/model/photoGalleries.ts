// The pictures of Photo Cards gathered per character and per location, the
// main pictures they give to those that have none, and the removal of one
// picture from the galleries and its card.

import { PHOTO_CARD, fieldOf, type Board } from "../../planner/model";
import { isPlainObject } from "../../kit/json";

/** One Photo Card picture in a gallery. */
export interface GalleryItem {
  /** "<board id>:<slot>:<stack position or p>". */
  key: string;
  boardId: string;
  boardName: string;
  slot: number;
  stack: number | null;
  title: string;
  photo: string;
}

/** Name → its pictures, boards in list order, each slot card before its stacked cards. */
export type Gallery = Record<string, GalleryItem[]>;

interface PhotoCard {
  item: GalleryItem;
  subtitle: string;
  tags: string[];
  location: string | null;
}

const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const isName = (v: unknown): v is string => typeof v === "string" && v !== "";
const CHARACTER_SUBTITLES = new Set(["Character", "Creature"]);

function pictureOf(v: unknown): { photo: string; subtitle: string } | null {
  if (!isPlainObject(v) || typeof v.dataUrl !== "string" || v.dataUrl === "") return null;
  return { photo: v.dataUrl, subtitle: typeof v.subtitle === "string" ? v.subtitle : "" };
}

// Boards are replaced, never changed in place: a board's Photo Cards are found once, and after an edit
// only the edited board is looked through again.
const photoCardsOfBoard = new WeakMap<Board, readonly PhotoCard[]>();

function* photoCards(boards: readonly Board[]): Generator<PhotoCard> {
  for (const b of boards) {
    let cards = photoCardsOfBoard.get(b);
    if (cards === undefined) {
      cards = [...boardPhotoCards(b)];
      photoCardsOfBoard.set(b, cards);
    }
    yield* cards;
  }
}

function* boardPhotoCards(b: Board): Generator<PhotoCard> {
  const kinds = fieldOf(b, "slotIds");
  const stacks = fieldOf(b, "slotStacks");
  for (let s = 0; s < kinds.length; s++) {
    const places: { stack: number | null; kind: unknown }[] = [
      { stack: null, kind: kinds[s] },
      ...list(stacks[s]).map((kind, j) => ({ stack: j, kind })),
    ];
    for (const { stack, kind } of places) {
      if (kind !== PHOTO_CARD) continue;
      const at = <T>(slotField: string, stackField: string): T =>
        (stack === null ? fieldOf(b, slotField as "titles")[s] : list(fieldOf(b, stackField as "stackTitles")[s])[stack]) as T;
      const picture = pictureOf(at("slotPhotos", "stackPhotos"));
      if (!picture) continue;
      const title = String(at<unknown>("titles", "stackTitles") ?? "")
        .replace(/[\r\n]+/g, " ")
        .trim();
      const location = at<unknown>("slotLocations", "stackLocations");
      yield {
        item: { key: `${b.id}:${s}:${stack ?? "p"}`, boardId: b.id, boardName: b.name, slot: s, stack, title, photo: picture.photo },
        subtitle: picture.subtitle,
        tags: list(at("sceneChars", "stackChars")).filter(isName),
        location: isName(location) ? location : null,
      };
    }
  }
}

/** How a card named a name: by a tag on it, or by its title. */
type NamedBy = "tag" | "title";

function gather(
  boards: readonly Board[],
  known: readonly string[],
  tagsOf: (card: PhotoCard) => string[],
  titleSubtitles: ReadonlySet<string>,
): Map<string, { item: GalleryItem; by: NamedBy; subtitle: string }[]> {
  const byLower = new Map<string, string>();
  for (const n of known) if (!byLower.has(n.toLowerCase())) byLower.set(n.toLowerCase(), n);
  const spell = (n: string) => byLower.get(n.toLowerCase()) ?? n;
  const out = new Map<string, { item: GalleryItem; by: NamedBy; subtitle: string }[]>();
  for (const card of photoCards(boards)) {
    const named = new Map<string, NamedBy>();
    for (const t of tagsOf(card)) named.set(spell(t), "tag");
    if (card.item.title !== "") {
      const hit = byLower.get(card.item.title.toLowerCase());
      if (hit) named.set(hit, "title");
      else if (titleSubtitles.has(card.subtitle)) named.set(card.item.title, "title");
    }
    for (const [name, by] of named) {
      const items = out.get(name) ?? [];
      items.push({ item: card.item, by, subtitle: card.subtitle });
      out.set(name, items);
    }
  }
  return out;
}

/** Known characters for the galleries: added ones, profile and photo keys and the active board's cast. */
export interface KnownCharacters {
  extraChars: readonly string[];
  charProfiles: Readonly<Record<string, unknown>>;
  charPhotos: Readonly<Record<string, unknown>>;
  activeCast: readonly string[];
}

function knownCharacterList(k: KnownCharacters): string[] {
  return [...k.extraChars, ...Object.keys(k.charProfiles), ...Object.keys(k.charPhotos), ...k.activeCast];
}

function characterSources(boards: readonly Board[], known: KnownCharacters) {
  return gather(boards, knownCharacterList(known), (c) => c.tags, CHARACTER_SUBTITLES);
}

function locationSources(boards: readonly Board[], locations: readonly string[]) {
  return gather(boards, locations, (c) => (c.location ? [c.location] : []), new Set(["Location"]));
}

const toGallery = (m: Map<string, { item: GalleryItem }[]>): Gallery =>
  Object.fromEntries([...m].map(([n, xs]) => [n, xs.map((x) => x.item)]));

/** Each character's Photo Card pictures: tagged on the card, or named by its title. */
export function characterGallery(boards: readonly Board[], known: KnownCharacters): Gallery {
  return toGallery(characterSources(boards, known));
}

/** Each location's Photo Card pictures: the card's location, or named by its title. */
export function locationGallery(boards: readonly Board[], locations: readonly string[]): Gallery {
  return toGallery(locationSources(boards, locations));
}

/**
 * Main pictures for characters and locations that have none: a character
 * takes the first picture naming it (tags count only on "Character" and
 * "Creature" pictures), a location the first "Location" picture naming it.
 * Existing pictures are never replaced; unchanged maps come back as they were.
 */
export function automaticPictures(
  boards: readonly Board[],
  known: KnownCharacters,
  locations: readonly string[],
  locationProfiles: Readonly<Record<string, unknown>>,
): { charPhotos: Record<string, string> | null; locationProfiles: Record<string, unknown> | null } {
  let charPhotos: Record<string, string> | null = null;
  for (const [name, items] of characterSources(boards, known)) {
    const own = known.charPhotos[name];
    if (typeof own === "string" && own !== "") continue;
    const first = items.find((x) => x.by === "title" || CHARACTER_SUBTITLES.has(x.subtitle));
    if (!first) continue;
    charPhotos ??= { ...(known.charPhotos as Record<string, string>) };
    charPhotos[name] = first.item.photo;
  }
  let profiles: Record<string, unknown> | null = null;
  for (const [name, items] of locationSources(boards, locations)) {
    const profile = locationProfiles[name];
    if (isPlainObject(profile) && typeof profile.photo === "string" && profile.photo !== "") continue;
    const first = items.find((x) => x.subtitle === "Location");
    if (!first) continue;
    profiles ??= { ...locationProfiles };
    const base = isPlainObject(profile) ? profile : { notes: "", photo: null, entries: [] };
    profiles[name] = { ...base, photo: first.item.photo };
  }
  return { charPhotos, locationProfiles: profiles };
}

/** A board with the picture at the item's place cleared. */
export function withoutCardPhoto(board: Board, item: Pick<GalleryItem, "slot" | "stack">): Board {
  if (item.stack === null) {
    const photos = [...fieldOf(board, "slotPhotos")];
    photos[item.slot] = null;
    return { ...board, slotPhotos: photos };
  }
  const stacks = [...fieldOf(board, "stackPhotos")];
  const row = [...list(stacks[item.slot])];
  row[item.stack] = null;
  stacks[item.slot] = row;
  return { ...board, stackPhotos: stacks };
}

/** The character photos without the item's picture, and the location profiles with it cleared. */
export function withoutPicture(
  photo: string,
  charPhotos: Readonly<Record<string, string>>,
  locationProfiles: Readonly<Record<string, unknown>>,
): { charPhotos: Record<string, string>; locationProfiles: Record<string, unknown> } {
  const photos = Object.fromEntries(Object.entries(charPhotos).filter(([, p]) => p !== photo));
  const profiles: Record<string, unknown> = {};
  for (const [name, p] of Object.entries(locationProfiles))
    profiles[name] = isPlainObject(p) && p.photo === photo ? { ...p, photo: null } : p;
  return { charPhotos: photos, locationProfiles: profiles };
}
