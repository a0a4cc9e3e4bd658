// The Continuity panel beside the board: the Checks tab (warnings, what the
// checks need, the writer's own continuity items) and the Days tab (every
// scene in the Chapters order, grouped by story day). It draws what it is
// given and calls back; the page decides how a card, a character or a note
// opens.

import { useEffect, useRef, useState, type ReactNode } from "react";
import { continuityBadge, type ContinuityNeed, type DayGroup, type ToCheckItem, type WarningRow } from "../model";
import { HazardIcon, CalendarIcon } from "./continuityIcons";
import "./continuity.css";

export type ContinuityTab = "checks" | "days";

/** Where a request to show a card lands; a new tick asks again. */
export interface ContinuityFocusAt {
  tick: number;
  uid: string;
  tab: ContinuityTab;
  /** The day group to unfold (Days). */
  group: string | null;
}

export interface ContinuityPanelProps {
  onClose(): void;
  toCheck: readonly ToCheckItem[];
  needs: readonly ContinuityNeed[];
  warnings: readonly WarningRow[];
  dayGroups: readonly DayGroup[];
  onToggleCheck(key: string): void;
  onOpenCard(slot: number, stack: number | null): void;
  onOpenChar(name: string): void;
  onOpenNote(slot: number | null, stack: number | null, noteId: string): void;
  onSetFlashback(uid: string): void;
  onOpenTimeline(): void;
  focus: ContinuityFocusAt | null;
}

const CHECKED = "checked";

function Fold(props: { id: string; label: string; count: number; folded: boolean; onFold(id: string): void; children: ReactNode }) {
  return (
    <section className="qm-cont-fold" data-fold={props.id}>
      <button type="button" className="qm-cont-fold-head" aria-expanded={!props.folded} onClick={() => props.onFold(props.id)}>
        <span className="qm-cont-caret" aria-hidden="true">
          {props.folded ? "▸" : "▾"}
        </span>
        <span className="qm-cont-fold-label">{props.label}</span>
        <span className="qm-cont-fold-count">{props.count}</span>
      </button>
      {props.folded ? null : <div className="qm-cont-fold-body">{props.children}</div>}
    </section>
  );
}

function Empty({ quote, text }: { quote: string; text: string }) {
  return (
    <div className="qm-cont-empty">
      <p className="qm-cont-quote">{quote}</p>
      <p className="qm-cont-muted">{text}</p>
    </div>
  );
}

function WarningsList({
  rows,
  onOpenCard,
  onSetFlashback,
}: Pick<ContinuityPanelProps, "onOpenCard" | "onSetFlashback"> & { rows: readonly WarningRow[] }) {
  return (
    <ul className="qm-cont-list">
      {rows.map((w) => (
        <li key={w.key} className="qm-cont-warning" data-uid={w.uid ?? undefined} data-warning={w.key}>
          <button
            type="button"
            className="qm-cont-row"
            disabled={w.slot === null}
            onClick={() => (w.slot === null ? undefined : onOpenCard(w.slot, w.stack))}
          >
            <HazardIcon />
            <span className="qm-cont-row-text">
              <span className="qm-cont-message">{w.message}</span>
              {w.where ? <span className="qm-cont-where">{w.where}</span> : null}
            </span>
          </button>
          {w.offerFlashbackUid !== null ? (
            <button type="button" className="qm-button qm-cont-offer" onClick={() => onSetFlashback(w.offerFlashbackUid as string)}>
              It&apos;s a flashback
            </button>
          ) : null}
        </li>
      ))}
    </ul>
  );
}

function NeedRows({ need, onOpenCard, onOpenChar }: Pick<ContinuityPanelProps, "onOpenCard" | "onOpenChar"> & { need: ContinuityNeed }) {
  return (
    <>
      <p className="qm-cont-muted qm-cont-unlocks">{need.unlocks}</p>
      <ul className="qm-cont-list">
        {need.items.map((item) => (
          <li key={item.key} data-uid={"slot" in item ? item.key.slice(item.key.indexOf(":") + 1) : undefined}>
            <button
              type="button"
              className="qm-cont-row"
              onClick={() => ("char" in item ? onOpenChar(item.char) : onOpenCard(item.slot, item.stack))}
            >
              <span className="qm-cont-bang" aria-hidden="true">
                !
              </span>
              <span className="qm-cont-row-text">
                <span className="qm-cont-message">{item.text}</span>
                {"where" in item ? <span className="qm-cont-where">{item.where}</span> : null}
              </span>
            </button>
          </li>
        ))}
      </ul>
    </>
  );
}

