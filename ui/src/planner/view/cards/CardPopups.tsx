// The small choosers of a card: its stage, its colour label, its chapter,
// its act and the name picker for characters and places.

import { useCallback, useMemo, useRef, useState, type CSSProperties, type KeyboardEvent, type ReactNode } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { CARD_PALETTE_PASTEL, CARD_PALETTE_VIVID } from "../../../kit/palettes";
import { DRAFT_STAGES, STAGE_META, normStatus, stageLabel, statusIsDone, withDone } from "../../model/cardStatus";
import type { CardColor } from "../../model/parseCardColor";
import "./cardParts.css";
import "./CardPopups.css";

/** A popup anchored under its button that closes on any press outside. */
export function Popup({
  open,
  onClose,
  children,
  className,
  closeOnScroll,
}: {
  open: boolean;
  onClose: () => void;
  children: ReactNode;
  className?: string;
  closeOnScroll?: boolean;
}) {
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, open, onClose, { onScroll: closeOnScroll });
  if (!open) return null;
  return (
    <div
      ref={ref}
      className={`qm-popup ${className ?? ""}`}
      role="menu"
      onKeyDown={(e) => e.key === "Escape" && (e.stopPropagation(), onClose())}
    >
      {children}
    </div>
  );
}

/** The stage badge of a card and its menu of stages. */
export function StageControl({
  status,
  onChange,
  hideWhenEmpty,
  tour,
  onReviseOn,
}: {
  status: string | null;
  onChange?: (s: string | null) => void;
  hideWhenEmpty?: boolean;
  tour?: string;
  /** Plans the card's revision on a day; the menu offers "Revise on…" only with it. */
  onReviseOn?: () => void;
}) {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const stage = normStatus(status);
  const meta = stage ? STAGE_META[stage] : null;
  const label = stageLabel(status);
  const pick = (s: string | null) => {
    onChange?.(s);
    setOpen(false);
  };
  return (
    <span className={`qm-stage ${stage ? "" : "qm-stage-empty"} ${hideWhenEmpty && !stage ? "qm-hover-only" : ""}`} data-tour={tour}>
      <button
        type="button"
        className="qm-stage-badge"
        style={
          meta
            ? ({ "--stage-tone": meta.color, borderColor: `${meta.color}66`, background: `${meta.color}1f` } as CSSProperties)
            : undefined
        }
        title={label ? `Stage: ${label}` : "Set stage"}
        disabled={!onChange}
        onClick={() => setOpen((o) => !o)}
      >
        {meta ? (
          <>
            <span className="qm-stage-glyph" style={{ color: meta.color }}>
              {meta.glyph}
            </span>
            {meta.short}
            {stage !== "done" && statusIsDone(status) ? " ✓" : ""}
          </>
        ) : (
          "◌"
        )}
      </button>
      <Popup open={open} onClose={close} className="qm-stage-menu">
        <button type="button" className="qm-menu-row" onClick={() => pick(null)}>
          <span className="qm-stage-glyph">·</span> Not started
        </button>
        {["wip", ...DRAFT_STAGES].map((key) => {
          const m = STAGE_META[key];
          return (
            <button
              key={key}
              type="button"
              className={`qm-menu-row ${stage === key ? "qm-current" : ""}`}
              onClick={() => pick(statusIsDone(status) ? withDone(key, true) : key)}
            >
              <span className="qm-stage-glyph" style={{ color: m.color }}>
                {m.glyph}
              </span>{" "}
              {m.label}
            </button>
          );
        })}
        <div className="qm-menu-sep" />
        <button
          type="button"
          className={`qm-menu-row ${statusIsDone(status) ? "qm-current" : ""}`}
          onClick={() => pick(withDone(status, !statusIsDone(status)))}
        >
          <span className="qm-stage-glyph" style={{ color: STAGE_META.done.color }}>
            ✓
          </span>{" "}
          {statusIsDone(status) ? "Not done yet" : "Done"}
        </button>
        {onReviseOn ? (
          <>
            <div className="qm-menu-sep" />
            <button
              type="button"
              className="qm-menu-row"
              onClick={() => {
                setOpen(false);
                onReviseOn();
              }}
            >
              <span className="qm-stage-glyph">↻</span> Revise on…
            </button>
          </>
        ) : null}
      </Popup>
    </span>
  );
}

const WHEEL = "conic-gradient(#f97316, #eab308, #22c55e, #06b6d4, #6366f1, #ec4899, #f97316)";

/** The swatch of a card's colour: a colour wheel without one, the colour in fill mode, half colour and half white as an accent. */
export function colorSwatchStyle(color: CardColor | null): { background: string } {
  if (!color) return { background: WHEEL };
  if (color.mode === "fill") return { background: color.hex };
  return { background: `linear-gradient(90deg, ${color.hex} 50%, #ffffff 50%)` };
}

/** The rows of a colour chooser: each is a label, its palette and the text it writes. */
export interface ColorRow {
  label: string;
  colors: readonly string[];
  prefix: "fill:" | "accent:";
}

