// A field of names on a note (characters, locations, arcs): chips that can be
// removed, and a chooser of the project's names not on it yet, under their
// headings when they have some.

export interface TagListProps {
  label: string;
  values: readonly string[];
  choices: readonly string[];
  onAdd(v: string): void;
  onRemove(v: string): void;
  /** How a value reads (an arc reference by its arc's name); the value itself by default. */
  labelOf?(v: string): string;
  /** The heading a choice is listed under. */
  groupOf?(v: string): string;
}

function options(values: readonly string[], labelOf: (v: string) => string) {
  return values.map((c) => (
    <option key={c} value={c}>
      {labelOf(c)}
    </option>
  ));
}

export function TagList({ label, values, choices, onAdd, onRemove, labelOf = (v) => v, groupOf }: TagListProps) {
  const left = choices.filter((c) => !values.includes(c));
  const groups: string[] = [];
  if (groupOf) for (const c of left) if (!groups.includes(groupOf(c))) groups.push(groupOf(c));
  return (
    <div className="qm-notes-field">
      <span className="qm-notes-field-label">{label}</span>
      <div className="qm-notes-tags">
        {values.map((v) => (
          <span key={v} className="qm-notes-tag">
            {labelOf(v)}
            <button type="button" aria-label={`Remove ${labelOf(v)}`} onClick={() => onRemove(v)}>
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
            {groupOf
              ? groups.map((g) => (
                  <optgroup key={g} label={g}>
                    {options(
                      left.filter((c) => groupOf(c) === g),
                      labelOf,
                    )}
                  </optgroup>
                ))
              : options(left, labelOf)}
          </select>
        ) : values.length === 0 ? (
          <span className="qm-notes-muted">None in this project yet</span>
        ) : null}
      </div>
    </div>
  );
}
