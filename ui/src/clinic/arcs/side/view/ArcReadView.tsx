// An open arc read at a glance: its pills, title and summary, then its story
// path, details and notes on three tabs.

import { useState } from "react";
import { arcRef, arcStatusColor, arcStatusLabel, arcTypeOf, samePlace } from "../../model";
import { SIDE_TEXTS, arcChars, arcSummary, boardIsOn, sceneChoices, type SideArc } from "../model";
import { arcPlaceRows, otherBoardChoices, taggedNotes, type PlaceRow } from "./arcPlaces";
import { SceneSelect } from "./SceneSelect";
import { ArcTextField } from "./ArcTextField";
import type { SideContext } from "./useSideContext";
import { withAwayStep, withStep } from "../model";

type Tab = "path" | "details" | "notes";

export interface ArcReadViewProps {
  ctx: SideContext;
  arc: SideArc;
  onCollapse(): void;
  onEdit(): void;
  onPath(): void;
}

function TempDot({ color }: { color: string | null }) {
  return color ? (
    <span className="qm-arcside-dot" title="Temperature" style={{ background: color }} />
  ) : (
    <span className="qm-arcside-dot is-none" title="No temperature set" />
  );
}

function PathRow({ ctx, row, word }: { ctx: SideContext; row: PlaceRow; word: string }) {
  return (
    <li className="qm-arcside-pathrow">
      <div className="qm-arcside-pathwhere">
        {word} · {row.where}
      </div>
      <button
        type="button"
        className="qm-arcside-link"
        title="Open in the Beat Writer"
        onClick={() => ctx.host.openCard(row.place.slot, row.place.stack)}
      >
        {row.title}
      </button>
      <TempDot color={row.note?.color ?? null} />
      {row.note && row.note.note.trim() !== "" ? <div className="qm-arcside-pathnote">{row.note.note}</div> : null}
    </li>
  );
}

function EndRow({ ctx, row, word, away }: { ctx: SideContext; row: PlaceRow | null; word: string; away: string | undefined }) {
  if (row)
    return (
      <ul className="qm-arcside-pathlist">
        <PathRow ctx={ctx} row={row} word={word} />
      </ul>
    );
  return (
    <div className="qm-arcside-pathrow">
      <div className="qm-arcside-pathwhere">
        {word} · {away ?? "Not set yet"}
      </div>
    </div>
  );
}

function StoryPath({ ctx, arc, onPath }: { ctx: SideContext; arc: SideArc; onPath(): void }) {
  const texts = SIDE_TEXTS[ctx.kind];
  const rows = arcPlaceRows(ctx, arc);
  const [adding, setAdding] = useState(false);
  const used = [rows.start?.place, rows.end?.place, ...rows.steps.map((s) => s.place)];
  const choices = adding
    ? [...sceneChoices(ctx.board, ctx.names, (p) => used.some((u) => samePlace(u, p))), ...otherBoardChoices(ctx, arc)]
    : [];
  const awayOf = (role: string) => rows.away.filter((a) => a.role === role);
  const stepCount = rows.steps.length + awayOf("mid").length;
  return (
    <div className="qm-arcside-path">
      <EndRow ctx={ctx} row={rows.start} word={texts.readWords.start} away={awayOf("start")[0]?.boardName} />
      <div className="qm-arcside-pathsteps">
        <span>
          {texts.readWords.mid} · {stepCount === 1 ? "1 scene" : `${stepCount} scenes`}
        </span>
        <button type="button" className="qm-arcside-add" title="Link a scene already on the board" onClick={() => setAdding((a) => !a)}>
          + add
        </button>
      </div>
      {adding ? (
        <SceneSelect
          choices={choices}
          value=""
          placeholder="Choose a scene…"
          ariaLabel={`${texts.steps.label}: link a scene`}
          onChoose={(c) => {
            setAdding(false);
            if (!c) return;
            const board = c.board;
            ctx.service.replace(ctx.kind, arc.id, (a) =>
              board ? withAwayStep(a, { board: board.id, uid: c.uid, ...c.place }) : withStep(ctx.kind, a, c.place, c.uid),
            );
          }}
        />
      ) : null}
      <ul className="qm-arcside-pathlist">
        {rows.steps.map((s) => (
          <PathRow key={`${s.index}`} ctx={ctx} row={s} word={texts.readWords.mid} />
        ))}
        {awayOf("mid").map((a, i) => (
          <li key={`away-${i}`} className="qm-arcside-pathrow is-away">
            {texts.readWords.mid} · {a.boardName}
          </li>
        ))}
      </ul>
      <EndRow ctx={ctx} row={rows.end} word={texts.readWords.end} away={awayOf("end")[0]?.boardName} />
      <button type="button" className="qm-arcside-viewpath" onClick={onPath}>
        View path ↗
      </button>
    </div>
  );
}

