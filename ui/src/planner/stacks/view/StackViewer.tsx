// The stack viewer: every card of one slot side by side over the board,
// with their speed, demand and tension charted along the top; cards are
// edited, reordered by dragging, pulled out onto the board, or opened.

import { useEffect, useMemo, useRef, useState, type DragEvent } from "react";
import type { ScenePurpose } from "../../model/board";
import { ChapterPicker } from "../../chapters/view";
import { ColorButton, StageControl } from "../../view/cards/CardPopups";
import { parseCardColor } from "../../model/parseCardColor";
import { noteHtmlToText, isHtmlNote, type WritingStyle } from "../../../writer/model";
import { STACK_COLUMN_PX, stackChart } from "../model/stackChart";
import { SDT, sdtStepsOf } from "../../../library/sdt";
import { cardCountText, chapterChipOf, type StackViewerEntry } from "../model/stackEntries";
import { PullOutTimer } from "../model/pullOut";
import { ScenePurposeDialog } from "./ScenePurposeDialog";
import { Icon } from "../../../kit/Icon";
import "./stacks.css";

/** The Beat Writer request of a column. */
export interface StackViewerBeatRequest {
  note: string | null;
  title: string;
  techName: string;
  techId: number;
  slotIdx: number;
  stackIdx: number;
  cardMode: "writing" | "research";
  purpose: ScenePurpose | null;
  slotMotivations: Record<string, unknown> | null;
  cardUid: string | null;
}

/** Props of the stack viewer. */
export interface StackViewerProps {
  slotIndex: number;
  entries: readonly StackViewerEntry[];
  /** The slot's own characters, POV, purpose, motivations and chapter. */
  slotChars: readonly string[];
  slotPovChar: string | null;
  purpose: ScenePurpose | null;
  slotMotivations: Record<string, unknown> | null;
  chapterTag: string | null;
  /** Per stacked card: characters, POV, own chapter and exclusion. */
  stackChars: readonly (readonly string[] | null)[];
  stackPovChars: readonly (string | null)[];
  stackChapterTags: readonly (string | null)[];
  stackChapterExclude: readonly (boolean | null)[];
  style: WritingStyle;
  /** The scene label of a place, and the chapter label of the slot. */
  sceneLabel: (slot: number, stack: number | null) => string;
  chapterLabel: string | null;
  slotTitle: string | null;
  /** True when the slot is an Orphan Scene. */
  orphanScene?: boolean;
  allChars: readonly string[];
  chapterNames: readonly string[];
  usedChapterNames: ReadonlySet<string>;
  colorOf: (chapter: string) => string;
  canRenameChapter?: (from: string, to: string) => boolean;
  /** When set, Escape does not close the viewer (a dialog above it owns the key). */
  suppressEscape?: boolean;
  onTitleChange: (stackIndex: number, title: string) => void;
  onNoteChange?: (stackIndex: number, note: string) => void;
  onSynopsisChange: (stackIndex: number, synopsis: string | null) => void;
  onSetStatus: (stackIndex: number, status: string | null) => void;
  onColorChange?: (stackIndex: number, color: string | null) => void;
  onCardModeChange?: (stackIndex: number, mode: "writing" | "research") => void;
  onRemove: (stackIndex: number) => void;
  onDuplicate: (stackIndex: number) => void;
  onReorder: (from: number, to: number) => void;
  onCharsChange: (chars: string[] | null) => void;
  onStackCharsChange: (stackIndex: number, chars: string[] | null) => void;
  onSlotPovCharChange: (name: string | null) => void;
  onStackPovCharChange: (stackIndex: number, name: string | null) => void;
  onChapterTagChange: (stackIndex: number, chapter: string | null) => void;
  onChapterConflict?: (name: string, apply: () => void, request: { slotIdx: number; stackIdx?: number; title: string }) => void;
  onRenameChapter?: (from: string, to: string) => void;
  onExcludeChange?: (stackIndex: number, excluded: boolean) => void;
  onPurposeChange?: (purpose: ScenePurpose) => void;
  onOpenTech?: (entry: StackViewerEntry) => void;
  onSdtClick?: (entry: StackViewerEntry) => void;
  onOpenBeatWriter: (request: StackViewerBeatRequest) => void;
  /** A stacked card's drag starts: the board's drag starts with it. */
  onCardDragStart?: (stackIndex: number, e: DragEvent<HTMLElement>) => void;
  onCardDragEnd?: () => void;
  /** The dragged card stayed outside for 650 ms: the viewer hides while the drag goes on over the board. */
  onPullOut?: () => void;
  onShowInTrack: () => void;
  onClose: () => void;
}

