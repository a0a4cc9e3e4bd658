// `cmmState` read back like every other record: lists that are not lists
// become empty, malformed entries are dropped, entries without an id get one,
// older two-sided links become `entries`, an unknown kind reads as none and
// long texts are cut.

import { isPlainObject } from "../../kit/json";
import { deviceIds, idKeeper, isName, itemsOf, lineOf, listOf, namesOf, textOf, type IdSource, type Item } from "../mapmodel";
import {
  CMM_LIMITS as L,
  NEW_GROUP_NAME,
  linkTypeOf,
  type CmmState,
  type LinkEntry,
  type MatrixGroup,
  type MotivationLink,
  type PerceptionItem,
} from "./cmmRecord";

function entryOf(v: unknown): LinkEntry | null {
  if (!isPlainObject(v) || !isName(v.char) || !isName(v.type) || !isName(v.entryId)) return null;
  return { char: v.char, type: v.type, entryId: v.entryId };
}

/** A listed entry without its entry's id still names a character and a type: it reads as an entry that is gone ("–"). */
function listedEntryOf(v: unknown): LinkEntry | null {
  if (isPlainObject(v) && v.entryId === undefined && isName(v.char) && isName(v.type)) return { char: v.char, type: v.type, entryId: "" };
  return entryOf(v);
}

/** A link's entries: its list, or the sides an older link names (each only when all three fields are there). */
function linkEntries(link: Item): LinkEntry[] {
  const stored = Array.isArray(link.entries)
    ? link.entries.map(listedEntryOf)
    : (["A", "B"] as const).map((s) => entryOf({ char: link[`char${s}`], type: link[`type${s}`], entryId: link[`entryId${s}`] }));
  const seen = new Set<string>();
  return stored.filter((e): e is LinkEntry => {
    if (!e) return false;
    const key = `${e.char}\u0000${e.type}\u0000${e.entryId}`;
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

function readGroup(g: Item, id: string): MatrixGroup {
  const name = lineOf(g.name, L.groupName);
  return { id, name: name.trim() !== "" ? name : NEW_GROUP_NAME, chars: namesOf(g.chars) };
}

function readLink(l: Item, id: () => string): MotivationLink | null {
  const entries = linkEntries(l);
  if (entries.length < 2) return null;
  const out: MotivationLink = {
    id: id(),
    entries,
    linkType: linkTypeOf(l.linkType)?.id ?? null,
    name: lineOf(l.name, L.linkName),
    notes: textOf(l.notes, L.notes),
    isWritten: l.isWritten === true,
  };
  if (isName(l.groupId)) out.groupId = l.groupId;
  return out;
}

function readItem(f: Item, id: () => string, ids: IdSource): PerceptionItem | null {
  if (!isName(f.focalChar)) return null;
  const itemId = id();
  const responseId = idKeeper(ids, "fr-");
  const responses = itemsOf(f.responses).flatMap((r) =>
    isName(r.char)
      ? [{ id: responseId(r.id), char: r.char, text: textOf(r.text, L.response), linkType: linkTypeOf(r.linkType)?.id ?? null }]
      : [],
  );
  return {
    id: itemId,
    groupId: isName(f.groupId) ? f.groupId : null,
    focalChar: f.focalChar,
    focalType: isName(f.focalType) ? f.focalType : "what",
    focalEntryId: typeof f.focalEntryId === "string" ? f.focalEntryId : "",
    responses,
  };
}

/** The matrix's record in shape; `ids` gives ids to entries stored without one. */
export function normaliseCmmState(value: unknown, ids: IdSource = deviceIds): CmmState {
  const v = isPlainObject(value) ? value : {};
  const groupId = idKeeper(ids, "grp-");
  const linkId = idKeeper(ids, "");
  const itemId = idKeeper(ids, "fr-");
  const out: CmmState = {
    groups: itemsOf(v.groups).map((g) => readGroup(g, groupId(g.id))),
    links: itemsOf(v.links).flatMap((l) => {
      const link = readLink(l, () => linkId(l.id));
      return link ? [link] : [];
    }),
  };
  if (Array.isArray(v.focusItems)) {
    out.focusItems = itemsOf(v.focusItems).flatMap((f) => {
      const item = readItem(f, () => itemId(f.id), ids);
      return item ? [item] : [];
    });
  }
  if (Array.isArray(v.dismissedNotes)) out.dismissedNotes = [...new Set(listOf(v.dismissedNotes).filter(isName))];
  return out;
}
