// The Beat Key picker: finds the word that says what happens at a step. It
// offers words before anything is typed (those the note names, the arc's
// and the project's own, the role's), searches as the writer types, and
// browses the twelve groups. Escape steps back one level at a time.

import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { IconPaths } from "../../../../kit/Icon";
import { usePressOutside } from "../../../../kit/usePressOutside";
import type { ArcRole } from "../../model";
import {
  groupKinds,
  MOMENT_COLOURS,
  MOMENT_GROUPS,
  momentKindById,
  PICKER_WIDTH,
  pickerPlace,
  searchMomentKinds,
  suggestWords,
  type AnchorBox,
  type MomentGroupId,
  type MomentKind,
} from "../model";
import { EnergyBar } from "./EnergyBar";
import "./beatkeys.css";

/** Props of `BeatKeyPicker`. */
export interface BeatKeyPickerProps {
  /** The box of the control that opened it, in window pixels. */
  anchor: AnchorBox;
  /** The step's word now (a moment kind id), or none. */
  current?: string | null;
  /** The step's note text, read for suggestions. */
  note: string;
  /** The words already on this arc, nearest steps first. */
  arcWords?: readonly string[];
  /** Every use of a word in the project's arcs. */
  projectWords?: readonly string[];
  role?: ArcRole | null;
  /** The step's chapter or scene label, the slot's title and the arc's name, joined by " · ". */
  context?: string;
  onPick: (id: string) => void;
  onClear: () => void;
  onClose: () => void;
}

const CLOSE_PATHS = ["M6 6l12 12", "M18 6L6 18"];

