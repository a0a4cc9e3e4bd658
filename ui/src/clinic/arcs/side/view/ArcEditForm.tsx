// An arc in edit mode: its type, the knowledge extras, characters, boards and
// status, its start, steps and end chosen from the board's scenes (or made new
// in Orphan Scenes), its notes, and Remove, View path and Confirm.

import { awayOf, type ArcAnchor } from "../../../../planner/model";
import { ARC_KIND_META, arcStatusLabel, samePlace, type ArcRole } from "../../model";
import {
  SIDE_TEXTS,
  arcChars,
  boardIsOn,
  placeValue,
  sceneChoices,
  toggleBoard,
  toggleKnower,
  toggleName,
  withEnd,
  withStart,
  withoutStep,
  withStep,
  type FieldText,
  type SideArc,
} from "../model";
import { arcPlaceRows } from "./arcPlaces";
import { CharacterChips } from "./CharacterChips";
import { FieldLabel } from "./FieldLabel";
import { SceneSelect } from "./SceneSelect";
import { ArcTextField } from "./ArcTextField";
import type { SideContext } from "./useSideContext";

export interface ArcEditFormProps {
  ctx: SideContext;
  arc: SideArc;
  onRemoved(): void;
  onPath(): void;
  onConfirm(): void;
}

const AWAY_TITLE = "This scene is on another board. Open that board to change it.";

function NewScene({ ctx, arc, role }: { ctx: SideContext; arc: SideArc; role: ArcRole }) {
  return (
    <button
      type="button"
      className="qm-arcside-add"
      title="Makes a new scene in Orphan Scenes and links it to this step."
      onClick={() => ctx.host.newScene(ctx.kind, arc.id, role)}
    >
      + new
    </button>
  );
}

function AwayChip({ name, onUnlink }: { name: string; onUnlink?: () => void }) {
  return (
    <span className="qm-arcside-awaychip" title={AWAY_TITLE}>
      {name}
      {onUnlink ? (
        <button type="button" className="qm-arcside-x" aria-label="Unlink this scene" title="Unlink this scene" onClick={onUnlink}>
          ✕
        </button>
      ) : null}
    </span>
  );
}

function EndField({ ctx, arc, role, text }: { ctx: SideContext; arc: SideArc; role: "start" | "end"; text: FieldText }) {
  const rows = arcPlaceRows(ctx, arc);
  const here = role === "start" ? rows.start : rows.end;
  const away = rows.away.find((a) => a.role === role);
  const choices = sceneChoices(ctx.board, ctx.names, () => false, here?.place ?? null);
  const set = role === "start" ? withStart : withEnd;
  const unlinkAway = () =>
    ctx.service.replace(ctx.kind, arc.id, (a) => {
      const was = awayOf(a);
      if (!was) return a;
      const next = { ...was, [role]: null as ArcAnchor | null };
      const empty = !next.start && !next.end && next.mids.length === 0;
      return { ...a, away: empty ? null : next };
    });
  return (
    <div className="qm-arcside-group">
      <FieldLabel text={text} filled={!!here || !!away}>
        <NewScene ctx={ctx} arc={arc} role={role} />
      </FieldLabel>
      <SceneSelect
        choices={choices}
        value={here ? placeValue(here.place) : ""}
        placeholder={SIDE_TEXTS[ctx.kind].unplaced}
        ariaLabel={text.label}
        onChoose={(c) => ctx.service.replace(ctx.kind, arc.id, (a) => set(ctx.kind, a, c?.place ?? null, c?.uid ?? null))}
      />
      {away ? <AwayChip name={away.boardName} onUnlink={here ? undefined : unlinkAway} /> : null}
    </div>
  );
}

