// A field of names on a note (characters, locations): chips that can be
// removed, and a chooser of the project's names not on it yet.

export interface TagListProps {
  label: string;
  values: readonly string[];
  choices: readonly string[];
  onAdd(v: string): void;
  onRemove(v: string): void;
}

export function TagList({ label, values, choices, onAdd, onRemove }: TagListProps) {
  const left = choices.filter((c) => !values.includes(c));
  return (
    <div className="qm-notes-field">
      <span className="qm-notes-field-label">{label}</span>
      <div className="qm-notes-tags">
        {values.map((v) => (
          <span key={v} className="qm-notes-tag">
            {v}
            <button type="button" aria-label={`Remove ${v}`} onClick={() => onRemove(v)}>
              ×
            </button>
          </span>
        ))}
        {left.length > 0 ? (
          <select
            aria-label={`Add to ${label}`}
            value=""
            onChange={(e) => {
              if (e.target.value !== "") onAdd(e.target.value);
            }}
          >
            <option value="">Add…</option>
            {left.map((c) => (
              <option key={c} value={c}>
                {c}
              </option>
            ))}
          </select>
        ) : values.length === 0 ? (
          <span className="qm-notes-muted">None in this project yet</span>
        ) : null}
      </div>
    </div>
  );
}
