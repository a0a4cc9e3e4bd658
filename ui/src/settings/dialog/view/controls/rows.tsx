// The rows the tabs are made of: a label and hint with one control each.

import type { ReactNode } from "react";
import { NumberField, type NumberFieldProps } from "./NumberField";
import { SegmentedChoice } from "./SegmentedChoice";
import { SettingRow } from "./SettingRow";
import { SettingSwitch } from "./SettingSwitch";

/** Props of `ChoiceRow`. */
export interface ChoiceRowProps<T extends string | number> {
  label: string;
  hint?: ReactNode;
  options: readonly { value: T; label: string }[];
  value: T;
  onChange(value: T): void;
}

/** A row whose control is a segmented choice named by the row's label. */
export function ChoiceRow<T extends string | number>({ label, hint, options, value, onChange }: ChoiceRowProps<T>) {
  return (
    <SettingRow label={label} hint={hint}>
      <SegmentedChoice label={label} options={options} value={value} onChange={onChange} />
    </SettingRow>
  );
}

/** Props of `SwitchRow`. */
export interface SwitchRowProps {
  label: string;
  hint?: ReactNode;
  checked: boolean;
  onChange(checked: boolean): void;
}

/** A row whose control is an on/off switch named by the row's label. */
export function SwitchRow({ label, hint, checked, onChange }: SwitchRowProps) {
  return (
    <SettingRow label={label} hint={hint}>
      <SettingSwitch label={label} checked={checked} onChange={onChange} />
    </SettingRow>
  );
}

/** A row whose control is a whole-number field named by the row's label. */
export function NumberRow({ hint, ...field }: NumberFieldProps & { hint?: ReactNode }) {
  return (
    <SettingRow label={field.label} hint={hint}>
      <NumberField {...field} />
    </SettingRow>
  );
}

/** Props of `SliderRow`. */
export interface SliderRowProps {
  label: string;
  hint?: ReactNode;
  min: number;
  max: number;
  step: number;
  value: number;
  /** The value as shown beside the slider. */
  shown: string;
  onChange(value: number): void;
}

/** A row whose control is a slider with its value beside it. */
export function SliderRow({ label, hint, min, max, step, value, shown, onChange }: SliderRowProps) {
  return (
    <SettingRow label={label} hint={hint}>
      <span className="qm-settings-slider">
        <input
          type="range"
          aria-label={label}
          min={min}
          max={max}
          step={step}
          value={value}
          onChange={(e) => onChange(Number(e.target.value))}
        />
        <span className="qm-settings-slider-value">{shown}</span>
      </span>
    </SettingRow>
  );
}

/** Props of `TextRow`. */
export interface TextRowProps {
  label: string;
  hint?: ReactNode;
  placeholder: string;
  value: string;
  /** A field of several lines. */
  multiline?: boolean;
  onChange(value: string): void;
}

/** A row whose control is a text field, stored at every keystroke. */
export function TextRow({ label, hint, placeholder, value, multiline, onChange }: TextRowProps) {
  const common = { "aria-label": label, placeholder, value };
  return (
    <SettingRow label={label} hint={hint}>
      {multiline ? (
        <textarea
          {...common}
          className="qm-settings-input qm-settings-text qm-settings-contact"
          onChange={(e) => onChange(e.target.value)}
        />
      ) : (
        <input {...common} type="text" className="qm-settings-input qm-settings-text" onChange={(e) => onChange(e.target.value)} />
      )}
    </SettingRow>
  );
}

/** Props of `ResetButton`. */
export interface ResetButtonProps {
  label: string;
  onReset(): void;
}

/** A tab's own reset, under its rows. */
export function ResetButton({ label, onReset }: ResetButtonProps) {
  return (
    <div className="qm-settings-tab-reset">
      <button type="button" className="qm-settings-button" onClick={onReset}>
        {label}
      </button>
    </div>
  );
}
