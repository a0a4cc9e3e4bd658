// Every place a character's or a location's name is held, one row each. The
// rename and the removal both run over this table, so a record that starts
// to hold names joins both with one row here.

import {
  cardNames,
  itemLists,
  matrixLinks,
  member,
  nameKeys,
  nameKeysKeepingTarget,
  nameList,
  namePairs,
  nameValue,
  perceptions,
  perSlot,
  perStackCard,
  relationships,
  routeEnds,
  slotNameKeys,
  stepHolders,
  type Rewrite,
} from "./nameRewrites";

/** What a name names. */
export type NameKind = "character" | "location";

/** One place that holds names: a board field of every board, or a project key. */
export interface NameField {
  /** The place's name in tests and logs: the board field or the key, and the path inside it. */
  readonly id: string;
  readonly kind: NameKind;
  readonly on: "board" | "record";
  /** The board field or the project key. */
  readonly key: string;
  readonly rewrite: Rewrite;
}

const row =
  (kind: NameKind, on: "board" | "record") =>
  (key: string, rewrite: Rewrite, path = ""): NameField => ({ id: path ? `${key}.${path}` : key, kind, on, key, rewrite });
const characterOnBoards = row("character", "board");
const characterRecord = row("character", "record");
const locationOnBoards = row("location", "board");
const locationRecord = row("location", "record");

export const NAME_FIELDS: readonly NameField[] = [
  characterOnBoards("sceneChars", perSlot(cardNames)),
  characterOnBoards("stackChars", perStackCard(cardNames)),
  characterOnBoards("slotPovChars", perSlot(nameValue)),
  characterOnBoards("stackPovChars", perStackCard(nameValue)),
  characterOnBoards("slotCharMotivations", perSlot(slotNameKeys)),
  characterOnBoards("stickyNotes", itemLists("chars"), "chars"),
  characterRecord("charProfiles", nameKeys),
  characterRecord("charFacts", nameKeys),
  characterRecord("charBackstory", nameKeys),
  characterRecord("charBios", nameKeys),
  characterRecord("charNotes", nameKeys),
  characterRecord("charColors", nameKeys),
  characterRecord("charPhotos", nameKeys),
  characterRecord("charRefPhotos", nameKeys),
  characterRecord("extraChars", nameList),
  characterRecord("charPillOrder", nameList),
  characterRecord("charOrder", member("zones", member("main", nameList)), "zones.main"),
  characterRecord("charOrder", member("zones", member("secondary", nameList)), "zones.secondary"),
  characterRecord("charOrder", member("zones", member("extras", nameList)), "zones.extras"),
  characterRecord("charOrder", member("protagonists", nameList), "protagonists"),
  characterRecord("charRelTree", member("charTitles", nameKeys), "charTitles"),
  characterRecord("charRelTree", member("nodePositions", nameKeys), "nodePositions"),
  characterRecord("charRelTree", member("relationships", relationships), "relationships"),
  characterRecord("charRelTree", member("clusters", itemLists("chars")), "clusters"),
  characterRecord("cmmState", member("groups", itemLists("chars")), "groups"),
  characterRecord("cmmState", member("links", matrixLinks), "links"),
  characterRecord("cmmState", member("focusItems", perceptions), "focusItems"),
  characterRecord("storyQuestions", itemLists("charNames"), "charNames"),
  characterRecord("plantPayoffs", itemLists("charNames"), "charNames"),
  characterRecord("knowledgeItems", itemLists("charNames"), "charNames"),
  characterRecord("knowledgeItems", itemLists("knownBy"), "knownBy"),
  characterRecord("knowledgeItems", itemLists("inTheDark"), "inTheDark"),
  characterRecord("objects", stepHolders, "steps.holder"),
  locationOnBoards("slotLocations", perSlot(nameValue)),
  locationOnBoards("stackLocations", perStackCard(nameValue)),
  locationOnBoards("stickyNotes", itemLists("locations"), "locations"),
  locationRecord("extraLocations", nameList),
  locationRecord("locationProfiles", nameKeys),
  locationRecord("locationMap", member("places", nameKeysKeepingTarget), "places"),
  locationRecord("locationMap", member("routes", routeEnds), "routes"),
  locationRecord("locationMap", member("notRoutes", namePairs), "notRoutes"),
];

/** The project keys that hold names of a kind. */
export function nameRecordKeys(kind: NameKind): string[] {
  return [...new Set(NAME_FIELDS.filter((f) => f.kind === kind && f.on === "record").map((f) => f.key))];
}
