// The open board's chapters: which are written, what each still needs, and
// a tidy planned for today.

import { useState } from "react";
import type { PlanContext } from "../../model";
import { addJob, dismissCheck } from "../../store";
import { chapterChecks, type ChapterInput } from "../model/chapterChecks";
import { tidyMinutes } from "../model/selection";
import type { GroupWords } from "./ScheduleWindow";
import { Tile } from "./Tile";

export interface ChaptersTabProps {
  ctx: PlanContext;
  chapters: readonly ChapterInput[];
  cast: readonly string[];
  profileTypes(name: string): ReadonlySet<string>;
  /** Each place's filled notebook fields; without it places are not checked. */
  placeFields?(name: string): ReadonlySet<string>;
  words: GroupWords;
  /** Shows an item's card; without it the items have no Open. */
  onOpenCard?(uid: string): void;
}

export function ChaptersTab({ ctx, chapters, cast, profileTypes, placeFields, words, onOpenCard }: ChaptersTabProps) {
  const [open, setOpen] = useState<string | null>(null);
  const projectId = ctx.projectId;
  if (!projectId || chapters.length === 0) {
    return (
      <p className="qm-sched-quiet">{`This board has no ${words.many.toLowerCase()} yet. Give ${words.cards} a ${words.one.toLowerCase()} and their housekeeping appears here.`}</p>
    );
  }
  const checks = chapterChecks({ projectId, chapters, cast, profileTypes, placeFields, dismissed: new Set(ctx.schedule.dismissed) });
  return (
    <div className="qm-sched-chapters">
      <div className="qm-sched-tiles">
        <Tile
          label={`${words.many} written`}
          value={`${checks.written} / ${checks.rows.length}`}
          note={`every ${words.card} marked done`}
        />
        <Tile label="Ready for housekeeping" value={String(checks.ready)} note={null} />
        <Tile label="Items left" value={String(checks.itemsLeft)} note={null} />
      </div>
      <ul className="qm-sched-chapter-rows">
        {checks.rows.map((r) => {
          const shown = open === r.name;
          return (
            <li key={r.name} className="qm-sched-card">
              <button type="button" className="qm-sched-chapter-head" aria-expanded={shown} onClick={() => setOpen(shown ? null : r.name)}>
                <b>{r.name}</b>
                <span className="qm-sched-quiet">
                  {r.written ? "Written" : `${r.done} of ${r.count} ${r.count === 1 ? words.card : words.cards} done`}
                </span>
                <span>{r.items.length > 0 ? `${r.items.length} to tidy` : "All tidy"}</span>
              </button>
              {shown ? (
                <div className="qm-sched-chapter-body">
                  {r.items.length === 0 ? (
                    <p className="qm-sched-quiet">{`Nothing left to tidy in this ${words.one.toLowerCase()}.`}</p>
                  ) : (
                    <ul className="qm-sched-list">
                      {r.items.map((item) => (
                        <li key={item.key}>
                          {item.text}
                          {item.cardUid && onOpenCard ? (
                            <button type="button" className="qm-sched-link" onClick={() => onOpenCard(item.cardUid!)}>
                              Open
                            </button>
                          ) : null}
                          <button type="button" className="qm-sched-link" onClick={() => dismissCheck(item.key)}>
                            Dismiss
                          </button>
                        </li>
                      ))}
                    </ul>
                  )}
                  <button
                    type="button"
                    className="qm-button"
                    onClick={() =>
                      addJob({
                        projectId,
                        kind: "housekeeping",
                        title: `Tidy ${r.name}`,
                        date: ctx.today,
                        minutes: tidyMinutes(r.items.length),
                      })
                    }
                  >
                    Plan the tidy for today
                  </button>
                </div>
              ) : null}
            </li>
          );
        })}
      </ul>
    </div>
  );
}