function StepsField({ ctx, arc }: { ctx: SideContext; arc: SideArc }) {
  const text = SIDE_TEXTS[ctx.kind].steps;
  const rows = arcPlaceRows(ctx, arc);
  const used = [rows.start?.place, rows.end?.place, ...rows.steps.map((s) => s.place)];
  const choices = sceneChoices(ctx.board, ctx.names, (p) => used.some((u) => samePlace(u, p)));
  const awaySteps = rows.away.filter((a) => a.role === "mid");
  return (
    <div className="qm-arcside-group">
      <FieldLabel text={text} filled={rows.steps.length + awaySteps.length > 0}>
        <NewScene ctx={ctx} arc={arc} role="mid" />
      </FieldLabel>
      <div className="qm-arcside-chips">
        {rows.steps.map((s) => (
          <span key={s.index} className="qm-arcside-stepchip">
            {s.title}
            <button
              type="button"
              className="qm-arcside-x"
              aria-label={`Remove ${s.title}`}
              onClick={() => ctx.service.replace(ctx.kind, arc.id, (a) => withoutStep(ctx.kind, a, s.index))}
            >
              ✕
            </button>
          </span>
        ))}
        {awaySteps.map((a, i) => (
          <AwayChip key={`away-${i}`} name={a.boardName} />
        ))}
      </div>
      <SceneSelect
        choices={choices}
        value=""
        placeholder="+ add scene…"
        ariaLabel={`${text.label}: add a scene`}
        onChoose={(c) => c && ctx.service.replace(ctx.kind, arc.id, (a) => withStep(ctx.kind, a, c.place, c.uid))}
      />
    </div>
  );
}

function KnowledgeExtras({ ctx, arc }: { ctx: SideContext; arc: SideArc }) {
  if (arc.type === "correction") {
    const misdirections = ctx.records.knowledgeItems.filter(
      (k): k is SideArc => typeof k === "object" && k !== null && (k as SideArc).type === "misdirection" && (k as SideArc).id !== arc.id,
    );
    if (misdirections.length === 0) return null;
    return (
      <div className="qm-arcside-group">
        <FieldLabel
          text={{ label: "Corrects Misdirection", hint: "Point this correction at the misdirection it puts right." }}
          filled={typeof arc.corrects === "string"}
        />
        <select
          className="qm-arcside-select"
          aria-label="Corrects Misdirection"
          value={typeof arc.corrects === "string" ? arc.corrects : ""}
          onChange={(e) => ctx.service.patch("kn", arc.id, { corrects: e.target.value === "" ? null : e.target.value })}
        >
          <option value="">(not linked)</option>
          {misdirections.map((m) => (
            <option key={m.id} value={m.id}>
              {typeof m.name === "string" && m.name.trim() !== "" ? m.name : "Untitled misdirection"}
            </option>
          ))}
        </select>
      </div>
    );
  }
  if (arc.type !== "hidden-context") return null;
  const names = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
  const truth = typeof arc.truth === "string" ? arc.truth : "";
  return (
    <>
      <div className="qm-arcside-group">
        <FieldLabel
          text={{ label: "What's really going on", hint: "What is really going on, which you know and the reader does not yet." }}
          filled={truth !== ""}
        />
        <ArcTextField
          kind="kn"
          arc={arc}
          service={ctx.service}
          field="truth"
          label="What's really going on"
          placeholder="The truth behind what the reader sees…"
        />
      </div>
      {(["knownBy", "inTheDark"] as const).map((field) => (
        <div key={field} className="qm-arcside-group">
          <FieldLabel
            text={
              field === "knownBy"
                ? { label: "Who knows", hint: "The characters who are in on it." }
                : { label: "Kept in the dark", hint: "The characters it is being kept from." }
            }
            filled={names(arc[field]).length > 0}
          />
          <CharacterChips
            cast={ctx.cast}
            chosen={names(arc[field])}
            colorOf={ctx.colorOf}
            label={field === "knownBy" ? "Who knows" : "Kept in the dark"}
            onToggle={(name) => ctx.service.replace("kn", arc.id, (a) => toggleKnower(a, field, name))}
          />
        </div>
      ))}
    </>
  );
}

