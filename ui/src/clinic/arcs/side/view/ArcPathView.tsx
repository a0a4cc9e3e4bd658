// The path view: an arc's scenes as one chain across the page, a smooth line
// through them that rises with the board's guide curve, and one card per
// step with its role, scene, excerpt, cast, card and the step's note.

import { createPortal } from "react-dom";
import { Modal } from "../../../../kit/Modal";
import { chapterLabels } from "../../../../planner/chapters";
import { pageCardCache } from "../../../../planner/view";
import { sdtLine } from "../../../../library/sdt";
import { arcNoteKey, arcStatusLabel, arcTypeOf } from "../../model";
import { PATH_ROW_H, PATH_STEP_DX, SIDE_TEXTS, pathLine, pathPoints, pathRoleColor, pathSteps, stepNumber, type SideArc } from "../model";
import { StepNoteField, stepNote } from "./StepNoteField";
import { projectArcWords } from "./arcPlaces";
import type { SideContext } from "./useSideContext";

const CARD_W = 200;
const text = (v: unknown) => (typeof v === "string" ? v : "");

export function ArcPathView({ ctx, arc, onClose }: { ctx: SideContext; arc: SideArc; onClose(): void }) {
  const texts = SIDE_TEXTS[ctx.kind];
  const type = arcTypeOf(ctx.kind, arc.type);
  const name = text(ctx.kind === "sq" ? arc.text : arc.name).trim() || `Untitled ${texts.noun}`;
  const steps = pathSteps(ctx.kind, arc, ctx.places);
  const points = pathPoints(steps, ctx.board.guideCurve);
  const chapters = chapterLabels(ctx.board);
  const width = Math.max(CARD_W, PATH_STEP_DX * (steps.length - 1) + CARD_W);
  const named = Array.isArray(arc.plannerIds) ? arc.plannerIds : [];
  const boardNames =
    ctx.kind !== "kn" && ctx.boards.length > 1 && named.length > 0 ? ctx.boards.filter((b) => named.includes(b.id)).map((b) => b.name) : [];
  const b = ctx.board;
  const keys = steps.map((s) => arcNoteKey(ctx.kind, arc, b.id, ctx.index, s.place.slot, s.place.stack));
  const wordAt = keys.map((key) => stepNote(arc, key)?.word ?? null);
  // The words already on this arc, the nearest steps first, for the picker's suggestions.
  const wordsNear = (k: number) =>
    wordAt
      .map((w, i) => ({ w, d: Math.abs(i - k) }))
      .filter((x): x is { w: string; d: number } => x.w !== null && x.d > 0)
      .sort((x, y) => x.d - y.d)
      .map((x) => x.w);
  const projectWords = projectArcWords(ctx.records);
  // Drawn over the whole page, outside the side panel's scrolling box.
  return createPortal(
    <Modal title={name} onDismiss={onClose} closeButton width={Math.min(1400, Math.max(560, width + 64))} className="qm-arcpath">
      <div className="qm-arcpath-head">
        <span className="qm-arcside-pill is-on" style={{ background: type.color, borderColor: type.color }}>
          {type.label}
        </span>
        <span className="qm-arcpath-status">{arcStatusLabel(ctx.kind, arc.status)}</span>
        <span className="qm-arcside-muted">{steps.length === 1 ? "1 scene in chain" : `${steps.length} scenes in chain`}</span>
        {boardNames.length > 0 ? <span className="qm-arcside-muted">{boardNames.join(" · ")}</span> : null}
      </div>
      {steps.length === 0 ? (
        <p className="qm-arcside-muted">{texts.pathEmpty}</p>
      ) : (
        <div className="qm-arcpath-scroll">
          <svg className="qm-arcpath-line" width={width} height={PATH_ROW_H} viewBox={`0 0 ${width} ${PATH_ROW_H}`} aria-hidden="true">
            <path d={pathLine(points)} fill="none" stroke={type.color} strokeWidth={2} strokeOpacity={0.7} />
            {steps.map((s, k) => (
              <g key={k}>
                <circle cx={points[k].x} cy={points[k].y} r={6} fill={pathRoleColor(ctx.kind, arc, s.role)} />
                <text x={points[k].x + 10} y={points[k].y + 4} className="qm-arcpath-num">
                  {stepNumber(k)}
                </text>
              </g>
            ))}
          </svg>
          <div className="qm-arcpath-cards" style={{ width }}>
            {steps.map((s, k) => {
              const { slot, stack } = s.place;
              const kind = stack === null ? b.slotIds[slot] : b.slotStacks?.[slot]?.[stack];
              const summary = typeof kind === "number" ? pageCardCache.get(kind) : undefined;
              const chars = (stack === null ? b.sceneChars?.[slot] : null) ?? [];
              const excerpt = stack === null ? text(b.beatDescs?.[slot]) || text((b.slotSynopses as unknown[] | undefined)?.[slot]) : "";
              const chapter = chapters.labelOf(slot, stack);
              const label = ctx.words.labelOf(s.place);
              const band = s.role === "start" ? texts.pathWords.start : s.role === "end" ? texts.pathWords.end : texts.pathWords.mid;
              return (
                <article key={k} className="qm-arcpath-card" style={{ left: PATH_STEP_DX * k, width: CARD_W }}>
                  <div className="qm-arcpath-band" style={{ background: pathRoleColor(ctx.kind, arc, s.role) }}>
                    {band}
                    {s.role === "end" ? " ✓" : ""}
                  </div>
                  <div className="qm-arcpath-where">{chapter ? `${chapter} · Scene ${label}` : `Scene ${label}`}</div>
                  <div className="qm-arcpath-title">{ctx.names.title(slot, stack) ?? `Scene ${label}`}</div>
                  {excerpt ? <p className="qm-arcpath-excerpt">{excerpt}</p> : null}
                  {chars.length > 0 ? (
                    <div className="qm-arcside-chips">
                      {chars.slice(0, 4).map((c) => (
                        <span
                          key={c}
                          className="qm-arcside-chip is-on is-small"
                          style={{ background: ctx.colorOf(c), borderColor: ctx.colorOf(c) }}
                        >
                          {c}
                        </span>
                      ))}
                    </div>
                  ) : null}
                  {summary ? (
                    <div className="qm-arcpath-tech">
                      <strong>{summary.name}</strong>
                      {summary.categoryName ? ` · ${summary.categoryName}` : ""}
                      <div>{sdtLine(summary, { glyph: true })}</div>
                    </div>
                  ) : null}
                  <StepNoteField
                    kind={ctx.kind}
                    arc={arc}
                    slot={slot}
                    service={ctx.service}
                    noteKey={keys[k]}
                    width={CARD_W - 16}
                    words={{
                      arcWords: wordsNear(k),
                      projectWords,
                      role: s.role,
                      context: [chapter ?? `Scene ${label}`, ctx.names.title(slot, stack), name].filter(Boolean).join(" · "),
                    }}
                  />
                </article>
              );
            })}
          </div>
        </div>
      )}
    </Modal>,
    document.body,
  );
}
