// The Manuscript's document: each chapter's beats in reading order, parted
// by a rule with the next beat's label and title (or * * * in Focus), with
// the story day where one begins, the story-time stamp, the POV and a
// screenplay's page-break marks around each beat's editor.

import { Fragment, type CSSProperties, type KeyboardEvent as ReactKeyboardEvent } from "react";
import { styleClass, type WritingStyle } from "../../model/writingStyleCss";
import type { ManuscriptChapter } from "../model/manuscriptBeats";
import { timeStamp, type BeatTime } from "../model/storyTime";
import { BeatBlock } from "./BeatBlock";
import type { BreakMark } from "./useScriptPageBreaks";

/** What the document is given; the beat handlers come from the beat editors. */
export interface ManuscriptDocumentProps {
  chapters: ManuscriptChapter[];
  style: CSSProperties;
  hidden: boolean;
  editable: boolean;
  styleOf(slot: number, stack: number | null): WritingStyle;
  boardLabelOf?(slot: number, stack: number | null): string;
  /** Story-day labels by beat index, and whether Days is on. */
  dayLabels: readonly (string | null)[];
  days: boolean;
  focus: boolean;
  beatTitles: boolean;
  /** Story times by beat index, or null when the board has none. */
  times: BeatTime[] | null;
  current: number;
  breaks: readonly BreakMark[];
  attach(id: string, el: HTMLElement | null): void;
  onInput(id: string): void;
  onKeyDown(e: ReactKeyboardEvent<HTMLDivElement>): void;
  onPaste(id: string, e: React.ClipboardEvent<HTMLDivElement>): void;
}

/** The chapters and their beats as one article. */
export function ManuscriptDocument(props: ManuscriptDocumentProps) {
  const { chapters, styleOf, dayLabels, days, focus, beatTitles, times, current, breaks } = props;
  let beatNo = -1;
  let lastDay: string | null = null;

  return (
    <article className="qm-ms-doc" style={props.style} hidden={props.hidden}>
      {chapters.map((c) =>
        c.beats.length === 0 ? null : (
          <section key={c.name} className="qm-ms-chapter">
            <h2 className="qm-ms-chapter-name">{c.name}</h2>
            {c.beats.map((b, j) => {
              beatNo++;
              const i = beatNo;
              const style = styleOf(b.slotIdx, b.stackIdx);
              const day = dayLabels[i];
              const newDay = days && day !== null && day !== lastDay;
              if (day !== null) lastDay = day;
              const stamp = !focus && times ? timeStamp(times[i]) : null;
              const next = j > 0;
              return (
                <Fragment key={b.id}>
                  {next &&
                    (focus ? (
                      <p className="qm-ms-sep">* * *</p>
                    ) : beatTitles ? (
                      <p className="qm-ms-rule">
                        <span>{`${props.boardLabelOf?.(b.slotIdx, b.stackIdx) ?? defaultBoardLabel(b.slotIdx, b.stackIdx)} · ${b.title}`}</span>
                      </p>
                    ) : null)}
                  {newDay && <p className="qm-ms-day">{day}</p>}
                  <div className="qm-ms-beat-wrap">
                    {stamp && (
                      <span className="qm-ms-stamp" data-now={i === current ? "" : undefined}>
                        {stamp}
                      </span>
                    )}
                    {b.povChar && <p className="qm-ms-pov">{`POV ${b.povChar}`}</p>}
                    <BeatBlock
                      beat={b}
                      editable={props.editable}
                      className={`qm-ms-beat ${styleClass(style)}`}
                      attach={props.attach}
                      onInput={props.onInput}
                      onKeyDown={props.onKeyDown}
                      onPaste={props.onPaste}
                    />
                    {breaks
                      .filter((m) => m.id.startsWith(`${b.id}-`))
                      .map((m) => (
                        <div key={m.id} className="qm-ms-break" style={{ top: m.top }}>
                          {m.more && <span className="qm-ms-break-more">{m.more}</span>}
                          <span className="qm-ms-break-page">{m.page}</span>
                          {m.contd && <span className="qm-ms-break-contd">{m.contd}</span>}
                        </div>
                      ))}
                  </div>
                </Fragment>
              );
            })}
          </section>
        ),
      )}
    </article>
  );
}

function defaultBoardLabel(slot: number, stack: number | null): string {
  const base = String(slot + 1).padStart(2, "0");
  return stack === null ? base : `${base}.${stack + 1}`;
}
