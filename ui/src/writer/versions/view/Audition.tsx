import { useEffect, useMemo, useRef, useState, type UIEvent } from "react";
import { noteToEditorHtml } from "../../model/noteToEditorHtml";
import { noteHasText } from "../../model/finalizeNoteHtml";
import { stageIndex, type BeatVersion } from "../model/beatVersion";
import { auditionOptions, versionWords, type AuditionOption } from "../model/panelText";
import { dayMonthTime } from "../model/versionRules";

/** What the audition view needs. */
export interface AuditionProps {
  versions: readonly BeatVersion[];
  liveStage: string;
  currentHtml: string;
  onBack(): void;
  onUseTake(take: BeatVersion): void;
  onSwitchDraft(stage: string): void;
}

type Side = 0 | 1;

/** Two versions of a beat side by side, to choose one. */
export function Audition(props: AuditionProps) {
  const options = useMemo(
    () => auditionOptions(props.versions, props.liveStage, props.currentHtml),
    [props.versions, props.liveStage, props.currentHtml],
  );
  const firstTake = options.find((o) => o.kind === "take");
  const [picked, setPicked] = useState<[string, string]>(() => ["live", firstTake?.id ?? options[1]?.id ?? "live"]);
  const [armed, setArmed] = useState<Side | null>(null);
  const [inSync, setInSync] = useState(true);
  const panes = [useRef<HTMLDivElement>(null), useRef<HTMLDivElement>(null)];
  const syncing = useRef(false);
  const rootRef = useRef<HTMLElement>(null);

  useEffect(() => {
    rootRef.current?.focus();
  }, []);

  const optionOf = (side: Side): AuditionOption => options.find((o) => o.id === picked[side]) ?? options[0];

  const onScroll = (side: Side) => (e: UIEvent<HTMLDivElement>) => {
    if (!inSync || syncing.current) return;
    const from = e.currentTarget;
    const to = panes[side === 0 ? 1 : 0].current;
    if (!to) return;
    const range = from.scrollHeight - from.clientHeight;
    const share = range > 0 ? from.scrollTop / range : 0;
    syncing.current = true;
    to.scrollTop = share * Math.max(0, to.scrollHeight - to.clientHeight);
    requestAnimationFrame(() => {
      syncing.current = false;
    });
  };

  const act = (side: Side) => {
    const o = optionOf(side);
    if (o.kind === "live") {
      props.onBack();
      return;
    }
    if (armed !== side) {
      setArmed(side);
      return;
    }
    if (o.kind === "take" && o.version) props.onUseTake(o.version);
    else if (o.kind === "draft" && o.stage) props.onSwitchDraft(o.stage);
  };

  const column = (side: Side) => {
    const o = optionOf(side);
    const n = o.stage ? stageIndex(o.stage) + 1 : 0;
    const action =
      o.kind === "live"
        ? "Keep current draft"
        : armed === side
          ? o.kind === "take"
            ? "Replace current draft"
            : `Make Draft ${n} live`
          : o.kind === "take"
            ? "Use this take"
            : `Switch to Draft ${n}`;
    const confirm =
      armed === side && o.kind !== "live"
        ? o.kind === "take"
          ? "Press again to confirm. What you have now is kept as a take, so nothing is lost."
          : "Press again to confirm. Your current draft stays in the list."
        : null;
    return (
      <div className="qm-audition-col" key={side}>
        <select
          aria-label={side === 0 ? "Left version" : "Right version"}
          value={o.id}
          onChange={(e) => {
            const next: [string, string] = [...picked];
            next[side] = e.target.value;
            setPicked(next);
            setArmed(null);
          }}
        >
          {(["Drafts", "Takes"] as const).map((group) => {
            const items = options.filter((x) => x.group === group);
            return items.length === 0 ? null : (
              <optgroup key={group} label={group}>
                {items.map((x) => (
                  <option key={x.id} value={x.id}>
                    {x.label}
                  </option>
                ))}
              </optgroup>
            );
          })}
        </select>
        <p className="qm-audition-meta">
          {o.ts !== null ? `${dayMonthTime(o.ts)} · ` : ""}
          {`${versionWords(o.html)} words`}
        </p>
        <div className="qm-audition-text" ref={panes[side]} onScroll={onScroll(side)}>
          {noteHasText(o.html) ? (
            <div className="qm-audition-prose" dangerouslySetInnerHTML={{ __html: noteToEditorHtml(o.html) }} />
          ) : (
            <p className="qm-audition-empty">Nothing written in this version.</p>
          )}
        </div>
        <button type="button" className="qm-audition-act" onClick={() => act(side)}>
          {action}
        </button>
        {confirm && <p className="qm-versions-warn">{confirm}</p>}
      </div>
    );
  };

  return (
    <section
      className="qm-audition"
      aria-label="Audition takes"
      tabIndex={-1}
      ref={rootRef}
      onKeyDown={(e) => {
        if (e.key === "Escape") {
          e.preventDefault();
          e.stopPropagation();
          props.onBack();
        }
      }}
    >
      <header className="qm-versions-head">
        <div>
          <h2>Audition takes</h2>
          <p className="qm-versions-hint">Read two versions of this beat side by side, then choose one.</p>
        </div>
        <label className="qm-audition-sync">
          Scrolling
          <select aria-label="Scrolling" value={inSync ? "sync" : "free"} onChange={(e) => setInSync(e.target.value === "sync")}>
            <option value="sync">In sync</option>
            <option value="free">Unlocked</option>
          </select>
        </label>
        <button type="button" onClick={props.onBack}>
          Back to Versions (Esc)
        </button>
      </header>
      <div className="qm-audition-cols">
        {column(0)}
        {column(1)}
      </div>
    </section>
  );
}
