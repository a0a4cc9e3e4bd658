// The New Project dialog: a starting structure by category, the story's
// name, the writing record and schedule choices, and the script paper.

import { useMemo, useState, type KeyboardEvent } from "react";
import { Modal } from "../../../kit/Modal";
import {
  STARTERS,
  STARTER_CATEGORIES,
  actBars,
  cleanTargetText,
  starterChips,
  starterFooter,
  targetUnit,
  targetValue,
  typicalTarget,
  type ScriptPaper,
  type StarterOptions,
  type StarterTemplate,
} from "../model";
import { WritingRecordExplainer } from "../../reports/record/view";
import "./starters.css";

/** Props of `NewProjectDialog`. */
export interface NewProjectDialogProps {
  /** The settings' screenplay paper, the choice offered first. */
  defaultScriptPaper: ScriptPaper;
  onCreate: (starter: StarterTemplate, options: StarterOptions) => void;
  onClose: () => void;
}

/** The starters of one category, grouped under their sections in order of first appearance. */
function sectionsOf(category: string): { section: string | null; starters: StarterTemplate[] }[] {
  const out: { section: string | null; starters: StarterTemplate[] }[] = [];
  for (const s of STARTERS) {
    if (s.category !== category) continue;
    const section = s.section ?? null;
    const group = out.find((g) => g.section === section);
    if (group) group.starters.push(s);
    else out.push({ section, starters: [s] });
  }
  return out;
}

function StarterCard({ starter, chosen, onChoose }: { starter: StarterTemplate; chosen: boolean; onChoose: () => void }) {
  return (
    <button
      type="button"
      className={chosen ? "qm-starter-card qm-starter-card-chosen" : "qm-starter-card"}
      aria-pressed={chosen}
      onClick={onChoose}
      data-starter={starter.id}
    >
      <span className="qm-starter-bars" aria-hidden="true">
        {actBars(starter).map((b, i) => (
          <span key={i} style={{ flexGrow: b.share, background: b.colour }} />
        ))}
      </span>
      <span className="qm-starter-name">{starter.name}</span>
      <span className="qm-starter-desc">{starter.description}</span>
      <span className="qm-starter-chips">
        {starterChips(starter).map((c) => (
          <span key={c} className="qm-starter-chip">
            {c}
          </span>
        ))}
      </span>
    </button>
  );
}

