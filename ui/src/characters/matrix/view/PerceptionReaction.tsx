// One reaction of Perceptions: being written, collapsed, or opened with its
// kind, "Make a connection", another from the same person, its orphan scene,
// delete and the first scene the two share.

import { useState } from "react";
import { MOTIVATION_TYPES, type CharProfiles } from "../../model";
import { LINK_TYPES, linkTypeOf, type LinkTypeId, type PerceptionResponse } from "../../matrixmodel";
import { addedText, entriesOfType } from "../model/entryTexts";

export interface ReactionEditorProps {
  who: string;
  another: boolean;
  onSave(text: string): void;
  onCancel(): void;
}

/** The field a reaction is written in: Cmd+Enter or Ctrl+Enter saves, Escape cancels. */
export function ReactionEditor({ who, another, onSave, onCancel }: ReactionEditorProps) {
  const [text, setText] = useState("");
  return (
    <div className="qm-cmm-reaction qm-cmm-reaction-edit">
      <textarea
        className="qm-cmm-input qm-cmm-notes"
        autoFocus
        aria-label={`How ${who} sees this`}
        placeholder={another ? `Another way ${who} sees this…` : `How does ${who} see this? What do they feel, do or want because of it?`}
        value={text}
        onChange={(e) => setText(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && (e.metaKey || e.ctrlKey)) {
            e.preventDefault();
            onSave(text);
          } else if (e.key === "Escape") onCancel();
        }}
      />
      <div className="qm-cmm-card-actions">
        <button type="button" className="qm-cmm-mini qm-cmm-primary" title="Save this reaction" onClick={() => onSave(text)}>
          Confirm
        </button>
        <button type="button" className="qm-cmm-mini" title="Close without saving" onClick={onCancel}>
          Collapse
        </button>
      </div>
    </div>
  );
}

export interface ReactionCardProps {
  response: PerceptionResponse;
  profiles: CharProfiles;
  /** "From scene …, the first scene they share", or null when they share none. */
  sharedScene: { slot: number; name: string } | null;
  added: number;
  onType(type: LinkTypeId): void;
  onConnect(entry: { type: string; entryId: string }): void;
  onAnother(): void;
  onOrphan(): void;
  onDelete(): void;
  onOpenScene(slot: number): void;
}

function ConnectPicker({
  who,
  profiles,
  onPick,
  onCancel,
}: {
  who: string;
  profiles: CharProfiles;
  onPick(e: { type: string; entryId: string }): void;
  onCancel(): void;
}) {
  const has = (profiles[who] ?? []).length > 0;
  return (
    <div className="qm-cmm-picker">
      {has ? <p>Which of {who}’s motivations does this touch?</p> : <p>{who} has no motivations yet. Add them in the Matrix first.</p>}
      {MOTIVATION_TYPES.map((t) => {
        const entries = entriesOfType(profiles, who, t.type);
        if (entries.length === 0) return null;
        return (
          <div key={t.type} className="qm-cmm-picker-type">
            <span className="qm-cmm-sel-type">{t.label}</span>
            {entries.map((e) => (
              <button
                key={String(e.id)}
                type="button"
                className="qm-cmm-mini"
                onClick={() => onPick({ type: t.type, entryId: String(e.id) })}
              >
                {typeof e.text === "string" ? e.text : ""}
              </button>
            ))}
          </div>
        );
      })}
      <button type="button" className="qm-cmm-mini" onClick={onCancel}>
        Cancel
      </button>
    </div>
  );
}

/** A saved reaction. */
export function ReactionCard(p: ReactionCardProps) {
  const [open, setOpen] = useState(false);
  const [picking, setPicking] = useState(false);
  const r = p.response;
  const type = linkTypeOf(r.linkType);
  const shared = p.sharedScene;
  if (!open) {
    return (
      <button type="button" className="qm-cmm-reaction" title="Open this reaction" onClick={() => setOpen(true)}>
        <span className="qm-cmm-reaction-text">{r.text}</span>
        <span className="qm-cmm-muted">{type ? `${r.char} sees it as a ${type.label.toLowerCase()}` : r.char}</span>
      </button>
    );
  }
  return (
    <div className="qm-cmm-reaction qm-cmm-reaction-open">
      <button type="button" className="qm-cmm-reaction-text qm-cmm-plain" title="Collapse" onClick={() => setOpen(false)}>
        {r.text}
      </button>
      <p className="qm-cmm-muted">How does {r.char} see it?</p>
      <div className="qm-cmm-card-actions">
        {LINK_TYPES.map((t) => (
          <button
            key={t.id}
            type="button"
            className="qm-cmm-mini"
            aria-pressed={r.linkType === t.id}
            title={r.linkType === t.id ? "Clear" : t.desc}
            style={r.linkType === t.id ? { background: t.fill, color: t.ink } : { borderColor: t.color }}
            onClick={() => p.onType(t.id)}
          >
            {t.label}
          </button>
        ))}
      </div>
      {picking ? (
        <ConnectPicker
          who={r.char}
          profiles={p.profiles}
          onPick={(e) => {
            setPicking(false);
            p.onConnect(e);
          }}
          onCancel={() => setPicking(false)}
        />
      ) : (
        <div className="qm-cmm-card-actions">
          <button
            type="button"
            className="qm-cmm-mini"
            title={`Join this to one of ${r.char}'s motivations as a connection`}
            onClick={() => setPicking(true)}
          >
            Make a connection
          </button>
          <button type="button" className="qm-cmm-mini" onClick={p.onAnother}>
            + Another from {r.char}
          </button>
          {p.added > 0 ? <span className="qm-cmm-added">{addedText(p.added)}</span> : null}
          <button type="button" className="qm-cmm-mini qm-cmm-primary" onClick={p.onOrphan}>
            {p.added > 0 ? "Add another" : "Add to Orphan Scenes"}
          </button>
          <button type="button" className="qm-cmm-mini" title="Delete this reaction" aria-label="Delete this reaction" onClick={p.onDelete}>
            ×
          </button>
        </div>
      )}
      {shared ? (
        <button type="button" className="qm-cmm-link" onClick={() => p.onOpenScene(shared.slot)}>
          From {shared.name}, the first scene they share
        </button>
      ) : (
        <p className="qm-cmm-muted">They share no scene yet</p>
      )}
    </div>
  );
}
