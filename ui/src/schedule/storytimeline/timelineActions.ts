// The timeline's edits, each one undo step: the board's zone fields through
// the page's edit road (which takes the undo snapshot first), then the zones.

import type { Board } from "../../planner/model";
import {
  addZone,
  assignSlotZone,
  clearZone,
  dayZones,
  orphanSlots,
  recolourZone,
  renameZone,
  timelineSkipSlots,
  withoutZone,
  type TimelineDays,
  type ZoneFields,
} from "./model";
import type { ZoneStore } from "./zoneStore";

/** How the timeline edits the active board. */
export interface TimelineBoardPort {
  board(): Board | null;
  /** Takes an undo snapshot, then replaces the active board by `edit` of it. */
  step(edit: (board: Board) => Board): void;
}

const withFields = (board: Board, fields: Partial<ZoneFields>): Board => ({ ...board, ...fields });
const same = (board: Board) => board;

export class TimelineActions {
  constructor(
    private readonly store: ZoneStore,
    private readonly port: TimelineBoardPort,
    private readonly clock: () => number = Date.now,
  ) {}

  addZone(name: string): boolean {
    const next = addZone(this.store.get(), name, this.clock());
    if (next.length === this.store.get().length) return false;
    this.port.step(same);
    this.store.set(next);
    return true;
  }

  renameZone(id: string, name: string): void {
    const zone = this.store.get().find((z) => z.id === id);
    if (!zone || name.trim() === "" || name.trim() === zone.name) return;
    this.port.step(same);
    this.store.set(renameZone(this.store.get(), id, name));
  }

  recolourZone(id: string): void {
    this.port.step(same);
    this.store.set(recolourZone(this.store.get(), id));
  }

  /** Removes a zone and takes it off every slot and stack card. */
  removeZone(id: string): void {
    this.port.step((b) => withFields(b, clearZone(b, id)));
    this.store.set(withoutZone(this.store.get(), id));
  }

  /** Puts a slot in a zone (null unassigns), with every later scene that has none when asked. */
  assign(slot: number, zone: string | null, laterToo: boolean): void {
    this.port.step((b) =>
      withFields(b, {
        slotDates: assignSlotZone(b, slot, zone, {
          laterToo,
          zoneIds: new Set(this.store.get().map((z) => z.id)),
          skipSlots: timelineSkipSlots(b),
          orphans: orphanSlots(b),
        }),
      }),
    );
  }

  /** One zone per story day, every card put in its day's zone; one undo step takes it all back. */
  makeDayZones(days: TimelineDays): boolean {
    const board = this.port.board();
    if (!board || this.store.get().length > 0) return false;
    const made = dayZones(board, days, this.clock());
    if (!made) return false;
    this.port.step((b) => withFields(b, made.fields));
    this.store.set(made.zones);
    return true;
  }
}
