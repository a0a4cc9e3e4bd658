// "Moments" of one relationship: the summary line, a card per moment with its
// place, title, note, colour and scene actions, and "+ Add a moment".

import { useState } from "react";
import { ARC_TEMP_COLORS } from "../../../clinic/arcs/beatkeys/model";
import { liveActiveBoard } from "../../../planner/model";
import {
  REL_TREE_LIMITS,
  addMoment,
  deleteMoment,
  deviceIds,
  momentDeleteAsks,
  momentScene,
  momentSceneChoices,
  momentSummary,
  orderMoments,
  placeMoment,
  setMomentText,
  slotsWithAll,
  toggleMomentColour,
  unlinkMoment,
  type Relationship,
  type RelationshipMoment,
} from "../../mapmodel";
import type { MomentPlace } from "../../mapmodel";
import type { MapPanelProps } from "./panelProps";
import { Section } from "./PanelParts";

const COLD_TO_HOT = [...ARC_TEMP_COLORS].reverse();

export function MomentsSection(p: MapPanelProps & { rel: Relationship }) {
  const { m, rel, boards } = p;
  const { tree, inputs } = m;
  const listed = orderMoments(rel.moments ?? [], boards);
  const shared = slotsWithAll(inputs.slotCasts, rel.chars).length;
  return (
    <Section title="Moments">
      <p className="qm-charmap-hint">
        {listed.length === 0
          ? "A moment is where something changes between them. Keep it as an idea, or make it a scene."
          : momentSummary(
              shared,
              listed.map((l) => l.place),
            )}
      </p>
      {listed.map(({ moment, place }) => (
        <MomentCard key={moment.id} {...p} moment={moment} place={place} places={listed.map((l) => l.place)} />
      ))}
      <button type="button" className="qm-charmap-link" onClick={() => m.commit(addMoment(tree, rel.id, deviceIds))}>
        + Add a moment
      </button>
    </Section>
  );
}

function MomentCard(p: MapPanelProps & { rel: Relationship; moment: RelationshipMoment; place: MomentPlace; places: MomentPlace[] }) {
  const { m, rel, moment, place, boards, context } = p;
  const { tree } = m;
  const [title, setTitle] = useState(moment.title);
  const [note, setNote] = useState(moment.note);
  const [choosing, setChoosing] = useState<"scene" | "colour" | null>(null);
  const [asking, setAsking] = useState(false);
  const boardId = boards.activeBoardId;
  const choices = momentSceneChoices(m.inputs.slotCasts, rel.chars, p.places);
  const makeScene = () => {
    const slot = context.controller.addOrphanScene(momentScene(rel, moment));
    if (slot === null || boardId === null) return;
    // The new slot is on the live board, not yet in what this render read.
    const uid = liveActiveBoard(context.session.getState())?.slotUids?.[slot];
    m.commit(placeMoment(tree, rel.id, moment.id, { board: boardId, slot, ...(typeof uid === "string" ? { uid } : {}) }));
  };
  const link = (slot: number) => {
    if (boardId === null) return;
    const uid = boards.uidAt(slot, null);
    m.commit(placeMoment(tree, rel.id, moment.id, { board: boardId, slot, ...(uid ? { uid } : {}) }));
    setChoosing(null);
  };
  return (
    <div className="qm-charmap-moment-card" style={{ borderLeftColor: moment.color ?? "var(--qm-rule-strong)" }}>
      <div className="qm-charmap-moment-place">{place.text}</div>
      <input
        className="qm-charmap-input"
        placeholder="Name this moment"
        value={title}
        maxLength={REL_TREE_LIMITS.momentTitle}
        onChange={(e) => setTitle(e.target.value)}
        onBlur={() => title !== moment.title && m.commit(setMomentText(tree, rel.id, moment.id, "title", title))}
      />
      <textarea
        className="qm-charmap-input"
        placeholder="What changes between them here?"
        value={note}
        maxLength={REL_TREE_LIMITS.momentNote}
        rows={2}
        onChange={(e) => setNote(e.target.value)}
        onBlur={() => note !== moment.note && m.commit(setMomentText(tree, rel.id, moment.id, "note", note))}
      />
      <div className="qm-charmap-row-actions">
        {(place.kind === "idea" || place.kind === "gone") && (
          <button type="button" onClick={makeScene}>
            Make it a scene
          </button>
        )}
        {place.kind !== "here" && (
          <button type="button" onClick={() => setChoosing(choosing === "scene" ? null : "scene")}>
            Link to a scene
          </button>
        )}
        {place.kind === "here" && (
          <button type="button" onClick={() => context.controller.openBeatWriterAt(place.slot, place.stack)}>
            Go to scene
          </button>
        )}
        {place.kind !== "idea" && (
          <button type="button" onClick={() => m.commit(unlinkMoment(tree, rel.id, moment.id))}>
            Unlink
          </button>
        )}
        <button
          type="button"
          title="Temperature colour"
          aria-label="Temperature colour"
          className="qm-charmap-colour"
          style={{ background: moment.color ?? "transparent" }}
          onClick={() => setChoosing(choosing === "colour" ? null : "colour")}
        />
        <button
          type="button"
          aria-label="Delete moment"
          onClick={() => (momentDeleteAsks(moment) ? setAsking(true) : m.commit(deleteMoment(tree, rel.id, moment.id)))}
        >
          ×
        </button>
      </div>
      {asking && (
        <div className="qm-charmap-ask" role="alertdialog" aria-label="Delete this moment?">
          <span>Delete this moment?</span>
          <button type="button" onClick={() => setAsking(false)}>
            Keep
          </button>
          <button type="button" className="qm-charmap-danger" onClick={() => m.commit(deleteMoment(tree, rel.id, moment.id))}>
            Delete
          </button>
        </div>
      )}
      {choosing === "colour" && (
        <div className="qm-charmap-chooser">
          <span className="qm-charmap-muted">Cold → Hot</span>
          <div className="qm-charmap-colours">
            {COLD_TO_HOT.map((c) => (
              <button
                key={c}
                type="button"
                aria-label={c}
                aria-pressed={moment.color === c}
                className="qm-charmap-colour"
                style={{ background: c }}
                onClick={() => {
                  m.commit(toggleMomentColour(tree, rel.id, moment.id, c));
                  setChoosing(null);
                }}
              />
            ))}
          </div>
          <button
            type="button"
            className="qm-charmap-link"
            onClick={() => {
              m.commit(toggleMomentColour(tree, rel.id, moment.id, moment.color));
              setChoosing(null);
            }}
          >
            Clear colour
          </button>
        </div>
      )}
      {choosing === "scene" && (
        <div className="qm-charmap-chooser">
          <span className="qm-charmap-muted">Scenes they are both in</span>
          {choices.length === 0 ? (
            <p className="qm-charmap-hint">They share no scenes yet. Make it a scene instead.</p>
          ) : (
            <ul className="qm-charmap-scenes">
              {choices.map((c) => (
                <li key={c.slot}>
                  <button type="button" onClick={() => link(c.slot)}>
                    {boards.sceneText(c.slot)}
                    {c.hasMoment && <span className="qm-charmap-tag">Moment</span>}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
    </div>
  );
}
