// The part of a Beat Writer request that the characters supply for tagging:
// the project's characters, the scene's motivations and the characters'
// facts and backstory, each with the callback that stores it.

import type { CharacterService, CharacterSession } from "../../characters";
import type { BeatWriterRequest } from "../model";

type Characters = Pick<CharacterService, "records" | "store" | "allChars" | "motivationsOf" | "setSlotMotivations">;

/** The request fields for the card at `slot`; the session is told of each stored change. */
export function characterTagging(
  characters: Characters,
  slot: number,
  session: CharacterSession,
): Pick<
  BeatWriterRequest,
  "allChars" | "slotMotivations" | "onMotivationsChange" | "charFacts" | "onCharFactsChange" | "charBackstory" | "onCharBackstoryChange"
> {
  const records = characters.records();
  const store = (key: "charFacts" | "charBackstory") => (value: Record<string, unknown[]>) => {
    const entries = value as typeof records.charFacts;
    if (characters.store.update({ [key]: entries }, { delayed: true })) session.markUnsaved?.();
  };
  return {
    allChars: characters.allChars(),
    slotMotivations: characters.motivationsOf(slot),
    onMotivationsChange: (value) => characters.setSlotMotivations(slot, value as Parameters<Characters["setSlotMotivations"]>[1]),
    charFacts: records.charFacts,
    onCharFactsChange: store("charFacts"),
    charBackstory: records.charBackstory,
    onCharBackstoryChange: store("charBackstory"),
  };
}
