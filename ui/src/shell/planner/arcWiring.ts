// The arcs' part of the page's cards and editors: the card host's arc rows,
// buttons and choosers, and for the Beat Writer and the Manuscript the card's
// questions and plants as marker targets (live), the new question, plant or
// knowledge a tagged phrase becomes (made on the card, one undo step), and
// Scene Context's lists.

import type { ArcRecords, ArcService } from "../../clinic/arcs";
import { arcCardAt, arcMarkerTarget, cardTargets, taggingTargets, type ArcCardRef } from "../../clinic/arcs/oncard/model";
import { createOnCard } from "../../clinic/arcs/oncard/view";
import { fieldOf, type Board } from "../../planner/model";
import type { ArcKind } from "../../clinic/arcs";
import type { BeatWriterRequest, CardPlace, SceneArcFeed, SceneArcLists, TagTargetItem } from "../../writer/model";
import type { TagHost } from "../../writer/tagging";

const text = (v: unknown): string => (typeof v === "string" ? v : "");
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x !== "") : []);

/** The card at (slot, stack) of the board as the arcs read it; stack -1 for the slot's own card. */
export function arcCardOf(board: Board, slot: number, stack: number): ArcCardRef {
  const own = stack < 0;
  const at = (slotField: string, stackField: string): unknown => {
    if (own) return (board[slotField] as unknown[] | undefined)?.[slot];
    const inner = (board[stackField] as unknown[] | undefined)?.[slot];
    return Array.isArray(inner) ? inner[stack] : undefined;
  };
  const uid = text(at("slotUids", "stackUids"));
  return {
    slot,
    stack: own ? null : stack,
    uid: uid !== "" ? uid : null,
    title: text(at("titles", "stackTitles")),
    pov: own ? text(fieldOf(board, "slotPovChars")[slot]) || null : null,
    chars: names(at("sceneChars", "stackChars")),
    location: text(at("slotLocations", "stackLocations")) || null,
  };
}

/** Makes an arc on the card at `place` and answers it as a marker target. */
function creator(service: ArcService, kind: ArcKind, uid: string | null) {
  return (name: string, type: string, place: CardPlace): TagTargetItem | null => {
    const id = createOnCard(service, kind, arcCardAt(place.slotIdx, place.stackIdx, uid), name, type);
    const made = service.find(kind, id);
    return made ? arcMarkerTarget(kind, { ...made, id }) : null;
  };
}

/** The card's lists, read again only when the arcs change. */
function feedOf(service: ArcService, card: ArcCardRef): SceneArcFeed {
  let seen: ArcRecords | null = null;
  let scene: SceneArcLists = { storyQuestions: [], plants: [] };
  let targets: SceneArcLists = scene;
  const read = () => {
    const now = service.records();
    if (now !== seen) {
      seen = now;
      scene = { storyQuestions: cardTargets("sq", now.storyQuestions, card), plants: cardTargets("pp", now.plantPayoffs, card) };
      targets = { storyQuestions: taggingTargets("sq", now.storyQuestions, card), plants: taggingTargets("pp", now.plantPayoffs, card) };
    }
  };
  return {
    scene: () => (read(), scene),
    targets: () => (read(), targets),
    subscribe: (l) => service.subscribe(l),
  };
}

/** The arc fields of an editor's request for the card at (slot, stack). */
export function arcRequestFields(service: ArcService, board: Board, slot: number, stack: number): Partial<BeatWriterRequest> {
  const card = arcCardOf(board, slot, stack);
  const feed = feedOf(service, card);
  return {
    storyQuestions: feed.targets().storyQuestions,
    plants: feed.targets().plants,
    sceneArcs: feed,
    onCreateSq: creator(service, "sq", card.uid),
    onCreatePlant: creator(service, "pp", card.uid),
    onCreateKnowledgeItem: creator(service, "kn", card.uid),
  };
}

/** The arc parts of a Manuscript tag host for the card at (slot, stack); stack null for the slot's own card. */
export function arcTagParts(service: ArcService, board: Board, slot: number, stack: number | null): Partial<TagHost> {
  const fields = arcRequestFields(service, board, slot, stack ?? -1);
  const place: CardPlace = { slotIdx: slot, stackIdx: stack ?? -1 };
  const bind = (create: (t: string, type: string, p: CardPlace) => TagTargetItem | null) => (t: string, type: string) =>
    create(t, type, place);
  return {
    storyQuestions: { items: fields.storyQuestions ?? [], create: bind(fields.onCreateSq!) },
    plants: { items: fields.plants ?? [], create: bind(fields.onCreatePlant!) },
    createKnowledge: bind(fields.onCreateKnowledgeItem!),
  };
}
