// An on/off switch.

/** Props of `SettingSwitch`. */
export interface SettingSwitchProps {
  label: string;
  checked: boolean;
  onChange(checked: boolean): void;
}

/** A switch that flips at a click. */
export function SettingSwitch({ label, checked, onChange }: SettingSwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      aria-label={label}
      className={checked ? "qm-settings-switch qm-settings-switch-on" : "qm-settings-switch"}
      onClick={() => onChange(!checked)}
    >
      <span className="qm-settings-switch-knob" />
    </button>
  );
}
