// The Arcs panel: every story question, plant and knowledge event of the
// project as one row across the active board's scenes, with the toolbar's
// filters and orders, arc groups, and the step-by-step building of each arc.

import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ComponentType } from "react";
import type { HostedPanelProps } from "../../../../planner/toolbar";
import { charactersOf } from "../../../../characters";
import { pageStorage } from "../../../../kit/storage";
import { Modal } from "../../../../kit/Modal";
import type { ArcService } from "../../arcService";
import {
  ARC_GROUPS_FOLDED_KEY,
  ARC_ORDER_KEY,
  NO_ARC_FILTER,
  PLACED_NOTICE_MS,
  REMOVE_BEAT_QUESTION,
  UNGROUPED,
  arcGroupBlocks,
  deleteArcGroup,
  filterArcRows,
  filterShowingNewArc,
  moveArcGroup,
  onArcViewRequest,
  readArcOrder,
  readFoldedGroups,
  removeStepAsks,
  renameArcGroup,
  sortArcRows,
  takeArcView,
  type ArcFilter,
  type ArcKind,
  type ArcOrderId,
} from "../../model";
import { groupStrip, matrixEmptyText, type ArcRow } from "../../reading/model";
import { ARC_READING_VIEWS, type ArcViewId } from "../../reading/view/readingViews";
import { arcStepActions } from "./arcStepActions";
import { placeTitleAndLocation } from "../model/matrixScenes";
import { projectMomentWords } from "../../beatkeys/model";
import { ArcRowView } from "./ArcRowView";
import { ArcToolbar } from "./ArcToolbar";
import type { TypePillsProps } from "./NewArcForm";
import { CharactersRow } from "./CharactersRow";
import { GroupHeader } from "./GroupHeader";
import { MatrixList, type MatrixItem } from "./MatrixList";
import { useMatrixRows } from "./useMatrixRows";
import "./arcMatrix.css";

const SHOW_DELAY_MS = 220;

export interface ArcMatrixPanelProps extends HostedPanelProps {
  /** The arcs of the page. */
  arcs: ArcService;
  /** The arc type chooser the arc screens share. */
  TypePills: ComponentType<TypePillsProps>;
  /** Opens an arc for editing in its kind's side panel; without it the rows offer no "Edit arc". */
  onEditArc?(kind: ArcKind, id: string): void;
}

