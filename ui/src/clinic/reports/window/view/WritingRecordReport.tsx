// The "record" report: the Writing Record's own view, given the record the
// host reads from the page and the demo flag kept with the window's state.

import { WritingRecordView } from "../../record/view";
import type { ReportProps } from "../registry";

/** Where the window remembers whether the sample record shows. */
export const RECORD_DEMO_KEY = "recordDemo";

export function WritingRecordReport({ data, memory, remember }: ReportProps) {
  const source = data.writingRecord;
  return (
    <WritingRecordView
      record={source?.record ?? null}
      tracking={source?.tracking ?? false}
      onToggleTracking={(on) => source?.setTracking(on)}
      demo={memory[RECORD_DEMO_KEY] === true}
      onDemoChange={(demo) => remember(RECORD_DEMO_KEY, demo)}
      wordHistory={data.board.wordHistory}
    />
  );
}
