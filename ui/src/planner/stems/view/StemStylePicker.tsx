// The style of a stem: a round "Aa" swatch in its theme and face that opens a
// panel of themes and colours, the saved looks, giving the look to many
// stems at once (taken back with Undo), and every typeface in its own face.

import { useLayoutEffect, useRef, useState, type CSSProperties, type RefObject } from "react";
import { CARD_PALETTE_PASTEL, CARD_PALETTE_VIVID } from "../../../kit/palettes";
import { usePressOutside } from "../../../kit/usePressOutside";
import { TYPEFACES, TYPEFACE_GROUPS, typeface, typefaceStyle, updateSettings, type StemPresetSlot } from "../../../settings";
import { useAppSettings } from "../../../settings/hooks";
import { STEM_FORMS, isStem, type StemFormId, type StickyNote } from "../../model";
import { STEM_THEME_NAMES, applyStemLook, normaliseStemColor, stemTheme } from "../model";
import { StemSheet } from "./StemSheet";

/** A stem's look as the picker edits it. */
export interface StemStyle {
  color: string | null;
  font: string;
}

export interface StemStylePickerProps {
  look: StemStyle;
  onChange(look: StemStyle): void;
  /** The project's stems, when the picker may give the look to many of them. */
  stems?: readonly StickyNote[];
  /** Writes stems whose look changed (or changed back). */
  onApplyMany?(next: readonly StickyNote[]): void;
  /** The card the picker belongs to; the panel opens beside it when there is room. */
  anchor?: RefObject<HTMLElement | null>;
  /** Shows a sheet of one of the stems in the look beside the choices. */
  preview?: boolean;
}

const PANEL_WIDTH = 480;
const PREVIEW_WIDTH = 216;
const PANEL_MAX_HEIGHT = 680;
const GAP = 8;

// Presets keep strips under the older "accent:" prefix, which every reader knows.
const presetColor = (color: string) => color.replace(/^strip:/, "accent:");
const sameLook = (slot: StemPresetSlot, look: StemStyle) =>
  slot !== null && normaliseStemColor(slot.color) === normaliseStemColor(look.color) && slot.font === look.font;

/** "all 12 stems in this project", or "all 5 dialogue and idea stems". */
export function applyDescription(count: number, forms: readonly StemFormId[]): string {
  if (forms.length === 0) return `all ${count} stems in this project`;
  const names = forms.map((f) => (STEM_FORMS.find((x) => x.id === f)?.label ?? f).toLowerCase());
  const joined = names.length > 1 ? `${names.slice(0, -1).join(", ")} and ${names[names.length - 1]}` : names[0];
  return `all ${count} ${joined} stems`;
}

/** Where the panel goes: beside the card, else over it, else below or above the swatch. */
function panelPosition(swatch: DOMRect, card: DOMRect | null, height: number, width: number): CSSProperties {
  const vw = window.innerWidth;
  const vh = window.innerHeight;
  const top = Math.max(GAP, Math.min(vh - height - GAP, (card ?? swatch).top));
  if (card) {
    if (card.right + GAP + width <= vw) return { left: card.right + GAP, top };
    if (card.left - GAP - width >= 0) return { left: card.left - GAP - width, top };
    if (card.width >= width) return { left: card.left, top };
  }
  const left = Math.max(GAP, Math.min(vw - width - GAP, swatch.left));
  if (swatch.bottom + GAP + height <= vh) return { left, top: swatch.bottom + GAP };
  return { left, top: Math.max(GAP, swatch.top - GAP - height) };
}