function ToCheckRows({
  items,
  onToggleCheck,
  onOpenNote,
}: Pick<ContinuityPanelProps, "onToggleCheck" | "onOpenNote"> & { items: readonly ToCheckItem[] }) {
  return (
    <ul className="qm-cont-list">
      {items.map((item) => (
        <li key={item.key} className={`qm-cont-check${item.done ? " is-done" : ""}`} data-check={item.key}>
          <button
            type="button"
            className="qm-cont-tick"
            title={item.done ? "Mark as still to check" : "Mark as checked"}
            aria-pressed={item.done}
            onClick={() => onToggleCheck(item.key)}
          >
            {item.done ? "✓" : "◌"}
          </button>
          {item.noteId !== undefined ? (
            <button type="button" className="qm-cont-row" onClick={() => onOpenNote(item.slot, item.stack, item.noteId as string)}>
              <span className="qm-cont-row-text">
                <span className="qm-cont-message">{item.text}</span>
                <span className="qm-cont-where">{item.where}</span>
              </span>
            </button>
          ) : (
            <span className="qm-cont-row qm-cont-row-still">
              <span className="qm-cont-row-text">
                <span className="qm-cont-message">{item.text}</span>
                <span className="qm-cont-where">{item.where}</span>
              </span>
            </span>
          )}
        </li>
      ))}
    </ul>
  );
}

function ChecksTab(p: ContinuityPanelProps & { folded: ReadonlySet<string>; onFold(id: string): void }) {
  const open = p.toCheck.filter((t) => !t.done);
  const done = p.toCheck.filter((t) => t.done);
  if (p.needs.length === 0 && p.toCheck.length === 0 && p.warnings.length === 0)
    return (
      <Empty
        quote="“Did we say she was left-handed?”"
        text="Items on Continuity list cards and notes marked Continuity gather here, with anything the checks need from you."
      />
    );
  return (
    <>
      {p.warnings.length > 0 ? (
        <Fold id="warnings" label="Warnings" count={p.warnings.length} folded={p.folded.has("warnings")} onFold={p.onFold}>
          <WarningsList rows={p.warnings} onOpenCard={p.onOpenCard} onSetFlashback={p.onSetFlashback} />
        </Fold>
      ) : null}
      {p.needs.map((need) => (
        <Fold
          key={need.id}
          id={`need-${need.id}`}
          label={`Needs you · ${need.label}`}
          count={need.items.length}
          folded={p.folded.has(`need-${need.id}`)}
          onFold={p.onFold}
        >
          <NeedRows need={need} onOpenCard={p.onOpenCard} onOpenChar={p.onOpenChar} />
        </Fold>
      ))}
      {open.length > 0 ? (
        <Fold id="tocheck" label="Continuity notes to check" count={open.length} folded={p.folded.has("tocheck")} onFold={p.onFold}>
          <ToCheckRows items={open} onToggleCheck={p.onToggleCheck} onOpenNote={p.onOpenNote} />
        </Fold>
      ) : null}
      {done.length > 0 ? (
        <Fold id={CHECKED} label="Checked" count={done.length} folded={p.folded.has(CHECKED)} onFold={p.onFold}>
          <ToCheckRows items={done} onToggleCheck={p.onToggleCheck} onOpenNote={p.onOpenNote} />
        </Fold>
      ) : null}
    </>
  );
}