/** The card's chooser: Fill, Pastel, Accent strip, Pastel. */
export const CARD_COLOR_ROWS: readonly ColorRow[] = [
  { label: "Fill", colors: CARD_PALETTE_VIVID, prefix: "fill:" },
  { label: "Pastel", colors: CARD_PALETTE_PASTEL, prefix: "fill:" },
  { label: "Accent strip", colors: CARD_PALETTE_VIVID, prefix: "accent:" },
  { label: "Pastel", colors: CARD_PALETTE_PASTEL, prefix: "accent:" },
];

/** An index tile's chooser: Fill and Accent strip, each with both palettes. */
export const TILE_COLOR_ROWS: readonly ColorRow[] = [
  { label: "Fill", colors: [...CARD_PALETTE_VIVID, ...CARD_PALETTE_PASTEL], prefix: "fill:" },
  { label: "Accent strip", colors: [...CARD_PALETTE_VIVID, ...CARD_PALETTE_PASTEL], prefix: "accent:" },
];

/** The colour button of a card and its chooser. */
export function ColorButton({
  color,
  onChange,
  rows = CARD_COLOR_ROWS,
  title = "Set colour label",
}: {
  color: CardColor | null;
  onChange: (c: string | null) => void;
  rows?: readonly ColorRow[];
  title?: string;
}) {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const current = color ? `${color.mode}:${color.hex.toLowerCase()}` : null;
  return (
    <span className="qm-color">
      <button
        type="button"
        className="qm-color-swatch"
        style={colorSwatchStyle(color)}
        title={title}
        aria-label={title}
        onClick={() => setOpen((o) => !o)}
      />
      <Popup open={open} onClose={close} className="qm-color-menu">
        {rows.map((row, i) => (
          <div key={i} className="qm-color-row">
            <div className="qm-color-row-label">{row.label}</div>
            <div className="qm-color-grid">
              {row.colors.map((hex) => (
                <button
                  key={hex}
                  type="button"
                  className={`qm-color-chip ${current === `${row.prefix}${hex}` ? "qm-current" : ""} ${row.prefix === "accent:" ? "qm-color-chip-accent" : ""}`}
                  style={row.prefix === "fill:" ? { background: hex } : { background: `linear-gradient(180deg, ${hex} 0 32%, #fff 32%)` }}
                  title={hex}
                  onClick={() => {
                    onChange(`${row.prefix}${hex}`);
                    setOpen(false);
                  }}
                />
              ))}
            </div>
          </div>
        ))}
        {color ? (
          <button type="button" className="qm-menu-row qm-menu-row-quiet" onClick={() => (onChange(null), setOpen(false))}>
            Remove colour
          </button>
        ) : null}
      </Popup>
    </span>
  );
}

/** The names a picker offers for a typed text: matches not yet chosen, an exact match first; and whether to offer creating it. */
export function pickerRows(
  typed: string,
  known: readonly string[],
  chosen: readonly string[],
  commaCommits: boolean,
): { rows: string[]; create: string | null } {
  const text = (commaCommits ? typed.replace(/,+\s*$/, "") : typed).trim();
  const lower = text.toLowerCase();
  const taken = new Set(chosen.map((c) => c.toLowerCase()));
  const matches = known.filter((n) => !taken.has(n.toLowerCase()) && n.toLowerCase().includes(lower));
  const exact = matches.filter((n) => n.toLowerCase() === lower);
  const rest = matches.filter((n) => n.toLowerCase() !== lower);
  const exists = known.some((n) => n.toLowerCase() === lower) || taken.has(lower);
  return { rows: text === "" ? rest.slice(0, 8) : [...exact, ...rest].slice(0, 8), create: text !== "" && !exists ? text : null };
}

/** A field with the name picker under it (characters, places). */
export function NamePicker({
  placeholder,
  known,
  chosen,
  commaCommits,
  onPick,
  onBackspaceEmpty,
  autoFocus,
  initial = "",
  onDone,
}: {
  placeholder: string;
  known: readonly string[];
  chosen: readonly string[];
  commaCommits: boolean;
  onPick: (name: string) => void;
  onBackspaceEmpty?: () => void;
  autoFocus?: boolean;
  initial?: string;
  onDone?: (typed: string) => void;
}) {
  const [text, setText] = useState(initial);
  const [focus, setFocus] = useState(false);
  const [hi, setHi] = useState(0);
  const { rows, create } = useMemo(() => pickerRows(text, known, chosen, commaCommits), [text, known, chosen, commaCommits]);
  const all = create ? [...rows, create] : rows;
  const take = (name: string) => {
    onPick(name);
    setText("");
    setHi(0);
  };
  const onKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "ArrowDown") {
      e.preventDefault();
      setHi((h) => Math.min(all.length - 1, h + 1));
    } else if (e.key === "ArrowUp") {
      e.preventDefault();
      setHi((h) => Math.max(0, h - 1));
    } else if (e.key === "Enter" || (commaCommits && e.key === ",")) {
      e.preventDefault();
      if (all[hi] !== undefined && text.trim() !== "") take(all[hi]);
      else if (e.key === "Enter") onDone?.(text);
    } else if (e.key === "Backspace" && text === "") onBackspaceEmpty?.();
    else if (e.key === "Escape") {
      (e.target as HTMLInputElement).blur();
    }
  };
  return (
    <span className="qm-picker">
      <input
        className="qm-picker-input"
        value={text}
        placeholder={placeholder}
        autoFocus={autoFocus}
        onChange={(e) => (setText(e.target.value), setHi(0))}
        onFocus={() => setFocus(true)}
        onBlur={() => {
          setFocus(false);
          onDone?.(text);
        }}
        onKeyDown={onKey}
      />
      {focus && text.trim() !== "" && all.length > 0 ? (
        <div className="qm-popup qm-picker-list" role="listbox">
          {all.map((name, i) => (
            <button
              key={`${name}-${i}`}
              type="button"
              className={`qm-menu-row ${i === hi ? "qm-hi" : ""}`}
              onMouseDown={(e) => {
                e.preventDefault();
                take(name);
              }}
            >
              {create !== null && i === all.length - 1 ? (
                <>
                  <span className="qm-create">+ Create</span> “{name}”
                </>
              ) : (
                name
              )}
            </button>
          ))}
        </div>
      ) : null}
    </span>
  );
}