export function ArcEditForm({ ctx, arc, onRemoved, onPath, onConfirm }: ArcEditFormProps) {
  const texts = SIDE_TEXTS[ctx.kind];
  const meta = ARC_KIND_META[ctx.kind];
  const chars = arcChars(arc);
  const status = typeof arc.status === "string" ? arc.status : "open";
  const warning = ctx.orderWarning(arc);
  const allBoards = ctx.boards.map((b) => b.id);
  return (
    <div className="qm-arcside-edit">
      <div className="qm-arcside-group">
        <FieldLabel text={{ label: "Type", hint: texts.typeHint }} filled={typeof arc.type === "string" && arc.type !== ""} />
        <ctx.TypePills
          kind={ctx.kind}
          value={typeof arc.type === "string" ? arc.type : ""}
          onChange={(type) => ctx.service.patch(ctx.kind, arc.id, { type })}
        />
      </div>
      {ctx.kind === "kn" ? <KnowledgeExtras ctx={ctx} arc={arc} /> : null}
      <div className="qm-arcside-group">
        <FieldLabel text={{ label: "Characters", hint: texts.charactersHint }} filled={chars.length > 0}>
          {chars.length > 0 ? (
            <button type="button" className="qm-arcside-add" onClick={() => ctx.service.patch(ctx.kind, arc.id, { charNames: [] })}>
              clear
            </button>
          ) : null}
        </FieldLabel>
        {ctx.cast.length > 0 ? (
          <CharacterChips
            cast={ctx.cast}
            chosen={chars}
            colorOf={ctx.colorOf}
            label="Characters"
            onToggle={(name) => ctx.service.patch(ctx.kind, arc.id, { charNames: toggleName(chars, name) })}
          />
        ) : (
          <p className="qm-arcside-muted">No characters on the board yet.</p>
        )}
      </div>
      {ctx.boards.length > 1 ? (
        <div className="qm-arcside-group">
          <FieldLabel
            text={{ label: "Boards", hint: texts.boardsHint }}
            filled={Array.isArray(arc.plannerIds) && arc.plannerIds.length > 0}
          />
          <div className="qm-arcside-chips">
            {ctx.boards.map((b) => {
              const on = boardIsOn(arc.plannerIds, b.id);
              return (
                <button
                  key={b.id}
                  type="button"
                  className={`qm-arcside-chip${on ? " is-on is-board" : ""}`}
                  aria-pressed={on}
                  onClick={() => ctx.service.patch(ctx.kind, arc.id, { plannerIds: toggleBoard(arc.plannerIds, b.id, allBoards) })}
                >
                  {b.name}
                </button>
              );
            })}
          </div>
        </div>
      ) : null}
      <div className="qm-arcside-group">
        <FieldLabel text={{ label: "Status", hint: texts.statusHint }} filled={status !== "open"} />
        <select
          className="qm-arcside-select"
          aria-label="Status"
          value={status}
          onChange={(e) => ctx.service.patch(ctx.kind, arc.id, { status: e.target.value })}
        >
          {["open", meta.closedStatus, "dropped"].map((s) => (
            <option key={s} value={s}>
              {arcStatusLabel(ctx.kind, s)}
            </option>
          ))}
        </select>
      </div>
      {warning ? <p className="qm-arcside-warning">{warning}</p> : null}
      <EndField ctx={ctx} arc={arc} role="start" text={texts.start} />
      <StepsField ctx={ctx} arc={arc} />
      <EndField ctx={ctx} arc={arc} role="end" text={texts.end} />
      <div className="qm-arcside-group">
        <div className="qm-arcside-label">Notes</div>
        <ArcTextField kind={ctx.kind} arc={arc} service={ctx.service} field="notes" label="Notes" placeholder={texts.notesPlaceholder} />
      </div>
      <div className="qm-arcside-actions">
        <button
          type="button"
          className="qm-button qm-arcside-remove"
          onClick={() => {
            ctx.service.remove(ctx.kind, arc.id);
            onRemoved();
          }}
        >
          Remove
        </button>
        <button type="button" className="qm-button" onClick={onPath}>
          View path
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={onConfirm}>
          Confirm
        </button>
      </div>
    </div>
  );
}
