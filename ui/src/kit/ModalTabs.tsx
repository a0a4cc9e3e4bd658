// The row of tabs under a dialog's title: one button per tab, the chosen one
// underlined in the accent colour.

import "./modal.css";

export interface ModalTabsProps<T extends string> {
  tabs: readonly (readonly [T, string])[];
  value: T;
  onChange(tab: T): void;
  /** The dialog's own class for the row, beside the shared one. */
  className?: string;
}

export function ModalTabs<T extends string>({ tabs, value, onChange, className }: ModalTabsProps<T>) {
  return (
    <div className={className ? `qm-modal-tabs ${className}` : "qm-modal-tabs"} role="tablist">
      {tabs.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={value === id}
          className={value === id ? "is-on" : ""}
          onClick={() => onChange(id)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
