// The pieces both card choosers are made of: the floating panel, the field
// that names a new arc with its type pills, the filter, and a row with its
// three toggles.

import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { usePressOutside } from "../../../../kit/usePressOutside";
import type { TagKind } from "../../../../writer/tagging/model";
import type { ChooserRow } from "../model";
import { chooserPlace, type ChooserFit, type ChooserPlace } from "./chooserPlace";
import "./oncard.css";

/** A chooser panel fixed under (or above) its button; closes on a press outside and on Escape. */
export function ChooserPanel({
  anchor,
  fit,
  label,
  follow,
  onClose,
  children,
}: {
  anchor: Element | null;
  fit: ChooserFit;
  label: string;
  /** Changes when the cards may have moved (the arcs changed): the panel finds its button again. */
  follow?: unknown;
  onClose: () => void;
  children: ReactNode;
}) {
  const ref = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<ChooserPlace | null>(null);
  usePressOutside(ref, true, onClose, { ignore: (t) => !!anchor && anchor.contains(t) });
  useLayoutEffect(() => {
    // A button drawn afresh leaves the panel where it was; whether its card is still there is asked before each edit.
    if (anchor && !anchor.isConnected) return;
    const r = anchor?.getBoundingClientRect() ?? { left: 16, top: 80, bottom: 80 };
    setPlace(chooserPlace(r, { width: window.innerWidth, height: window.innerHeight }, fit));
  }, [anchor, fit, follow]);
  return (
    <div
      ref={ref}
      className="qm-arcchooser"
      role="dialog"
      aria-label={label}
      style={place ? { left: place.left, top: place.top, bottom: place.bottom, maxHeight: place.maxHeight } : { visibility: "hidden" }}
      onMouseDown={(e) => e.stopPropagation()}
      onKeyDown={(e) => {
        if (e.key === "Escape" && !e.defaultPrevented) {
          e.stopPropagation();
          onClose();
        }
      }}
    >
      {children}
    </div>
  );
}

/** A field that names a new arc, its "+" and the row of its kind's types. */
export function NewArcField({
  placeholder,
  types,
  defaultType,
  onAdd,
  autoFocus,
}: {
  placeholder: string;
  types: readonly TagKind[];
  defaultType: string;
  /** Gets the trimmed text and the chosen type. */
  onAdd: (text: string, type: string) => void;
  autoFocus?: boolean;
}) {
  const [text, setText] = useState("");
  const [type, setType] = useState(defaultType);
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (autoFocus) input.current?.focus();
  }, [autoFocus]);
  const add = () => {
    const clean = text.trim();
    if (clean === "") return;
    onAdd(clean, type);
    setText("");
  };
  return (
    <div className="qm-arcchooser-new">
      <div className="qm-arcchooser-newline">
        <input
          ref={input}
          className="qm-arcchooser-input"
          value={text}
          placeholder={placeholder}
          aria-label={placeholder}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              add();
            }
          }}
        />
        <button type="button" className="qm-arcchooser-add" aria-label="Add" title="Add" disabled={text.trim() === ""} onClick={add}>
          +
        </button>
      </div>
      <div className="qm-arcchooser-types" role="radiogroup" aria-label="Type">
        {types.map((t) => (
          <button
            key={t.type}
            type="button"
            role="radio"
            aria-checked={t.type === type}
            className={`qm-arcchooser-type${t.type === type ? " is-on" : ""}`}
            style={{ "--type-color": t.color } as React.CSSProperties}
            onClick={() => setType(t.type)}
          >
            {t.label}
          </button>
        ))}
      </div>
    </div>
  );
}

/** The chooser's filter: Escape clears it, and closes the chooser when it is empty already. */
export function FilterField({ value, placeholder, onChange }: { value: string; placeholder: string; onChange: (v: string) => void }) {
  return (
    <input
      className="qm-arcchooser-input qm-arcchooser-filter"
      value={value}
      placeholder={placeholder}
      aria-label={placeholder}
      onChange={(e) => onChange(e.target.value)}
      onKeyDown={(e) => {
        if (e.key === "Escape" && value !== "") {
          e.preventDefault();
          e.stopPropagation();
          onChange("");
        }
      }}
    />
  );
}

/** The words of a row's three toggles. */
export type ToggleWords = readonly [start: string, mid: string, end: string];

export function ToggleRow({
  row,
  words,
  onToggle,
}: {
  row: ChooserRow;
  words: ToggleWords;
  onToggle: (role: "start" | "mid" | "end") => void;
}) {
  const states = [row.start, row.mid, row.end];
  return (
    <div className="qm-arcchooser-row" data-arc-id={row.id}>
      <span className="qm-arcrow-dot" style={{ background: row.color }} aria-hidden="true" />
      <span className="qm-arcchooser-name" title={row.fullName}>
        {row.label}
      </span>
      <span className="qm-arcchooser-kind">{row.typeLabel}</span>
      <span className="qm-arcchooser-toggles">
        {(["start", "mid", "end"] as const).map((role, i) => (
          <button
            key={role}
            type="button"
            aria-pressed={states[i]}
            className={`qm-arcchooser-toggle${states[i] ? " is-on" : ""}`}
            onClick={() => onToggle(role)}
          >
            {words[i]}
          </button>
        ))}
      </span>
    </div>
  );
}

/** A titled section with its count; nothing when it is empty. */
export function ChooserSection({ title, count, note, children }: { title: string; count: number; note?: string; children: ReactNode }) {
  if (count === 0) return null;
  return (
    <section className="qm-arcchooser-section">
      <h4 className="qm-arcchooser-head">
        {title} <span className="qm-arcchooser-count">{count}</span>
        {note ? <span className="qm-arcchooser-note">{note}</span> : null}
      </h4>
      {children}
    </section>
  );
}
