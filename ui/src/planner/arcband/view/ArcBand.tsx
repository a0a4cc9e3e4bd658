// The chapter arc band above the Chapters view: the board's story-structure
// stages laid along its slots, each named in place, a node between two
// stages with "−" to take it out, "+" offered at a free slot boundary near
// the pointer, and each chapter's number over its first main card with a
// tick for every card it holds. Hidden while the switch is off.

import { useCallback, useMemo, useState, type PointerEvent } from "react";
import type { Board } from "../../model/board";
import {
  arcBandShape,
  arcStages,
  bandSlotCount,
  boundaryNear,
  chapterMarks,
  insertNode,
  removeNode,
  renameStage,
  slotShare,
  stagePrompt,
  type ChapterCards,
} from "../model";
import type { ArcBandEdit } from "../arcBandEdits";
import { useArcBandShown } from "./useArcBandMenu";
import { StageLabel } from "./StageLabel";
import "./arcband.css";

export interface ArcBandProps {
  board: Board;
  /** Every chapter of the board in chapter order. */
  chapters: readonly ChapterCards[];
  /** The edit road; without it the band can be read but not changed. Answers true when the board changed. */
  onEdit?: (edit: ArcBandEdit) => boolean;
}

const pct = (share: number) => `${(share * 100).toFixed(4)}%`;

export function ArcBand(props: ArcBandProps) {
  const shown = useArcBandShown();
  return shown ? <ArcBandStrip {...props} /> : null;
}

function ArcBandStrip({ board, chapters, onEdit }: ArcBandProps) {
  const shape = useMemo(() => arcBandShape(board), [board]);
  const slotCount = bandSlotCount(board);
  const stages = useMemo(() => arcStages(shape, slotCount), [shape, slotCount]);
  const marks = useMemo(() => chapterMarks(chapters, slotCount), [chapters, slotCount]);
  const [offer, setOffer] = useState<number | null>(null);
  const [focusStage, setFocusStage] = useState<number | null>(null);
  const clearFocus = useCallback(() => setFocusStage(null), []);
  const prompt = stagePrompt(stages.length);
  const share = (slot: number) => slotShare(slot, Math.max(1, slotCount));

  const onPointerMove = (e: PointerEvent<HTMLDivElement>) => {
    if (!onEdit) return;
    // Over a node or a button the pointer is using what is there.
    if ((e.target as HTMLElement).closest(".qm-arc-band-node, .qm-arc-band-add")) return;
    const r = e.currentTarget.getBoundingClientRect();
    setOffer(boundaryNear(shape, r.width > 0 ? (e.clientX - r.left) / r.width : 0, slotCount, r.width));
  };
  const addNode = (slot: number) => {
    let stage: number | null = null;
    const changed = onEdit?.((s, n) => {
      const out = insertNode(s, slot, n);
      stage = out?.stage ?? null;
      return out?.shape ?? null;
    });
    setOffer(null);
    if (changed && stage !== null) setFocusStage(stage);
  };

  return (
    <div
      className="qm-arc-band"
      role="group"
      aria-label="Story structure arc"
      data-slots={slotCount}
      onPointerMove={onPointerMove}
      onPointerLeave={() => setOffer(null)}
    >
      <div className="qm-arc-band-chapters" aria-hidden="true">
        {marks.numbers.map((m) => (
          <span key={m.chapter} className="qm-arc-band-number" style={{ left: pct(m.share), borderColor: m.color }} title={m.chapter}>
            {m.number}
          </span>
        ))}
        {marks.ticks.map((t) => (
          <span key={t.key} className="qm-arc-band-tick" style={{ left: pct(t.share), background: t.color }} />
        ))}
      </div>
      <div className="qm-arc-band-stages">
        {stages.map((st) => (
          <div
            key={st.index}
            className={`qm-arc-band-stage${st.index % 2 === 1 ? " is-odd" : ""}`}
            style={{ left: pct(share(st.start)), width: pct(share(st.end) - share(st.start)) }}
            data-stage={st.index}
          >
            <StageLabel
              label={st.label}
              name={st.name}
              idle={stages.length <= 1 ? prompt : st.name}
              prompt={prompt}
              readOnly={!onEdit}
              focusNow={focusStage === st.index}
              onFocused={clearFocus}
              onCommit={(text) => onEdit?.((s) => renameStage(s, st.index, text))}
            />
          </div>
        ))}
        {stages.slice(1).map((st, i) => (
          <div key={`node-${i}`} className="qm-arc-band-node" style={{ left: pct(share(st.start)) }} data-node={i}>
            {onEdit ? (
              <button
                type="button"
                className="qm-arc-band-remove"
                title="Remove this node. The cards stay; only the line and its name go."
                aria-label={`Remove the node before ${st.name}`}
                onClick={() => onEdit((s) => removeNode(s, i))}
              >
                −
              </button>
            ) : null}
          </div>
        ))}
        {offer !== null ? (
          <button
            type="button"
            className="qm-arc-band-add"
            style={{ left: pct(share(offer)) }}
            title="Add a stage node here"
            aria-label="Add a stage node here"
            data-slot={offer}
            onClick={() => addNode(offer)}
          >
            +
          </button>
        ) : null}
      </div>
    </div>
  );
}
