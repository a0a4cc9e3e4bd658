// The Stems tab's look picker: a colour and a typeface for every stem, or for
// the stems of the chosen forms; the last change can be taken back here.

import { useRef, useState } from "react";
import { CARD_PALETTE_PASTEL } from "../../../kit/palettes";
import { usePressOutside } from "../../../kit/usePressOutside";
import { NEW_STEM_LOOK, TYPEFACES, TYPEFACE_GROUPS } from "../../../settings";
import { STEM_FORMS, type StickyNote } from "../../model";
import { applyStemLook, type StemLook } from "../model";

export interface StemLookPickerProps {
  notes: readonly StickyNote[];
  onApply(next: readonly StickyNote[]): void;
}

const COLOURS = [NEW_STEM_LOOK.stemColor.slice("fill:".length), ...CARD_PALETTE_PASTEL];

export function StemLookPicker({ notes, onApply }: StemLookPickerProps) {
  const [open, setOpen] = useState(false);
  const [look, setLook] = useState<StemLook>({ ...NEW_STEM_LOOK });
  const [forms, setForms] = useState<string[]>([]);
  const [undo, setUndo] = useState<readonly StickyNote[] | null>(null);
  const root = useRef<HTMLDivElement>(null);
  usePressOutside(root, open, () => setOpen(false));

  return (
    <div className="qm-notes-filter" ref={root}>
      <button type="button" className="qm-notes-chipbutton" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        Look ▾
      </button>
      {open ? (
        <div className="qm-notes-menu qm-notes-look" role="dialog" aria-label="Stem look">
          <div className="qm-notes-swatches">
            {COLOURS.map((hex) => (
              <button
                key={hex}
                type="button"
                className={`qm-notes-swatch${look.stemColor === `fill:${hex}` ? " is-on" : ""}`}
                style={{ background: hex }}
                aria-label={`Colour ${hex}`}
                onClick={() => setLook((l) => ({ ...l, stemColor: `fill:${hex}` }))}
              />
            ))}
          </div>
          <select aria-label="Typeface" value={look.stemFont} onChange={(e) => setLook((l) => ({ ...l, stemFont: e.target.value }))}>
            {TYPEFACE_GROUPS.map((g) => (
              <optgroup key={g} label={g}>
                {TYPEFACES.filter((t) => t.group === g).map((t) => (
                  <option key={t.id} value={t.id}>
                    {t.label}
                  </option>
                ))}
              </optgroup>
            ))}
          </select>
          <div className="qm-notes-look-forms">
            {STEM_FORMS.map((f) => (
              <label key={f.id} className="qm-notes-menu-item">
                <input
                  type="checkbox"
                  checked={forms.includes(f.id)}
                  onChange={(e) => setForms((now) => (e.target.checked ? [...now, f.id] : now.filter((x) => x !== f.id)))}
                />
                {f.label}
              </label>
            ))}
          </div>
          <div className="qm-notes-look-actions">
            <button
              type="button"
              className="qm-button qm-button-primary"
              onClick={() => {
                const { after, before } = applyStemLook(notes, look, forms);
                if (after.length === 0) return;
                onApply(after);
                setUndo(before);
              }}
            >
              {forms.length === 0 ? "Apply to all stems" : "Apply to these forms"}
            </button>
            {undo ? (
              <button
                type="button"
                className="qm-button"
                onClick={() => {
                  onApply(undo);
                  setUndo(null);
                }}
              >
                Undo
              </button>
            ) : null}
          </div>
        </div>
      ) : null}
    </div>
  );
}
