// The Chapters view: act zones left to right, each with its chapter blocks
// in reading order and an end-of-zone drop area, and the pool of scenes no
// chapter holds below. Everything here is moved by dragging.

import { useMemo, useState, type DragEvent, type ReactNode } from "react";
import type { Board } from "../../model/board";
import type { CardPlace } from "../../model/chapterIndex";
import type { DragSource } from "../../dnd";
import { GROUP_LABEL, noteHtmlToText, type WritingStyle } from "../../../writer/model";
import { actZonesOf, MAX_ACT_ZONES, MIN_ACT_ZONES, orderedActZones } from "../model/acts";
import {
  CHAPTERS_VIEW_MIN_PX,
  STACK_POOL_MESSAGE,
  actZoneColumns,
  chapterBlockWidth,
  chapterBlocks,
  poolSceneDroppable,
  unallocatedSlots,
  unassignedCountText,
  type ChapterBlock,
  type ChapterDrag,
  type ChapterDropTarget,
  type ExternalChapterTarget,
  type PoolSearch,
} from "../model/chaptersViewModel";
import { boardLabels, chapterLabels } from "../model/sceneLabels";
import { stageLabel } from "../../model/cardStatus";
import { Icon } from "../../../kit/Icon";
import type { ArcBandEdit } from "../../arcband";
import { ArcBand } from "../../arcband/view";
import "./chapters.css";

/** The role a card is drawn in. */
export type ChapterCardRole = "primary" | "collapsed" | "beat";

/** The pool's operations. */
export interface PoolHandlers {
  search: PoolSearch;
  onSearch: (search: PoolSearch) => void;
  onNewScene: () => void;
  onTitleChange: (slot: number, title: string) => void;
  onActChange: (slot: number, act: string | null) => void;
  onMakeOwnChapter: (slot: number) => void;
  onOpen: (slot: number) => void;
}

/** Props of the Chapters view. */
export interface ChaptersViewProps {
  board: Board;
  chapterActMap: Readonly<Record<string, string>>;
  style: WritingStyle;
  expanded: readonly string[];
  trackOrder?: readonly string[];
  filtering?: boolean;
  arcChapters?: ReadonlySet<string>;
  passes?: (place: CardPlace) => boolean;
  /** True while a character filter is set (the zone ends then offer no add buttons). */
  characterFilter?: boolean;
  /** The slot whose editor is open, left out of the pool. */
  editingSlot?: number | null;
  /** The board's drag in progress (library cards, search results, notes, board cards), or null. */
  boardDrag: DragSource | null;
  /** Draws a card: a chapter's primary, its collapsed card, or a beat (a stacked card). */
  renderCard: (place: CardPlace, role: ChapterCardRole, block: ChapterBlock) => ReactNode;
  /** Draws the wave band over the chapter columns, when the arc band is on. */
  renderWaveBand?: () => ReactNode;
  onToggleExpanded: (chapter: string) => void;
  /** A drag of the view landed; the page runs `resolveChapterDrop` (after an undo snapshot when it changes anything). */
  onViewDrop: (drag: ChapterDrag, target: ChapterDropTarget) => void;
  /** A drag from outside the view landed (`boardDrag`). */
  onExternalDrop: (target: ExternalChapterTarget) => void;
  onRemoveFromChapters: (slot: number) => void;
  onExcludeBeat: (slot: number, stack: number) => void;
  onChapterActClick: (chapter: string) => void;
  onRenameAct: (index: number, name: string) => void;
  onRemoveLastAct: () => void;
  onAddAct: () => void;
  onAddToZone: (act: string, kind: "blank" | "empty") => void;
  pool: PoolHandlers;
  /** The arc band's edit road; without it the band is read-only. */
  onArcBandEdit?: (edit: ArcBandEdit) => boolean;
}

function shareAcross(e: DragEvent<HTMLElement>): number {
  const r = e.currentTarget.getBoundingClientRect();
  return r.width > 0 ? (e.clientX - r.left) / r.width : 0;
}

