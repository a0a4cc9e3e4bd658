// One arc in the Matrix: on the left what it is (type, status, name, its
// groups, steps elsewhere, an order warning), then its steps as cards with a
// "+" between every two, and the tile that adds the next one.

import { Fragment, useRef } from "react";
import { ArcCurveStrip } from "../../beatkeys/view";
import { curveSteps } from "../model/stepWords";
import { arcStatusColor, arcStatusLabel, toggleArcInGroup, type ArcGroup, type ArcNote, type Place } from "../../model";
import type { ArcRow, ArcScene, StoryColumns } from "../../reading/model";
import type { RoleMenuAction } from "../model/roleMenu";
import { stackTitleOf } from "../model/matrixScenes";
import type { Board } from "../../../../planner/model";
import { AddToGroup } from "./AddToGroup";
import { ArcCellCard } from "./ArcCellCard";
import { ArcStepTile } from "./ArcStepTile";

export interface ArcRowViewProps {
  row: ArcRow;
  board: Board;
  scenes: readonly ArcScene[];
  columns: StoryColumns;
  groups: readonly ArcGroup[];
  onGroups(groups: ArcGroup[]): void;
  onNewGroup(name: string, arcId: string): void;
  onAddBeat(after?: string | null): void;
  onLink(place: Place): void;
  onCell(cellIndex: number, action: RoleMenuAction, to?: Place): void;
  onOpen(slot: number, stack: number | null): void;
  projectWords: readonly string[];
  /** Opens the arc in its side panel, when the page offers that. */
  onEdit?: () => void;
  onNote(cellIndex: number, note: ArcNote | null): void;
}

/** The curve's width beside the name. */
const CURVE_WIDTH = 268;
/** From one cell to the next: the card and the "+" between. */
const CELL_PITCH = 170 + 30;

const elsewhereText = (n: number) => (n === 1 ? "1 step on another board" : `${n} steps on other boards`);

export function ArcRowView(props: ArcRowViewProps) {
  const { row, board, scenes, columns, groups } = props;
  const sceneOf = new Map(scenes.map((s) => [s.slot, s]));
  const touched = new Set(row.cells.filter((c) => c.stack === null).map((c) => c.slot));
  const offers = scenes.filter((s) => !s.empty && !touched.has(s.slot));
  offers.sort((a, b) => Number(a.orphan) - Number(b.orphan) || a.slot - b.slot);
  const cellsRow = useRef<HTMLDivElement>(null);
  return (
    <div className="qm-arc-row" data-arc={row.id} style={{ ["--type" as string]: row.typeColor }}>
      <div className="qm-arc-row-head">
        <div className="qm-arc-row-kind">
          <span className="qm-arc-row-type">{row.typeLabel}</span>
          <span className="qm-arc-row-status" style={{ color: arcStatusColor(row.kind, row.status) }}>
            {arcStatusLabel(row.kind, row.status)}
          </span>
        </div>
        <h3 className="qm-arc-row-name">{row.name}</h3>
        {row.cells.length > 1 && (
          <ArcCurveStrip steps={curveSteps(row)} width={CURVE_WIDTH} height={48} scroller={cellsRow} firstCellX={16} pitch={CELL_PITCH} />
        )}
        <AddToGroup
          arcId={row.id}
          groups={groups}
          onToggle={(g) => props.onGroups(toggleArcInGroup(groups, g, row.id))}
          onNew={(name) => props.onNewGroup(name, row.id)}
        />
        {row.elsewhere > 0 && <p className="qm-arc-row-away">{elsewhereText(row.elsewhere)}</p>}
        {row.orderWarning && <p className="qm-arc-row-warning">{row.orderWarning}</p>}
        {props.onEdit && (
          <button
            type="button"
            className="qm-arc-row-edit"
            title="Open this arc in its panel to edit characters, remove steps, or delete it"
            onClick={props.onEdit}
          >
            Edit arc
          </button>
        )}
      </div>
      <div className="qm-arc-row-cells" ref={cellsRow}>
        {row.cells.map((cell, i) => (
          <Fragment key={`${cell.slot}.${cell.stack ?? ""}`}>
            {i > 0 && (
              <button
                type="button"
                className="qm-arc-between"
                title="Add a beat here. It waits in Arc Development, in Orphan Scenes, until you place it."
                aria-label="Add a beat here"
                onClick={() => props.onAddBeat(row.cells[i - 1].uid)}
              >
                +
              </button>
            )}
            <ArcCellCard
              row={row}
              cell={cell}
              index={i}
              scene={sceneOf.get(cell.slot)}
              stackTitle={cell.stack === null ? null : stackTitleOf(board, cell.slot, cell.stack)}
              columns={columns}
              scenes={scenes}
              onAction={(action, to) => props.onCell(i, action, to)}
              onOpen={() => props.onOpen(cell.slot, cell.stack)}
              projectWords={props.projectWords}
              onNote={(note) => props.onNote(i, note)}
            />
          </Fragment>
        ))}
        <ArcStepTile offers={offers} onAddBeat={() => props.onAddBeat()} onLink={props.onLink} />
      </div>
    </div>
  );
}
