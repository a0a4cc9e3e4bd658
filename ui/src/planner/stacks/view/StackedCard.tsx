// A card inside a stack, drawn where its stack is laid out along a track and
// as a beat in the Chapters view: the scene card's frame and controls,
// writing into the stack fields at its position.

import { useEffect, useRef, useState, type CSSProperties, type ReactNode } from "react";
import { CHAPTER_HEADER, NOTE_LIST, TIME_CRAFT } from "../../model/cardKinds";
import { parseCardColor } from "../../model/parseCardColor";
import type { PlacedCard, TechniqueSummary } from "../../model/readBoardIntoPage";
import { isLightColor } from "../../../kit/palettes";
import { GROUP_LABEL, noteHtmlToText, type WritingStyle } from "../../../writer/model";
import { ActChooser, ColorButton, StageControl } from "../../view/cards/CardPopups";
import { ChapterPicker } from "../../chapters/view";
import type { DragSourceProps, DropTargetProps } from "../../dnd/view";
import { Icon } from "../../../kit/Icon";
import "./stacks.css";

/** How the card relates to its slot's chapter. */
export type ChapterRole = "chapter" | "chapter-move" | "container";

/** The request with which a stacked card opens the Beat Writer. */
export interface StackedBeatRequest {
  note: string | null;
  title: string;
  techName: string;
  techId: number;
  slotIdx: number;
  stackIdx: number;
  cardUid: string | null;
  chapterTag: string | null;
  chars: readonly string[];
  cardMode: "writing" | "research";
  wordCountTarget: number | null;
}

/** The conflict question's request for a stacked card. */
export interface StackedConflict {
  slotIdx: number;
  stackIdx: number;
  title: string;
}

/** Props of a stacked card. */
export interface StackedCardProps {
  tech: PlacedCard | (TechniqueSummary & { uid?: string | null });
  slotIndex: number;
  stackIndex: number;
  /** Marks the card "Primary" (false on boards). */
  isPrimary?: boolean;
  /** The stack label, "01b.2". */
  label: string;
  title: string | null;
  note: string | null;
  synopsis: string | null;
  status: string | null;
  colorLabel: string | null;
  cardMode: "writing" | "research";
  chars: readonly string[];
  wordCount: number | null;
  style: WritingStyle;
  chapterRole: ChapterRole;
  /** The card's chapter: its own, or the slot's that it follows. */
  chapter: string | null;
  /** The colour of the card's chapter (its band). */
  bandColor?: string | null;
  /** The chapter whose colour washes the card. */
  tintChapterTag?: string | null;
  /** The chapter whose act the card takes, when its act comes from an assigned chapter. */
  actLockedBy?: string | null;
  /** The act shown: the chapter's, else the card's own, else the slot's (inherited). */
  act: string | null;
  actInherited?: boolean;
  actZones: readonly string[];
  /** In the Chapters view: the container stack this beat comes from. */
  fromContainer?: { title: string; where: string } | null;
  compact?: boolean;
  stretch?: boolean;
  selected?: boolean;
  /** The project's chapter names and the names other cards use. */
  chapterNames: readonly string[];
  usedChapterNames: ReadonlySet<string>;
  colorOf: (chapter: string) => string;
  canRenameChapter?: (from: string, to: string) => boolean;
  counts?: { plants: number; questions: number; knowledge: number; notes: number };
  onTitleChange?: (title: string) => void;
  onSynopsisChange?: (synopsis: string | null) => void;
  onSetStatus?: (status: string | null) => void;
  onColorChange?: (color: string | null) => void;
  onDuplicate?: () => void;
  onRemove?: () => void;
  onChapterTagChange?: (chapter: string | null) => void;
  onChapterConflict?: (name: string, apply: () => void, request: StackedConflict) => void;
  onRenameChapter?: (from: string, to: string) => void;
  onActTagChange?: (act: string | null) => void;
  onAddActZone?: (name: string) => void;
  /** The card's mode; on a board the exclusion from chapters follows it. */
  onCardModeChange?: (mode: "writing" | "research") => void;
  onExcludeChange?: (excluded: boolean) => void;
  onWordCountChange?: (words: number | null) => void;
  onOpenBeatWriter?: (request: StackedBeatRequest, openNotes?: boolean) => void;
  onOpenTech?: () => void;
  onOpenPlants?: () => void;
  onOpenQuestions?: () => void;
  /** Rows drawn by the scene card's module: location, continuity, characters, questions, plants, knowledge, objects. */
  rows?: ReactNode;
  /** The body of a special kind (Part of the scene card's module), in place of the title and notes. */
  body?: ReactNode;
  /** Board drag props: the card drags out of its stack, and takes drops before or after it. */
  dragProps?: Partial<DragSourceProps & DropTargetProps>;
  dropSide?: "before" | "after" | null;
  /** True on a board (switching to research mode also excludes the card from chapters). */
  onBoard?: boolean;
}