/** The dialog that chooses a step's Beat Key. */
export function BeatKeyPicker(props: BeatKeyPickerProps) {
  const { anchor, current, note, arcWords, projectWords, role, context, onPick, onClear, onClose } = props;
  const [text, setText] = useState("");
  const [group, setGroup] = useState<MomentGroupId | null>(null);
  const [highlight, setHighlight] = useState(-1);
  const box = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);
  usePressOutside(box, true, onClose);

  const currentKind = momentKindById(current);
  const suggestions = useMemo(
    () => suggestWords({ note, current, arcWords, projectWords, role }),
    [note, current, arcWords, projectWords, role],
  );
  const hits = useMemo(() => searchMomentKinds(text).map((h) => h.kind), [text]);
  const typed = text.trim() !== "";
  const inGroup = !typed && group !== null;
  // What Up, Down and Enter move through: the results, the group's kinds, or the suggestions.
  const list: readonly MomentKind[] = typed ? hits : inGroup ? groupKinds(group) : suggestions;

  useEffect(() => {
    field.current?.focus();
  }, []);
  useEffect(() => {
    box.current?.querySelector(".is-highlighted")?.scrollIntoView?.({ block: "nearest" });
  }, [highlight]);

  const pick = (id: string) => {
    onPick(id);
    onClose();
  };
  const clear = () => {
    onClear();
    onClose();
  };
  const openGroup = (g: MomentGroupId | null) => {
    setGroup(g);
    setHighlight(-1);
    field.current?.focus();
  };

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      if (text !== "") {
        setText("");
        setHighlight(-1);
      } else if (group !== null) openGroup(null);
      else onClose();
    } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      if (list.length === 0) return;
      const step = e.key === "ArrowDown" ? 1 : -1;
      setHighlight((h) => (h < 0 ? (step > 0 ? 0 : list.length - 1) : Math.max(0, Math.min(list.length - 1, h + step))));
    } else if (e.key === "Enter" && e.target === field.current) {
      e.preventDefault();
      const chosen = highlight >= 0 ? list[highlight] : !typed && !inGroup ? suggestions[0] : typed ? hits[0] : undefined;
      if (chosen) pick(chosen.id);
    }
  };

  const viewW = typeof window === "undefined" ? 1280 : window.innerWidth;
  const viewH = typeof window === "undefined" ? 800 : window.innerHeight;
  const place = pickerPlace(anchor, viewW, viewH);

  const row = (k: MomentKind, i: number) => (
    <button
      type="button"
      key={k.id}
      role="option"
      aria-selected={i === highlight}
      className={`qm-bk-row${i === highlight ? " is-highlighted" : ""}${k.id === current ? " is-current" : ""}`}
      onMouseEnter={() => setHighlight(i)}
      onClick={() => pick(k.id)}
    >
      <span className="qm-bk-swatch" style={{ background: MOMENT_COLOURS[k.colour] }} />
      <span className="qm-bk-row-text">
        <span className="qm-bk-word">
          {k.word}
          {k.id === current ? <span className="qm-bk-now"> · now</span> : null}
        </span>
        <span className="qm-bk-meaning">{k.meaning}</span>
      </span>
      <EnergyBar height={k.height} colour={MOMENT_COLOURS[k.colour]} />
    </button>
  );

  return createPortal(
    <div
      ref={box}
      className="qm-bk"
      role="dialog"
      aria-label="Choose a beat key"
      style={{
        left: place.left,
        width: PICKER_WIDTH,
        maxHeight: place.maxHeight,
        ...("top" in place ? { top: place.top } : { bottom: place.bottom }),
      }}
      onKeyDown={onKeyDown}
    >
      <div className="qm-bk-head">
        <div className="qm-bk-title">Choose a beat key</div>
        <button type="button" className="qm-bk-close" title="Close" aria-label="Close" onClick={onClose}>
          <IconPaths paths={CLOSE_PATHS} size={14} />
        </button>
      </div>
      <div className="qm-bk-question">What is this beat?</div>
      {context ? <div className="qm-bk-context">{context}</div> : null}
      {currentKind ? (
        <div className="qm-bk-current">
          <span className="qm-bk-swatch" style={{ background: MOMENT_COLOURS[currentKind.colour] }} />
          <span>Now: {currentKind.word}</span>
          <button type="button" className="qm-bk-remove" onClick={clear}>
            Remove word
          </button>
        </div>
      ) : null}
      <input
        ref={field}
        className="qm-bk-field"
        type="search"
        aria-label="Search beat keys"
        placeholder="Type what happens: angry, betrayed, makes up…"
        value={text}
        onChange={(e) => {
          setText(e.target.value);
          setHighlight(e.target.value.trim() === "" ? -1 : 0);
        }}
      />
      <div className="qm-bk-body" role="listbox" aria-label="Beat keys">
        {typed ? (
          <>
            <div className="qm-bk-count">{hits.length === 1 ? "1 word" : `${hits.length} words`}</div>
            {hits.length === 0 ? <div className="qm-bk-empty">No word matches. Try another way of saying it.</div> : hits.map(row)}
          </>
        ) : inGroup ? (
          <>
            <button type="button" className="qm-bk-back" onClick={() => openGroup(null)}>
              ‹ All groups
            </button>
            <div className="qm-bk-section">{MOMENT_GROUPS.find((g) => g.id === group)?.label}</div>
            {list.map(row)}
          </>
        ) : (
          <>
            {suggestions.length > 0 ? (
              <>
                <div className="qm-bk-section">Suggested</div>
                <div className="qm-bk-chips">
                  {suggestions.map((k, i) => (
                    <button
                      type="button"
                      key={k.id}
                      title={k.meaning}
                      className={`qm-bk-chip${i === highlight ? " is-highlighted" : ""}`}
                      style={{ borderColor: MOMENT_COLOURS[k.colour] }}
                      onMouseEnter={() => setHighlight(i)}
                      onClick={() => pick(k.id)}
                    >
                      <span className="qm-bk-swatch" style={{ background: MOMENT_COLOURS[k.colour] }} />
                      {k.word}
                    </button>
                  ))}
                </div>
              </>
            ) : null}
            <div className="qm-bk-section">Browse by what is happening</div>
            <div className="qm-bk-groups">
              {MOMENT_GROUPS.map((g) => (
                <button type="button" key={g.id} className="qm-bk-group" onClick={() => openGroup(g.id)}>
                  {g.label}
                </button>
              ))}
            </div>
          </>
        )}
      </div>
    </div>,
    document.body,
  );
}