/** "New Project": choose a starting structure, then Create Project. */
export function NewProjectDialog({ defaultScriptPaper, onCreate, onClose }: NewProjectDialogProps) {
  const [chosen, setChosen] = useState<StarterTemplate>(STARTERS[0]);
  const [category, setCategory] = useState<string>(STARTERS[0].category);
  const [storyName, setStoryName] = useState("");
  const [keepRecord, setKeepRecord] = useState(false);
  const [explaining, setExplaining] = useState(false);
  const [schedule, setSchedule] = useState(true);
  const [target, setTarget] = useState("");
  const [deadline, setDeadline] = useState("");
  const [paper, setPaper] = useState<ScriptPaper>(defaultScriptPaper);

  const counts = useMemo(() => new Map(STARTER_CATEGORIES.map((c) => [c.id, STARTERS.filter((s) => s.category === c.id).length])), []);
  const sections = useMemo(() => sectionsOf(category), [category]);
  const style = chosen.writingStyle;
  const unit = targetUnit(style);
  const typical = typicalTarget(chosen.wordCountHint, unit);
  const [summary, written] = starterFooter(chosen, style);

  const create = () =>
    onCreate(chosen, {
      keepWritingRecord: keepRecord,
      writingStyle: style,
      storyName,
      scriptPaper: paper,
      schedule: { on: schedule, target: targetValue(target), deadline: deadline || null },
    });

  const onNameKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      e.preventDefault();
      create();
    }
  };

  return (
    <Modal
      title="New Project"
      subtitle="Choose a starting structure. You can adjust everything after."
      onDismiss={onClose}
      closeButton
      width={980}
      className="qm-new-project"
    >
      <input
        className="qm-new-project-name"
        type="text"
        placeholder="What's your story called?"
        aria-label="Story name"
        value={storyName}
        onChange={(e) => setStoryName(e.target.value)}
        onKeyDown={onNameKey}
        data-autofocus
      />
      <div className="qm-new-project-body">
        <nav className="qm-new-project-categories" aria-label="Categories">
          {STARTER_CATEGORIES.map((c) => (
            <button
              key={c.id}
              type="button"
              className={c.id === category ? "qm-starter-category qm-starter-category-chosen" : "qm-starter-category"}
              aria-pressed={c.id === category}
              onClick={() => setCategory(c.id)}
            >
              <span>{c.label}</span>
              <span className="qm-starter-count">{counts.get(c.id)}</span>
            </button>
          ))}
        </nav>
        <div className="qm-new-project-starters">
          {sections.map((g) => (
            <section key={g.section ?? ""}>
              {g.section && <h3 className="qm-starter-section">{g.section}</h3>}
              <div className="qm-starter-grid">
                {g.starters.map((s) => (
                  <StarterCard key={s.id} starter={s} chosen={s.id === chosen.id} onChoose={() => setChosen(s)} />
                ))}
              </div>
            </section>
          ))}
        </div>
      </div>
      <div className="qm-new-project-options">
        <label className="qm-starter-option">
          <input type="checkbox" checked={keepRecord} onChange={(e) => setKeepRecord(e.target.checked)} />
          <span>
            <strong>Keep a Writing Record</strong>
            <span className="qm-starter-hint">
              {keepRecord
                ? "The record starts with the project: a private account of how it gets written, kept on this computer."
                : "Off. Turn it on to keep a private account of how this project gets written, kept on this computer."}
            </span>
            <button
              type="button"
              className="qm-starter-learn"
              onClick={(e) => {
                // Inside the option's label: the click opens the explainer and leaves the box as it is.
                e.preventDefault();
                setExplaining(true);
              }}
            >
              Learn more
            </button>
          </span>
        </label>
        <div className="qm-starter-option">
          <label className="qm-starter-option-head">
            <input type="checkbox" checked={schedule} onChange={(e) => setSchedule(e.target.checked)} />
            <strong>Add to my Schedule</strong>
          </label>
          {schedule && (
            <div className="qm-starter-schedule">
              <input
                type="text"
                inputMode="numeric"
                placeholder={unit === "pages" ? "Target pages" : "Target words"}
                aria-label={unit === "pages" ? "Target pages" : "Target words"}
                value={target}
                onChange={(e) => setTarget(cleanTargetText(e.target.value))}
              />
              {typical !== null && (
                <button type="button" className="qm-button qm-starter-typical" onClick={() => setTarget(typical.toLocaleString("en-US"))}>
                  Typical: {typical.toLocaleString("en-US")} {unit}
                </button>
              )}
              <input type="date" aria-label="Deadline" value={deadline} onChange={(e) => setDeadline(e.target.value)} />
              <p className="qm-starter-hint">
                Both are optional and can be changed any time in Word Count, so leave them blank if you don&apos;t have them yet.
                {unit === "pages" && " Pages are measured from your script once it has about five; until then Today counts words."}
              </p>
            </div>
          )}
        </div>
      </div>
      <footer className="qm-new-project-footer">
        <div className="qm-new-project-summary">
          <span>{summary}</span>
          <span className="qm-starter-hint">{written}</span>
        </div>
        {style === "script" && (
          <label className="qm-starter-paper">
            <span>Script paper</span>
            <select value={paper} onChange={(e) => setPaper(e.target.value === "a4" ? "a4" : "letter")}>
              <option value="letter">US Letter</option>
              <option value="a4">A4</option>
            </select>
          </label>
        )}
        <div className="qm-modal-actions">
          <button type="button" className="qm-button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" className="qm-button qm-button-primary" onClick={create}>
            Create Project
          </button>
        </div>
      </footer>
      {explaining ? <WritingRecordExplainer onClose={() => setExplaining(false)} onTurnOn={() => setKeepRecord(true)} /> : null}
    </Modal>
  );
}