/** The rows of the chapter chooser for a typed text: names containing it, an exact match first, and whether to offer creating it. */
export function chapterRows(typed: string, names: readonly string[]): { rows: string[]; create: string | null } {
  const text = typed.trim();
  const lower = text.toLowerCase();
  const matches = names.filter((n) => n.toLowerCase().includes(lower));
  const exact = matches.filter((n) => n === text);
  const rest = matches.filter((n) => n !== text);
  return { rows: [...exact, ...rest], create: text !== "" && !names.includes(text) ? text : null };
}

/** The chapter chooser of a card. */
export function ChapterChooser({
  open,
  onClose,
  names,
  current,
  colorOf,
  onPick,
  onRemove,
}: {
  open: boolean;
  onClose: () => void;
  names: readonly string[];
  current: string | null;
  colorOf: (name: string) => string;
  onPick: (name: string) => void;
  onRemove?: () => void;
}) {
  const [text, setText] = useState("");
  const { rows, create } = chapterRows(text, names);
  const pick = (name: string) => {
    onPick(name);
    setText("");
    onClose();
  };
  return (
    <Popup open={open} onClose={onClose} className="qm-chapter-menu" closeOnScroll>
      <input
        className="qm-popup-field"
        autoFocus
        placeholder="Chapter name…"
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            if (rows[0] !== undefined) pick(rows[0]);
            else if (create) pick(create);
          } else if (e.key === "Escape") onClose();
        }}
      />
      <div className="qm-popup-list">
        {rows.map((name) => (
          <button key={name} type="button" className="qm-menu-row" onClick={() => pick(name)}>
            <span className="qm-dot" style={{ background: colorOf(name) }} />
            <span className="qm-grow">{name}</span>
            {name === current ? <span className="qm-muted-tag">current</span> : null}
          </button>
        ))}
        {create ? (
          <button type="button" className="qm-menu-row" onClick={() => pick(create)}>
            <span className="qm-create">+ Create</span> “{create}”
          </button>
        ) : null}
      </div>
      {onRemove && current ? (
        <button type="button" className="qm-menu-row qm-menu-row-quiet" onClick={() => (onRemove(), onClose())}>
          Remove chapter
        </button>
      ) : null}
    </Popup>
  );
}

/** The act chooser: the board's acts, a custom act, and removal. */
export function ActChooser({
  act,
  zones,
  inherited,
  onChange,
  onAddZone,
}: {
  act: string | null;
  zones: readonly string[];
  inherited?: boolean;
  onChange: (act: string | null) => void;
  onAddZone?: (name: string) => void;
}) {
  const [open, setOpen] = useState(false);
  const [custom, setCustom] = useState("");
  const close = useCallback(() => setOpen(false), []);
  const title =
    act === null ? "Set act" : inherited ? `Act: ${act} (from the primary card, click to override)` : `Act: ${act} (click to change)`;
  return (
    <span className="qm-act">
      <button
        type="button"
        className={`qm-chip-button ${act ? "" : "qm-chip-add"} ${inherited ? "qm-italic" : ""}`}
        title={title}
        onClick={() => setOpen((o) => !o)}
      >
        {act ?? "+ act"}
      </button>
      <Popup open={open} onClose={close} className="qm-act-menu">
        {zones.map((z) => (
          <button
            key={z}
            type="button"
            className={`qm-menu-row ${z === act ? "qm-current" : ""}`}
            onClick={() => (onChange(z === act ? null : z), close())}
          >
            {z}
          </button>
        ))}
        <input
          className="qm-popup-field"
          placeholder="Custom act…"
          value={custom}
          onChange={(e) => setCustom(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && custom.trim() !== "") {
              const name = custom.trim();
              if (!zones.includes(name)) onAddZone?.(name);
              onChange(name);
              setCustom("");
              close();
            }
          }}
        />
        {act ? (
          <button type="button" className="qm-menu-row qm-menu-row-quiet" onClick={() => (onChange(null), close())}>
            Remove act
          </button>
        ) : null}
      </Popup>
    </span>
  );
}
