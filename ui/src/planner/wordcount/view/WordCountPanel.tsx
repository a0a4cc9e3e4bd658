// The Word Count panel: the board's words against the project target and
// deadline, today's writing and the fortnight behind it, totals per track, a
// custom selection, and every scene's target and written count.

import { useDeferredValue, useMemo, useState } from "react";
import type { HostedPanelProps } from "../../toolbar";
import type { Board } from "../../model/board";
import { effectiveBoardStyle } from "../../model/effectiveBoardStyle";
import {
  TARGET_PRESETS,
  countText,
  dailyQuota,
  daysLeft,
  localDay,
  localeNumber,
  pagesOf,
  parseTarget,
  progressPercent,
  projectTargetWords,
  quotaLine,
  selectionWritten,
  streakOf,
  tracksWithIndex,
  twoWeeks,
  wordCountSheet,
  wordsToday,
  type PagesMode,
  type WordCountSheet,
} from "../model";
import { SceneList } from "./SceneList";
import "./wordcount.css";

/** The width the panel takes when its host gives none. */
export const WC_PANEL_W = 400;

/** What the panel reads besides its board, wherever it is drawn. */
interface WordCountOptions {
  /** Pages mode for script-like boards, when the schedule has measured the words on a page. */
  pages?: PagesMode & { onTargetChange(pages: number | null): void };
  /** Today's words as the writing schedule sets them, when it does. */
  scheduleTarget?: number | null;
  /** The moment the panel counts from; now by default. */
  now?: Date;
}

export interface WordCountPanelProps extends HostedPanelProps, WordCountOptions {}

/** The panel's edits of its board's targets and deadline. */
export interface WordCountEdits {
  setBoardTarget(n: number | null): void;
  setDeadline(iso: string | null): void;
  setSlotTarget(slot: number, n: number | null): void;
  setStackTarget(slot: number, pos: number, n: number | null): void;
}

export interface WordCountViewProps extends WordCountOptions {
  board: Board;
  edits: WordCountEdits;
  onClose(): void;
  /**
   * The quota line as today's words of the schedule's target ("350 of 1,200 today", in the done colour once
   * reached) and no line without one, where the pace to the deadline is the planner's own to show.
   */
  todayQuota?: boolean;
}

function Summary({ sheet, pages }: { sheet: WordCountSheet; pages: PagesMode | null }) {
  const { written, target, scenes } = sheet;
  const pageText = pages
    ? pages.wordsPerPage
      ? localeNumber(pagesOf(written, pages.wordsPerPage))
      : "–"
    : localeNumber(Math.round(written / 250));
  return (
    <section className="qm-wc-summary" aria-label="Summary">
      <div className="qm-wc-total">
        <span className="qm-wc-big">{localeNumber(written)}</span>
        <span className="qm-wc-caption">words written</span>
        {target > 0 ? (
          <span className="qm-wc-of">
            / {localeNumber(target)} <span className="qm-wc-caption">target</span>
          </span>
        ) : null}
      </div>
      {written > 0 ? (
        <div className="qm-wc-facts">
          <span>
            <b>{pageText}</b> pages
          </span>
          <span>
            <b>{(Math.round(written / 250) / 60).toFixed(1)}h</b> reading
          </span>
          <span>
            <b>{localeNumber(scenes)}</b> {scenes === 1 ? "scene" : "scenes"}
          </span>
        </div>
      ) : null}
    </section>
  );
}

function TargetField(props: { value: number | null; placeholder: string; label: string; onChange(n: number | null): void }) {
  const [text, setText] = useState<string | null>(null);
  const shown = text ?? (props.value === null ? "" : String(props.value));
  return (
    <div className="qm-wc-field-row">
      <input
        className="qm-wc-input qm-wc-target-input"
        inputMode="numeric"
        aria-label={props.label}
        placeholder={props.placeholder}
        value={shown}
        onChange={(e) => setText(e.target.value)}
        onBlur={() => {
          if (text === null) return;
          props.onChange(parseTarget(text));
          setText(null);
        }}
        onKeyDown={(e) => {
          if (e.key === "Enter") (e.target as HTMLInputElement).blur();
        }}
      />
      {props.value !== null ? (
        <button
          type="button"
          className="qm-wc-clear"
          aria-label={`Clear ${props.label.toLowerCase()}`}
          onClick={() => props.onChange(null)}
        >
          ✕
        </button>
      ) : null}
    </div>
  );
}