/** The stack viewer. */
export function StackViewer(p: StackViewerProps) {
  const panel = useRef<HTMLDivElement>(null);
  const [dragFrom, setDragFrom] = useState<number | null>(null);
  const [overCol, setOverCol] = useState<number | null>(null);
  const [purposeOpen, setPurposeOpen] = useState(false);
  const [chooser, setChooser] = useState<{ col: number; left: number; top: number } | null>(null);
  const [hidden, setHidden] = useState(false);
  const pull = useMemo(
    () =>
      new PullOutTimer(() => {
        setHidden(true);
        ref.current.onPullOut?.();
      }),
    [],
  );
  const ref = useRef(p);
  ref.current = p;
  useEffect(() => () => pull.cancel(), [pull]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || ref.current.suppressEscape) return;
      if (purposeOpen) return;
      ref.current.onClose();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [purposeOpen]);

  // A drag that started here and left the panel pulls the card out after 650 ms.
  useEffect(() => {
    if (dragFrom === null) return;
    const onOver = (e: globalThis.DragEvent) => {
      const el = panel.current;
      if (!el) return;
      const r = el.getBoundingClientRect();
      const inside = e.clientX >= r.left && e.clientX <= r.right && e.clientY >= r.top && e.clientY <= r.bottom;
      if (inside) pull.cancel();
      else pull.left();
    };
    document.addEventListener("dragover", onOver);
    return () => {
      document.removeEventListener("dragover", onOver);
      pull.cancel();
    };
  }, [dragFrom, pull]);

  const chart = stackChart(p.entries.map((e) => sdtStepsOf(e.tech)));
  const n = p.entries.length;
  const request = (e: StackViewerEntry): StackViewerBeatRequest => ({
    note: e.note,
    title: e.title && e.title !== "" ? e.title : e.tech.name,
    techName: e.tech.name,
    techId: e.tech.id,
    slotIdx: p.slotIndex,
    stackIdx: e.stackIndex,
    cardMode: e.cardMode,
    purpose: p.purpose,
    slotMotivations: p.slotMotivations,
    cardUid: typeof e.tech.uid === "string" && e.tech.uid !== "" ? e.tech.uid : null,
  });

  // While a pulled-out card is dragged over the board the viewer stays in the
  // page, only unseen: its column is the drag's source, and a source taken
  // out of the page would never hear that the drag ended.
  return (
    <div
      className={`qm-sv-backdrop${hidden ? " is-pulled-out" : ""}`}
      aria-hidden={hidden || undefined}
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
    >
      <div
        className="qm-sv"
        ref={panel}
        role="dialog"
        aria-label={`Scene ${p.sceneLabel(p.slotIndex, null)}`}
        onDrop={(e) => e.stopPropagation()}
      >
        <header className="qm-sv-head">
          <span className="qm-sv-scene">Scene {p.sceneLabel(p.slotIndex, null)}</span>
          {p.chapterLabel ? <span className="qm-sv-chapter">{p.chapterLabel}</span> : null}
          {p.slotTitle ? <span className="qm-sv-title">{p.slotTitle}</span> : null}
          <span className="qm-grow" />
          <span className="qm-sv-count">{cardCountText(n)}</span>
          <span className="qm-sv-hint">drag to reorder · drag out to track</span>
          <button type="button" className="qm-link" title="Close this preview and show the card in the track" onClick={p.onShowInTrack}>
            Show in track
          </button>
          <button type="button" className="qm-sv-close" aria-label="Close" onClick={p.onClose}>
            ✕
          </button>
        </header>
        <div className="qm-sv-scroll">
          <svg className="qm-sv-chart" width={chart.width} height={chart.height} viewBox={`0 0 ${chart.width} ${chart.height}`}>
            {chart.hasLines
              ? p.entries
                  .slice(1)
                  .map((_, i) => (
                    <line
                      key={i}
                      x1={STACK_COLUMN_PX * (i + 1)}
                      x2={STACK_COLUMN_PX * (i + 1)}
                      y1={0}
                      y2={chart.height}
                      className="qm-sv-grid"
                    />
                  ))
              : null}
            {p.entries.map((e, i) => (
              <text key={i} x={STACK_COLUMN_PX * i + STACK_COLUMN_PX / 2} y={12} textAnchor="middle" className="qm-sv-chart-label">
                {p.sceneLabel(p.slotIndex, e.stackIndex < 0 ? null : e.stackIndex)}
              </text>
            ))}
            {chart.lines.map((l) => (
              <g key={l.measure}>
                {l.area ? <path d={l.area} fill={l.dot} fillOpacity={0.07} stroke="none" /> : null}
                {l.path ? <path d={l.path} fill="none" stroke={l.stroke} strokeWidth={1.5} /> : null}
                {l.points.map((pt, k) => (
                  <circle key={k} cx={pt.x} cy={pt.y} r={2.5} fill={l.dot} />
                ))}
              </g>
            ))}
          </svg>
          <div className="qm-sv-columns">
            {p.entries.map((e, col) => {
              const j = e.stackIndex;
              const excluded = j >= 0 && p.stackChapterExclude[j] === true;
              const own = j >= 0 ? (p.stackChapterTags[j] ?? null) : null;
              const chip = chapterChipOf(p.chapterTag, j, own, excluded);
              const chars = (j < 0 ? p.slotChars : (p.stackChars[j] ?? [])) as readonly string[];
              const pov = j < 0 ? p.slotPovChar : (p.stackPovChars[j] ?? null);
              const noteText = e.note ? noteHtmlToText(e.note) : "";
              const noteIsHtml = e.note ? isHtmlNote(e.note) : false;
              return (
                <div
                  key={`${j}-${e.tech.uid ?? col}`}
                  className={`qm-sv-col${overCol === col && dragFrom !== null && dragFrom !== col ? " is-over" : ""}${dragFrom === col ? " is-dragging" : ""}`}
                  draggable
                  onDragStart={(ev) => {
                    ev.stopPropagation();
                    ev.dataTransfer?.setData("text/plain", `stack:${j}`);
                    setDragFrom(col);
                    if (j >= 0) p.onCardDragStart?.(j, ev);
                  }}
                  onDragEnd={() => {
                    setDragFrom(null);
                    setOverCol(null);
                    setHidden(false);
                    pull.cancel();
                    p.onCardDragEnd?.();
                  }}
                  onDragEnter={(ev) => {
                    if (dragFrom !== null) ev.preventDefault();
                  }}
                  onDragOver={(ev) => {
                    if (dragFrom === null) return;
                    ev.preventDefault();
                    setOverCol(col);
                  }}
                  onDrop={(ev) => {
                    ev.preventDefault();
                    ev.stopPropagation();
                    if (dragFrom !== null && dragFrom !== col) p.onReorder(dragFrom, col);
                    setDragFrom(null);
                    setOverCol(null);
                  }}
                >
                  {p.orphanScene && chip.kind === "none" && !own ? <div className="qm-sv-orphan">Orphan Scene</div> : null}
                  {chip.kind !== "none" ? (
                    <button
                      type="button"
                      className={`qm-sv-chip${chip.kind === "follows" ? " is-follows" : ""}`}
                      style={{ background: p.colorOf(chip.chapter) }}
                      title={chip.title}
                      onClick={(ev) => {
                        const r = ev.currentTarget.getBoundingClientRect();
                        setChooser({ col, left: r.left, top: r.bottom + 4 });
                      }}
                    >
                      {chip.chapter}
                    </button>
                  ) : null}
                  {j >= 0 && p.onExcludeChange ? (
                    excluded ? (
                      <div className="qm-sv-excluded">
                        <span>Not in Manuscript</span>
                        <button type="button" className="qm-link" onClick={() => p.onExcludeChange?.(j, false)}>
                          + Add back
                        </button>
                      </div>
                    ) : chip.kind !== "none" ? (
                      <button type="button" className="qm-link" onClick={() => p.onExcludeChange?.(j, true)}>
                        − Exclude from chapter
                      </button>
                    ) : null
                  ) : null}
                  <div className="qm-sv-card-head">
                    {e.isPrimary ? <span className="qm-sc-primary">Primary</span> : null}
                    {p.onColorChange ? (
                      <ColorButton color={parseCardColor(e.colorLabel)} onChange={(c) => p.onColorChange?.(j, c)} />
                    ) : null}
                    <StageControl status={e.status} onChange={(s) => p.onSetStatus(j, s)} hideWhenEmpty />
                    <span className="qm-grow" />
                    <button
                      type="button"
                      className="qm-sc-icon"
                      title="Duplicate card"
                      aria-label="Duplicate card"
                      onClick={() => p.onDuplicate(j)}
                    >
                      <Icon name="duplicate" />
                    </button>
                    {j >= 0 ? (
                      <button
                        type="button"
                        className="qm-sc-icon"
                        title="Delete from track"
                        aria-label="Delete from track"
                        onClick={() => {
                          p.onRemove(j);
                          // The viewer has nothing left to lay out once its last stacked card is gone.
                          if (n <= 2) p.onClose();
                        }}
                      >
                        ✕
                      </button>
                    ) : null}
                  </div>
                  <textarea
                    className="qm-sc-title"
                    rows={1}
                    placeholder={n > 1 ? "stack title…" : p.style === "script" ? "scene title…" : "beat title…"}
                    value={e.title ?? ""}
                    onChange={(ev) => p.onTitleChange(j, ev.target.value.replace(/[\r\n]+/g, " "))}
                    onKeyDown={(ev) => ev.key === "Enter" && ev.preventDefault()}
                  />
                  <button type="button" className="qm-link" onClick={() => p.onOpenBeatWriter(request(e))}>
                    View
                  </button>
                  {e.synopsis !== null || !noteIsHtml ? (
                    <textarea
                      className="qm-sc-synopsis"
                      placeholder={noteText !== "" ? noteText.slice(0, 100) : "stack notes…"}
                      value={e.synopsis ?? (noteIsHtml ? "" : (e.note ?? ""))}
                      onChange={(ev) => {
                        const v = ev.target.value;
                        if (e.synopsis !== null || !p.onNoteChange) p.onSynopsisChange(j, v.trim() === "" ? null : v);
                        else p.onNoteChange(j, v);
                      }}
                    />
                  ) : (
                    <div
                      className="qm-sc-synopsis is-readonly"
                      title="Written in the beat writer. Click to open it."
                      onClick={() => p.onOpenBeatWriter(request(e))}
                    >
                      {noteText}
                    </div>
                  )}
                  {e.isPrimary && p.onPurposeChange ? (
                    <button
                      type="button"
                      className={`qm-link${hasPurpose(p.purpose) ? " is-marked" : ""}`}
                      onClick={() => setPurposeOpen(true)}
                    >
                      Motivations
                    </button>
                  ) : null}
                  <CharacterChips
                    chars={chars}
                    pov={pov}
                    allChars={p.allChars}
                    onChange={(list) =>
                      j < 0 ? p.onCharsChange(list.length > 0 ? list : null) : p.onStackCharsChange(j, list.length > 0 ? list : null)
                    }
                    onPov={(name) => (j < 0 ? p.onSlotPovCharChange(name) : p.onStackPovCharChange(j, name))}
                  />
                  <div className="qm-sv-kind">
                    {e.tech.id > 0 || e.tech.id <= -100000 ? (
                      <button type="button" className="qm-link" onClick={() => p.onOpenTech?.(e)}>
                        <Icon name="cap" /> {e.tech.name}
                      </button>
                    ) : (
                      <span>{e.tech.name}</span>
                    )}
                    {e.tech.techniqueNumber && e.tech.id > 0 ? <span className="qm-sv-num">{e.tech.techniqueNumber}</span> : null}
                    <span className="qm-sv-cat">{e.tech.categoryName}</span>
                    <button
                      type="button"
                      className="qm-sv-sdt"
                      title="Speed / Demand / Tension (click to edit)"
                      onClick={() => p.onSdtClick?.(e)}
                    >
                      <SdtBars steps={sdtStepsOf(e.tech)} />
                    </button>
                  </div>
                  {chooser && chooser.col === col ? (
                    <ChapterPicker
                      names={p.chapterNames}
                      current={j < 0 ? p.chapterTag : own}
                      colorOf={p.colorOf}
                      allowCreate
                      canRename={p.canRenameChapter}
                      removeLabel={j >= 0 && own ? "Reset to follow the primary chapter" : j < 0 ? "Remove chapter" : null}
                      anchor={{ left: chooser.left, top: chooser.top }}
                      onPick={(name) => {
                        const apply = () => p.onChapterTagChange(j, name);
                        const mine = j < 0 ? p.chapterTag : own;
                        if (name !== mine && p.usedChapterNames.has(name) && p.onChapterConflict) {
                          p.onChapterConflict(
                            name,
                            apply,
                            j < 0
                              ? { slotIdx: p.slotIndex, title: e.title ?? "" }
                              : { slotIdx: p.slotIndex, stackIdx: j, title: e.title ?? "" },
                          );
                        } else apply();
                      }}
                      onRename={p.onRenameChapter}
                      onRemove={() => p.onChapterTagChange(j, null)}
                      onClose={() => setChooser(null)}
                    />
                  ) : null}
                </div>
              );
            })}
          </div>
        </div>
      </div>
      {purposeOpen && p.onPurposeChange ? (
        <ScenePurposeDialog title={p.slotTitle} purpose={p.purpose} onChange={p.onPurposeChange} onClose={() => setPurposeOpen(false)} />
      ) : null}
    </div>
  );
}

