// The panel's edits over the page's characters service and controller: an
// entry list or bio replaced (a changed date moves the linked scenes' dates
// with it), a photo set, an orphan scene made for an entry.

import { sceneDatesAfterEntries } from "../../../planner/toolbar";
import { slotCount, type Board } from "../../../planner/model";
import type { ProfileEntry } from "../..";
import { withLink, type Bio, type EntryKindInfo } from "../model";
import type { EngineData } from "./useEngineData";

/** Replaces one character's list of a kind; linked scenes of the active board take a changed date. */
export function replaceEntries(data: EngineData, info: EntryKindInfo, name: string, next: ProfileEntry[]): void {
  const { service, page } = data;
  const all = service.records()[info.recordKey];
  const before = all[name] ?? [];
  service.updateRecords({ [info.recordKey]: { ...all, [name]: next } });
  const board = page.controller.board();
  if (!board) return;
  const dates = sceneDatesAfterEntries(before, next, (board.slotDateValues ?? []) as (string | null)[], slotCount(board));
  if (dates) page.controller.editBoard((b: Board) => ({ ...b, slotDateValues: dates }));
}

export function replaceBio(data: EngineData, name: string, bio: Bio): void {
  data.service.updateRecords({ charBios: { ...data.service.records().charBios, [name]: bio } }, { delayed: true });
}

/** Sets or clears a character's main photo. */
export function setMainPhoto(data: EngineData, name: string, photo: string | null): void {
  const photos = { ...data.service.records().charPhotos };
  if (photo === null) delete photos[name];
  else photos[name] = photo;
  data.service.updateRecords({ charPhotos: photos });
}

/** A new scene in Orphan Scenes for an entry, linked to it when the planner made one. */
export function orphanSceneFor(data: EngineData, info: EntryKindInfo, name: string, entry: ProfileEntry): void {
  const text = String(entry.text ?? "");
  const date = typeof entry.date === "string" && entry.date !== "" ? entry.date : null;
  // The new slot can move the cards after it; the entries' links follow them as part of the board edit.
  const slot = data.page.controller.addOrphanScene({ name: `${name}: ${text}`, premise: text, chars: [name], date });
  if (slot === null) return;
  const uid = data.page.controller.board()?.slotUids?.[slot];
  const list = data.service.records()[info.recordKey][name] ?? [];
  const linked = list.map((e) => (e.id === entry.id ? withLink(e, { slot, stack: null, uid: typeof uid === "string" ? uid : null }) : e));
  replaceEntries(data, info, name, linked);
}
