// The verdict on the record shown, worked out again whenever the record
// changes; the demo record is never verified (it always reads intact).

import { useEffect, useState } from "react";
import { entriesOf, verifyWritingRecord, type RecordVerdict } from "../model";

/** The verdict, or null while there is nothing to verify (or it is not known yet). */
export function useRecordVerdict(record: unknown, demo: boolean): RecordVerdict | null {
  const [result, setResult] = useState<{ of: unknown; verdict: RecordVerdict } | null>(null);
  const empty = entriesOf(record).length === 0;
  useEffect(() => {
    if (demo || empty) return;
    let live = true;
    void verifyWritingRecord(record).then((verdict) => {
      if (live) setResult({ of: record, verdict });
    });
    return () => {
      live = false;
    };
  }, [record, demo, empty]);
  if (demo) return { ok: true, brokenAt: null };
  if (empty) return null;
  return result && result.of === record ? result.verdict : null;
}
