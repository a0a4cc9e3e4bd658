// One setting: its label and hint on the left, its control on the right.

import type { ReactNode } from "react";

/** Props of `SettingRow`. */
export interface SettingRowProps {
  label: string;
  hint?: ReactNode;
  children: ReactNode;
}

/** A labelled row with an optional hint under the label. */
export function SettingRow({ label, hint, children }: SettingRowProps) {
  return (
    <div className="qm-settings-row">
      <div className="qm-settings-row-text">
        <div className="qm-settings-row-label">{label}</div>
        {hint ? <div className="qm-settings-row-hint">{hint}</div> : null}
      </div>
      <div className="qm-settings-row-control">{children}</div>
    </div>
  );
}

/** Props of `SettingsGroup`. */
export interface SettingsGroupProps {
  title: string;
  /** A line under the title that says what the group is for. */
  intro?: string;
  children: ReactNode;
}

/** A titled group of rows within a tab. */
export function SettingsGroup({ title, intro, children }: SettingsGroupProps) {
  return (
    <section className="qm-settings-group">
      <h3 className="qm-settings-group-title">{title}</h3>
      {intro ? <p className="qm-settings-group-intro">{intro}</p> : null}
      {children}
    </section>
  );
}
