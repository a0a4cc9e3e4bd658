// What the Timeline tab draws, worked out from the board and the zones: the
// zones in order with their header texts and cards, then the unassigned cards.

import { boardLabels } from "../../../planner/chapters";
import { cardChapter, TIME_CRAFT, type Board } from "../../../planner/model";
import { itemDetail, itemTitle, storyDateText, timeCraftSpan, zoneDaysText } from "./itemTexts";
import { placeInZones, sortItems, sortZones, type ZoneItem } from "./placeInZones";
import { timelineSkipSlots } from "./assignZones";
import type { StoryZone } from "./storyZones";
import { zoneFill } from "./zonePalette";

/** A card's story day as Continuity counts it. */
export interface ItemDay {
  day: number | null;
  text: string;
}

export type DayOf = (slot: number, stack: number | null) => ItemDay | null;

export interface TimelineItem extends ZoneItem {
  key: string;
  title: string;
  detail: string;
  /** The board number ("3", "02b.1"). */
  number: string;
  chapter: string | null;
  day: number | null;
}

export interface TimelineZone {
  zone: StoryZone;
  fill: string;
  /** "Day 2" or "Days 2 to 4", when it says more than the name. */
  days: string | null;
  /** The slot cards in the zone (stack cards not counted). */
  count: number;
  items: TimelineItem[];
}

export interface TimelineRows {
  zones: TimelineZone[];
  unassigned: TimelineItem[];
  /** The slot cards without a zone. */
  unassignedCount: number;
}

const listAt = (v: unknown, i: number): unknown[] => {
  const list: unknown = Array.isArray(v) ? v[i] : undefined;
  return Array.isArray(list) ? list : [];
};

/** The placement input of a board. */
export function placementOf(board: Board, zones: readonly StoryZone[]) {
  return placeInZones({
    zones,
    slotIds: board.slotIds,
    slotDates: Array.isArray(board.slotDates) ? board.slotDates : [],
    skipSlots: timelineSkipSlots(board),
    slotDateValues: Array.isArray(board.slotDateValues) ? board.slotDateValues : [],
    stackDateValues: Array.isArray(board.stackDateValues) ? board.stackDateValues : [],
    stackSlotIds: Array.isArray(board.slotStacks) ? board.slotStacks : [],
    stackDates: Array.isArray(board.stackDates) ? board.stackDates : [],
  });
}

/** The zones in story order for the board, as the board's other views use them. */
export function zonesInOrder(board: Board, zones: readonly StoryZone[], newestFirst = false): StoryZone[] {
  return sortZones(zones, placementOf(board, zones).byZone, newestFirst);
}

/** Everything the Timeline tab shows. */
export function timelineRows(board: Board, zones: readonly StoryZone[], newestFirst: boolean, dayOf?: DayOf): TimelineRows {
  const placed = placementOf(board, zones);
  const label = boardLabels(board);
  const describe = (it: ZoneItem): TimelineItem => {
    const stack = it.stackIdx ?? null;
    const title = stack === null ? board.titles?.[it.slotIdx] : listAt(board.stackTitles, it.slotIdx)[stack];
    const kind = stack === null ? board.slotIds[it.slotIdx] : listAt(board.slotStacks, it.slotIdx)[stack];
    const note = stack === null ? board.notes?.[it.slotIdx] : listAt(board.stackNotes, it.slotIdx)[stack];
    const date = it.dateVal === null && kind === TIME_CRAFT ? timeCraftSpan(note) : storyDateText(it.dateVal);
    const day = dayOf?.(it.slotIdx, stack) ?? null;
    const number = label(it.slotIdx, stack);
    // Field by field: a spread of the item is several times slower over a large board.
    return {
      slotIdx: it.slotIdx,
      stackIdx: it.stackIdx,
      dateVal: it.dateVal,
      key: stack === null ? `${it.slotIdx}` : `${it.slotIdx}.${stack}`,
      title: itemTitle(title, number),
      detail: itemDetail(day?.text, date),
      number,
      chapter: cardChapter(board, it.slotIdx, stack),
      day: day?.day ?? null,
    };
  };
  const rows = sortZones(zones, placed.byZone, newestFirst).map((zone): TimelineZone => {
    const items = sortItems(placed.byZone.get(zone.id) ?? [], newestFirst).map(describe);
    return {
      zone,
      fill: zoneFill(zone.color),
      days: zoneDaysText(
        items.map((i) => i.day),
        zone.name,
      ),
      count: items.filter((i) => i.stackIdx === undefined).length,
      items,
    };
  });
  const unassigned = sortItems(placed.unassigned, newestFirst).map(describe);
  return { zones: rows, unassigned, unassignedCount: unassigned.filter((i) => i.stackIdx === undefined).length };
}