function Details({ ctx, arc, onEdit }: { ctx: SideContext; arc: SideArc; onEdit(): void }) {
  const chars = arcChars(arc);
  const list = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
  const misdirection = ctx.records.knowledgeItems.find((k) => (k as { id?: unknown }).id === arc.corrects) as
    { name?: unknown } | undefined;
  return (
    <div className="qm-arcside-details">
      <div className="qm-arcside-label">Characters</div>
      {chars.length > 0 ? (
        <div className="qm-arcside-chips">
          {chars.map((c) => (
            <span key={c} className="qm-arcside-chip is-on" style={{ background: ctx.colorOf(c), borderColor: ctx.colorOf(c) }}>
              {c}
            </span>
          ))}
        </div>
      ) : (
        <p className="qm-arcside-muted">No characters tagged yet.</p>
      )}
      <button type="button" className="qm-arcside-add" onClick={onEdit}>
        Edit characters
      </button>
      {ctx.kind === "kn" && arc.type === "correction" && misdirection ? (
        <>
          <div className="qm-arcside-label">Corrects Misdirection</div>
          <p>{typeof misdirection.name === "string" && misdirection.name.trim() !== "" ? misdirection.name : "Untitled misdirection"}</p>
        </>
      ) : null}
      {ctx.kind === "kn" && arc.type === "hidden-context" ? (
        <>
          <div className="qm-arcside-label">What&apos;s really going on</div>
          <p>{typeof arc.truth === "string" && arc.truth !== "" ? arc.truth : "—"}</p>
          <div className="qm-arcside-label">Who knows</div>
          <p>{list(arc.knownBy).join(", ") || "—"}</p>
          <div className="qm-arcside-label">Kept in the dark</div>
          <p>{list(arc.inTheDark).join(", ") || "—"}</p>
        </>
      ) : null}
      {ctx.boards.length > 1 ? (
        <>
          <div className="qm-arcside-label">Boards</div>
          <p>
            {ctx.boards
              .filter((b) => boardIsOn(arc.plannerIds, b.id))
              .map((b) => b.name)
              .join(", ")}
          </p>
        </>
      ) : null}
      <div className="qm-arcside-label">Status</div>
      <p style={{ color: arcStatusColor(ctx.kind, arc.status) }}>{arcStatusLabel(ctx.kind, arc.status)}</p>
    </div>
  );
}

function Notes({ ctx, arc }: { ctx: SideContext; arc: SideArc }) {
  const texts = SIDE_TEXTS[ctx.kind];
  const rows = arcPlaceRows(ctx, arc);
  const withNotes = [rows.start, ...rows.steps, rows.end].filter((r): r is PlaceRow => !!r && !!r.note && r.note.note.trim() !== "");
  const word = { start: texts.readWords.start, mid: texts.readWords.mid, end: texts.readWords.end };
  const sticky = taggedNotes(ctx, arcRef(ctx.kind, arc.id));
  return (
    <div className="qm-arcside-notes">
      <div className="qm-arcside-label">Narrative notes</div>
      <ArcTextField
        kind={ctx.kind}
        arc={arc}
        service={ctx.service}
        field="notes"
        label="Narrative notes"
        placeholder={texts.notesPlaceholder}
      />
      {withNotes.length > 0 ? (
        <>
          <div className="qm-arcside-label">Step notes</div>
          <ul className="qm-arcside-pathlist">
            {withNotes.map((r) => (
              <li key={r.noteKey} className="qm-arcside-pathrow">
                <div className="qm-arcside-pathwhere">
                  {word[r.role]} · {r.where}
                </div>
                <div className="qm-arcside-pathnote">{r.note!.note}</div>
              </li>
            ))}
          </ul>
        </>
      ) : null}
      {sticky.length > 0 ? (
        <ul className="qm-arcside-sticky">
          {sticky.map((n) => (
            <li key={n.id}>{n.text}</li>
          ))}
        </ul>
      ) : (
        <p className="qm-arcside-muted">No notes tagged to this {texts.noun} yet.</p>
      )}
    </div>
  );
}

export function ArcReadView({ ctx, arc, onCollapse, onEdit, onPath }: ArcReadViewProps) {
  const [tab, setTab] = useState<Tab>("path");
  const texts = SIDE_TEXTS[ctx.kind];
  const type = arcTypeOf(ctx.kind, arc.type);
  const name = (ctx.kind === "sq" ? arc.text : arc.name) as unknown;
  const warning = ctx.orderWarning(arc);
  return (
    <div className="qm-arcside-read">
      <div className="qm-arcside-pillrow">
        <span className="qm-arcside-pill is-on" style={{ background: type.color, borderColor: type.color }}>
          {type.label}
        </span>
        <span
          className="qm-arcside-pill"
          style={{ color: arcStatusColor(ctx.kind, arc.status), borderColor: arcStatusColor(ctx.kind, arc.status) }}
        >
          {arcStatusLabel(ctx.kind, arc.status)}
        </span>
        <button type="button" className="qm-arcside-icon" aria-label="Collapse" onClick={onCollapse}>
          ▴
        </button>
      </div>
      <h3 className="qm-arcside-readtitle">{typeof name === "string" && name.trim() !== "" ? name : `Untitled ${texts.noun}`}</h3>
      <p className="qm-arcside-summary">{arcSummary(ctx.kind, arc, ctx.places, ctx.words)}</p>
      {warning ? <p className="qm-arcside-warning">{warning}</p> : null}
      <div className="qm-arcside-tabs" role="tablist">
        {(
          [
            ["path", "Story path"],
            ["details", "Details"],
            ["notes", "Notes"],
          ] as const
        ).map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={`qm-arcside-tab${tab === id ? " is-on" : ""}`}
            onClick={() => setTab(id)}
          >
            {label}
          </button>
        ))}
      </div>
      {tab === "path" ? <StoryPath ctx={ctx} arc={arc} onPath={onPath} /> : null}
      {tab === "details" ? <Details ctx={ctx} arc={arc} onEdit={onEdit} /> : null}
      {tab === "notes" ? <Notes ctx={ctx} arc={arc} /> : null}
      <div className="qm-arcside-actions">
        <button type="button" className="qm-button" onClick={onCollapse}>
          Collapse
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={onEdit}>
          Edit Arc
        </button>
      </div>
    </div>
  );
}