function Bar({ percent, done }: { percent: number; done?: boolean }) {
  return (
    <div className="qm-wc-bar" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
      <div className={`qm-wc-bar-fill${done ? " is-done" : ""}`} style={{ width: `${percent}%` }} />
    </div>
  );
}

/** The panel hosted under the "wordCount" tool: its edits are the page's. */
export function WordCountPanel({ context, id: _id, ...options }: WordCountPanelProps) {
  const { controller } = context;
  const edits = useMemo<WordCountEdits>(
    () => ({
      setBoardTarget: (n) => controller.editBoard((b) => ({ ...b, targetWordCount: n })),
      setDeadline: (d) => controller.editBoard((b) => ({ ...b, targetDeadline: d })),
      setSlotTarget: (slot, n) => controller.setField(slot, "slotWordCounts", n),
      setStackTarget: (slot, pos, n) => controller.setStackField(slot, pos, "stackWordCounts", n),
    }),
    [controller],
  );
  return <WordCountView board={context.board} edits={edits} {...options} />;
}

/** The panel over any board, its edits given. */
export function WordCountView({
  board: boardProp,
  edits,
  onClose,
  pages: pagesProp,
  scheduleTarget = null,
  now: nowProp,
  todayQuota = false,
}: WordCountViewProps) {
  // The panel follows the board a beat behind typing, never in its way.
  const board = useDeferredValue(boardProp);
  const sheet = useMemo(() => wordCountSheet(board), [board]);
  const byTrack = tracksWithIndex(sheet);
  const [chosen, setChosen] = useState<ReadonlySet<number>>(new Set());
  const now = nowProp ?? new Date();
  const today = localDay(now);
  const style = effectiveBoardStyle(board);
  const pages = style === "script" || style === "play" ? (pagesProp ?? null) : null;

  const boardTarget = typeof board.targetWordCount === "number" && board.targetWordCount > 0 ? board.targetWordCount : null;
  const targetWords = projectTargetWords(boardTarget, pages);
  const deadline = typeof board.targetDeadline === "string" ? board.targetDeadline : null;
  const history = useMemo(() => board.wordHistory ?? {}, [board.wordHistory]);
  const hasHistory = Object.keys(history).length > 0;
  const written = sheet.written;
  const progress = progressPercent(written, targetWords);

  const days = deadline ? daysLeft(deadline, now) : null;
  const quota = scheduleTarget ?? (targetWords !== null && days !== null ? dailyQuota(targetWords, written, days) : null);
  const today_ = wordsToday(history, written, today);
  const streak = hasHistory ? streakOf(history, written, today) : 0;
  const fortnight = useMemo(() => (hasHistory ? twoWeeks(history, written, today) : []), [hasHistory, history, written, today]);

  const { setBoardTarget, setDeadline } = edits;

  return (
    <div className="qm-wc-panel" style={{ width: WC_PANEL_W }}>
      <header className="qm-wc-header">
        <h2>Word Count</h2>
        <button type="button" className="qm-wc-close" aria-label="Close Word Count" onClick={onClose}>
          ×
        </button>
      </header>
      <div className="qm-wc-body">
        <Summary sheet={sheet} pages={pages} />

        <section className="qm-wc-section" aria-label="Project Target">
          <h3>{pages ? "Project Target, in pages" : "Project Target"}</h3>
          <TargetField
            label="Project target"
            value={pages ? pages.target : boardTarget}
            placeholder={pages ? "e.g. 105" : "e.g. 85000"}
            onChange={(n) => (pages ? pagesProp?.onTargetChange(n) : setBoardTarget(n))}
          />
          {style === "book" ? (
            <div className="qm-wc-presets">
              {TARGET_PRESETS.map((p) => (
                <button
                  key={p.label}
                  type="button"
                  className={`qm-wc-preset${boardTarget === p.words ? " is-on" : ""}`}
                  onClick={() => setBoardTarget(p.words)}
                >
                  {p.label}
                  <span>{localeNumber(p.words)}</span>
                </button>
              ))}
            </div>
          ) : null}
          {pages && pages.target && !pages.wordsPerPage ? (
            <p className="qm-wc-note">
              Pages are measured from your script when it is saved, once it has about 5. Progress toward {localeNumber(pages.target)} pages
              shows from then.
            </p>
          ) : null}
          {targetWords !== null ? (
            <div className="qm-wc-progress">
              <Bar percent={progress ?? 0} done={(progress ?? 0) >= 100} />
              <p>
                {progress ?? 0}% · {countText(written, pages)} / {countText(targetWords, pages)} written
                {(progress ?? 0) < 100 ? ` · ${countText(Math.max(0, targetWords - written), pages)} to go` : ""}
              </p>
            </div>
          ) : null}
        </section>

        <section className="qm-wc-section" aria-label="Deadline">
          <h3>Deadline</h3>
          <div className="qm-wc-field-row">
            <input
              className="qm-wc-input"
              type="date"
              aria-label="Deadline"
              value={deadline ?? ""}
              onChange={(e) => setDeadline(e.target.value || null)}
            />
            {deadline ? (
              <button type="button" className="qm-wc-clear" aria-label="Clear deadline" onClick={() => setDeadline(null)}>
                ✕
              </button>
            ) : null}
          </div>
          {todayQuota ? (
            scheduleTarget !== null && scheduleTarget > 0 ? (
              <p className={`qm-wc-note qm-wc-today-quota${today_ >= scheduleTarget ? " is-done" : ""}`}>
                {localeNumber(today_)} of {localeNumber(scheduleTarget)} today
              </p>
            ) : null
          ) : quota !== null && (deadline || scheduleTarget !== null) ? (
            <p className="qm-wc-note">{quotaLine(quota, days ?? 1, scheduleTarget !== null)}</p>
          ) : null}
        </section>

        {hasHistory ? (
          <section className="qm-wc-section" aria-label="Writing Activity">
            <h3>Writing Activity</h3>
            <div className="qm-wc-today">
              <span className={`qm-wc-big${quota !== null && quota > 0 && today_ >= quota ? " is-done" : ""}`}>{localeNumber(today_)}</span>
              <span className="qm-wc-caption">today{quota !== null && quota > 0 ? ` / ${localeNumber(quota)} quota` : ""}</span>
              {streak > 0 ? (
                <span className="qm-wc-streak">
                  🔥 {streak} {streak === 1 ? "day" : "days"}
                </span>
              ) : null}
            </div>
            {quota !== null && quota > 0 ? (
              <Bar percent={Math.min(100, Math.round((100 * today_) / quota))} done={today_ >= quota} />
            ) : null}
            <div className="qm-wc-chart" aria-label="The last 14 days">
              {fortnight.map((d) => (
                <div key={d.day} className="qm-wc-chart-col" title={`${d.day}: ${localeNumber(d.words)} words`}>
                  <div className="qm-wc-chart-bar" style={{ height: `${Math.max(d.words > 0 ? 4 : 1, Math.round(d.share * 100))}%` }} />
                </div>
              ))}
            </div>
            <div className="qm-wc-chart-labels">
              <span>14 days ago</span>
              <span>today</span>
            </div>
          </section>
        ) : null}

        {byTrack.length > 0 ? (
          <section className="qm-wc-section" aria-label="By Track">
            <h3>By Track</h3>
            <ul className="qm-wc-tracks">
              {byTrack.map((g) => (
                <li key={g.index}>
                  <span className="qm-wc-track-title">{g.title || "Untitled"}</span>
                  <span className="qm-wc-track-count">
                    {g.written > 0 ? localeNumber(g.written) : "–"}
                    {g.target > 0 ? <span className="qm-wc-muted"> / {localeNumber(g.target)}</span> : null}
                  </span>
                </li>
              ))}
            </ul>
          </section>
        ) : null}

        <section className="qm-wc-section" aria-label="Custom Selection">
          <h3>Custom Selection</h3>
          <div className="qm-wc-select-row">
            <button
              type="button"
              className="qm-wc-link"
              onClick={() => setChosen(new Set(sheet.groups.flatMap((g) => g.rows.map((r) => r.slot))))}
            >
              All
            </button>
            <button type="button" className="qm-wc-link" onClick={() => setChosen(new Set())}>
              None
            </button>
            {chosen.size > 0 ? (
              <span className="qm-wc-selection">
                {chosen.size} {chosen.size === 1 ? "scene" : "scenes"} · {countText(selectionWritten(sheet, chosen), pages)}
              </span>
            ) : null}
          </div>
        </section>

        <SceneList
          sheet={sheet}
          chosen={chosen}
          onChoose={(slot, on) =>
            setChosen((s) => {
              const next = new Set(s);
              if (on) next.add(slot);
              else next.delete(slot);
              return next;
            })
          }
          onSlotTarget={edits.setSlotTarget}
          onStackTarget={edits.setStackTarget}
        />
      </div>
    </div>
  );
}
