// A board for the chapter tests: slots given as uids (null = empty), every
// per-slot field filled to length.

import { setField, type Board } from "../../model/board";
import { PER_SLOT_FIELDS } from "../../model/perSlotFields";

export function board(slots: (string | null)[], extra: Partial<Board> = {}): Board {
  const b: Board = {
    id: "b",
    name: "B",
    slotIds: slots.map((u) => (u === null ? null : -1)),
    slotUids: slots,
    titles: slots.map((u) => (u === null ? null : `T-${u}`)),
    slotModes: slots.map(() => "writing"),
    chapterTitles: slots.map(() => null),
    ...extra,
  };
  for (const f of PER_SLOT_FIELDS)
    if (!Array.isArray(b[f.name]))
      setField(
        b,
        f.name,
        slots.map(() => f.empty),
      );
  return b;
}