export function StemStylePicker({ look, onChange, stems, onApplyMany, anchor, preview }: StemStylePickerProps) {
  const [open, setOpen] = useState(false);
  const [forms, setForms] = useState<StemFormId[]>([]);
  const showPreview = preview === true && stems !== undefined;
  const width = PANEL_WIDTH + (showPreview ? PREVIEW_WIDTH : 0);
  const root = useRef<HTMLDivElement>(null);
  const swatch = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const [pos, setPos] = useState<CSSProperties>({});
  usePressOutside(root, open, () => setOpen(false));
  const theme = stemTheme(look.color);
  const face = typeface(look.font);

  useLayoutEffect(() => {
    if (!open || !swatch.current) return;
    const h = Math.min(PANEL_MAX_HEIGHT, panel.current?.offsetHeight ?? PANEL_MAX_HEIGHT);
    setPos(panelPosition(swatch.current.getBoundingClientRect(), anchor?.current?.getBoundingClientRect() ?? null, h, width));
  }, [open, anchor, width]);

  const title = `Style: ${STEM_THEME_NAMES[theme.id]}, ${face.label}. Click to change colour and font.`;
  return (
    <div className="qm-stylepicker" ref={root}>
      <button
        ref={swatch}
        type="button"
        className="qm-stylepicker-swatch"
        title={title}
        aria-label={title}
        aria-expanded={open}
        style={{ background: theme.paper, color: theme.ink, borderColor: theme.strip ?? theme.chrome, ...typefaceStyle(look.font) }}
        onClick={() => setOpen((o) => !o)}
      >
        Aa
      </button>
      {open ? (
        <div
          ref={panel}
          className={`qm-stylepicker-panel${showPreview ? " has-preview" : ""}`}
          role="dialog"
          aria-label="Stem style"
          style={{ ...pos, width, maxHeight: PANEL_MAX_HEIGHT }}
        >
          {showPreview ? <Preview look={look} stems={stems} forms={forms} /> : null}
          <div className="qm-stylepicker-choices">
            <ThemeRows look={look} onChange={onChange} />
            <SavedLooks look={look} onChange={onChange} />
            {stems && onApplyMany ? (
              <ApplyToMany look={look} stems={stems} onApplyMany={onApplyMany} forms={forms} onForms={setForms} />
            ) : null}
            <section className="qm-stylepicker-section">
              <h3>Typeface</h3>
              {TYPEFACE_GROUPS.map((g) => (
                <div key={g} className="qm-stylepicker-faces">
                  <h4>{g}</h4>
                  {TYPEFACES.filter((t) => t.group === g).map((t) => (
                    <button
                      key={t.id}
                      type="button"
                      className={`qm-stylepicker-face${t.id === look.font ? " is-on" : ""}`}
                      aria-pressed={t.id === look.font}
                      style={typefaceStyle(t.id)}
                      onClick={() => onChange({ ...look, font: t.id })}
                    >
                      {t.label}
                    </button>
                  ))}
                </div>
              ))}
            </section>
          </div>
        </div>
      ) : null}
    </div>
  );
}

/** A sheet of one of the chosen types' stems in the look, blooming ones first; "Another line" shows the next. */
function Preview({ look, stems, forms }: { look: StemStyle; stems: readonly StickyNote[]; forms: readonly StemFormId[] }) {
  const [turn, setTurn] = useState(0);
  const pool = stems
    .filter((s) => isStem(s) && s.text.trim() !== "" && (forms.length === 0 || forms.includes(s.stem ?? "line")))
    .sort((a, b) => Number(b.bloom === true) - Number(a.bloom === true));
  const sample = pool.length > 0 ? pool[turn % pool.length] : null;
  return (
    <div className="qm-stylepicker-preview">
      {sample ? (
        <>
          <StemSheet text={sample.text} color={look.color} font={look.font} />
          {pool.length > 1 ? (
            <button type="button" className="qm-text-button" onClick={() => setTurn((n) => n + 1)}>
              Another line
            </button>
          ) : null}
        </>
      ) : (
        <p className="qm-stylepicker-nopreview">No stems of this type yet.</p>
      )}
    </div>
  );
}

function ThemeRows({ look, onChange }: { look: StemStyle; onChange(look: StemStyle): void }) {
  const current = normaliseStemColor(look.color);
  const colours = [...CARD_PALETTE_VIVID, ...CARD_PALETTE_PASTEL];
  const pick = (color: string) => onChange({ ...look, color });
  return (
    <section className="qm-stylepicker-section">
      <h3>Theme</h3>
      <button
        type="button"
        className={`qm-stylepicker-blueprint${current === "blueprint" ? " is-on" : ""}`}
        aria-pressed={current === "blueprint"}
        onClick={() => pick("blueprint")}
      >
        Blueprint
      </button>
      <h4>Fill</h4>
      <div className="qm-stylepicker-swatches">
        {colours.map((hex) => (
          <button
            key={`f${hex}`}
            type="button"
            className={`qm-stylepicker-colour${current === `fill:${hex}` ? " is-on" : ""}`}
            style={{ background: hex }}
            aria-label={`Fill ${hex}`}
            title={`Fill ${hex}`}
            onClick={() => pick(`fill:${hex}`)}
          />
        ))}
      </div>
      <h4>Accent strip</h4>
      <div className="qm-stylepicker-swatches">
        {colours.map((hex) => (
          <button
            key={`s${hex}`}
            type="button"
            className={`qm-stylepicker-colour is-strip${current === `strip:${hex}` ? " is-on" : ""}`}
            style={{ background: `linear-gradient(90deg, ${hex} 50%, #ffffff 50%)` }}
            aria-label={`Accent strip ${hex}`}
            title={`Accent strip ${hex}`}
            onClick={() => pick(`strip:${hex}`)}
          />
        ))}
      </div>
    </section>
  );
}

