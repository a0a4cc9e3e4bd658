// "Characters:": "Add Character", and by view the pills that hide and reorder
// the cast, the selected group's members to add or remove, or the focal
// character of Perceptions.

import { useState, type CSSProperties, type DragEvent } from "react";
import { characterColor, chipInk } from "../../../kit/palettes";
import type { MatrixGroup } from "../../matrixmodel";
import { dropsAfter, movePill } from "../model/pillOrder";

export type CharacterBarMode =
  | { kind: "cast"; hidden: ReadonlySet<string>; onToggleHidden(name: string): void; onReorder(order: string[]): void }
  | { kind: "group"; group: MatrixGroup; onToggleMember(name: string): void }
  | { kind: "focal"; members: readonly string[]; focal: string | null; onFocal(name: string): void }
  | { kind: "map"; selection: readonly string[]; onToggle(name: string): void };

export interface CharacterBarProps {
  cast: readonly string[];
  colors: Readonly<Record<string, string>>;
  mode: CharacterBarMode;
  onAddCharacter(typed: string): void;
}

function pillStyle(name: string, colors: CharacterBarProps["colors"], on: boolean): CSSProperties {
  const color = characterColor(name, colors);
  return on ? { background: color, color: chipInk(color), borderColor: color } : { borderColor: color };
}

function AddCharacter({ onAdd }: { onAdd(typed: string): void }) {
  const [open, setOpen] = useState(false);
  if (!open) {
    return (
      <button type="button" className="qm-cmm-mini" onClick={() => setOpen(true)}>
        Add Character
      </button>
    );
  }
  const finish = (typed: string | null) => {
    setOpen(false);
    if (typed !== null) onAdd(typed);
  };
  return (
    <input
      className="qm-cmm-input qm-cmm-addchar"
      placeholder="Character name…"
      aria-label="Character name…"
      autoFocus
      onKeyDown={(e) => {
        if (e.key === "Enter") finish(e.currentTarget.value);
        else if (e.key === "Escape") finish(null);
      }}
      onBlur={(e) => finish(e.currentTarget.value)}
    />
  );
}

const DRAG_TYPE = "application/x-quillmere-cmm-pill";

function CastPills({
  cast,
  colors,
  mode,
}: {
  cast: readonly string[];
  colors: CharacterBarProps["colors"];
  mode: Extract<CharacterBarMode, { kind: "cast" }>;
}) {
  const drop = (e: DragEvent<HTMLButtonElement>, target: string) => {
    const moved = e.dataTransfer.getData(DRAG_TYPE);
    if (!moved) return;
    e.preventDefault();
    const box = e.currentTarget.getBoundingClientRect();
    mode.onReorder(movePill(cast, moved, target, dropsAfter(e.clientX, box.left, box.width)));
  };
  return (
    <>
      {cast.map((name) => {
        const shown = !mode.hidden.has(name);
        return (
          <button
            key={name}
            type="button"
            className="qm-cmm-pill"
            aria-pressed={shown}
            title={shown ? "Hide from the matrix" : "Show in the matrix"}
            style={pillStyle(name, colors, shown)}
            draggable
            onDragStart={(e) => e.dataTransfer.setData(DRAG_TYPE, name)}
            onDragOver={(e) => e.preventDefault()}
            onDrop={(e) => drop(e, name)}
            onClick={() => mode.onToggleHidden(name)}
          >
            {name}
          </button>
        );
      })}
    </>
  );
}

function GroupPills({
  cast,
  colors,
  mode,
}: {
  cast: readonly string[];
  colors: CharacterBarProps["colors"];
  mode: Extract<CharacterBarMode, { kind: "group" }>;
}) {
  const members = mode.group.chars;
  const others = cast.filter((n) => !members.includes(n));
  return (
    <>
      <span className="qm-cmm-bar-label">In group:</span>
      {members.length === 0 && <span className="qm-cmm-muted">None yet</span>}
      {members.map((name) => (
        <button
          key={name}
          type="button"
          className="qm-cmm-pill"
          aria-pressed
          title="Remove from group"
          style={pillStyle(name, colors, true)}
          onClick={() => mode.onToggleMember(name)}
        >
          {name}
        </button>
      ))}
      {others.length > 0 && <span className="qm-cmm-bar-sep" />}
      {others.map((name) => (
        <button
          key={name}
          type="button"
          className="qm-cmm-pill"
          aria-pressed={false}
          title="Add to group"
          style={pillStyle(name, colors, false)}
          onClick={() => mode.onToggleMember(name)}
        >
          {name}
        </button>
      ))}
    </>
  );
}

/** The character bar under the head. */
export function CharacterBar({ cast, colors, mode, onAddCharacter }: CharacterBarProps) {
  return (
    <div className="qm-cmm-bar" aria-label="Characters">
      <span className="qm-cmm-bar-label">Characters:</span>
      {mode.kind === "cast" && <CastPills cast={cast} colors={colors} mode={mode} />}
      {mode.kind === "group" && <GroupPills cast={cast} colors={colors} mode={mode} />}
      {mode.kind === "focal" &&
        mode.members.map((name) => (
          <button
            key={name}
            type="button"
            className="qm-cmm-pill"
            aria-pressed={name === mode.focal}
            style={pillStyle(name, colors, name === mode.focal)}
            onClick={() => mode.onFocal(name)}
          >
            {name}
          </button>
        ))}
      {mode.kind === "map" &&
        cast.map((name) => (
          <button
            key={name}
            type="button"
            className="qm-cmm-pill"
            aria-pressed={mode.selection.includes(name)}
            style={pillStyle(name, colors, mode.selection.includes(name))}
            onClick={() => mode.onToggle(name)}
          >
            {name}
          </button>
        ))}
      <AddCharacter onAdd={onAddCharacter} />
      {mode.kind === "map" && <span className="qm-cmm-bar-hint">{mapSelectionHint(mode.selection)}</span>}
    </div>
  );
}

/** What the map's bar says about the selection. */
export function mapSelectionHint(selection: readonly string[]): string {
  if (selection.length === 0) return "Select a character to highlight their connections. Select two or more to link or group them.";
  if (selection.length === 1) return `Showing ${selection[0]}'s connections. Select another character to create a link or add to a group.`;
  return `${selection.join(" + ")} selected. Use the sidebar on the left to create a Link or Group.`;
}
