// A scene's goals and its characters' motivations: the scene's goal,
// conflict and outcome, then in three steps a character, a kind of
// motivation and that character's entries of the kind for this scene.

import { useMemo, useState, type CSSProperties } from "react";
import { Modal } from "../../kit/Modal";
import { characterColor, chipInk } from "../../kit/palettes";
import { MOTIVATION_TYPES, motivationType, newEntryId, type SlotMotivationMap } from "../model";
import "./characterMotivations.css";

/** A scene's goal, conflict and outcome. */
export interface SceneGoals {
  goal: string | null;
  conflict: string | null;
  outcome: string | null;
}

/** Props of `CharacterMotivationsDialog`. */
export interface CharacterMotivationsDialogProps {
  /** The card's title, else its name, else "Scene". */
  title: string;
  goals: SceneGoals | null;
  onGoalsChange?: (goals: SceneGoals) => void;
  /** The scene's own characters. */
  sceneChars: readonly string[];
  allChars: readonly string[];
  charColors: Readonly<Record<string, string>>;
  /** The motivations linked to this scene, per character. */
  motivations: SlotMotivationMap;
  onMotivationsChange: (map: SlotMotivationMap) => void;
  /** A character picked who is not in the scene joins it. */
  onAddToScene: (name: string) => void;
  onClose: () => void;
}

const GOAL_FIELDS: readonly { key: keyof SceneGoals; label: string; placeholder: string }[] = [
  { key: "goal", label: "Scene Goal", placeholder: "What does the protagonist want in this scene?" },
  { key: "conflict", label: "Scene Conflict", placeholder: "What stands in the way?" },
  { key: "outcome", label: "Scene Outcome", placeholder: "What changes by the end of this scene?" },
];

function Chip({
  name,
  colors,
  chosen,
  onPick,
}: {
  name: string;
  colors: Readonly<Record<string, string>>;
  chosen: boolean;
  onPick: () => void;
}) {
  const bg = characterColor(name, colors);
  const style: CSSProperties = chosen ? { background: bg, color: chipInk(bg) } : { borderColor: bg };
  return (
    <button type="button" className={`qm-cm-chip${chosen ? " is-chosen" : ""}`} style={style} aria-pressed={chosen} onClick={onPick}>
      {name}
    </button>
  );
}

