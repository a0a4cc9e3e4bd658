// The Scene Context panel's own copy of what it edits. The request is read
// once when the panel opens; every change is shown at once and handed to the
// planner through the request's callbacks.

import { useState } from "react";
import type { BeatPurpose, BeatWriterRequest, MotivationEntry } from "../../model/beatWriterRequest";
import {
  isSlot,
  newEntryId,
  withMotivation,
  withPurposeField,
  withSceneEntry,
  withoutMotivation,
  withoutSceneRef,
  type CharEntries,
  type CharEntriesEdit,
  type CharEntry,
  type EntryKind,
  type MotivationMap,
  type PurposeField,
  type SceneEntry,
} from "../model";

/** What the panel reads and changes. */
export type SceneContextRequest = Pick<
  BeatWriterRequest,
  | "chars"
  | "slotIdx"
  | "cardUid"
  | "purpose"
  | "onPurposeChange"
  | "slotMotivations"
  | "onMotivationsChange"
  | "charFacts"
  | "onCharFactsChange"
  | "charBackstory"
  | "onCharBackstoryChange"
  | "connections"
  | "perceptions"
>;

/** The panel's state and the changes it hands back. */
export function useSceneContext(request: SceneContextRequest) {
  const [purpose, setPurpose] = useState<BeatPurpose | null>(request.purpose ?? null);
  const [motivations, setMotivations] = useState<MotivationMap>(request.slotMotivations ?? {});
  const [facts, setFacts] = useState<CharEntries>(request.charFacts ?? {});
  const [backstory, setBackstory] = useState<CharEntries>(request.charBackstory ?? {});
  const slot = request.slotIdx;

  const changePurpose = (key: PurposeField, text: string) => {
    const next = withPurposeField(purpose, key, text);
    setPurpose(next);
    request.onPurposeChange?.(next);
  };

  /** Which kinds of entry can be added here: facts and backstory need the scene's slot to point at. */
  const canAdd: Readonly<Record<EntryKind, boolean>> = {
    motivation: !!request.onMotivationsChange,
    fact: !!request.onCharFactsChange && isSlot(slot),
    backstory: !!request.onCharBackstoryChange && isSlot(slot),
  };

  const add = (kind: EntryKind, char: string, code: string, text: string): boolean => {
    const body = text.trim();
    if (body === "" || char === "" || !canAdd[kind]) return false;
    const id = newEntryId();
    if (kind === "motivation") {
      const entry: MotivationEntry = { id, type: code, text: body };
      const next = withMotivation(motivations, char, entry);
      setMotivations(next);
      request.onMotivationsChange?.(next);
      return true;
    }
    if (!isSlot(slot)) return false;
    change(
      kind,
      (current) =>
        withSceneEntry(current, char, { id, category: code, text: body }, slot) ?? { ...(current as Record<string, CharEntry[]>) },
    );
    return true;
  };

  // The panel shows the change at once; the planner applies the same change to the record as it stands.
  const change = (kind: "fact" | "backstory", edit: CharEntriesEdit) => {
    if (kind === "fact") {
      setFacts(edit);
      request.onCharFactsChange?.(edit);
    } else {
      setBackstory(edit);
      request.onCharBackstoryChange?.(edit);
    }
  };

  const remove = (entry: SceneEntry) => {
    if (entry.kind === "motivation") {
      const next = withoutMotivation(motivations, entry.char, entry.id);
      setMotivations(next);
      request.onMotivationsChange?.(next);
      return;
    }
    if (!isSlot(slot)) return;
    change(entry.kind, (current) => withoutSceneRef(current, entry.char, entry.id, slot));
  };

  const canRemove = (entry: SceneEntry): boolean => (entry.kind === "motivation" ? !!request.onMotivationsChange : canAdd[entry.kind]);

  return { purpose, changePurpose, motivations, facts, backstory, slot, canAdd, add, remove, canRemove };
}