function hasPurpose(p: ScenePurpose | null): boolean {
  return !!p && [p.goal, p.conflict, p.outcome].some((t) => typeof t === "string" && t.trim() !== "");
}

function SdtBars({ steps }: { steps: { speed: number; demand: number; tension: number } }) {
  const bar = (step: number, color: string) => (
    <span className="qm-sv-bar">
      {[1, 2, 3].map((k) => (
        <span key={k} className="qm-sv-seg" style={{ background: k <= step ? color : undefined }} />
      ))}
    </span>
  );
  return (
    <>
      {bar(steps.speed, SDT.S.color)}
      {bar(steps.demand, SDT.D.color)}
      {bar(steps.tension, SDT.T.color)}
    </>
  );
}

/** A card's characters: POV first, a right click makes a chip the POV or clears it, "✕" removes, a field adds. */
function CharacterChips({
  chars,
  pov,
  allChars,
  onChange,
  onPov,
}: {
  chars: readonly string[];
  pov: string | null;
  allChars: readonly string[];
  onChange: (list: string[]) => void;
  onPov: (name: string | null) => void;
}) {
  const [typed, setTyped] = useState("");
  const ordered = pov && chars.includes(pov) ? [pov, ...chars.filter((c) => c !== pov)] : [...chars];
  const suggestions =
    typed.trim() === ""
      ? []
      : allChars.filter((c) => !chars.includes(c) && c.toLowerCase().includes(typed.trim().toLowerCase())).slice(0, 6);
  const add = (name: string) => {
    const t = name.replace(/,+\s*$/, "").trim();
    if (t !== "" && !chars.includes(t)) onChange([...chars, t]);
    setTyped("");
  };
  return (
    <div className="qm-sv-chars">
      {ordered.map((c) => (
        <span
          key={c}
          className={`qm-sv-charchip${c === pov ? " is-pov" : pov ? " is-grey" : ""}`}
          onContextMenu={(e) => {
            e.preventDefault();
            onPov(c === pov ? null : c);
          }}
        >
          {c === pov ? `POV: ${c}` : c}
          {c !== pov ? (
            <button type="button" className="qm-sv-charx" aria-label={`Remove ${c}`} onClick={() => onChange(chars.filter((x) => x !== c))}>
              ✕
            </button>
          ) : null}
        </span>
      ))}
      <input
        className="qm-sv-charfield"
        placeholder={chars.length === 0 ? "characters…" : "+ add"}
        value={typed}
        list={undefined}
        onChange={(e) => setTyped(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" || e.key === ",") {
            e.preventDefault();
            add(suggestions[0] ?? typed);
          } else if (e.key === "Backspace" && typed === "" && chars.length > 0) {
            onChange(chars.slice(0, -1));
          } else if (e.key === "Escape") {
            setTyped("");
          }
        }}
      />
      {suggestions.length > 0 ? (
        <div className="qm-sv-suggest">
          {suggestions.map((s) => (
            <button type="button" key={s} className="qm-chooser-row" onMouseDown={(e) => (e.preventDefault(), add(s))}>
              {s}
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
