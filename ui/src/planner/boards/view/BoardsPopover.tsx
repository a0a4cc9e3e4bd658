// The Boards popover under the board name: the project's books and
// backstage boards, New Board, and each book's settings from its pencil.

import { useRef, useState, type ComponentType } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import type { NewBoardChooserProps, WritingStylePickerProps } from "../../../clinic/starters/view";
import { STYLE_LABEL, type WritingStyle } from "../../../writer/model";
import type { Board } from "../../model";
import { boardFigures, boardGroups, booksHeading, initialOf, kickerOf, newBookStyle, styleOf } from "../model";
import { BoardRow, type BoardRowActions, type BoardRowData } from "./BoardRow";
import { BookSettings } from "./BookSettings";
import "./boards.css";

/** Where the popover stands: under the board name. */
export interface PopoverAnchor {
  left: number;
  top: number;
}

/** Props of `BoardsPopover`. */
export interface BoardsPopoverProps {
  boards: readonly Board[];
  activeId: string | null;
  anchor: PopoverAnchor;
  /** Opens on the New Board kind chooser. */
  chooser: boolean;
  /** The narration line of the active book, for its pencil. */
  narration: string;
  onSwitch(id: string): void;
  onRename(id: string, name: string): void;
  onMove(id: string, target: string): void;
  onToggleBackstage(id: string): void;
  /** Done in a book's pencil: renamed first, then restyled when the style changed. */
  onSettings(id: string, name: string, style: WritingStyle): void;
  onDelete(id: string): void;
  onAdd(board: { name: string; backstage: boolean; style: WritingStyle | null }): void;
  onClose(): void;
  /** The New Board chooser and the style picker the shell hands in. */
  chooserView: ComponentType<NewBoardChooserProps>;
  stylePicker: ComponentType<WritingStylePickerProps>;
}

const COVER_PICTURE = /^data:image\/(jpeg|png|webp);base64,/;

const onBoardButton = (target: Node) => target instanceof Element && target.closest(".qm-tb-board") !== null;

/** A cover that needs nothing fetched, or null. */
function coverOf(board: Board): string | null {
  const src = board.coverThumb?.src;
  return typeof src === "string" && COVER_PICTURE.test(src) ? src : null;
}

/** The Boards popover. */
export function BoardsPopover(props: BoardsPopoverProps) {
  const { boards, activeId, chooserView: NewBoardChooser } = props;
  const [adding, setAdding] = useState(props.chooser);
  const [editing, setEditing] = useState<string | null>(null);
  const dragged = useRef<string | null>(null);
  const root = useRef<HTMLDivElement>(null);
  // The board name's own button toggles the popover: a press on it is left to its click.
  usePressOutside(root, true, props.onClose, { onResize: true, ignore: onBoardButton });

  const { books, backstage } = boardGroups(boards);
  const styles = books.map((b) => styleOf(b));
  const rows = (list: readonly Board[]): BoardRowData[] =>
    list.map((b, i) => ({
      id: b.id,
      name: b.name,
      active: b.id === activeId,
      backstage: b.backstage === true,
      kicker: `${kickerOf(styleOf(b))} ${i + 1}`,
      words: b.backstage ? 0 : boardFigures(b).words,
      styleLabel: STYLE_LABEL[styleOf(b)],
      cover: coverOf(b),
      initial: initialOf(b.name),
    }));
  const actions: BoardRowActions = {
    onSwitch: props.onSwitch,
    onRename: props.onRename,
    onToggleBackstage: props.onToggleBackstage,
    onSettings: (id) => setEditing(id),
    onDelete: boards.length > 1 ? props.onDelete : undefined,
    onDragStart: (id) => (dragged.current = id),
    onDrop: (target) => {
      const id = dragged.current;
      dragged.current = null;
      if (id !== null) props.onMove(id, target);
    },
  };
  const edited = editing !== null ? boards.find((b) => b.id === editing) : undefined;
  const listHeight = Math.max(160, window.innerHeight - props.anchor.top - 140);
  const left = Math.max(8, Math.min(props.anchor.left, window.innerWidth - 588));

  return (
    <div
      ref={root}
      className="qm-boards"
      role="dialog"
      aria-label="Boards"
      style={{ left, top: props.anchor.top }}
      onKeyDown={(e) => {
        if (e.key === "Escape" && !adding && !edited) {
          e.stopPropagation();
          props.onClose();
        }
      }}
    >
      <header className="qm-boards-head">
        <span className="qm-boards-title">BOARDS</span>
        {!adding && (
          <button type="button" className="qm-button qm-button-primary qm-boards-new" onClick={() => setAdding(true)}>
            New Board
          </button>
        )}
      </header>
      {adding ? (
        <div className="qm-boards-chooser">
          <NewBoardChooser
            bookCount={books.length}
            boardCount={boards.length}
            defaultStyle={newBookStyle(boards, activeId)}
            onCancel={() => setAdding(false)}
            onAdd={(board) => {
              setAdding(false);
              props.onAdd(board);
            }}
          />
        </div>
      ) : edited ? (
        <BookSettings
          stylePicker={props.stylePicker}
          name={edited.name}
          style={styleOf(edited)}
          other={edited.id !== activeId}
          narration={edited.id === activeId && styleOf(edited) === "book" ? props.narration : null}
          onCancel={() => setEditing(null)}
          onDone={(name, style) => {
            setEditing(null);
            props.onSettings(edited.id, name, style);
          }}
        />
      ) : (
        <div className="qm-boards-list" style={{ maxHeight: listHeight }}>
          <div className="qm-boards-group">
            <span>{booksHeading(styles)}</span>
            {books.length > 1 && <span className="qm-boards-group-hint">drag to reorder</span>}
          </div>
          {books.length === 0 ? (
            <p className="qm-boards-empty">No books yet. Add one with New Board, or bring a board on stage.</p>
          ) : (
            <ul className="qm-boards-rows">
              {rows(books).map((row) => (
                <BoardRow key={row.id} row={row} actions={actions} draggable={books.length > 1} />
              ))}
            </ul>
          )}
          {books.length === 1 && <p className="qm-boards-empty">Writing a series? Add each book with New Board ▸ New book.</p>}
          {backstage.length > 0 && (
            <>
              <div className="qm-boards-group">
                <span>BACKSTAGE</span>
                <span className="qm-boards-group-hint">characters, places, research</span>
              </div>
              <ul className="qm-boards-rows">
                {rows(backstage).map((row) => (
                  <BoardRow key={row.id} row={row} actions={actions} draggable={backstage.length > 1} />
                ))}
              </ul>
            </>
          )}
        </div>
      )}
    </div>
  );
}
