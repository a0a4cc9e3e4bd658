// The verdict on the record shown, worked out again whenever the record
// changes; the demo record is never verified (it always reads intact).

import { useEffect, useState } from "react";
import { entriesOf, verifyWritingRecord, type RecordVerdict } from "../model";

/** The verdict; null while there is nothing to verify; "pending" before the first verdict is in. */
export function useRecordVerdict(record: unknown, demo: boolean): RecordVerdict | null | "pending" {
  const [last, setLast] = useState<RecordVerdict | null>(null);
  const empty = entriesOf(record).length === 0;
  useEffect(() => {
    if (demo || empty) return;
    let live = true;
    void verifyWritingRecord(record).then((verdict) => {
      if (live) setLast(verdict);
    });
    return () => {
      live = false;
    };
  }, [record, demo, empty]);
  if (demo) return { ok: true, brokenAt: null };
  if (empty) return null;
  // While an appended record is checked the last verdict stands, so the box does not flicker on every entry.
  return last ?? "pending";
}
