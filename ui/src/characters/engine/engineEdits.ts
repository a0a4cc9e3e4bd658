// Every edit the Character Engine makes, as one set of callbacks: the planner
// applies them to its characters service and board; another window that
// shows the panel turns them into requests to the planner.

import type { CharacterService, CharOrder, ProfileEntry } from "..";
import { sceneDatesAfterEntries } from "../../planner/toolbar";
import { slotCount, type Board } from "../../planner/model";
import { withLink, type Bio, type EntryKindInfo } from "./model";

export interface EngineEdits {
  /** Replaces one character's list of a kind; linked scenes of the active board take a changed date. */
  setEntries(info: EntryKindInfo, name: string, next: ProfileEntry[]): void;
  setBio(name: string, bio: Bio): void;
  /** Sets or clears a character's main photo (a picture's data URL); absent where the host offers no photos. */
  setMainPhoto?(name: string, photo: string | null): void;
  setColour(name: string, colour: string): void;
  setOrder(order: CharOrder): void;
  setPillOrder(order: string[]): void;
  addCharacter(name: string): void;
  /** Renames everywhere; the clashing name when another character has the new one, else null. */
  renameCharacter(old: string, next: string): string | null;
  /** Absent where the host offers no removal. */
  deleteCharacter?(name: string): void;
  openScene(slot: number, stack: number | null): void;
  /** A new scene in Orphan Scenes for an entry, linked to it; absent where none can be made. */
  orphanSceneFor?(info: EntryKindInfo, name: string, entry: ProfileEntry): void;
}

/** The planner's board, as the edits reach it. */
export interface EngineBoardControl {
  board(): Board | null;
  editBoard(edit: (board: Board) => Board): void;
  addOrphanScene(input: { name: string; premise: string; chars: string[]; date: string | null }): number | null;
  openBeatWriterAt(slot: number, stack: number | null): void;
}

/** The edits as the planner applies them, over its characters service and controller. */
export function plannerEngineEdits(service: CharacterService, controller: EngineBoardControl): EngineEdits {
  const setEntries = (info: EntryKindInfo, name: string, next: ProfileEntry[]) => {
    const all = service.records()[info.recordKey];
    const before = all[name] ?? [];
    service.updateRecords({ [info.recordKey]: { ...all, [name]: next } });
    const board = controller.board();
    if (!board) return;
    const dates = sceneDatesAfterEntries(before, next, (board.slotDateValues ?? []) as (string | null)[], slotCount(board));
    if (dates) controller.editBoard((b: Board) => ({ ...b, slotDateValues: dates }));
  };
  return {
    setEntries,
    setBio: (name, bio) => service.updateRecords({ charBios: { ...service.records().charBios, [name]: bio } }, { delayed: true }),
    setMainPhoto: (name, photo) => {
      const photos = { ...service.records().charPhotos };
      if (photo === null) delete photos[name];
      else photos[name] = photo;
      service.updateRecords({ charPhotos: photos });
    },
    setColour: (name, colour) => service.updateRecords({ charColors: { ...service.records().charColors, [name]: colour } }),
    setOrder: (order) => service.updateRecords({ charOrder: order }),
    setPillOrder: (order) => service.updateRecords({ charPillOrder: order }),
    addCharacter: (name) => service.addCharacter(name),
    renameCharacter: (old, next) => service.renameCharacter(old, next),
    deleteCharacter: (name) => service.deleteCharacter(name),
    openScene: (slot, stack) => controller.openBeatWriterAt(slot, stack),
    orphanSceneFor: (info, name, entry) => {
      const text = String(entry.text ?? "");
      const date = typeof entry.date === "string" && entry.date !== "" ? entry.date : null;
      // The new slot can move the cards after it; the entries' links follow them as part of the board edit.
      const slot = controller.addOrphanScene({ name: `${name}: ${text}`, premise: text, chars: [name], date });
      if (slot === null) return;
      const uid = controller.board()?.slotUids?.[slot];
      const list = service.records()[info.recordKey][name] ?? [];
      const linked = list.map((e) =>
        e.id === entry.id ? withLink(e, { slot, stack: null, uid: typeof uid === "string" ? uid : null }) : e,
      );
      setEntries(info, name, linked);
    },
  };
}
