// An "add…" field: the names containing what is typed (an exact match
// first) and the typed name itself when no known name is exactly it. Enter
// (or, for names, a comma) picks the highlighted row; the arrows move the highlight;
// Escape clears the text and the list before anything else.

import { useState, type KeyboardEvent } from "react";
import { chipChoices, choiceList } from "../model";

/** What the field is given. */
export interface ChipFieldProps {
  placeholder: string;
  label: string;
  known: readonly string[];
  chosen: readonly string[];
  onPick(name: string): void;
  /** Shows every known name while nothing is typed (a short list such as the chapters). */
  listAll?: boolean;
  autoFocus?: boolean;
  /** Leaving the field (Escape, Tab, a press elsewhere) with nothing picked. */
  onLeave?(): void;
  /** A comma picks too (names of people never hold one; places and chapters may). */
  commaPicks?: boolean;
  /** The name the scene has now, ticked in the list. */
  current?: string | null;
  /** A colour dot before a listed name. */
  colorOf?(name: string): string | undefined;
}

export function ChipField({
  placeholder,
  label,
  known,
  chosen,
  onPick,
  listAll,
  autoFocus,
  onLeave,
  commaPicks,
  current,
  colorOf,
}: ChipFieldProps) {
  const [text, setText] = useState("");
  const [hi, setHi] = useState(0);
  const [open, setOpen] = useState(!!autoFocus);
  const choices =
    text.trim() === "" && listAll ? { rows: known.filter((n) => !chosen.includes(n)), offer: null } : chipChoices(text, known, chosen);
  const all = choiceList(choices);
  const shown = open && all.length > 0 && (text.trim() !== "" || listAll);
  const take = (name: string) => {
    onPick(name);
    setText("");
    setHi(0);
  };
  const onKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      setOpen(true);
      setHi((h) => Math.max(0, Math.min(all.length - 1, h + (e.key === "ArrowDown" ? 1 : -1))));
    } else if (e.key === "Enter" || (commaPicks && e.key === ",")) {
      e.preventDefault();
      const name = all[Math.min(hi, all.length - 1)];
      if (name !== undefined && (text.trim() !== "" || listAll)) take(name);
    } else if (e.key === "Escape") {
      // The typed text and the list go first, then the field itself; an idle field leaves Escape to the Beat Writer.
      if (text !== "" || (shown && !listAll)) {
        e.preventDefault();
        e.stopPropagation();
        setText("");
        setOpen(false);
      } else if (onLeave) {
        e.preventDefault();
        e.stopPropagation();
        onLeave();
      }
    }
  };
  return (
    <span className="sd-picker">
      <input
        className="sd-picker-input"
        aria-label={label}
        value={text}
        placeholder={placeholder}
        autoFocus={autoFocus}
        size={Math.max(placeholder.length, text.length + 1, 6)}
        onChange={(e) => (setText(e.target.value), setHi(0), setOpen(true))}
        onFocus={() => setOpen(true)}
        onBlur={() => {
          setOpen(false);
          setText("");
          onLeave?.();
        }}
        onKeyDown={onKey}
      />
      {shown ? (
        <div className="bw-popup sd-list" role="listbox" aria-label={label}>
          {all.map((name, i) => {
            const isNew = choices.offer !== null && i === all.length - 1;
            const dot = isNew ? undefined : colorOf?.(name);
            return (
              <button
                key={`${isNew ? "+" : ""}${name}`}
                type="button"
                role="option"
                aria-selected={i === hi}
                className={`sd-row ${i === hi ? "sd-row-hi" : ""} ${!isNew && name === current ? "sd-row-on" : ""}`}
                onMouseDown={(e) => {
                  e.preventDefault();
                  take(name);
                }}
              >
                {dot ? <span className="sd-dot" style={{ background: dot }} /> : null}
                {isNew ? (
                  <>
                    <span className="sd-new">+ New</span> “{name}”
                  </>
                ) : (
                  name
                )}
              </button>
            );
          })}
        </div>
      ) : null}
    </span>
  );
}
