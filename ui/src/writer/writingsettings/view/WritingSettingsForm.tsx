// The writing settings form: the editor's fonts and sizes, line height and,
// unless only fonts are wanted, zoom, smart punctuation, the placeholder
// trigger and the sensory warning, with its own reset. Every control hands
// the whole changed record to `onChange`; where it is kept is the caller's.

import type { ReactNode } from "react";
import { GAP_TRIGGERS, WRITING_FONTS, WRITING_FONT_GROUPS, type WritingSettings } from "../../../settings";
import { CUSTOM_TRIGGER_ADVICE, FORM_RANGES, formLineHeight, gapTriggerStatus, writingDefaultsKeeping } from "../model";
import { FormNumber } from "./FormNumber";

import "./writingSettings.css";

/** Props of `WritingSettingsForm`. */
export interface WritingSettingsFormProps {
  settings: WritingSettings;
  onChange(next: WritingSettings): void;
  /** The colours of the ground the form sits on. */
  tone: "light" | "dark";
  /** Only the fonts, sizes and line height (a project's own fonts). */
  fontsOnly?: boolean;
  /** A line above the fields. */
  note?: ReactNode;
}

type GapTrigger = (typeof GAP_TRIGGERS)[number];

const TRIGGER_TEXTS: Readonly<Record<GapTrigger, { label: string; hint: string }>> = {
  xxxx: { label: "XXXX", hint: "The manuscript convention. Four X's never occur in English prose." },
  tk: { label: "TK", hint: "The journalism convention (“to come”). Shorter, but only fires on a whole word." },
  custom: { label: "Custom", hint: "Your own trigger." },
};

type FontKey = "bodyFont" | "h1Font" | "h2Font";
type SizeKey = "bodySize" | "h1Size" | "h2Size";

const TYPE_ROWS: readonly { font: FontKey; size: SizeKey; label: string }[] = [
  { font: "bodyFont", size: "bodySize", label: "Body font" },
  { font: "h1Font", size: "h1Size", label: "H1 font" },
  { font: "h2Font", size: "h2Size", label: "H2 font" },
];

function Row({ label, hint, children }: { label: string; hint?: string; children: ReactNode }) {
  return (
    <div className="qm-wsf-row">
      <div className="qm-wsf-label">
        <span>{label}</span>
        {hint ? <span className="qm-wsf-hint">{hint}</span> : null}
      </div>
      <div className="qm-wsf-control">{children}</div>
    </div>
  );
}

function FontSelect({ label, value, onChange }: { label: string; value: string; onChange(value: string): void }) {
  const known = WRITING_FONTS.some((f) => f.value === value);
  return (
    <span className="qm-wsf-select-wrap">
      <select className="qm-wsf-select" aria-label={label} value={value} onChange={(e) => onChange(e.target.value)}>
        {/* A font from an older record that the list no longer offers stays chosen until another is picked. */}
        {known ? null : <option value={value}>{value}</option>}
        {WRITING_FONT_GROUPS.map((group) => (
          <optgroup key={group} label={group}>
            {WRITING_FONTS.filter((f) => f.group === group).map((f) => (
              <option key={f.value} value={f.value}>
                {f.label}
              </option>
            ))}
          </optgroup>
        ))}
      </select>
    </span>
  );
}

