// The status line of the Beat Writer: the word count, the reading time, the
// day's schedule line and the beat's target word count.

import type { useCardFields } from "./useCardFields";
import { useScheduleToday } from "./scheduleToday";
import { wordStatus } from "./writingSurface";

/** What the status line is given. */
export interface BeatWriterStatusProps {
  words: number;
  card: Pick<ReturnType<typeof useCardFields>, "target" | "setTarget" | "storeTarget" | "resetTarget">;
  /** The target cannot be changed from here. */
  targetReadOnly: boolean;
}

/** The footer of the sheet; Enter or leaving the target stores it, Escape puts it back. */
export function BeatWriterStatus({ words, card, targetReadOnly }: BeatWriterStatusProps) {
  const stats = wordStatus(words);
  const today = useScheduleToday();
  return (
    <footer className="bw-status">
      <span className="bw-count">{stats.count}</span>
      {stats.reading ? <span className="bw-muted">{stats.reading}</span> : null}
      <span className="bw-grow" />
      {today ? (
        <span className="bw-muted bw-schedule-today" title="Today in your Schedule">
          {today}
        </span>
      ) : null}
      <label className="bw-target" title="How many words you are aiming for in this beat.">
        <span>TWC</span>
        <input
          aria-label="Target word count"
          inputMode="numeric"
          value={card.target}
          placeholder="—"
          readOnly={targetReadOnly}
          onChange={(e) => card.setTarget(e.target.value)}
          onBlur={card.storeTarget}
          onKeyDown={(e) => {
            if (e.key === "Enter") (e.target as HTMLInputElement).blur();
            if (e.key === "Escape") {
              e.stopPropagation();
              card.resetTarget();
            }
          }}
        />
      </label>
    </footer>
  );
}
