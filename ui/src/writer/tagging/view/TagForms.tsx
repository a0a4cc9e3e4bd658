// The small forms of the tag popover: a character's motivation, fact or
// backstory; story knowledge; a new story question or plant. Each calls back
// with what was chosen; the popover makes the item and its marker.

import { useState } from "react";
import { newItemText, type TagKind } from "../model";

/** The phrase as a form shows it: its first 120 characters in curly quotes. */
function quoted(phrase: string): string {
  const chars = [...phrase];
  return `\u201c${chars.length > 120 ? `${chars.slice(0, 120).join("")}…` : phrase}\u201d`;
}

function KindSelect({
  label,
  kinds,
  value,
  onChange,
}: {
  label: string;
  kinds: readonly TagKind[];
  value: string;
  onChange(v: string): void;
}) {
  return (
    <label className="qm-tag-field">
      <span>{label}</span>
      <select value={value} onChange={(e) => onChange(e.target.value)}>
        {kinds.map((k) => (
          <option key={k.type} value={k.type}>
            {k.label}
          </option>
        ))}
      </select>
    </label>
  );
}

/** The foot of a form: "Cancel" back to the menu, and its one action. */
function FormButtons({ action, disabled, onBack }: { action: string; disabled?: boolean; onBack(): void }) {
  return (
    <div className="qm-tag-buttons">
      <button type="button" onClick={onBack}>
        Cancel
      </button>
      <button type="submit" className="is-primary" disabled={disabled}>
        {action}
      </button>
    </div>
  );
}

export interface CharacterFormProps {
  title: string;
  phrase: string;
  characters: readonly string[];
  /** Preselected character; "" for none. */
  initialCharacter: string;
  kindLabel: "Type" | "Category";
  kinds: readonly TagKind[];
  onSave(character: string, kind: string): void;
  onBack(): void;
}

/** "Save as Motivation", "Save as Fact" or "Save as Backstory". */
export function CharacterForm(p: CharacterFormProps) {
  const [character, setCharacter] = useState(p.initialCharacter);
  const [kind, setKind] = useState(p.kinds[0].type);
  return (
    <form
      className="qm-tag-form"
      onSubmit={(e) => {
        e.preventDefault();
        if (character) p.onSave(character, kind);
      }}
    >
      <h4>Save as {p.title}</h4>
      <p className="qm-tag-phrase">{quoted(p.phrase)}</p>
      <label className="qm-tag-field">
        <span>Character</span>
        <select value={character} onChange={(e) => setCharacter(e.target.value)} autoFocus>
          {p.initialCharacter === "" ? <option value="">Choose a character…</option> : null}
          {p.characters.map((c) => (
            <option key={c} value={c}>
              {c}
            </option>
          ))}
        </select>
      </label>
      {p.characters.length === 0 ? <p className="qm-tag-empty">Add characters to the project first.</p> : null}
      <KindSelect label={p.kindLabel} kinds={p.kinds} value={kind} onChange={setKind} />
      <FormButtons action="Save" disabled={!character} onBack={p.onBack} />
    </form>
  );
}

export interface KnowledgeFormProps {
  phrase: string;
  kinds: readonly TagKind[];
  onSave(kind: string): void;
  onBack(): void;
}

/** "Save as Story Knowledge". */
export function KnowledgeForm(p: KnowledgeFormProps) {
  const [kind, setKind] = useState(p.kinds[0].type);
  return (
    <form
      className="qm-tag-form"
      onSubmit={(e) => {
        e.preventDefault();
        p.onSave(kind);
      }}
    >
      <h4>Save as Story Knowledge</h4>
      <p className="qm-tag-phrase">{quoted(p.phrase)}</p>
      <KindSelect label="Type" kinds={p.kinds} value={kind} onChange={setKind} />
      <FormButtons action="Save" onBack={p.onBack} />
    </form>
  );
}

export interface NewItemFormProps {
  title: string;
  placeholder: string;
  kinds: readonly TagKind[];
  initialKind: string;
  /** Makes the item and tags it; false keeps the form open. */
  onCreate(text: string, kind: string): boolean;
  onBack(): void;
}

/** "New Story Question" or "New Plant": a text, a type, and "Create & Tag". */
export function NewItemForm(p: NewItemFormProps) {
  const [text, setText] = useState("");
  const [kind, setKind] = useState(p.initialKind);
  return (
    <form
      className="qm-tag-form"
      onSubmit={(e) => {
        e.preventDefault();
        const clean = newItemText(text);
        if (clean !== null) p.onCreate(clean, kind);
      }}
    >
      <h4>{p.title}</h4>
      <input
        type="text"
        value={text}
        placeholder={p.placeholder}
        aria-label={p.placeholder}
        autoFocus
        onChange={(e) => setText(e.target.value)}
      />
      <KindSelect label="Type" kinds={p.kinds} value={kind} onChange={setKind} />
      <FormButtons action="Create & Tag" onBack={p.onBack} />
    </form>
  );
}