/** The Stack Goals and Character Motivations dialog of a scene. */
export function CharacterMotivationsDialog(p: CharacterMotivationsDialogProps) {
  const [goals, setGoals] = useState<SceneGoals>(p.goals ?? { goal: null, conflict: null, outcome: null });
  const [map, setMap] = useState<SlotMotivationMap>(p.motivations);
  const [chosen, setChosen] = useState<string | null>(p.sceneChars[0] ?? Object.keys(p.motivations)[0] ?? null);
  const [type, setType] = useState<string>("what");
  const [typed, setTyped] = useState("");
  const [draft, setDraft] = useState("");

  const chips = useMemo(() => {
    const out = [...p.sceneChars];
    for (const n of Object.keys(map)) if (!out.includes(n) && (map[n]?.length ?? 0) > 0) out.push(n);
    if (chosen && !out.includes(chosen)) out.push(chosen);
    return out;
  }, [p.sceneChars, map, chosen]);

  const query = typed.trim().toLowerCase();
  const matches = query === "" ? [] : p.allChars.filter((n) => !chips.includes(n) && n.toLowerCase().includes(query)).slice(0, 6);
  const exact = p.allChars.some((n) => n.toLowerCase() === query) || chips.some((n) => n.toLowerCase() === query);

  const kind = motivationType(type);
  const entries = chosen ? (map[chosen] ?? []).filter((e) => motivationType(e.type).type === kind.type) : [];

  const writeGoals = (key: keyof SceneGoals, value: string) => {
    const next = { ...goals, [key]: value.trim() === "" ? null : value };
    setGoals(next);
    p.onGoalsChange?.(next);
  };

  const writeMap = (next: SlotMotivationMap) => {
    setMap(next);
    p.onMotivationsChange(next);
  };

  const pick = (name: string) => {
    const clean = name.trim();
    if (clean === "") return;
    if (!p.sceneChars.includes(clean)) p.onAddToScene(clean);
    setChosen(clean);
    setTyped("");
  };

  const add = () => {
    const text = draft.trim();
    if (!chosen || text === "") return;
    writeMap({ ...map, [chosen]: [...(map[chosen] ?? []), { id: newEntryId(), type: kind.type, text }] });
    setDraft("");
  };

  const edit = (id: string, text: string) => {
    if (!chosen) return;
    writeMap({ ...map, [chosen]: (map[chosen] ?? []).map((e) => (e.id === id ? { ...e, text } : e)) });
  };

  const remove = (id: string) => {
    if (!chosen) return;
    const rest = (map[chosen] ?? []).filter((e) => e.id !== id);
    const next = { ...map };
    if (rest.length > 0) next[chosen] = rest;
    else delete next[chosen];
    writeMap(next);
  };

  return (
    <Modal title={p.title} onDismiss={p.onClose} closeButton width={620} className="qm-cm">
      {p.onGoalsChange ? (
        <section className="qm-cm-section">
          <h3 className="qm-cm-heading">Stack Goals</h3>
          {GOAL_FIELDS.map((f) => (
            <label key={f.key} className="qm-cm-goal">
              <span className="qm-cm-label">{f.label}</span>
              <textarea
                rows={1}
                placeholder={f.placeholder}
                value={goals[f.key] ?? ""}
                onChange={(e) => writeGoals(f.key, e.target.value)}
              />
            </label>
          ))}
        </section>
      ) : null}
      <section className="qm-cm-section">
        <h3 className="qm-cm-heading">Character Motivations</h3>
        <div className="qm-cm-step">
          <span className="qm-cm-step-no">1</span> Character
        </div>
        <div className="qm-cm-chips">
          {chips.map((n) => (
            <Chip key={n} name={n} colors={p.charColors} chosen={n === chosen} onPick={() => setChosen(n)} />
          ))}
          <span className="qm-cm-picker">
            <input
              className="qm-cm-input"
              placeholder="+ character"
              value={typed}
              onChange={(e) => setTyped(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === "Enter") pick(matches[0] ?? typed);
              }}
            />
            {query !== "" ? (
              <span className="qm-cm-menu" role="listbox">
                {matches.map((n) => (
                  <button key={n} type="button" className="qm-menu-row" onClick={() => pick(n)}>
                    {n}
                  </button>
                ))}
                {!exact ? (
                  <button type="button" className="qm-menu-row" onClick={() => pick(typed)}>
                    Create “{typed.trim()}”
                  </button>
                ) : null}
              </span>
            ) : null}
          </span>
        </div>
        <div className="qm-cm-step">
          <span className="qm-cm-step-no">2</span> Motivation Type
        </div>
        <div className="qm-cm-types">
          {MOTIVATION_TYPES.map((t) => (
            <button
              key={t.type}
              type="button"
              className={`qm-cm-type${t.type === kind.type ? " is-chosen" : ""}`}
              style={{ "--qm-cm-type": t.color } as CSSProperties}
              aria-pressed={t.type === kind.type}
              onClick={() => setType(t.type)}
            >
              {t.label}
            </button>
          ))}
        </div>
        <p className="qm-cm-desc">{kind.desc}</p>
        <div className="qm-cm-step">
          <span className="qm-cm-step-no">3</span> {chosen ? `${kind.label}: ${chosen}` : "Entries"}
        </div>
        {!chosen ? (
          <p className="qm-cm-empty">Select a character above to continue.</p>
        ) : entries.length === 0 ? (
          <p className="qm-cm-empty">
            {chosen} has no {kind.label} entries yet. Add them below.
          </p>
        ) : (
          <ul className="qm-cm-entries">
            {entries.map((e) => (
              <li key={e.id} className="qm-cm-entry" style={{ borderLeftColor: kind.color }}>
                <input aria-label={`${kind.label} entry`} value={e.text} onChange={(ev) => edit(e.id, ev.target.value)} />
                <button type="button" className="qm-icon-button" aria-label="Remove entry" onClick={() => remove(e.id)}>
                  ✕
                </button>
              </li>
            ))}
          </ul>
        )}
        <div className="qm-cm-add">
          <input
            className="qm-cm-input"
            disabled={!chosen}
            placeholder={chosen ? `${kind.label} for ${chosen}…` : "Select a character first…"}
            value={draft}
            onChange={(e) => setDraft(e.target.value)}
            onKeyDown={(e) => e.key === "Enter" && add()}
          />
          <button type="button" className="qm-button" disabled={!chosen || draft.trim() === ""} onClick={add}>
            Add
          </button>
        </div>
      </section>
      <div className="qm-cm-actions">
        <button type="button" className="qm-button qm-button-primary" onClick={p.onClose}>
          Done
        </button>
      </div>
    </Modal>
  );
}
