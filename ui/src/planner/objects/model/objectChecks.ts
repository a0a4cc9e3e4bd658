// The objects' continuity checks over one board: each object's tagged
// scenes walked in order with what the scene's continuity entry says
// (characters, place, clock, story day), giving findings of eight kinds.

import { eventOf, type ObjectEvent, type StoryObject } from "./objectRecord";
import { longGap, placesOf, scenesElsewhere, type BoardFrame, type ObjectPlace } from "./objectPlaces";

/** What a scene's continuity entry says, for the checks. */
export interface SceneFacts {
  characters: readonly string[];
  location: string | null;
  /** "<date>|<HH:MM>" when the card's date has both. */
  clock: string | null;
  /** None for a flashback or a flash forward. */
  day: number | null;
  /** "<day>|<time of day>" when both are known, off the main line never. */
  dayTime: string | null;
  /** The slot's track, when the board has more than one. */
  track: number | null;
}

export const CHECK_IDS = ["twoHolders", "afterLost", "holderAway", "twoPlaces", "plant", "longGap", "neverUsed", "beforeSetUp"] as const;
export type CheckId = (typeof CHECK_IDS)[number];

export interface ObjectFinding {
  check: CheckId;
  objectId: string;
  /** The scene the finding opens. */
  uid: string;
  slot: number;
  stack: number | null;
  text: string;
  tag: string;
}

/** A plant as the checks read it. */
export interface PlantRef {
  id: string;
  name: string;
  /** The planting card's uid. */
  cardUid: string | null;
  /** The payoff card's uid. */
  endCardUid: string | null;
}

export interface CheckInput {
  objects: readonly StoryObject[];
  frame: BoardFrame;
  facts: ReadonlyMap<string, SceneFacts>;
  plants: readonly PlantRef[];
  /** Events of the object's steps on other boards. */
  eventsElsewhere?: (o: StoryObject) => readonly (ObjectEvent | null)[];
}

const ACTED: ReadonlySet<string> = new Set(["used", "given", "stolen", "hidden", "lost", "destroyed"]);
const HANDLED_WHILE_LOST: ReadonlySet<string> = new Set(["carried", "worn", "used", "given", "stolen", "hidden"]);
const HAND_OVERS: ReadonlySet<string> = new Set(["given", "stolen", "found", "recovered"]);

const eventLabel = (e: ObjectEvent | null) => eventOf(e).label;

function walk(
  places: readonly ObjectPlace[],
  frame: BoardFrame,
  find: (p: ObjectPlace, check: CheckId, text: string, tag: string) => void,
) {
  let gone: { how: "lost" | "destroyed"; at: string } | null = null;
  let holder: string | null = null;
  for (const p of places) {
    const event = p.step?.event ?? null;
    const next = p.step?.holder ?? null;
    const label = frame.label(p.slot, p.stack);
    if (gone) {
      const back = event === "found" || event === "recovered";
      const wrong = gone.how === "destroyed" ? event !== "mentioned" : next !== null || (event !== null && HANDLED_WHILE_LOST.has(event));
      if (back || wrong) {
        if (!back) {
          const what = next !== null && event === null ? `With ${next}` : eventLabel(event);
          find(p, "afterLost", `${what} in ${label}, after it was ${gone.how} in ${gone.at}.`, gone.how === "lost" ? "lost" : "destroyed");
        }
        gone = null;
        holder = next;
      }
    } else if (next !== null && holder !== null && next !== holder && !(event !== null && HAND_OVERS.has(event))) {
      find(p, "twoHolders", `With ${next} in ${label}, though ${holder} had it and nothing hands it over.`, `${holder} → ${next}`);
      holder = next;
    } else if (next !== null) holder = next;
    if (event === "lost" || event === "destroyed") {
      gone = { how: event, at: label };
      holder = null;
    }
  }
}

