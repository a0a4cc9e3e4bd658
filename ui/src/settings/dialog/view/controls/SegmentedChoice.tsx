// One of a few options, all shown; the chosen one is filled.

/** Props of `SegmentedChoice`. */
export interface SegmentedChoiceProps<T extends string | number> {
  /** The name the group is read out by (the row's label). */
  label: string;
  options: readonly { value: T; label: string }[];
  value: T;
  onChange(value: T): void;
}

/** A row of buttons of which exactly one is chosen. */
export function SegmentedChoice<T extends string | number>({ label, options, value, onChange }: SegmentedChoiceProps<T>) {
  return (
    <div className="qm-settings-segmented" role="radiogroup" aria-label={label}>
      {options.map((o) => (
        <button
          key={String(o.value)}
          type="button"
          role="radio"
          aria-checked={o.value === value}
          className={o.value === value ? "qm-settings-segment qm-settings-segment-on" : "qm-settings-segment"}
          onClick={() => onChange(o.value)}
        >
          {o.label}
        </button>
      ))}
    </div>
  );
}
