// A story object as the project keeps it, and the fixed lists it is made
// from: the twelve events of a scene, the kinds with their detail fields,
// the roles, the tiers and the categories of facts and history.

/** One fact or history entry of an object. */
export interface ObjectEntry {
  id: string;
  category: string;
  text: string;
  date: string | null;
  cardUids: string[];
}

/** What happens to an object in one tagged scene, and who holds it afterwards. */
export interface ObjectStep {
  note: string;
  color: string | null;
  event: ObjectEvent | null;
  holder: string | null;
}

export type ObjectTier = "key" | "supporting" | "background";

export interface StoryObject {
  id: string;
  name: string;
  aka: string[];
  kind: string;
  roles: string[];
  tier: ObjectTier;
  photo: string | null;
  refPhotos: string[];
  description: string;
  details: Record<string, string>;
  facts: ObjectEntry[];
  history: ObjectEntry[];
  cardUids: string[];
  steps: Record<string, ObjectStep>;
  plantIds: string[];
  createdAt: number;
}

export const OBJECT_EVENTS = [
  { id: "appears", label: "Appears", description: "in the scene", color: null },
  { id: "mentioned", label: "Mentioned", description: "named, not seen", color: "#64748b" },
  { id: "carried", label: "Carried", description: "someone has it with them", color: "#3b82f6" },
  { id: "worn", label: "Worn", description: "someone wears it", color: "#3b82f6" },
  { id: "used", label: "Used", description: "it does what it does", color: "#06b6d4" },
  { id: "given", label: "Given", description: "handed to someone", color: "#f97316" },
  { id: "found", label: "Found", description: "someone comes upon it", color: "#f97316" },
  { id: "stolen", label: "Stolen", description: "taken without leave", color: "#dc2626" },
  { id: "recovered", label: "Recovered", description: "back where it belongs", color: "#22c55e" },
  { id: "hidden", label: "Hidden", description: "put out of sight", color: "#64748b" },
  { id: "lost", label: "Lost", description: "nobody has it", color: "#dc2626" },
  { id: "destroyed", label: "Destroyed", description: "gone for good", color: "#dc2626" },
] as const;

export type ObjectEvent = (typeof OBJECT_EVENTS)[number]["id"];

const EVENT_IDS: ReadonlySet<string> = new Set(OBJECT_EVENTS.map((e) => e.id));

export function isObjectEvent(v: unknown): v is ObjectEvent {
  return typeof v === "string" && EVENT_IDS.has(v);
}

/** The event's row; no event reads as "appears". */
export function eventOf(event: ObjectEvent | null): (typeof OBJECT_EVENTS)[number] {
  return OBJECT_EVENTS.find((e) => e.id === event) ?? OBJECT_EVENTS[0];
}

export interface DetailField {
  key: string;
  label: string;
  hint: string;
}

export interface ObjectKind {
  id: string;
  label: string;
  fields: readonly DetailField[];
}

const f = (key: string, label: string, hint: string): DetailField => ({ key, label, hint });

export const OBJECT_KINDS: readonly ObjectKind[] = [
  {
    id: "document",
    label: "Document",
    fields: [
      f("author", "Written by", "Who wrote it"),
      f("copy", "Original or copy", "Original, copy, forgery"),
      f("readBy", "Read by", "Who has read it"),
    ],
  },
  {
    id: "key",
    label: "Key or code",
    fields: [
      f("opens", "Opens", "What it opens"),
      f("copies", "Copies", "How many exist"),
      f("knownBy", "Known by", "Who knows the code or has a copy"),
    ],
  },
  {
    id: "weapon",
    label: "Weapon",
    fields: [
      f("ammo", "Ammunition", "Rounds or charges"),
      f("condition", "Condition", "Working, damaged"),
      f("trained", "Who can use it", "Who is trained"),
    ],
  },
  {
    id: "clothing",
    label: "Clothing or jewellery",
    fields: [f("wornBy", "Worn by", "Who wears it"), f("feature", "Distinguishing feature", "What makes it recognisable")],
  },
  {
    id: "money",
    label: "Money or valuables",
    fields: [
      f("amount", "Amount", "How much"),
      f("currency", "Currency", "Pounds, dollars, gold"),
      f("keptAt", "Kept at", "Where it is kept"),
    ],
  },
  {
    id: "liquid",
    label: "Liquid",
    fields: [
      f("amount", "Amount", "How much, with a unit"),
      f("container", "Container", "What holds it"),
      f("hazard", "Hazard", "Poison, flammable, none"),
    ],
  },
  {
    id: "food",
    label: "Food or medicine",
    fields: [
      f("doses", "Doses or servings", "How many"),
      f("spoils", "Spoils by", "When it goes off"),
      f("effect", "Effect", "What it does"),
    ],
  },
  {
    id: "container",
    label: "Container",
    fields: [f("contents", "Contents", "What is inside"), f("locked", "Locked", "Locked, and with what")],
  },
  {
    id: "vehicle",
    label: "Vehicle",
    fields: [
      f("where", "Where it is", "Where it is kept"),
      f("fuel", "Fuel or charge", "How much"),
      f("condition", "Condition", "Working, damaged"),
    ],
  },
  {
    id: "device",
    label: "Device or technology",
    fields: [
      f("power", "Power", "Battery, charge"),
      f("limits", "Limits", "Range, what it cannot do"),
      f("era", "Earliest date", "When it could exist"),
    ],
  },
  {
    id: "magic",
    label: "Magic item",
    fields: [
      f("powers", "Powers", "What it does"),
      f("rules", "Rules", "How it works"),
      f("cost", "Cost", "What using it costs"),
      f("charges", "Charges", "Uses left"),
    ],
  },
  {
    id: "relic",
    label: "Relic, heirloom or evidence",
    fields: [f("provenance", "Provenance", "Where it has been"), f("genuine", "Genuine or forged", "Genuine, forged, unknown")],
  },
  { id: "other", label: "Other", fields: [] },
];

