// The fixed tables of land and sea travel: how fast each mode goes, the ways a
// route can run on and their eras, and the obstacle kinds. Every figure that
// turns into a journey time carries a one-line note saying what it is.

export type ModeId = "foot" | "run" | "horse" | "coach" | "ship" | "train" | "car" | "plane";

export interface TravelMode {
  readonly id: ModeId;
  readonly label: string;
  readonly kmh: number;
  readonly hoursPerDay: number;
  /** Hours every journey costs whatever its length (boarding, taxiing). */
  readonly endHours: number;
  readonly verb: string;
  /** Multiplies a straight line between two pins into a distance on the ground. */
  readonly detour: number;
  readonly note: string;
  readonly detourNote: string;
}

const WINDING_FOOT = "Paths wind: on foot the way is taken as 1.27 times the straight line between the pins.";
const WINDING_ROAD = "Roads wind: the way is taken as 1.3 times the straight line between the pins.";
const STRAIGHT = "Taken to go straight from pin to pin.";

export const TRAVEL_MODES: readonly TravelMode[] = [
  {
    id: "foot",
    label: "On foot",
    kmh: 5,
    hoursPerDay: 8,
    endHours: 0,
    verb: "walking",
    detour: 1.27,
    note: "A steady walking pace of 5 km/h, eight hours a day.",
    detourNote: WINDING_FOOT,
  },
  {
    id: "run",
    label: "Running",
    kmh: 9.3,
    hoursPerDay: 70.1 / 9.3,
    endHours: 0,
    verb: "running",
    detour: 1.27,
    note: "An ultra-distance runner's day: 70.1 km at 9.3 km/h.",
    detourNote: WINDING_FOOT,
  },
  {
    id: "horse",
    label: "On horseback",
    kmh: 10,
    hoursPerDay: 8,
    endHours: 0,
    verb: "riding",
    detour: 1.3,
    note: "A horse kept to a walk and trot, 10 km/h for eight hours a day.",
    detourNote: WINDING_ROAD,
  },
  {
    id: "coach",
    label: "By coach",
    kmh: 9,
    hoursPerDay: 10,
    endHours: 0,
    verb: "on the road",
    detour: 1.3,
    note: "A horse-drawn coach at 9 km/h, ten hours a day.",
    detourNote: WINDING_ROAD,
  },
  {
    id: "ship",
    label: "By ship",
    kmh: 10,
    hoursPerDay: 24,
    endHours: 0,
    verb: "sailing",
    detour: 1,
    note: "A ship under way day and night at 10 km/h.",
    detourNote: STRAIGHT,
  },
  {
    id: "train",
    label: "By train",
    kmh: 60,
    hoursPerDay: 16,
    endHours: 0,
    verb: "on the train",
    detour: 1,
    note: "A train averaging 60 km/h with stops, sixteen hours a day.",
    detourNote: STRAIGHT,
  },
  {
    id: "car",
    label: "By car",
    kmh: 70,
    hoursPerDay: 10,
    endHours: 0,
    verb: "driving",
    detour: 1.3,
    note: "A car averaging 70 km/h, ten hours of driving a day.",
    detourNote: WINDING_ROAD,
  },
  {
    id: "plane",
    label: "By plane",
    kmh: 830,
    hoursPerDay: 24,
    endHours: 23.6 / 60,
    verb: "flying",
    detour: 1,
    note: "An airliner's cruise of 830 km/h, plus 23.6 minutes of taxiing, climb and descent.",
    detourNote: STRAIGHT,
  },
];

/** The mode of an id; an unknown id reads as the first (on foot). */
export function modeOf(id: unknown): TravelMode {
  return TRAVEL_MODES.find((m) => m.id === id) ?? TRAVEL_MODES[0]!;
}

/** What an era does to a mode's speed. */
export type EraSpeed = { readonly kmh: number } | { readonly kmPerDay: number } | { readonly divideBy: number } | { readonly canal: true };

export interface Era {
  readonly id: string;
  readonly label: string;
  readonly speeds: Partial<Record<ModeId, EraSpeed>>;
  readonly note: string;
}

export type WayId = "road" | "track" | "railway" | "canal" | "motorway" | "sealane";

export interface Way {
  readonly id: WayId;
  readonly label: string;
  readonly phrase: string;
  readonly modes: readonly ModeId[];
  readonly notAllowed: string;
  readonly eras: readonly Era[];
}

const ROAD_MODES: readonly ModeId[] = ["foot", "run", "horse", "coach", "car"];
const ROAD_TEXT = "On foot, running, on horseback, by coach or by car";