const LIST_CARD = "List Card";

/** The text of the words target: a positive whole number, else null. */
export function parseWords(text: string): number | null {
  const t = text.trim();
  if (!/^\d+$/.test(t)) return null;
  const n = Number(t);
  return n > 0 ? n : null;
}

function plural(n: number, one: string, many: string) {
  return n === 1 ? one : many;
}

/** A stacked card. */
export function StackedCard(p: StackedCardProps) {
  const kind = p.tech.id;
  const special = kind === CHAPTER_HEADER || kind === TIME_CRAFT;
  const color = parseCardColor(p.colorLabel);
  const [title, setTitle] = useState(p.title ?? "");
  const [synopsis, setSynopsis] = useState(p.synopsis ?? "");
  const [chooser, setChooser] = useState<{ left: number; top: number } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => setTitle(p.title ?? ""), [p.title]);
  useEffect(() => setSynopsis(p.synopsis ?? ""), [p.synopsis, p.note]);
  useEffect(() => () => (timer.current ? clearTimeout(timer.current) : undefined), []);
  const group = GROUP_LABEL[p.style] ?? GROUP_LABEL.book;
  const kindName = kind === NOTE_LIST ? LIST_CARD : p.tech.name;

  const later = (fn: () => void) => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(fn, 400);
  };

  const beatRequest = (): StackedBeatRequest => ({
    note: p.note,
    title: p.title && p.title !== "" ? p.title : kindName,
    techName: p.tech.name,
    techId: kind,
    slotIdx: p.slotIndex,
    stackIdx: p.stackIndex,
    cardUid: "uid" in p.tech && typeof p.tech.uid === "string" && p.tech.uid !== "" ? p.tech.uid : null,
    chapterTag: p.chapter,
    chars: p.chars,
    cardMode: p.cardMode,
    wordCountTarget: p.wordCount,
  });

  const takeChapter = (name: string) => {
    const apply = () => p.onChapterTagChange?.(name);
    if (name !== p.chapter && p.usedChapterNames.has(name) && p.onChapterConflict) {
      p.onChapterConflict(name, apply, { slotIdx: p.slotIndex, stackIdx: p.stackIndex, title: p.title ?? "" });
    } else apply();
  };

  const setMode = (mode: "writing" | "research") => {
    p.onCardModeChange?.(mode);
    if (p.onBoard) p.onExcludeChange?.(mode === "research");
  };

  const frame: CSSProperties = {};
  if (color?.mode === "fill") {
    frame.background = color.hex;
    frame.color = isLightColor(color.hex) ? "#1d1d1d" : "#f8f8f8";
  } else if (!color && p.tintChapterTag) {
    frame.backgroundImage = `linear-gradient(0deg, ${p.colorOf(p.tintChapterTag)}1f, transparent 60%)`;
  }
  const accent = color?.mode === "accent" ? color.hex : !color && p.bandColor ? p.bandColor : null;

  const noteText = p.note ? noteHtmlToText(p.note) : "";
  const readOnlyNote = !p.onSynopsisChange;
  const chip =
    p.chapterRole === "chapter" ? (
      <span
        className="qm-sc-chip is-locked"
        style={{ background: p.bandColor ?? undefined }}
        title={`In the “${p.chapter}” stack. Its cards share the stack's chapter.`}
      >
        {p.chapter}
      </span>
    ) : p.chapter ? (
      <button
        type="button"
        className="qm-sc-chip"
        style={{ background: p.colorOf(p.chapter) }}
        title={`Chapter: ${p.chapter} (click to change)`}
        onClick={(e) => openChooser(e.currentTarget)}
      >
        {p.chapter}
      </button>
    ) : (
      <button type="button" className="qm-sc-chip is-add" title="Assign to a chapter" onClick={(e) => openChooser(e.currentTarget)}>
        {p.compact ? "+ ch" : `+ ${group.one.toLowerCase()}`}
      </button>
    );

  function openChooser(el: HTMLElement) {
    const r = el.getBoundingClientRect();
    setChooser({ left: r.left, top: r.top - 4 });
  }

  return (
    <div
      className={`qm-sc${p.selected ? " is-selected" : ""}${p.stretch ? " is-stretch" : ""}${p.cardMode === "research" ? " is-research" : ""}${p.dropSide ? ` drop-${p.dropSide}` : ""}`}
      style={frame}
      {...p.dragProps}
    >
      {accent ? <div className="qm-sc-strip" style={{ background: accent }} /> : null}
      {p.fromContainer ? (
        <div className="qm-sc-from" title={p.fromContainer.where}>
          From: {p.fromContainer.title}
        </div>
      ) : null}
      <div className="qm-sc-head">
        {kind !== CHAPTER_HEADER ? <span className="qm-sc-label">{p.label}</span> : null}
        {p.isPrimary ? <span className="qm-sc-primary">Primary</span> : null}
        {p.onColorChange ? <ColorButton color={color} onChange={p.onColorChange} /> : null}
        {!special ? <StageControl status={p.status} onChange={p.onSetStatus} hideWhenEmpty /> : null}
        <span className="qm-grow" />
        {p.onDuplicate ? (
          <button type="button" className="qm-sc-icon" title="Duplicate card" aria-label="Duplicate card" onClick={p.onDuplicate}>
            <Icon name="duplicate" />
          </button>
        ) : null}
        {p.onRemove && !p.isPrimary ? (
          <button type="button" className="qm-sc-icon" title="Delete from track" aria-label="Delete from track" onClick={p.onRemove}>
            ✕
          </button>
        ) : null}
      </div>
      {p.body ?? (
        <>
          <textarea
            className="qm-sc-title"
            rows={1}
            placeholder={p.style === "script" ? "scene title…" : "beat title…"}
            value={title}
            onChange={(e) => {
              const v = e.target.value.replace(/[\r\n]+/g, " ");
              setTitle(v);
              if (p.onTitleChange) later(() => p.onTitleChange?.(v));
            }}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                (e.target as HTMLTextAreaElement).blur();
              }
            }}
            readOnly={!p.onTitleChange}
          />
          <div className="qm-sc-notes">
            {p.onOpenBeatWriter && kind !== NOTE_LIST ? (
              <button
                type="button"
                className="qm-sc-icon"
                title={p.cardMode === "research" ? "Research beat, not in the manuscript" : "Expand notes"}
                onClick={() => p.onOpenBeatWriter?.(beatRequest())}
              >
                <Icon name={p.cardMode === "research" ? "search" : p.style === "script" ? "film" : p.style === "play" ? "mask" : "book"} />
              </button>
            ) : null}
            {readOnlyNote ? (
              <div
                className="qm-sc-synopsis is-readonly"
                title={p.note ? "Written in the beat writer. Click to open it." : undefined}
                onClick={() => p.note && p.onOpenBeatWriter?.(beatRequest())}
              >
                {noteText !== "" ? noteText : <span className="qm-sc-placeholder">stack notes…</span>}
              </div>
            ) : (
              <textarea
                className="qm-sc-synopsis"
                placeholder={
                  noteText !== ""
                    ? noteText.slice(0, 100)
                    : p.style === "script"
                      ? "Scene synopsis, or expand to write…"
                      : "Beat Synopsis, or expand to write…"
                }
                value={synopsis}
                onChange={(e) => {
                  const v = e.target.value;
                  setSynopsis(v);
                  later(() => p.onSynopsisChange?.(v.trim() === "" ? null : v));
                }}
              />
            )}
          </div>
        </>
      )}
      {kind !== CHAPTER_HEADER ? (
        <div className="qm-sc-row">
          {chip}
          {p.actLockedBy ? (
            <span
              className="qm-sc-act is-locked"
              title={`Act: ${p.act}. It comes from “${p.actLockedBy}”, which this card is assigned to.`}
            >
              {p.act}
            </span>
          ) : p.onActTagChange ? (
            <ActChooser
              act={p.act}
              zones={p.actZones.length > 0 ? p.actZones : ["Act 1", "Act 2", "Act 3"]}
              inherited={p.actInherited}
              onChange={p.onActTagChange}
              onAddZone={p.onAddActZone}
            />
          ) : null}
        </div>
      ) : null}
      {p.rows}
      <div className="qm-sc-foot">
        <button type="button" className="qm-sc-foot-btn" onClick={p.onOpenPlants}>
          {p.counts && p.counts.plants > 0 ? `${p.counts.plants} ${plural(p.counts.plants, "Plant", "Plants")}` : "+ Plant"}
        </button>
        <button type="button" className="qm-sc-foot-btn" title="Story questions and knowledge" onClick={p.onOpenQuestions}>
          {questionLabel(p.counts)}
        </button>
        <button type="button" className="qm-sc-foot-btn" onClick={() => p.onOpenBeatWriter?.(beatRequest(), true)}>
          {p.counts && p.counts.notes > 0 ? `${p.counts.notes} ${plural(p.counts.notes, "Note", "Notes")}` : "Note"}
        </button>
        {p.onCardModeChange ? (
          <button
            type="button"
            className={`qm-sc-foot-btn qm-sc-research${p.cardMode === "research" ? " is-on" : ""}`}
            title={
              p.cardMode === "research"
                ? "Research mode doesn't count toward your word goals. Click to switch to Writing."
                : "Switch to Research mode, so it doesn't count toward your word goals"
            }
            onClick={() => setMode(p.cardMode === "research" ? "writing" : "research")}
          >
            <Icon name="search" />
          </button>
        ) : null}
        <input
          className="qm-sc-words"
          placeholder="WC"
          defaultValue={p.wordCount ?? ""}
          key={p.wordCount ?? "none"}
          onBlur={(e) => p.onWordCountChange?.(parseWords(e.target.value))}
          onKeyDown={(e) => e.key === "Enter" && (e.target as HTMLInputElement).blur()}
        />
      </div>
      <div className="qm-sc-kind">
        {p.onOpenTech && kind > 0 ? (
          <button type="button" className="qm-link" onClick={p.onOpenTech}>
            <Icon name="cap" /> {kindName}
          </button>
        ) : (
          <span>{kindName}</span>
        )}
      </div>
      {chooser ? (
        <ChapterPicker
          names={p.chapterNames}
          current={p.chapter}
          colorOf={p.colorOf}
          allowCreate={p.chapterRole !== "chapter-move"}
          canRename={p.chapterRole !== "chapter-move" ? p.canRenameChapter : undefined}
          removeLabel={p.chapterRole === "container" ? `Unlink ${group.one}` : "Remove chapter"}
          anchor={{ ...chooser, above: true }}
          onPick={(name) => takeChapter(name)}
          onRename={p.onRenameChapter}
          onRemove={() => p.onChapterTagChange?.(null)}
          onClose={() => setChooser(null)}
        />
      ) : null}
    </div>
  );
}

function questionLabel(counts: StackedCardProps["counts"]): string {
  if (!counts) return "+ Question";
  const q = counts.questions + counts.knowledge;
  if (q === 0) return "+ Question";
  if (counts.questions === 0) return `${counts.knowledge} Knowledge`;
  return `${q} ${q === 1 ? "Question" : "Questions"}`;
}