function SavedLooks({ look, onChange }: { look: StemStyle; onChange(look: StemStyle): void }) {
  const slots = useAppSettings().appearance.stemPresets;
  const put = (i: number, value: StemPresetSlot) =>
    updateSettings((s) => ({
      ...s,
      appearance: { ...s.appearance, stemPresets: s.appearance.stemPresets.map((p, j) => (j === i ? value : p)) },
    }));
  const storable = normaliseStemColor(look.color);
  return (
    <section className="qm-stylepicker-section">
      <h3>Custom</h3>
      <div className="qm-stylepicker-slots">
        {slots.map((slot, i) =>
          slot === null ? (
            <button
              key={i}
              type="button"
              className="qm-stylepicker-slot is-empty"
              title="Save this stem's colour and font here"
              aria-label="Save this stem's colour and font here"
              disabled={storable === null}
              onClick={() => storable && put(i, { font: look.font, color: presetColor(storable) })}
            >
              +
            </button>
          ) : (
            <span key={i} className={`qm-stylepicker-slotwrap${sameLook(slot, look) ? " is-on" : ""}`}>
              <button
                type="button"
                className="qm-stylepicker-slot"
                title={`${typeface(slot.font).label}, ${STEM_THEME_NAMES[stemTheme(slot.color).id].toLowerCase()}. Click to apply.`}
                style={{ background: stemTheme(slot.color).paper, color: stemTheme(slot.color).ink, ...typefaceStyle(slot.font) }}
                onClick={() => onChange({ color: normaliseStemColor(slot.color), font: slot.font })}
              >
                Aa
              </button>
              <button
                type="button"
                className="qm-stylepicker-slotclear"
                title="Clear this saved look"
                aria-label="Clear this saved look"
                onClick={() => put(i, null)}
              >
                ×
              </button>
            </span>
          ),
        )}
      </div>
    </section>
  );
}

type ApplyStep = { kind: "choose" } | { kind: "confirm"; forms: StemFormId[] } | { kind: "done"; text: string; before: StickyNote[] };

interface ApplyToManyProps {
  look: StemStyle;
  stems: readonly StickyNote[];
  onApplyMany(next: readonly StickyNote[]): void;
  /** The types chosen under "By type" (the preview shows one of theirs). */
  forms: StemFormId[];
  onForms(forms: StemFormId[]): void;
}

function ApplyToMany({ look, stems, onApplyMany, forms, onForms }: ApplyToManyProps) {
  const [byType, setByType] = useState(false);
  const [step, setStep] = useState<ApplyStep>({ kind: "choose" });
  const all = stems.filter(isStem);
  const countOf = (f: StemFormId) => all.filter((s) => (s.stem ?? "line") === f).length;
  if (!STEM_FORMS.some((f) => countOf(f.id) > 1) && step.kind !== "done") return null;
  const chosenCount = (fs: readonly StemFormId[]) => (fs.length === 0 ? all.length : fs.reduce((n, f) => n + countOf(f), 0));
  const describe = (fs: readonly StemFormId[]) => applyDescription(chosenCount(fs), fs);
  const apply = (fs: StemFormId[]) => {
    const { after, before } = applyStemLook(all, { stemColor: look.color ?? "", stemFont: look.font }, fs);
    if (after.length > 0) onApplyMany(after);
    setStep({ kind: "done", text: describe(fs), before });
  };
  return (
    <section className="qm-stylepicker-section">
      <h3>Apply this look to</h3>
      {step.kind === "done" ? (
        <p className="qm-stylepicker-applied">
          ✓ Applied to {step.text}.{" "}
          <button
            type="button"
            className="qm-button"
            onClick={() => {
              onApplyMany(step.before);
              setStep({ kind: "choose" });
            }}
          >
            Undo
          </button>
        </p>
      ) : step.kind === "confirm" ? (
        <div className="qm-stylepicker-confirm">
          <p>This gives {describe(step.forms)} this colour and font, including any you have styled one by one. Are you sure?</p>
          <button type="button" className="qm-button" onClick={() => setStep({ kind: "choose" })}>
            Cancel
          </button>
          <button type="button" className="qm-button qm-button-primary" onClick={() => apply(step.forms)}>
            {step.forms.length === 0 ? "Apply to all" : `Apply to ${describe(step.forms)}`}
          </button>
        </div>
      ) : (
        <>
          <div className="qm-stylepicker-row">
            <button
              type="button"
              className="qm-button"
              title="Give every stem in this project this colour and font"
              onClick={() => setStep({ kind: "confirm", forms: [] })}
            >
              All · {all.length}
            </button>
            <button
              type="button"
              className={`qm-button${byType ? " is-on" : ""}`}
              aria-pressed={byType}
              title="Pick which types of stem get this look: Line, Dialogue, Action, Description or Idea"
              onClick={() => setByType((v) => !v)}
            >
              By type
            </button>
          </div>
          {byType ? (
            <div className="qm-stylepicker-types">
              {STEM_FORMS.map((f) => (
                <label key={f.id}>
                  <input
                    type="checkbox"
                    checked={forms.includes(f.id)}
                    onChange={(e) => onForms(e.target.checked ? [...forms, f.id] : forms.filter((x) => x !== f.id))}
                  />
                  {f.label} · {countOf(f.id)}
                </label>
              ))}
              <button
                type="button"
                className="qm-button qm-button-primary"
                disabled={forms.length === 0}
                onClick={() => setStep({ kind: "confirm", forms })}
              >
                {forms.length === 0 ? "Pick a type" : `Apply to ${describe(forms)}`}
              </button>
            </div>
          ) : null}
        </>
      )}
    </section>
  );
}