/** The Chapters view. */
export function ChaptersView(props: ChaptersViewProps) {
  const { board, chapterActMap, style } = props;
  const [drag, setDrag] = useState<ChapterDrag | null>(null);
  const [over, setOver] = useState<string | null>(null);
  const [rejected, setRejected] = useState<number | null>(null);
  const group = GROUP_LABEL[style] ?? GROUP_LABEL.book;
  const options = {
    chapterActMap,
    expanded: props.expanded,
    filtering: props.filtering,
    arcChapters: props.arcChapters,
    passes: props.passes,
  };
  const zones = useMemo(
    () => actZoneColumns(board, options),
    [board, chapterActMap, props.expanded, props.filtering, props.arcChapters, props.passes],
  );
  const allBlocks = useMemo(() => chapterBlocks(board, { chapterActMap }), [board, chapterActMap]);
  const labels = useMemo(
    () => ({ board: boardLabels(board, { trackOrder: props.trackOrder }), chapter: chapterLabels(board) }),
    [board, props.trackOrder],
  );
  const pool = useMemo(
    () => unallocatedSlots(board, props.pool.search, props.editingSlot ?? null),
    [board, props.pool.search, props.editingSlot],
  );
  const zoneNames = orderedActZones(actZonesOf(board));
  const dragging = drag !== null || props.boardDrag !== null;

  const begin = (d: ChapterDrag) => (e: DragEvent<HTMLElement>) => {
    e.stopPropagation();
    e.dataTransfer?.setData("text/plain", d.kind);
    if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
    setDrag(d);
  };
  const end = () => {
    setDrag(null);
    setOver(null);
  };
  const target = (key: string, onDrop: (e: DragEvent<HTMLElement>) => void) => ({
    onDragOver(e: DragEvent<HTMLElement>) {
      if (drag === null && props.boardDrag === null) return;
      if (drag?.kind === "orphan-slot" && !poolSceneDroppable(board, drag.slot) && !key.startsWith("zone:")) {
        setRejected(drag.slot);
        return;
      }
      e.preventDefault();
      e.stopPropagation();
      setOver(key);
    },
    onDragLeave() {
      setOver((cur) => (cur === key ? null : cur));
    },
    onDrop(e: DragEvent<HTMLElement>) {
      e.preventDefault();
      e.stopPropagation();
      onDrop(e);
      end();
    },
  });
  const dropOnChapter = (block: ChapterBlock, t: ChapterDropTarget, position: number | null) => {
    if (drag) props.onViewDrop(drag, t);
    else if (props.boardDrag) props.onExternalDrop({ kind: "chapter", chapter: block.name, position });
  };

  const width = Math.max(
    CHAPTERS_VIEW_MIN_PX,
    zones.reduce((sum, z) => sum + z.chapters.reduce((s, b) => s + chapterBlockWidth(b, 0) + 16, 0) + 120, 0),
  );

  return (
    <div className="qm-chapters" style={{ minWidth: width }}>
      {props.renderWaveBand ? <div className="qm-chapters-wave">{props.renderWaveBand()}</div> : null}
      <ArcBand board={board} chapters={allBlocks} onEdit={props.onArcBandEdit} />
      <div className="qm-zones">
        {zones.map((zone, zi) => {
          const zoneIndex = actZonesOf(board).indexOf(zone.act);
          const last = zi === zones.length - 1;
          return (
            <section className="qm-zone" key={zone.act}>
              <header className="qm-zone-head">
                <input
                  className="qm-zone-name"
                  defaultValue={zone.act}
                  key={zone.act}
                  onBlur={(e) => {
                    const name = e.target.value.replace(/\s+/g, " ").trim();
                    if (name === "" || name === zone.act) e.target.value = zone.act;
                    else props.onRenameAct(zoneIndex, name);
                  }}
                  onKeyDown={(e) => e.key === "Enter" && (e.target as HTMLInputElement).blur()}
                />
                {last && zoneNames.length > MIN_ACT_ZONES ? (
                  <button type="button" className="qm-icon-btn" title="Remove this act" onClick={props.onRemoveLastAct}>
                    ✕
                  </button>
                ) : null}
                {last && zoneNames.length < MAX_ACT_ZONES ? (
                  <button type="button" className="qm-link-btn" title="Add another act" onClick={props.onAddAct}>
                    + Act
                  </button>
                ) : null}
              </header>
              <div className="qm-zone-body">
                {zone.chapters.map((block) => (
                  <div className="qm-chapter-slot" key={block.name}>
                    <div
                      className={`qm-chapter-gap${over === `gap:${block.name}` ? " is-over" : ""}`}
                      {...target(`gap:${block.name}`, () => {
                        if (drag) props.onViewDrop(drag, { kind: "chapter-gap", chapter: block.name });
                        else props.onExternalDrop({ kind: "new-chapter", act: zone.act, before: block.name });
                      })}
                    />
                    <ChapterBlockView
                      block={block}
                      group={group}
                      labelOf={(p) => labels.chapter.labelOf(p.slot, p.stack) ?? labels.board(p.slot, p.stack)}
                      over={over === `block:${block.name}`}
                      renderCard={props.renderCard}
                      onHeaderDragStart={begin({ kind: "chapter-reorder", chapter: block.name })}
                      onCardDragStart={(p) =>
                        begin(
                          p.stack === null
                            ? { kind: "intra-chapter-card", slot: p.slot, chapter: block.name }
                            : { kind: "intra-chapter-beat", slot: p.slot, stack: p.stack, chapter: block.name },
                        )
                      }
                      onDragEnd={end}
                      blockTarget={target(`block:${block.name}`, (e) =>
                        dropOnChapter(block, { kind: "block", chapter: block.name, share: shareAcross(e) }, null),
                      )}
                      cardGapTarget={(i) =>
                        target(`cg:${block.name}:${i}`, () => {
                          const p = block.sequence[i];
                          if (!drag && props.boardDrag && p && p.stack !== null)
                            props.onExternalDrop({ kind: "beats", chapter: block.name, slot: p.slot, position: p.stack });
                          else
                            dropOnChapter(
                              block,
                              { kind: "card-gap", chapter: block.name, index: i },
                              block.primaries.filter((s) => block.sequence.findIndex((q) => q.slot === s && q.stack === null) < i).length,
                            );
                        })
                      }
                      overKey={over}
                      onToggle={() => props.onToggleExpanded(block.name)}
                      onActClick={() => props.onChapterActClick(block.name)}
                      onRemoveFromChapters={props.onRemoveFromChapters}
                      onExcludeBeat={props.onExcludeBeat}
                    />
                  </div>
                ))}
                <div
                  className={`qm-zone-end${over === `zone:${zone.act}` ? " is-over" : ""}`}
                  {...target(`zone:${zone.act}`, () => {
                    if (drag) props.onViewDrop(drag, { kind: "zone-end", act: zone.act });
                    else props.onExternalDrop({ kind: "new-chapter", act: zone.act, before: null });
                  })}
                >
                  {!dragging && !props.characterFilter ? (
                    <div className="qm-zone-add">
                      <button
                        type="button"
                        className="qm-link-btn"
                        title="Add blank scene card chapter to this act zone"
                        onClick={() => props.onAddToZone(zone.act, "blank")}
                      >
                        Add Blank Scene Card
                      </button>
                      <button
                        type="button"
                        className="qm-link-btn"
                        title="Add empty chapter to this act zone"
                        onClick={() => props.onAddToZone(zone.act, "empty")}
                      >
                        Add Empty Cell
                      </button>
                    </div>
                  ) : null}
                </div>
              </div>
            </section>
          );
        })}
      </div>
      <section className="qm-pool">
        <header className="qm-pool-head">
          <span className="qm-pool-title">Unallocated Scenes</span>
          <span className="qm-pool-count">{unassignedCountText(pool.length)}</span>
          <button
            type="button"
            className="qm-link-btn"
            title="Create a new blank scene in the unallocated pool"
            onClick={props.pool.onNewScene}
          >
            + New Scene
          </button>
          <input
            className="qm-pool-search"
            placeholder="Search unallocated scenes…"
            value={props.pool.search.text ?? ""}
            onChange={(e) => props.pool.onSearch({ ...props.pool.search, text: e.target.value })}
          />
        </header>
        <div className="qm-pool-cards">
          {pool.map((slot) => (
            <PoolCard
              key={slot}
              board={board}
              slot={slot}
              label={labels.board(slot)}
              zones={zoneNames}
              rejected={rejected === slot}
              groupLower={group.one.toLowerCase()}
              onDragStart={begin({ kind: "orphan-slot", slot })}
              onDragEnd={() => {
                end();
                setRejected(null);
              }}
              handlers={props.pool}
            />
          ))}
        </div>
      </section>
    </div>
  );
}