export function ArcMatrixPanel({ context, onClose, arcs, TypePills, onEditArc }: ArcMatrixPanelProps) {
  const { board, controller, session } = context;
  const cast = charactersOf(session);
  const actions = useMemo(() => arcStepActions(arcs, controller), [arcs, controller]);
  const { rows, scenes, columns, notePlaces } = useMatrixRows(arcs, board);
  const groups = useSyncExternalStore(
    (l) => arcs.subscribe(l),
    () => arcs.groups(),
  );
  const storage = pageStorage();
  const [view, setView] = useState<ArcViewId>(() => takeArcView() ?? "matrix");
  useEffect(
    () =>
      onArcViewRequest(() => {
        const asked = takeArcView();
        if (asked) setView(asked);
      }),
    [],
  );
  const [order, setOrderState] = useState<ArcOrderId>(() => readArcOrder(storage?.getItem(ARC_ORDER_KEY)));
  const [folded, setFoldedState] = useState<string[]>(() => readFoldedGroups(storage?.getItem(ARC_GROUPS_FOLDED_KEY)));
  const [filter, setFilter] = useState<ArcFilter>(NO_ARC_FILTER);
  const [showChars, setShowChars] = useState(false);
  const [lastKind, setLastKind] = useState<ArcKind>("sq");
  const [reveal, setReveal] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [asking, setAsking] = useState<{ row: ArcRow; cell: number } | null>(null);

  const setOrder = (o: ArcOrderId) => {
    setOrderState(o);
    storage?.setItem(ARC_ORDER_KEY, o);
  };
  const setFolded = (next: string[]) => {
    setFoldedState(next);
    storage?.setItem(ARC_GROUPS_FOLDED_KEY, JSON.stringify(next));
  };

  // A new arc, made here or anywhere else, is brought into view.
  const known = useRef<Set<string> | null>(null);
  useEffect(() => {
    const ids = new Set(rows.map((r) => `${r.kind}:${r.id}`));
    const before = known.current;
    known.current = ids;
    if (!before) return;
    const fresh = rows.filter((r) => !before.has(`${r.kind}:${r.id}`)).pop();
    if (!fresh) return;
    setFilter((f) => filterShowingNewArc(f, fresh.kind));
    setFoldedState((f) => f.filter((g) => g !== UNGROUPED));
    setView("matrix");
    setReveal(`${fresh.kind}:${fresh.id}`);
  }, [rows]);

  useEffect(() => {
    if (!notice) return;
    const t = setTimeout(() => setNotice(null), PLACED_NOTICE_MS);
    return () => clearTimeout(t);
  }, [notice]);

  const projectWords = useMemo(() => projectMomentWords(rows.map((r) => r.item)), [rows]);
  const listed = useMemo(() => filterArcRows(sortArcRows(rows, order), filter, groups), [rows, order, filter, groups]);
  const blocks = order === "group" ? arcGroupBlocks(listed, groups, filter, folded) : null;

  const newKind = filter.kinds.length === 1 ? filter.kinds[0] : lastKind;
  const onCell = (
    row: ArcRow,
    index: number,
    action: Parameters<Parameters<typeof ArcRowView>[0]["onCell"]>[1],
    to?: { slot: number; stack: number | null },
  ) => {
    const cell = row.cells[index];
    if (!cell) return;
    switch (action.kind) {
      case "role":
        return actions.setRole(row, cell, action.role);
      case "move":
        return actions.move(row, cell, action.direction);
      case "show":
        onClose();
        setTimeout(() => controller.revealCard(cell.slot, cell.stack), SHOW_DELAY_MS);
        return;
      case "place": {
        if (!to) return;
        const label = scenes.find((s) => s.slot === to.slot)?.sceneLabel ?? String(to.slot + 1);
        const placed = actions.place(row, cell, to, label);
        if (placed) setNotice(placed);
        return;
      }
      case "remove":
        if (removeStepAsks(board, { slot: cell.slot, stack: cell.stack }, cell.waiting)) setAsking({ row, cell: index });
        else actions.remove(row, cell);
    }
  };

  const drawRow = (row: ArcRow) => (
    <ArcRowView
      row={row}
      board={board}
      scenes={scenes}
      columns={columns}
      groups={groups}
      onGroups={(g) => arcs.setGroups(g)}
      onNewGroup={actions.newGroup}
      onAddBeat={(after) => actions.addBeat(row, after)}
      onLink={(place) => actions.link(row, place)}
      onCell={(i, action, to) => onCell(row, i, action, to)}
      onOpen={(slot, stack) => controller.openBeatWriterAt(slot, stack)}
      onEdit={
        onEditArc &&
        (() => {
          onClose();
          onEditArc(row.kind, row.id);
        })
      }
      projectWords={projectWords}
      onNote={(i, note) => row.cells[i] && actions.note(row, row.cells[i], note)}
    />
  );

  const items: MatrixItem[] = [];
  if (blocks) {
    const real = blocks.filter((b) => b.id !== UNGROUPED);
    for (const block of blocks) {
      const index = real.indexOf(block);
      const members = groups.find((g) => g.id === block.id)?.arcIds;
      const stripRows = members ? listed.filter((r) => members.includes(r.id)) : block.rows;
      items.push({
        key: `group:${block.id}`,
        kind: "group",
        draw: () => (
          <GroupHeader
            block={block}
            strip={groupStrip(stripRows, columns.list.length)}
            index={index}
            groupCount={groups.length}
            onFold={() => setFolded(block.folded ? folded.filter((g) => g !== block.id) : [...folded, block.id])}
            onMove={(by) => arcs.setGroups(moveArcGroup(groups, block.id, by))}
            onRename={(name) => arcs.setGroups(renameArcGroup(groups, block.id, name))}
            onDelete={() => {
              arcs.setGroups(deleteArcGroup(groups, block.id));
              setFilter((f) => ({ ...f, groups: f.groups.filter((g) => g !== block.id) }));
            }}
          />
        ),
      });
      for (const row of block.rows) items.push({ key: `${block.id}|${row.kind}:${row.id}`, kind: "row", draw: () => drawRow(row) });
    }
  } else {
    for (const row of listed) items.push({ key: `${row.kind}:${row.id}`, kind: "row", draw: () => drawRow(row) });
  }
  const revealKey = reveal === null ? null : (items.find((i) => i.key === reveal || i.key.endsWith(`|${reveal}`))?.key ?? null);
  const revealed = useCallback(() => setReveal(null), []);

  const empty = matrixEmptyText(rows.length, listed.length);
  const Reading = view === "matrix" ? null : ARC_READING_VIEWS[view];
  const charColors = cast.records().charColors;

  return (
    <section className="qm-arcs" aria-label="Arcs" data-tour="arc-matrix-panel">
      <ArcToolbar
        view={view}
        onView={setView}
        order={order}
        onOrder={setOrder}
        filter={filter}
        onFilter={setFilter}
        groups={groups}
        showChars={showChars}
        onShowChars={setShowChars}
        newKind={newKind}
        TypePills={TypePills}
        onCreate={(kind, name, type) => {
          setLastKind(kind);
          actions.create(kind, name, type);
        }}
        onClose={onClose}
      />
      {showChars && (
        <CharactersRow
          names={cast.allChars()}
          colors={charColors}
          chosen={filter.chars}
          onToggle={(n) => setFilter((f) => ({ ...f, chars: f.chars.includes(n) ? f.chars.filter((c) => c !== n) : [...f.chars, n] }))}
        />
      )}
      {Reading ? (
        <div className="qm-arcs-reading">
          <Reading
            rows={listed}
            columns={columns}
            actMarkers={board.actMarkers ?? []}
            actLabels={board.actLabels ?? []}
            openBeat={(slot, stack) => controller.openBeatWriterAt(slot, stack)}
            describePlace={(slot, stack) => placeTitleAndLocation(board, slot, stack)}
            notePlaces={notePlaces}
            onGoMatrix={() => setView("matrix")}
          />
        </div>
      ) : empty ? (
        <p className="qm-arcs-empty">{empty}</p>
      ) : (
        <MatrixList items={items} revealKey={revealKey} onRevealed={revealed} />
      )}
      {notice && (
        <div className="qm-arcs-notice" role="status">
          {notice}
        </div>
      )}
      {asking && (
        <Modal title={REMOVE_BEAT_QUESTION.title} role="alertdialog" onDismiss={() => setAsking(null)}>
          <p>{REMOVE_BEAT_QUESTION.text}</p>
          <div className="qm-arcs-question">
            <button type="button" className="qm-arcs-answer" onClick={() => setAsking(null)}>
              <strong>{REMOVE_BEAT_QUESTION.keep.label}</strong>
              <span>{REMOVE_BEAT_QUESTION.keep.detail}</span>
            </button>
            <button
              type="button"
              className="qm-arcs-answer is-danger"
              onClick={() => {
                const { row, cell } = asking;
                setAsking(null);
                if (row.cells[cell]) actions.remove(row, row.cells[cell]);
              }}
            >
              <strong>{REMOVE_BEAT_QUESTION.remove.label}</strong>
              <span>{REMOVE_BEAT_QUESTION.remove.detail}</span>
            </button>
          </div>
        </Modal>
      )}
    </section>
  );
}
