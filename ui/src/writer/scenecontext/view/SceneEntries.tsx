// Motivations, Facts & Backstory of the characters on the card: a form to
// add one (character, kind, type or category, text) and the scene's entries
// with "Remove from scene".

import { useState, type KeyboardEvent } from "react";
import { ENTRY_KINDS, entryChoices, sceneEntriesOf, type EntryKind, type SceneEntry } from "../model";
import type { useSceneContext } from "./useSceneContext";
import { grow } from "./SceneGoals";

type Context = ReturnType<typeof useSceneContext>;

/** Props of `SceneEntries`. */
export interface SceneEntriesProps {
  chars: readonly string[];
  context: Context;
}

const PROMPTS: Readonly<Record<EntryKind, string>> = {
  motivation: "What drives them in this scene…",
  fact: "What is true of them…",
  backstory: "What happened to them before…",
};

const NO_SLOT = "This card has no place on the board yet, so facts and backstory cannot point to it.";

export function SceneEntries({ chars, context }: SceneEntriesProps) {
  const [char, setChar] = useState(chars.length === 1 ? chars[0] : "");
  const [kind, setKind] = useState<EntryKind>("motivation");
  const [code, setCode] = useState(entryChoices("motivation")[0].code);
  const [text, setText] = useState("");

  if (chars.length === 0) return <p className="qm-scx-empty">Add characters to this scene to get started.</p>;

  const entries = sceneEntriesOf({
    chars,
    slot: context.slot,
    motivations: context.motivations,
    facts: context.facts,
    backstory: context.backstory,
  });
  const choices = entryChoices(kind);
  const anyAdd = ENTRY_KINDS.some((k) => context.canAdd[k.kind]);
  const chooseKind = (next: EntryKind) => {
    setKind(next);
    setCode(entryChoices(next)[0].code);
  };
  const submit = () => {
    if (context.add(kind, char, code, text)) setText("");
  };
  const onKey = (e: KeyboardEvent<HTMLTextAreaElement>) => {
    if (e.key === "Enter" && !e.shiftKey) {
      e.preventDefault();
      submit();
    }
  };

  return (
    <div className="qm-scx-entries">
      {anyAdd ? (
        <div className="qm-scx-form">
          <div className="qm-scx-row">
            <select className="qm-scx-select" value={char} aria-label="Character" onChange={(e) => setChar(e.target.value)}>
              <option value="">Character...</option>
              {chars.map((n) => (
                <option key={n} value={n}>
                  {n}
                </option>
              ))}
            </select>
            <div className="qm-scx-kinds" role="group" aria-label="Kind of entry">
              {ENTRY_KINDS.map((k) => (
                <button
                  key={k.kind}
                  type="button"
                  className={`qm-scx-kind ${kind === k.kind ? "is-on" : ""}`}
                  aria-pressed={kind === k.kind}
                  disabled={!context.canAdd[k.kind]}
                  title={!context.canAdd[k.kind] && k.kind !== "motivation" ? NO_SLOT : undefined}
                  onClick={() => chooseKind(k.kind)}
                >
                  {k.label}
                </button>
              ))}
            </div>
          </div>
          <select
            className="qm-scx-select"
            value={code}
            aria-label={kind === "motivation" ? "Type" : "Category"}
            onChange={(e) => setCode(e.target.value)}
          >
            {choices.map((c) => (
              <option key={c.code} value={c.code}>
                {c.label}
              </option>
            ))}
          </select>
          <div className="qm-scx-row">
            <textarea
              className="qm-scx-grow qm-scx-text"
              rows={1}
              value={text}
              placeholder={PROMPTS[kind]}
              aria-label="Entry text"
              onChange={(e) => setText(e.target.value)}
              onInput={(e) => grow(e.currentTarget)}
              onKeyDown={onKey}
            />
            <button type="button" className="qm-scx-add" disabled={char === "" || text.trim() === ""} onClick={submit}>
              + Add
            </button>
          </div>
        </div>
      ) : null}
      {entries.length === 0 ? (
        <p className="qm-scx-empty">No entries for this scene yet. Add one above.</p>
      ) : (
        <ul className="qm-scx-list">
          {entries.map((entry) => (
            <EntryRow
              key={`${entry.kind}:${entry.char}:${entry.id}`}
              entry={entry}
              onRemove={context.canRemove(entry) ? context.remove : null}
            />
          ))}
        </ul>
      )}
    </div>
  );
}

function EntryRow({ entry, onRemove }: { entry: SceneEntry; onRemove: ((e: SceneEntry) => void) | null }) {
  return (
    <li className="qm-scx-entry">
      <span className="qm-scx-entry-head">
        <span className="qm-scx-entry-char">{entry.char}</span>
        <span className="qm-scx-chip" style={{ borderColor: entry.choice.color, color: entry.choice.color }}>
          {entry.choice.label}
        </span>
        {onRemove ? (
          <button
            type="button"
            className="qm-scx-remove"
            title="Remove from scene"
            aria-label="Remove from scene"
            onClick={() => onRemove(entry)}
          >
            ×
          </button>
        ) : null}
      </span>
      <span className="qm-scx-entry-text">{entry.text}</span>
    </li>
  );
}