/** The writing settings form. */
export function WritingSettingsForm({ settings: w, onChange, tone, fontsOnly = false, note }: WritingSettingsFormProps) {
  const set = <K extends keyof WritingSettings>(key: K, value: WritingSettings[K]) => onChange({ ...w, [key]: value });
  const lh = FORM_RANGES.lineHeight;
  const zoom = FORM_RANGES.editorZoom;
  return (
    <div className={`qm-wsf qm-wsf-${tone}`}>
      {note ? <p className="qm-wsf-note">{note}</p> : null}
      {TYPE_ROWS.map((row) => (
        <Row key={row.font} label={row.label}>
          <FontSelect label={row.label} value={w[row.font]} onChange={(v) => set(row.font, v)} />
          <label className="qm-wsf-size">
            <span>Size (px)</span>
            <FormNumber
              label={`${row.label} size (px)`}
              value={w[row.size]}
              min={FORM_RANGES[row.size].min}
              max={FORM_RANGES[row.size].max}
              onChange={(v) => set(row.size, v)}
            />
          </label>
        </Row>
      ))}
      <Row label="Line height">
        <span className="qm-wsf-slider">
          <span className="qm-wsf-end">Tight</span>
          <input
            type="range"
            aria-label="Line height"
            min={lh.min}
            max={lh.max}
            step={lh.step}
            value={w.lineHeight}
            onChange={(e) => set("lineHeight", formLineHeight(Number(e.target.value)))}
          />
          <span className="qm-wsf-end">Airy</span>
          <span className="qm-wsf-value">{w.lineHeight.toFixed(2)}</span>
        </span>
      </Row>
      {fontsOnly ? null : (
        <>
          <Row label="Editor zoom">
            <span className="qm-wsf-slider">
              <input
                type="range"
                aria-label="Editor zoom"
                min={zoom.min}
                max={zoom.max}
                step={zoom.step}
                value={w.editorZoom}
                onChange={(e) => set("editorZoom", Number(e.target.value))}
              />
              <span className="qm-wsf-value">{w.editorZoom}%</span>
            </span>
          </Row>
          <Row label="Smart punctuation" hint="Curly quotes and apostrophes, plus ... to …">
            <button
              type="button"
              role="switch"
              aria-checked={w.smartQuotes}
              aria-label="Smart punctuation"
              className={`qm-wsf-switch ${w.smartQuotes ? "is-on" : ""}`}
              onClick={() => set("smartQuotes", !w.smartQuotes)}
            >
              <span className="qm-wsf-knob" />
            </button>
          </Row>
          <Row
            label="Placeholder trigger"
            hint="Type this while drafting and it becomes a […] gap with a note attached, so you can keep writing."
          >
            <span className="qm-wsf-triggers" role="radiogroup" aria-label="Placeholder trigger">
              {GAP_TRIGGERS.map((id) => (
                <button
                  key={id}
                  type="button"
                  role="radio"
                  aria-checked={w.gapTrigger === id}
                  title={TRIGGER_TEXTS[id].hint}
                  className={`qm-wsf-trigger ${w.gapTrigger === id ? "is-on" : ""}`}
                  onClick={() => set("gapTrigger", id)}
                >
                  {TRIGGER_TEXTS[id].label}
                </button>
              ))}
            </span>
            <span className="qm-wsf-hint">{TRIGGER_TEXTS[w.gapTrigger].hint}</span>
            {w.gapTrigger === "custom" ? (
              <input
                type="text"
                className="qm-wsf-text"
                aria-label="Your trigger"
                placeholder="Your trigger, e.g. ZZZ"
                value={w.gapCustom}
                onChange={(e) => set("gapCustom", e.target.value)}
              />
            ) : null}
            <span className="qm-wsf-status" role="status">
              {gapTriggerStatus(w.gapTrigger, w.gapCustom)}
            </span>
            {w.gapTrigger === "custom" ? <span className="qm-wsf-hint">{CUSTOM_TRIGGER_ADVICE}</span> : null}
          </Row>
          <Row label="Sensory warning threshold" hint="Warn after this many words with no sensory detail">
            <FormNumber
              label="Sensory warning threshold"
              value={w.sensoryThreshold}
              min={FORM_RANGES.sensoryThreshold.min}
              max={FORM_RANGES.sensoryThreshold.max}
              step={FORM_RANGES.sensoryThreshold.step}
              onChange={(v) => set("sensoryThreshold", v)}
            />
          </Row>
          <div className="qm-wsf-reset">
            <button type="button" className="qm-wsf-button" onClick={() => onChange(writingDefaultsKeeping(w))}>
              Reset to defaults
            </button>
          </div>
        </>
      )}
    </div>
  );
}
