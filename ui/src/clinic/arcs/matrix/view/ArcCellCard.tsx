// One step of an arc in the Matrix: where it is, its role (with the role
// menu), the card's title, a way into the Beat Writer and the step's note.

import { useState } from "react";
import { matrixCellText, type ArcCell, type ArcRow, type ArcScene, type StoryColumns } from "../../reading/model";
import { ARC_KIND_META, type Place } from "../../model";
import { roleMenuItems, type RoleMenuAction } from "../model/roleMenu";
import { MenuItem, PopMenu } from "./PopMenu";
import { ArcNoteCard } from "../../beatkeys/view";
import type { ArcNote } from "../../model";
import { arcWordsNear } from "../model/stepWords";

export interface ArcCellCardProps {
  row: ArcRow;
  cell: ArcCell;
  index: number;
  scene: ArcScene | undefined;
  stackTitle: string | null;
  columns: StoryColumns;
  scenes: readonly ArcScene[];
  onAction(action: RoleMenuAction, to?: Place): void;
  onOpen(): void;
  /** Every Beat Key word used in the project's arcs. */
  projectWords: readonly string[];
  onNote(note: ArcNote | null): void;
}

/** The note card's width inside a 170 px cell. */
const NOTE_WIDTH = 150;

const ORPHAN_TITLE = "This beat waits in Orphan Scenes, in its arc's own stack. Place it in the story when you know where it goes.";

export function ArcCellCard({
  row,
  cell,
  index,
  scene,
  stackTitle,
  columns,
  scenes,
  projectWords,
  onAction,
  onOpen,
  onNote,
}: ArcCellCardProps) {
  const text = matrixCellText(cell, scene, stackTitle);
  const [placing, setPlacing] = useState(false);
  const items = roleMenuItems(
    { role: cell.role, waiting: cell.waiting, index, count: row.cells.length },
    ARC_KIND_META[row.kind].roleWords,
  );
  const targets = columns.list.filter((c) => !c.empty);
  const byslot = new Map(scenes.map((s) => [s.slot, s]));
  return (
    <article
      className={`qm-arc-cell${cell.waiting ? " is-waiting" : ""}`}
      style={{ ["--role" as string]: cell.color }}
      data-slot={cell.slot}
    >
      <header className="qm-arc-cell-head">
        <span className="qm-arc-cell-where">{text.heading}</span>
        {text.tag && (
          <span className="qm-arc-cell-tag" title={text.tag === "Orphan Scene" ? ORPHAN_TITLE : undefined}>
            {text.tag}
          </span>
        )}
      </header>
      <PopMenu
        className="qm-arc-cell-role"
        title="Change this step: the arc's start, a step in between, or its end"
        label={<>{cell.label} ▾</>}
        menuClassName="qm-arc-role-menu"
        onOpen={() => setPlacing(false)}
      >
        {(close) =>
          placing ? (
            <div className="qm-arc-place-list" aria-label="Place after…">
              <p className="qm-arcs-menu-heading">Place after…</p>
              {targets.map((c) => (
                <MenuItem
                  key={c.slot}
                  label={c.title ?? `Scene ${c.sceneLabel}`}
                  detail={c.tag}
                  onChoose={() => {
                    close();
                    onAction({ kind: "place" }, { slot: c.slot, stack: null });
                  }}
                />
              ))}
            </div>
          ) : (
            items.map((item) => (
              <MenuItem
                key={item.label}
                label={item.label}
                detail={item.detail}
                title={item.title}
                checked={item.action.kind === "role" ? item.checked : undefined}
                disabled={item.disabled}
                danger={item.action.kind === "remove"}
                onChoose={() => {
                  if (item.action.kind === "place") return setPlacing(true);
                  close();
                  onAction(item.action);
                }}
              />
            ))
          )
        }
      </PopMenu>
      <div className="qm-arc-cell-title-row">
        <span className="qm-arc-cell-title" title={byslot.get(cell.slot)?.title ?? undefined}>
          {text.title}
        </span>
        <button
          type="button"
          className="qm-arc-cell-open"
          title="Open this scene in the Beat Writer"
          aria-label="Open in the Beat Writer"
          onClick={onOpen}
        >
          ↗
        </button>
      </div>
      <ArcNoteCard
        slot={cell.slot}
        arcNote={cell.note}
        cardW={NOTE_WIDTH}
        tint={row.typeColor}
        lines={3}
        onUpdate={(_, note) => onNote(note)}
        wordPicker={{
          arcWords: arcWordsNear(row, index),
          projectWords,
          role: text.pickerRole,
          context: [text.heading, text.title, row.name].join(" · "),
        }}
      />
    </article>
  );
}