interface TargetProps {
  onDragOver: (e: DragEvent<HTMLElement>) => void;
  onDragLeave: () => void;
  onDrop: (e: DragEvent<HTMLElement>) => void;
}

interface ChapterBlockViewProps {
  block: ChapterBlock;
  group: { one: string; many: string };
  labelOf: (p: CardPlace) => string;
  over: boolean;
  overKey: string | null;
  renderCard: ChaptersViewProps["renderCard"];
  onHeaderDragStart: (e: DragEvent<HTMLElement>) => void;
  onCardDragStart: (p: CardPlace) => (e: DragEvent<HTMLElement>) => void;
  onDragEnd: () => void;
  blockTarget: TargetProps;
  cardGapTarget: (index: number) => TargetProps;
  onToggle: () => void;
  onActClick: () => void;
  onRemoveFromChapters: (slot: number) => void;
  onExcludeBeat: (slot: number, stack: number) => void;
}

function ChapterBlockView(p: ChapterBlockViewProps) {
  const { block } = p;
  const first = block.sequence[0];
  return (
    <div
      className={`qm-chapter${p.over ? " is-over" : ""}${block.expanded ? " is-expanded" : ""}`}
      style={{ width: chapterBlockWidth(block, 0), borderTopColor: block.color }}
      {...p.blockTarget}
    >
      <header className="qm-chapter-head" draggable onDragStart={p.onHeaderDragStart} onDragEnd={p.onDragEnd}>
        <span className="qm-chapter-dot" style={{ background: block.color }} />
        <span className="qm-chapter-name">{block.name}</span>
        <button type="button" className="qm-chapter-act" title="Click to change act" onClick={p.onActClick}>
          {block.act}
        </button>
        <span className="qm-chapter-count">
          ×{block.scenes} {block.scenes === 1 ? "scene" : "scenes"}
        </span>
        {block.collapsible ? (
          <button type="button" className="qm-link-btn" onClick={p.onToggle}>
            {block.expanded ? "Collapse" : "Expand"}
          </button>
        ) : null}
      </header>
      {block.primaries.length === 0 && block.sequence.length === 0 ? (
        <div className="qm-chapter-empty">Drop a scene or card here</div>
      ) : null}
      {!block.expanded && first ? (
        <div className="qm-chapter-card" draggable onDragStart={p.onHeaderDragStart} onDragEnd={p.onDragEnd}>
          {p.renderCard(first, "collapsed", block)}
        </div>
      ) : (
        <div className="qm-chapter-cards">
          {block.sequence.map((place, i) => (
            <div className="qm-chapter-cell" key={`${place.slot}.${place.stack ?? "p"}`}>
              <div className={`qm-card-gap${p.overKey === `cg:${block.name}:${i}` ? " is-over" : ""}`} {...p.cardGapTarget(i)} />
              <div className="qm-chapter-card" draggable onDragStart={p.onCardDragStart(place)} onDragEnd={p.onDragEnd}>
                <div className="qm-chapter-label">{p.labelOf(place)}</div>
                {p.renderCard(place, place.stack === null ? "primary" : "beat", block)}
                {place.stack === null ? (
                  <button
                    type="button"
                    className="qm-link-btn"
                    title="Remove from Chapters (card stays in Develop)"
                    onClick={() => p.onRemoveFromChapters(place.slot)}
                  >
                    − Remove from Chapters
                  </button>
                ) : (
                  <button
                    type="button"
                    className="qm-link-btn"
                    title="Exclude from Chapters (card stays in Develop)"
                    onClick={() => p.onExcludeBeat(place.slot, place.stack as number)}
                  >
                    − Exclude from Chapters
                  </button>
                )}
              </div>
            </div>
          ))}
          <div
            className={`qm-card-gap is-last${p.overKey === `cg:${block.name}:${block.sequence.length}` ? " is-over" : ""}`}
            {...p.cardGapTarget(block.sequence.length)}
          />
        </div>
      )}
    </div>
  );
}

