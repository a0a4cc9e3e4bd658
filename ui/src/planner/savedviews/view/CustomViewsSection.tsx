// The Custom Views section of the card-view popover: the project's saved
// views as rows (apply, change mark, default star, rename, two-click
// delete, drag to reorder) and the field that snapshots the layout as a new view.

import { useState } from "react";
import { InlineNameField } from "../../../kit/InlineNameField";
import { useRowReorder, type RowDrag } from "../../../kit/useRowReorder";
import { boardOfView } from "../model/viewOperations";
import type { SavedView } from "../model/savedView";
import "./customViews.css";

export interface CustomViewsSectionProps {
  views: readonly SavedView[];
  activeId: string | null;
  defaultViewId: string | null;
  /** The active view's layout changed since it was saved (and the mark was not dismissed). */
  changed: boolean;
  boards: readonly { id: string; name: string }[];
  activeBoardId: string | null;
  onApply(id: string): void;
  onSave(name: string): void;
  onUpdate(): void;
  onDismiss(): void;
  onToggleDefault(id: string): void;
  onRename(id: string, name: string): void;
  onDelete(id: string): void;
  onMove(id: string, targetId: string): void;
}

/** The board a view was taken on, when it is not the active one: its name, or "another board". */
function otherBoardLabel(view: SavedView, boards: CustomViewsSectionProps["boards"], activeBoardId: string | null): string | null {
  const id = boardOfView(view, boards);
  if (id === activeBoardId) return null;
  if (id === null) return "another board";
  return boards.find((b) => b.id === id)?.name.trim() || "another board";
}

interface RowProps {
  view: SavedView;
  props: CustomViewsSectionProps;
  drag: RowDrag<string>;
}

function ViewRow({ view, props, drag }: RowProps) {
  const [renaming, setRenaming] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);
  const reorder = useRowReorder(view.id, drag, !renaming);
  const active = props.activeId === view.id;
  const isDefault = props.defaultViewId === view.id;
  const board = otherBoardLabel(view, props.boards, props.activeBoardId);
  return (
    <li
      className={`qm-cv-row${active ? " is-active" : ""}${reorder.dragged ? " is-dragging" : ""}${reorder.over ? " is-over" : ""}`}
      data-view-id={view.id}
      {...reorder.rowProps}
      onMouseLeave={() => setConfirmDelete(false)}
    >
      <button
        type="button"
        className="qm-cv-apply"
        title={active ? "Active view" : `Apply “${view.name}”`}
        aria-pressed={active}
        onClick={() => props.onApply(view.id)}
      >
        <span className="qm-cv-dot" aria-hidden="true" />
      </button>
      <span className="qm-cv-name">
        {renaming ? (
          <InlineNameField
            className="qm-cv-field"
            ariaLabel="View name"
            initial={view.name}
            onCommit={(text) => {
              props.onRename(view.id, text);
              setRenaming(false);
            }}
            onCancel={() => setRenaming(false)}
          />
        ) : (
          <>
            <span className="qm-cv-title">{view.name}</span>
            {board !== null ? <span className="qm-cv-board">{board}</span> : null}
          </>
        )}
      </span>
      {active && props.changed ? (
        <span className="qm-cv-changed">
          <span className="qm-cv-mark" title="Changed since saved" aria-label="Changed since saved" />
          <button type="button" className="qm-cv-update" title="Save the current layout into this view" onClick={props.onUpdate}>
            Update?
          </button>
          <button type="button" className="qm-cv-dismiss" title="Dismiss" onClick={props.onDismiss}>
            ✕
          </button>
        </span>
      ) : null}
      <button
        type="button"
        className={`qm-cv-star${isDefault ? " is-default" : ""}`}
        title={isDefault ? "Remove as default view" : "Always open this project in this view"}
        aria-pressed={isDefault}
        onClick={() => props.onToggleDefault(view.id)}
      >
        {isDefault ? "★" : "☆"}
      </button>
      <button type="button" className="qm-cv-rename" title="Rename" onClick={() => setRenaming(true)}>
        ✎
      </button>
      <button
        type="button"
        className={`qm-cv-delete${confirmDelete ? " is-confirm" : ""}`}
        title={confirmDelete ? "Click again to permanently delete this view" : "Delete this view"}
        onClick={() => (confirmDelete ? props.onDelete(view.id) : setConfirmDelete(true))}
      >
        {confirmDelete ? "Delete?" : "✕"}
      </button>
    </li>
  );
}

/** The Custom Views section. */
export function CustomViewsSection(props: CustomViewsSectionProps) {
  const [naming, setNaming] = useState(false);
  const [dragging, setDragging] = useState<string | null>(null);
  const showField = naming || props.views.length === 0;
  return (
    <section className="qm-cv" aria-label="Custom Views">
      <h3 className="qm-cv-heading">Custom Views</h3>
      <p className="qm-cv-hint">Snapshot which tracks are shown &amp; their height. Switching a view never changes your scenes.</p>
      {props.views.length > 0 ? (
        <ul className="qm-cv-list">
          {props.views.map((v) => (
            <ViewRow key={v.id} view={v} props={props} drag={{ dragging, setDragging, onMove: props.onMove }} />
          ))}
        </ul>
      ) : null}
      {showField ? (
        <NewViewField
          key={props.views.length}
          autoFocus={naming}
          onSave={(name) => {
            props.onSave(name);
            setNaming(false);
          }}
          onClose={() => setNaming(false)}
        />
      ) : (
        <button type="button" className="qm-cv-add" title="Snapshot the current track layout as a new view" onClick={() => setNaming(true)}>
          +
        </button>
      )}
    </section>
  );
}

function NewViewField({ autoFocus, onSave, onClose }: { autoFocus: boolean; onSave(name: string): void; onClose(): void }) {
  const [text, setText] = useState("");
  return (
    <input
      className="qm-cv-new"
      placeholder="Name this view…"
      aria-label="Name this view"
      value={text}
      autoFocus={autoFocus}
      onChange={(e) => setText(e.target.value)}
      onKeyDown={(e) => {
        if (e.key === "Enter") {
          e.preventDefault();
          onSave(text);
          setText("");
        } else if (e.key === "Escape") {
          e.preventDefault();
          onClose();
        }
      }}
      onBlur={() => {
        if (text.trim() === "") onClose();
      }}
    />
  );
}