/** The kind's row; an unknown kind reads as "other". */
export function kindOf(kind: string): ObjectKind {
  return OBJECT_KINDS.find((k) => k.id === kind) ?? OBJECT_KINDS[OBJECT_KINDS.length - 1];
}

export const OBJECT_ROLES: readonly string[] = [
  "MacGuffin",
  "Plant",
  "Clue",
  "Red herring",
  "Evidence",
  "Symbol",
  "Talisman",
  "Heirloom",
  "Token",
  "Tool",
  "Weapon",
  "Consumable",
  "Disguise",
  "Habit",
];

export const OBJECT_TIERS: readonly { id: ObjectTier; label: string; one: string }[] = [
  { id: "key", label: "Key objects", one: "Key object" },
  { id: "supporting", label: "Supporting", one: "Supporting" },
  { id: "background", label: "Background", one: "Background" },
];

export function tierOf(tier: ObjectTier): (typeof OBJECT_TIERS)[number] {
  return OBJECT_TIERS.find((t) => t.id === tier) ?? OBJECT_TIERS[1];
}

export interface EntryCategory {
  id: string;
  label: string;
  color: string;
}

export const FACT_CATEGORIES: readonly EntryCategory[] = [
  { id: "appearance", label: "Appearance", color: "#3b82f6" },
  { id: "condition", label: "Condition", color: "#f97316" },
  { id: "markings", label: "Markings", color: "#64748b" },
  { id: "contents", label: "Contents", color: "#06b6d4" },
  { id: "ownership", label: "Ownership", color: "#22c55e" },
  { id: "rules", label: "Rules", color: "#dc2626" },
  { id: "value", label: "Value", color: "#eab308" },
  { id: "secrets", label: "Secrets", color: "#ec4899" },
];

export const HISTORY_CATEGORIES: readonly EntryCategory[] = [
  { id: "origin", label: "Origin", color: "#f97316" },
  { id: "made-by", label: "Made by", color: "#3b82f6" },
  { id: "past-owners", label: "Past owners", color: "#22c55e" },
  { id: "past-events", label: "Past events", color: "#06b6d4" },
  { id: "turning-point", label: "Turning point", color: "#dc2626" },
];

/** The objects' own colour, and its light form. */
export const OBJECT_COLOUR = "#807a60";
export const OBJECT_COLOUR_LIGHT = "#c6c3b7";

export const MAX_REF_PHOTOS = 24;
export const UNTITLED_OBJECT = "Untitled object";

const base36 = (n: number) => Array.from({ length: n }, () => Math.floor(Math.random() * 36).toString(36)).join("");

/** "obj-", the time in base 36, "-" and five random base-36 characters. */
export function newObjectId(now: number = Date.now()): string {
  return `obj-${now.toString(36)}-${base36(5)}`;
}

/** An entry id: eight random base-36 characters. */
export function newEntryId(): string {
  return base36(8);
}

/** A new object of the given name, with nothing else set. */
export function newObject(name: string, now: number = Date.now(), id: string = newObjectId(now)): StoryObject {
  return {
    id,
    name: name.trim(),
    aka: [],
    kind: "other",
    roles: [],
    tier: "supporting",
    photo: null,
    refPhotos: [],
    description: "",
    details: {},
    facts: [],
    history: [],
    cardUids: [],
    steps: {},
    plantIds: [],
    createdAt: now,
  };
}

/** The name shown for an object: its trimmed name, else "Untitled object". */
export function objectName(o: Pick<StoryObject, "name">): string {
  return o.name.trim() || UNTITLED_OBJECT;
}