interface PoolCardProps {
  board: Board;
  slot: number;
  label: string;
  zones: readonly string[];
  rejected: boolean;
  groupLower: string;
  onDragStart: (e: DragEvent<HTMLElement>) => void;
  onDragEnd: () => void;
  handlers: PoolHandlers;
}

function PoolCard({ board, slot, label, zones, rejected, onDragStart, onDragEnd, handlers }: PoolCardProps) {
  const title = typeof board.titles?.[slot] === "string" ? (board.titles[slot] as string) : "";
  const stacked = board.slotStacks?.[slot]?.length ?? 0;
  const chars = (board.sceneChars?.[slot] ?? []).filter((c): c is string => typeof c === "string").slice(0, 3);
  const location = typeof board.slotLocations?.[slot] === "string" ? (board.slotLocations[slot] as string) : null;
  const act = (board.slotActTags as unknown[] | undefined)?.[slot];
  const track = (board.chapterTitles ?? []).slice(0, slot + 1).reduce<string | null>((t, v) => (typeof v === "string" ? v : t), null);
  const status = typeof board.statuses?.[slot] === "string" ? (board.statuses[slot] as string) : null;
  const note = noteHtmlToText(board.notes?.[slot] ?? null);
  const [draft, setDraft] = useState(title);
  return (
    <div
      className={`qm-pool-card${stacked > 0 ? " has-stack" : ""}`}
      draggable
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      title={note.slice(0, 200)}
    >
      {stacked > 0 ? <div className="qm-pool-ghost" aria-hidden="true" /> : null}
      <div className="qm-pool-row">
        <button type="button" className="qm-icon-btn" title="Open in editor" onClick={() => handlers.onOpen(slot)}>
          ✎
        </button>
        <span className="qm-pool-label">{label}</span>
        {track ? <span className="qm-pool-track">{track}</span> : null}
        {stacked > 0 ? (
          <span className="qm-pool-stack" title={`Stack of ${stacked + 1} cards`}>
            ×{stacked + 1} stack
          </span>
        ) : null}
        {status ? <span className="qm-pool-stage">{stageLabel(status)}</span> : null}
      </div>
      <input
        className="qm-pool-title-field"
        placeholder="Untitled scene"
        value={draft}
        onChange={(e) => setDraft(e.target.value.replace(/[\r\n]+/g, " "))}
        onBlur={() => draft !== title && handlers.onTitleChange(slot, draft)}
        onKeyDown={(e) => e.key === "Enter" && (e.target as HTMLInputElement).blur()}
      />
      {chars.length > 0 ? <div className="qm-pool-chars">{chars.join(", ")}</div> : null}
      {location ? (
        <div className="qm-pool-location">
          <Icon name="pin" /> {location}
        </div>
      ) : null}
      <div className="qm-pool-acts">
        {zones.slice(0, 3).map((z) => (
          <button
            type="button"
            key={z}
            className={`qm-pool-act${act === z ? " is-on" : ""}`}
            onClick={() => handlers.onActChange(slot, act === z ? null : z)}
          >
            {z}
          </button>
        ))}
      </div>
      {stacked > 0 ? (
        <button
          type="button"
          className="qm-link-btn"
          title={`This is a stack of ${stacked + 1} cards. Make it its own chapter in the track.`}
          onClick={() => handlers.onMakeOwnChapter(slot)}
        >
          <Icon name="plus" /> Make its own chapter
        </button>
      ) : null}
      {rejected ? <div className="qm-pool-message">{STACK_POOL_MESSAGE}</div> : null}
    </div>
  );
}