export const WAYS: readonly Way[] = [
  {
    id: "road",
    label: "Road",
    phrase: "on a road",
    modes: ROAD_MODES,
    notAllowed: ROAD_TEXT,
    eras: [
      {
        id: "today",
        label: "Today",
        speeds: { car: { kmh: 37 } },
        note: "A car's average on ordinary roads with junctions and towns: 37 km/h.",
      },
      {
        id: "turnpike",
        label: "Turnpike, 1830s",
        speeds: { coach: { kmh: 16 } },
        note: "A fast stage coach on the improved turnpike roads of the 1830s: 16 km/h.",
      },
      {
        id: "before1780",
        label: "Before about 1780",
        speeds: { coach: { kmh: 8 } },
        note: "A stage coach on the rough roads before about 1780: 8 km/h.",
      },
      { id: "medieval", label: "Medieval", speeds: { horse: { kmPerDay: 48 } }, note: "A medieval rider's day on the road: 48 km." },
      {
        id: "roman",
        label: "Roman",
        speeds: { foot: { kmPerDay: 30 }, horse: { kmPerDay: 56 }, coach: { kmPerDay: 36 } },
        note: "A day on a Roman road: 30 km on foot, 56 on horseback, 36 by carriage.",
      },
    ],
  },
  {
    id: "track",
    label: "Track",
    phrase: "on a track",
    modes: ROAD_MODES,
    notAllowed: ROAD_TEXT,
    eras: [
      {
        id: "any",
        label: "Any time",
        speeds: { coach: { divideBy: 45 / 27 } },
        note: "A wheeled vehicle on an unmade track goes at 27 where it would do 45 on a road.",
      },
    ],
  },
  {
    id: "railway",
    label: "Railway",
    phrase: "by rail",
    modes: ["train"],
    notAllowed: "Only by train",
    eras: [
      { id: "1862", label: "1862", speeds: { train: { kmh: 60 } }, note: "An express train's average over a main line in 1862: 60 km/h." },
      { id: "1830", label: "1830", speeds: { train: { kmh: 26 } }, note: "One of the first passenger railways in 1830: 26 km/h." },
      { id: "1888", label: "1888", speeds: { train: { kmh: 74 } }, note: "The fastest long-distance expresses of 1888: 74 km/h." },
      { id: "1938", label: "1938", speeds: { train: { kmh: 86 } }, note: "A streamlined express of 1938 over a whole journey: 86 km/h." },
      { id: "today", label: "Today", speeds: { train: { kmh: 153 } }, note: "A fast intercity train today, stops included: 153 km/h." },
    ],
  },
  {
    id: "canal",
    label: "Canal",
    phrase: "by canal",
    modes: ["ship", "foot", "run", "horse"],
    notAllowed: "By boat, or on the towpath on foot, running or on horseback",
    eras: [
      {
        id: "narrowboat",
        label: "Narrowboat",
        speeds: { ship: { canal: true } },
        note: "The boaters' rule of thumb: miles plus locks, divided by three, gives the hours.",
      },
      {
        id: "flyboat",
        label: "Fly-boat, 1830s",
        speeds: { ship: { kmh: 16 } },
        note: "An express fly-boat of the 1830s, horses changed at stages: 16 km/h.",
      },
    ],
  },
  {
    id: "motorway",
    label: "Motorway",
    phrase: "on a motorway",
    modes: ["car"],
    notAllowed: "Only by car",
    eras: [{ id: "today", label: "Today", speeds: { car: { kmh: 90 } }, note: "A car's average on a motorway with traffic: 90 km/h." }],
  },
  {
    id: "sealane",
    label: "Sea lane",
    phrase: "by sea lane",
    modes: ["ship"],
    notAllowed: "Only by ship",
    eras: [
      {
        id: "sail",
        label: "Sailing ship",
        speeds: { ship: { kmh: 12.3 } },
        note: "A sailing ship's average over an ocean passage: 12.3 km/h.",
      },
      {
        id: "container",
        label: "Container ship today",
        speeds: { ship: { kmh: 39 } },
        note: "A container ship at its service speed today: 39 km/h.",
      },
    ],
  },
];

export function wayOf(id: unknown): Way | null {
  return WAYS.find((w) => w.id === id) ?? null;
}

/** The km of a mile in the canal rule. */
export const CANAL_MILE_KM = 1.609344;

export type TimeUnitId = "minutes" | "hours" | "days" | "weeks" | "months" | "years";

export const TIME_UNIT_HOURS: Readonly<Record<TimeUnitId, number>> = {
  minutes: 1 / 60,
  hours: 1,
  days: 24,
  weeks: 168,
  months: 720,
  years: 8760,
};

export const TIME_UNITS = Object.keys(TIME_UNIT_HOURS) as TimeUnitId[];

export type ObstacleId = "river" | "mountains" | "desert" | "forest" | "sea" | "chasm" | "other";

export const OBSTACLES: readonly { readonly id: ObstacleId; readonly label: string; readonly phrase: string }[] = [
  { id: "river", label: "River", phrase: "over a river" },
  { id: "mountains", label: "Mountains", phrase: "over mountains" },
  { id: "desert", label: "Desert", phrase: "across a desert" },
  { id: "forest", label: "Forest", phrase: "through a forest" },
  { id: "sea", label: "Sea", phrase: "across the sea" },
  { id: "chasm", label: "Chasm", phrase: "over a chasm" },
  { id: "other", label: "Other", phrase: "past an obstacle" },
];

export function obstacleOf(id: unknown): (typeof OBSTACLES)[number] | null {
  return OBSTACLES.find((o) => o.id === id) ?? null;
}