function objectFindings(o: StoryObject, input: CheckInput, gap: number, out: ObjectFinding[]): void {
  const { frame, facts } = input;
  const places = placesOf(o, frame);
  const find = (p: ObjectPlace, check: CheckId, text: string, tag: string) =>
    out.push({ check, objectId: o.id, uid: p.uid, slot: p.slot, stack: p.stack, text, tag });
  const factsOf = (p: ObjectPlace) => facts.get(p.uid);

  // Holder not in the scene.
  for (const p of places) {
    const event = p.step?.event;
    const holder = p.step?.holder ?? null;
    const chars = factsOf(p)?.characters ?? [];
    if ((event === "used" || event === "worn") && holder !== null && chars.length > 0 && !chars.includes(holder))
      find(p, "holderAway", `${holder} has it in ${frame.label(p.slot, p.stack)}, but is not in the scene.`, holder);
  }

  // In two places at once: one finding at the later scene of each pair.
  for (let j = 1; j < places.length; j++) {
    const b = factsOf(places[j]);
    if (!b?.location) continue;
    for (let i = 0; i < j; i++) {
      const a = factsOf(places[i]);
      if (!a?.location || a.location === b.location) continue;
      const clash =
        (a.clock !== null && a.clock === b.clock) ||
        (a.dayTime !== null && a.dayTime === b.dayTime && a.track !== null && a.track !== b.track);
      if (!clash) continue;
      const pa = places[i];
      const pb = places[j];
      find(
        pb,
        "twoPlaces",
        `In ${a.location} (${frame.label(pa.slot, pa.stack)}) and ${b.location} (${frame.label(pb.slot, pb.stack)}) at the same moment.`,
        "same moment",
      );
      break;
    }
  }

  walk(places, frame, find);

  // Out of step with its plant.
  const mine = new Set(o.cardUids);
  for (const plant of input.plants.filter((pl) => o.plantIds.includes(pl.id))) {
    const name = plant.name.trim() || "Untitled plant";
    for (const [uid, verb, tag] of [
      [plant.cardUid, "planted", "plant"],
      [plant.endCardUid, "paid off", "payoff"],
    ] as const) {
      if (!uid || mine.has(uid)) continue;
      const at = frame.places.get(uid);
      if (!at || !frame.columnOf.has(at.slot)) continue;
      const label = frame.label(at.slot, at.stack);
      out.push({
        check: "plant",
        objectId: o.id,
        uid,
        slot: at.slot,
        stack: at.stack,
        text: `${name} is ${verb} in scene ${label.replace(/^Scene /, "")}, which is not one of the object's scenes`,
        tag,
      });
    }
  }

  if (o.tier !== "key" || places.length === 0) return;

  // Used before it is set up.
  const first = places[0];
  const firstEvent = first.step?.event ?? null;
  const earlierScene = frame.empty.slice(0, first.column).some((e) => !e);
  if ((firstEvent === "used" || firstEvent === "destroyed") && scenesElsewhere(o, frame) === 0 && earlierScene)
    find(
      first,
      "beforeSetUp",
      `${eventLabel(firstEvent)} in ${frame.label(first.slot, first.stack)} with nothing showing it before.`,
      "no set-up",
    );

  // Set up, never used.
  const events = [...places.map((p) => p.step?.event ?? null), ...(input.eventsElsewhere?.(o) ?? [])];
  if (!events.some((e) => e !== null && ACTED.has(e))) {
    const last = places[places.length - 1];
    const n = new Set(places.map((p) => p.column)).size;
    find(last, "neverUsed", `Shown in ${n} ${n === 1 ? "scene" : "scenes"}, and nothing is ever done with it.`, `${n} scenes`);
  }

  // Missing for a long stretch, while it is not lost.
  let lost = false;
  for (let k = 0; k < places.length; k++) {
    const p = places[k];
    const event = p.step?.event ?? null;
    if (k > 0 && !lost) {
      const q = places[k - 1];
      let between = 0;
      for (let c = q.column + 1; c < p.column; c++) if (!frame.empty[c]) between++;
      if (between >= gap) {
        const dq = factsOf(q)?.day ?? null;
        const dp = factsOf(p)?.day ?? null;
        const days = dq !== null && dp !== null ? `, ${Math.abs(dp - dq)} story days` : "";
        find(
          p,
          "longGap",
          `Not seen for ${between} scenes between ${frame.label(q.slot, q.stack)} and ${frame.label(p.slot, p.stack)}${days}.`,
          `${between} scenes`,
        );
      }
    }
    if (event === "lost" || event === "destroyed") lost = true;
    else if (event === "found" || event === "recovered") lost = false;
  }
}

/** Every finding over the board, object by object in list order. */
export function objectChecks(input: CheckInput): ObjectFinding[] {
  const { frame } = input;
  const gap = longGap(frame.slots.length, frame.empty.filter(Boolean).length);
  const out: ObjectFinding[] = [];
  for (const o of input.objects) objectFindings(o, input, gap, out);
  return out;
}

/** The findings counted by check, every check present. */
export function countChecks(findings: readonly ObjectFinding[]): Record<CheckId, number> {
  const counts = Object.fromEntries(CHECK_IDS.map((id) => [id, 0])) as Record<CheckId, number>;
  for (const f of findings) counts[f.check]++;
  return counts;
}