function DaysTab(p: ContinuityPanelProps & { folded: ReadonlySet<string>; onFold(id: string): void }) {
  return (
    <>
      {p.dayGroups.length === 0 ? (
        <Empty
          quote="“Day 1, Day 2, Day 3”"
          text="Scenes in your chapters, grouped by the story day they happen on. Set a scene's day beside its date in the Beat Writer."
        />
      ) : (
        p.dayGroups.map((g) => (
          <Fold
            key={g.key}
            id={`group-${g.key}`}
            label={g.label}
            count={g.rows.length}
            folded={p.folded.has(`group-${g.key}`)}
            onFold={p.onFold}
          >
            <ul className="qm-cont-list">
              {g.rows.map((r) => (
                <li key={r.key} data-uid={r.uid}>
                  <button type="button" className="qm-cont-row qm-cont-dayrow" onClick={() => p.onOpenCard(r.slot, r.stack)}>
                    <span className="qm-cont-row-text">
                      <span className="qm-cont-title">{r.title || "Untitled scene"}</span>
                      <span className="qm-cont-where">
                        {r.where}
                        {r.zone ? (
                          <span className="qm-cont-zone">
                            <span className="qm-cont-swatch" style={{ background: r.zone.color }} aria-hidden="true" />
                            {r.zone.name}
                          </span>
                        ) : null}
                      </span>
                    </span>
                    {r.value ? <span className={`qm-cont-value${r.value === "No date yet" ? " is-muted" : ""}`}>{r.value}</span> : null}
                  </button>
                </li>
              ))}
            </ul>
          </Fold>
        ))
      )}
      <div className="qm-cont-foot">
        <p className="qm-cont-muted">
          Story days count the days the story shows. To name a stretch of time, like a trial or a summer, use a zone in the Story Timeline.
        </p>
        <button type="button" className="qm-button" onClick={p.onOpenTimeline}>
          Open Story Timeline
        </button>
      </div>
    </>
  );
}

/** The Continuity panel. */
export function ContinuityPanel(props: ContinuityPanelProps) {
  const [tab, setTab] = useState<ContinuityTab>("checks");
  const [folded, setFolded] = useState<ReadonlySet<string>>(() => new Set([CHECKED]));
  const body = useRef<HTMLDivElement>(null);
  const badge = continuityBadge(props.warnings, props.needs, props.toCheck);
  const onFold = (id: string) =>
    setFolded((now) => {
      const next = new Set(now);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  // A request to show a card: its tab, its group unfolded, its row in the middle of the panel.
  const focus = props.focus;
  const tick = focus?.tick ?? 0;
  useEffect(() => {
    if (!focus) return;
    setTab(focus.tab);
    const group = focus.group;
    if (focus.tab === "days" && group !== null)
      setFolded((now) => {
        if (!now.has(`group-${group}`)) return now;
        const next = new Set(now);
        next.delete(`group-${group}`);
        return next;
      });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tick]);
  useEffect(() => {
    if (!focus) return;
    const row = [...(body.current?.querySelectorAll("[data-uid]") ?? [])].find((e) => e.getAttribute("data-uid") === focus.uid);
    row?.scrollIntoView?.({ block: "center" });
    row?.classList.add("is-focused");
    const off = setTimeout(() => row?.classList.remove("is-focused"), 1600);
    return () => clearTimeout(off);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tick, tab]);

  return (
    <section className="qm-cont" aria-label="Continuity" data-tour="continuity-panel">
      <header className="qm-cont-head">
        <h2 className="qm-cont-heading">
          <CalendarIcon />
          Continuity
          {badge ? (
            <span className="qm-cont-badge" title={badge.title}>
              {badge.count}
            </span>
          ) : null}
        </h2>
        <button type="button" className="qm-cont-close" title="Close Continuity" aria-label="Close Continuity" onClick={props.onClose}>
          ✕
        </button>
      </header>
      <div className="qm-cont-tabs" role="tablist">
        <button
          type="button"
          role="tab"
          aria-selected={tab === "checks"}
          className={`qm-cont-tab${tab === "checks" ? " is-on" : ""}`}
          title="What needs checking, and what the checks need from you"
          onClick={() => setTab("checks")}
        >
          Checks
        </button>
        <button
          type="button"
          role="tab"
          aria-selected={tab === "days"}
          className={`qm-cont-tab${tab === "days" ? " is-on" : ""}`}
          title="Your scenes grouped by story day, in Chapters order"
          onClick={() => setTab("days")}
        >
          Days
        </button>
      </div>
      <div className="qm-cont-body" ref={body} role="tabpanel">
        {tab === "checks" ? (
          <ChecksTab {...props} folded={folded} onFold={onFold} />
        ) : (
          <DaysTab {...props} folded={folded} onFold={onFold} />
        )}
      </div>
    </section>
  );
}
