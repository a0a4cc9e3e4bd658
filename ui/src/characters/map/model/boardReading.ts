// The active board as the map's moments and scene lists read it: card uids
// and their places, scene labels and titles, board names.

import { chapterLabels } from "../../../planner/chapters";
import { fieldOf, slotLabel, type Board } from "../../../planner/model";
import type { MomentBoards } from "../../mapmodel";

export interface MapBoards extends MomentBoards {
  /** The scene label with " · <title>" when the slot has one. */
  sceneText(slot: number): string;
}

export function mapBoardsOf(boards: readonly Board[], active: Board | null): MapBoards {
  const names = new Map(boards.map((b) => [b.id, b.name]));
  const uids = active?.slotUids ?? [];
  const stackUids = active?.stackUids ?? [];
  const titles = active ? fieldOf(active, "titles") : [];
  const labels = active ? chapterLabels(active) : null;
  const where = new Map<string, { slot: number; stack: number | null }>();
  uids.forEach((u, slot) => typeof u === "string" && where.set(u, { slot, stack: null }));
  stackUids.forEach((list, slot) => list?.forEach((u, stack) => typeof u === "string" && !where.has(u) && where.set(u, { slot, stack })));
  const sceneLabel = (slot: number) => labels?.labelOf(slot) ?? `Scene ${slotLabel(slot)}`;
  const slotTitle = (slot: number) => (typeof titles[slot] === "string" ? (titles[slot] as string) : "");
  return {
    activeBoardId: active?.id ?? null,
    boardName: (id) => names.get(id) ?? null,
    locateUid: (uid) => where.get(uid) ?? null,
    uidAt: (slot, stack) => {
      const u = stack === null ? uids[slot] : stackUids[slot]?.[stack];
      return typeof u === "string" ? u : null;
    },
    sceneLabel,
    slotTitle,
    sceneText: (slot) => (slotTitle(slot).trim() !== "" ? `${sceneLabel(slot)} · ${slotTitle(slot)}` : sceneLabel(slot)),
  };
}
