// The window's head: back to the planner, the title or the selection, the
// four views, the board chooser, Show and Sort, Reset, the character bar's
// switch and Close.

import { useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { COLUMN_FILTERS, COLUMN_ORDERS, type ColumnFilter, type ColumnOrder, type LinkEntry } from "../../matrixmodel";
import type { BoardRow } from "../model/boardRows";
import { SelectionBar } from "./SelectionBar";
import type { CharProfiles } from "../../model";

export type WindowView = "matrix" | "tree" | "focus" | "dialogue";

export interface MatrixHeaderProps {
  view: WindowView;
  onView(view: WindowView): void;
  boards: readonly BoardRow[];
  activeBoardId: string;
  onBoard(id: string): void;
  filter: ColumnFilter;
  onFilter(filter: ColumnFilter): void;
  order: ColumnOrder;
  onOrder(order: ColumnOrder): void;
  hiddenCount: number;
  onReset(): void;
  showBar: boolean;
  onToggleBar(): void;
  cells: readonly LinkEntry[];
  profiles: CharProfiles;
  onUnselect(cell: LinkEntry): void;
  onClear(): void;
  onConnect(): void;
  onClose(): void;
  /** Space is short: the title, the map's view button and the choices take their short forms. */
  narrow: boolean;
  /** The application supplies the Dialogue view; without it its button stays disabled. */
  dialogue: boolean;
}

const VIEWS: readonly { id: WindowView; label: string }[] = [
  { id: "matrix", label: "Matrix" },
  { id: "tree", label: "Character Map" },
  { id: "focus", label: "Perceptions" },
  { id: "dialogue", label: "Dialogue" },
];

function BoardChooser({ boards, activeBoardId, onBoard }: Pick<MatrixHeaderProps, "boards" | "activeBoardId" | "onBoard">) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, open, () => setOpen(false));
  const active = boards.find((b) => b.id === activeBoardId);
  return (
    <div className="qm-cmm-boards" ref={ref}>
      <button
        type="button"
        className="qm-cmm-chip-button"
        title="The board this reads. Click to switch boards."
        aria-expanded={open}
        onClick={() => setOpen((v) => !v)}
      >
        {active ? `${active.number}. ${active.name}` : "Boards"} ▾
      </button>
      {open && (
        <div className="qm-cmm-menu" role="menu">
          <div className="qm-cmm-menu-head">BOARDS</div>
          {boards.map((b) => (
            <button
              key={b.id}
              type="button"
              role="menuitemradio"
              aria-checked={b.id === activeBoardId}
              className="qm-cmm-menu-row"
              onClick={() => {
                setOpen(false);
                if (b.id !== activeBoardId) onBoard(b.id);
              }}
            >
              <span className="qm-cmm-menu-num">{b.number}</span>
              <span className="qm-cmm-menu-name">{b.name}</span>
              <span className="qm-cmm-menu-count">{b.count}</span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

function Choice<T extends string>(props: {
  label: string;
  title: string;
  options: readonly { id: T; label: string }[];
  value: T;
  onChange(v: T): void;
}) {
  return (
    <div className="qm-cmm-choice" role="radiogroup" aria-label={props.label} title={props.title}>
      <span className="qm-cmm-choice-label">{props.label}</span>
      {props.options.map((o) => (
        <button
          key={o.id}
          type="button"
          role="radio"
          aria-checked={o.id === props.value}
          className="qm-cmm-seg"
          onClick={() => props.onChange(o.id)}
        >
          {o.label}
        </button>
      ))}
    </div>
  );
}

/** A choice as a menu when space is short: "Show: <label>", headed "SHOW". */
function ChoiceMenu<T extends string>(props: Parameters<typeof Choice<T>>[0]) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, open, () => setOpen(false));
  const chosen = props.options.find((o) => o.id === props.value);
  return (
    <div className="qm-cmm-boards" ref={ref}>
      <button type="button" className="qm-cmm-chip-button" title={props.title} aria-expanded={open} onClick={() => setOpen((v) => !v)}>
        {props.label}: {chosen?.label} ▾
      </button>
      {open && (
        <div className="qm-cmm-menu" role="menu">
          <div className="qm-cmm-menu-head">{props.label.toUpperCase()}</div>
          {props.options.map((o) => (
            <button
              key={o.id}
              type="button"
              role="menuitemradio"
              aria-checked={o.id === props.value}
              className="qm-cmm-menu-row"
              onClick={() => {
                setOpen(false);
                props.onChange(o.id);
              }}
            >
              <span className="qm-cmm-menu-name">{o.label}</span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

/** The head of the Motivation Matrix window. */
export function MatrixHeader(p: MatrixHeaderProps) {
  const perceptions = p.view === "focus";
  const Pick = p.narrow ? ChoiceMenu : Choice;
  return (
    <header className="qm-cmm-head">
      <div className="qm-cmm-head-row">
        <button type="button" className="qm-cmm-chip-button" onClick={p.onClose}>
          ‹ Planner
        </button>
        {p.narrow ? (
          <div className="qm-cmm-title qm-cmm-title-short" title="Character Motivation Matrix">
            <h2>CMM</h2>
            <p>
              Character
              <br />
              mapping
            </p>
          </div>
        ) : (
          <div className="qm-cmm-title">
            <h2>Character Motivation Matrix</h2>
            {p.cells.length === 0 && <p>Select motivations · link characters · generate scenes</p>}
          </div>
        )}
        <nav className="qm-cmm-views" aria-label="Views">
          {VIEWS.map((v) =>
            v.id === "dialogue" && !p.dialogue ? (
              <button key={v.id} type="button" className="qm-cmm-view" disabled title="Not available in this version">
                {v.label}
              </button>
            ) : (
              <button key={v.id} type="button" className="qm-cmm-view" aria-pressed={p.view === v.id} onClick={() => p.onView(v.id)}>
                {p.narrow && v.id === "tree" ? "Map" : v.label}
              </button>
            ),
          )}
        </nav>
        {p.boards.length > 1 && <BoardChooser boards={p.boards} activeBoardId={p.activeBoardId} onBoard={p.onBoard} />}
        <span className="qm-cmm-spacer" />
        {p.view !== "tree" && p.view !== "dialogue" && (
          <button
            type="button"
            className="qm-cmm-chip-button"
            aria-pressed={perceptions || p.showBar}
            disabled={perceptions}
            title={perceptions ? "Perceptions always shows the focal-character bar" : undefined}
            onClick={p.onToggleBar}
          >
            Characters
          </button>
        )}
        <button type="button" className="qm-cmm-chip-button" onClick={p.onClose}>
          Close
        </button>
      </div>
      {p.view === "matrix" && (
        <div className="qm-cmm-head-row qm-cmm-head-tools">
          <Pick label="Show" title="Which characters the matrix shows" options={COLUMN_FILTERS} value={p.filter} onChange={p.onFilter} />
          <Pick label="Sort" title="How the matrix orders the characters" options={COLUMN_ORDERS} value={p.order} onChange={p.onOrder} />
          {p.hiddenCount > 0 && (
            <button type="button" className="qm-cmm-chip-button" title="Show every character you've manually hidden" onClick={p.onReset}>
              Reset
            </button>
          )}
          {p.cells.length > 0 && (
            <SelectionBar cells={p.cells} profiles={p.profiles} onUnselect={p.onUnselect} onClear={p.onClear} onConnect={p.onConnect} />
          )}
        </div>
      )}
    </header>
  );
}
