// What the Beat Writer's and the Manuscript's Scene Context read from the
// characters and write back through them: the scene's motivations (its own,
// else the profile entries linked to its slot), the characters' facts and
// backstory, and the Character Motivation Matrix read as connections and
// perceptions.

import type { BeatWriterRequest } from "../../writer/model";
import { matrixViews, type CharEntriesEdit } from "../../writer/scenecontext";
import { normaliseSlotMotivations, type CharacterService, type CharacterSession, type SlotMotivationMap } from "../../characters";
import { fieldOf, type Board } from "../../planner/model";

/** The Scene Context fields of a request for a card in `slot` of the active board. */
export function sceneContextFields(
  characters: CharacterService,
  session: Pick<CharacterSession, "markUnsaved">,
  board: Board,
  slot: number,
): Partial<BeatWriterRequest> {
  const records = characters.records();
  const own = normaliseSlotMotivations(fieldOf(board, "slotCharMotivations")[slot]);
  const motivations = Object.keys(own).length > 0 ? own : characters.motivationsOf(slot);
  const views = matrixViews(records.cmmState, records.charProfiles);
  const write = (key: "charFacts" | "charBackstory") => (edit: CharEntriesEdit) => {
    if (characters.store.update({ [key]: edit(characters.records()[key]) }, { delayed: true })) session.markUnsaved?.();
  };
  return {
    slotMotivations: motivations,
    onMotivationsChange: (map) => characters.setSlotMotivations(slot, map as SlotMotivationMap),
    charFacts: records.charFacts,
    onCharFactsChange: write("charFacts"),
    charBackstory: records.charBackstory,
    onCharBackstoryChange: write("charBackstory"),
    connections: views.connections,
    perceptions: views.perceptions,
  };
}
