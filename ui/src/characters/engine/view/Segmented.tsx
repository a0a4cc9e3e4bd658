// A row of buttons of which one is chosen: the list's order, an entry list's
// view, the popover's Calendar and Age.

export interface SegmentedProps<T extends string> {
  label: string;
  options: readonly { id: T; label: string }[];
  value: T;
  className?: string;
  onChoose(id: T): void;
}

export function Segmented<T extends string>({ label, options, value, className, onChoose }: SegmentedProps<T>) {
  return (
    <div className={className ?? "qm-engine-switch"} role="group" aria-label={label}>
      {options.map((o) => (
        <button
          key={o.id}
          type="button"
          aria-pressed={value === o.id}
          className={value === o.id ? "is-on" : ""}
          onClick={() => onChoose(o.id)}
        >
          {o.label}
        </button>
      ))}
    </div>
  );
}
