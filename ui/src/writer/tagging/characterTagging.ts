// What the planner hands the Manuscript for tagging: a host per beat, read
// from the live board and characters whenever the popover opens. (The Beat
// Writer takes the same fields from its request.)

import type { CharacterService, CharacterSession } from "../../characters";
import { fieldOf, normaliseBoardNotes, type Board } from "../../planner/model";
import type { TagHost } from "./model";

type Characters = Pick<CharacterService, "records" | "store" | "allChars" | "motivationsOf" | "setSlotMotivations">;
type Entries = Record<string, unknown[]>;

/** Stores the characters' facts or backstory, telling the session of a change. */
function entryStore(characters: Characters, session: CharacterSession, key: "charFacts" | "charBackstory") {
  return (value: Entries) => {
    if (characters.store.update({ [key]: value as Record<string, Record<string, unknown>[]> }, { delayed: true })) session.markUnsaved?.();
  };
}

function setMotivations(characters: Characters, slot: number) {
  return (value: Record<string, { id: string; type: string; text: string }[]>) =>
    characters.setSlotMotivations(slot, value as Parameters<Characters["setSlotMotivations"]>[1]);
}

/** Where a board host reads and writes. */
export interface BoardTagging {
  board(): Board | null;
  editBoard(edit: (board: Board) => Board): void;
  characters: Characters;
  session: CharacterSession;
}

/** The host of the beat at (slot, stack) of the active board; stack null for the slot's own card. */
export function boardTagHost({ board, editBoard, characters, session }: BoardTagging, slot: number, stack: number | null): TagHost | null {
  const now = board();
  if (!now) return null;
  const uid = stack === null ? fieldOf(now, "slotUids")[slot] : (now.stackUids?.[slot] as unknown[] | undefined)?.[stack];
  const setFacts = entryStore(characters, session, "charFacts");
  const setBackstory = entryStore(characters, session, "charBackstory");
  const cardUid = typeof uid === "string" ? uid : null;
  return {
    characters: characters.allChars(),
    slotIdx: slot,
    cardUid,
    motivations: { get: () => characters.motivationsOf(slot), set: setMotivations(characters, slot) },
    facts: { get: () => characters.records().charFacts, set: setFacts },
    backstory: { get: () => characters.records().charBackstory, set: setBackstory },
    notes: {
      card: { slotIdx: slot, stackIdx: stack ?? -1, cardUid, boardId: now.id },
      list: () => {
        const live = board();
        return live ? normaliseBoardNotes(live) : [];
      },
      // Added to the board as it stands when the note is made.
      add: (note) => editBoard((b) => ({ ...b, stickyNotes: [...normaliseBoardNotes(b), note] })),
    },
  };
}
