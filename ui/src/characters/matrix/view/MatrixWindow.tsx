// The Motivation Matrix window over the planner: its views (Matrix,
// Character Map, Perceptions, Dialogue), the window's own state, and every edit handed
// to the characters' records at once.

import { useContext, useEffect, useMemo, useRef, useState } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { slotLabel, type OrphanSceneInput } from "../../../planner/model";
import { newPrefixedId } from "../../../kit/ids";
import {
  addGroup,
  addMotivationEntry,
  addReaction,
  connectionCounts,
  connectionScene,
  deleteLink,
  deleteMotivationEntry,
  deleteReaction,
  dismissNote,
  editLink,
  emptyMatrixText,
  focalCharacter,
  makeConnection,
  matrixColumns,
  matrixHint,
  matrixRows,
  newCastName,
  perceptionGroup,
  perceptionStackScene,
  perceptionStacks,
  reactionScene,
  storyNoteScene,
  storyNotes,
  toggleCell,
  toggleGroupMember,
  toggleHidden,
  toggleReactionType,
  type ColumnFilter,
  type ColumnInput,
  type ColumnOrder,
  type LinkEntry,
  type LinkTypeId,
} from "../../matrixmodel";
import { CharacterMapView } from "../../map/view";
import { toggleSelected } from "../../mapmodel";
import { matrixToolOf, onMatrixRequest, takeMatrixView } from "../matrixRequests";
import { sceneName } from "../model/boardRows";
import { CharacterBar, type CharacterBarMode } from "./CharacterBar";
import { ConnectionsSidebar, type SidebarActions } from "./ConnectionsSidebar";
import { MatrixGrid } from "./MatrixGrid";
import { MatrixHeader, type WindowView } from "./MatrixHeader";
import { NewConnectionDialog } from "./NewConnectionDialog";
import { PerceptionsView, type PerceptionFocus } from "./PerceptionsView";
import { useMatrixData } from "./useMatrixData";
import { MatrixDialogueSlot } from "./dialogueSlot";
import { MatrixDialogueView } from "./MatrixDialogueView";
import { useBelowToolbar, useNarrow } from "./useBelowToolbar";
import "./matrix.css";

export interface MatrixWindowProps {
  context: PanelContext;
  /** The view the tool that opened the window shows, unless the menu asked for another. */
  initialView: WindowView;
  onClose(): void;
}

const ids = (prefix: string) => newPrefixedId(prefix);
const UNGROUPED = "ungrouped";

const without = <T,>(set: ReadonlySet<T>, item: T) => {
  const next = new Set(set);
  next.delete(item);
  return next;
};

/** The Character Motivation Matrix window. */
export function MatrixWindow({ context, initialView, onClose }: MatrixWindowProps) {
  const data = useMatrixData(context);
  const { cmm, profiles } = data;
  const rootRef = useRef<HTMLDivElement>(null);
  const top = useBelowToolbar(rootRef);
  const narrow = useNarrow(rootRef);
  const dialogueGiven = useContext(MatrixDialogueSlot) !== null;
  const [chosenView, setView] = useState<WindowView>(() => takeMatrixView() ?? initialView);
  const view: WindowView = chosenView === "dialogue" && !dialogueGiven ? "matrix" : chosenView;
  // A view the page shows under this window's own tool is taken here; one under the other tool is left
  // for the window the page mounts in this one's place.
  const ownTool = matrixToolOf(initialView === "tree" ? "tree" : "matrix");
  useEffect(
    () =>
      onMatrixRequest((asked) => {
        if (matrixToolOf(asked) !== ownTool) return;
        takeMatrixView();
        setView(asked);
      }),
    [ownTool],
  );
  const [chosenGroup, setGroupId] = useState<string | null>(null);
  const [filter, setFilter] = useState<ColumnFilter>("content");
  const [order, setOrder] = useState<ColumnOrder>("az");
  const [showBar, setShowBar] = useState(true);
  // The map's selection, held here so the character bar selects on the map too.
  const [mapSelection, setMapSelection] = useState<string[]>([]);
  const [hidden, setHidden] = useState<ReadonlySet<string>>(new Set());
  const [cells, setCells] = useState<LinkEntry[]>([]);
  const [pending, setPending] = useState<{ cells: LinkEntry[]; notes: string } | null>(null);
  const [openCards, setOpenCards] = useState<ReadonlySet<string>>(new Set());
  const [collapsed, setCollapsed] = useState<ReadonlySet<string>>(new Set());
  const [added, setAdded] = useState<ReadonlyMap<string, number>>(new Map());
  const [focalChosen, setFocalChosen] = useState<string | null>(null);
  const [focus, setFocus] = useState<PerceptionFocus>({ type: "what", entryId: null });

  const group = cmm.groups.find((g) => g.id === chosenGroup) ?? null;
  const groupId = group?.id ?? null;
  const board = context.board;

  const columnInput: ColumnInput = useMemo(
    () => ({
      cast: data.cast,
      profiles,
      cmm,
      selectedGroupId: groupId,
      hidden,
      filter,
      order,
      namedOnBoard: new Set(data.slotNames.flat()),
    }),
    [data.cast, data.slotNames, profiles, cmm, groupId, hidden, filter, order],
  );
  const columns = useMemo(() => (view === "matrix" ? matrixColumns(columnInput) : []), [view, columnInput]);
  const rows = useMemo(() => matrixRows(columns, profiles), [columns, profiles]);
  const connections = useMemo(() => connectionCounts(cmm.links), [cmm.links]);
  const stacks = useMemo(() => perceptionStacks(cmm, profiles), [cmm, profiles]);
  const notes = useMemo(
    () =>
      storyNotes({
        links: group ? cmm.links.filter((l) => l.groupId === group.id) : cmm.links,
        focusItems: cmm.focusItems ?? [],
        profiles,
        slotCasts: data.slotCasts,
        sceneLabel: (slot) => slotLabel(slot),
        dismissed: cmm.dismissedNotes ?? [],
      }),
    [cmm, group, profiles, data.slotCasts],
  );
  const pGroup = perceptionGroup(cmm.groups, groupId, data.cast);
  const focal = focalCharacter(pGroup.members, focalChosen);

  const orphan = (key: string, input: OrphanSceneInput): boolean => {
    const slot = context.controller.addOrphanScene(input);
    if (slot === null) return false;
    setAdded((m) => new Map(m).set(key, (m.get(key) ?? 0) + 1));
    return true;
  };
  // A speech opens its card in the writer with its words found; a scene is shown on the board.
  const openScene = (slot: number, at?: { stack: number | null; find: string }) => {
    if (at && at.find.trim() !== "") context.controller.openBeatWriterAt(slot, at.stack, { findText: at.find });
    else context.controller.revealCard(slot);
    onClose();
  };
  const connect = (type: LinkTypeId) => {
    if (!pending) return;
    const made = makeConnection(cmm, { cells: pending.cells, linkType: type, groupId, notes: pending.notes }, ids);
    setPending(null);
    if (!made) return;
    data.setCmm(made.cmm);
    setOpenCards((s) => new Set(s).add(made.link.id));
    setCollapsed((s) => without(s, made.link.groupId ?? UNGROUPED));
    setCells([]);
  };

  const actions: SidebarActions = {
    addGroup: (typed) => {
      const out = addGroup(cmm, typed);
      data.setCmm(out.cmm);
      setGroupId(out.group.id);
    },
    selectGroup: setGroupId,
    toggleCollapsed: (key) => setCollapsed((s) => (s.has(key) ? without(s, key) : new Set(s).add(key))),
    openCard: (id, open) => setOpenCards((s) => (open ? new Set(s).add(id) : without(s, id))),
    editLink: (id, change) => data.setCmm(editLink(cmm, id, change)),
    deleteLink: (id) => data.setCmm(deleteLink(cmm, id)),
    linkScene: (link) => void orphan(link.id, connectionScene(link, profiles)),
    stackScene: (stack) => void orphan(stack.item.id, perceptionStackScene(stack)),
    openStack: (stack) => {
      setGroupId(stack.item.groupId);
      setFocalChosen(stack.item.focalChar);
      setFocus({ type: stack.item.focalType, entryId: stack.item.focalEntryId });
      setView("focus");
    },
    noteScene: (note) => {
      if (orphan(note.key, storyNoteScene(note))) data.setCmm(dismissNote(cmm, note.key));
    },
    dismissNote: (note) => data.setCmm(dismissNote(cmm, note.key)),
  };

  const barMode: CharacterBarMode | null =
    view === "focus"
      ? { kind: "focal", members: pGroup.members, focal, onFocal: setFocalChosen }
      : view === "tree" && showBar
        ? { kind: "map", selection: mapSelection, onToggle: (name) => setMapSelection((s) => toggleSelected(s, name)) }
        : view !== "matrix" || !showBar
          ? null
          : group
            ? { kind: "group", group, onToggleMember: (name) => data.setCmm(toggleGroupMember(cmm, group.id, name)) }
            : {
                kind: "cast",
                hidden,
                onToggleHidden: (name) => setHidden((h) => toggleHidden(h, name)),
                onReorder: data.setPillOrder,
              };
  const empty = view === "matrix" ? emptyMatrixText(columnInput, columns) : null;

  return (
    <div
      ref={rootRef}
      className="qm-cmm"
      role="region"
      aria-label="Character Motivation Matrix"
      data-tour="cmm-panel"
      data-view={view}
      style={{ top }}
    >
      <MatrixHeader
        view={view}
        onView={setView}
        boards={data.boards}
        activeBoardId={data.activeBoardId}
        onBoard={(id) => {
          setCells([]);
          context.session.switchBoard(id);
        }}
        filter={filter}
        onFilter={setFilter}
        order={order}
        onOrder={setOrder}
        hiddenCount={hidden.size}
        onReset={() => setHidden(new Set())}
        showBar={showBar}
        onToggleBar={() => setShowBar((v) => !v)}
        cells={cells}
        profiles={profiles}
        onUnselect={(cell) => setCells((c) => toggleCell(c, cell))}
        onClear={() => setCells([])}
        onConnect={() => setPending({ cells, notes: "" })}
        onClose={onClose}
        narrow={narrow}
        dialogue={dialogueGiven}
      />
      {barMode && (
        <CharacterBar
          cast={data.cast}
          colors={data.colors}
          mode={barMode}
          onAddCharacter={(typed) => {
            const name = newCastName(data.cast, typed);
            if (name !== null) data.addCharacter(name);
          }}
        />
      )}
      {view === "tree" ? (
        <div className="qm-cmm-body qm-cmm-mapbody">
          <CharacterMapView context={context} onClose={onClose} selection={mapSelection} onSelectionChange={setMapSelection} />
        </div>
      ) : view === "dialogue" ? (
        <div className="qm-cmm-body">
          <MatrixDialogueView context={context} colours={data.colors} onScene={openScene} />
        </div>
      ) : (
        <div className="qm-cmm-body">
          <ConnectionsSidebar
            cmm={cmm}
            profiles={profiles}
            stacks={stacks}
            notes={notes}
            selectedGroupId={groupId}
            collapsed={collapsed}
            openCards={openCards}
            added={added}
            actions={actions}
          />
          <main className="qm-cmm-main">
            {view === "matrix" &&
              (empty !== null ? (
                <p className="qm-cmm-empty">{empty}</p>
              ) : (
                <>
                  <p className="qm-cmm-hint">{matrixHint(cells)}</p>
                  <MatrixGrid
                    columns={columns}
                    rows={rows}
                    connections={connections}
                    photos={data.photos}
                    colors={data.colors}
                    cells={cells}
                    onToggle={(cell) => setCells((c) => toggleCell(c, cell))}
                    onDelete={(char, entryId) => {
                      const out = deleteMotivationEntry({ profiles, cmm, cells }, char, entryId);
                      data.update({ profiles: out.profiles, cmm: out.cmm });
                      setCells(out.cells);
                    }}
                    onAdd={(char, type, text) => data.setProfiles(addMotivationEntry(profiles, char, type, text))}
                    onPhoto={data.setPhoto}
                  />
                </>
              ))}
            {view === "focus" && (
              <PerceptionsView
                cmm={cmm}
                profiles={profiles}
                group={pGroup}
                focal={focal}
                focus={focus}
                onFocus={setFocus}
                slotNames={data.slotNames}
                slotCharMotivations={Array.isArray(board.slotCharMotivations) ? board.slotCharMotivations : []}
                sceneName={(slot) => sceneName(board, slot)}
                added={added}
                onReact={(who, text, f) =>
                  focal !== null &&
                  data.setCmm(
                    addReaction(cmm, { groupId: pGroup.id, focalChar: focal, focalType: f.type, focalEntryId: f.entryId }, who, text, ids),
                  )
                }
                onReactionType={(item, rid, type) => data.setCmm(toggleReactionType(cmm, item.id, rid, type))}
                onDeleteReaction={(item, rid) => data.setCmm(deleteReaction(cmm, item.id, rid))}
                onReactionScene={(who, rid, text, f) => focal !== null && void orphan(rid, reactionScene({ char: focal, ...f }, who, text))}
                onConnect={(f, other, text) =>
                  focal !== null && setPending({ cells: [{ char: focal, type: f.type, entryId: f.entryId }, other], notes: text })
                }
                onOpenScene={openScene}
              />
            )}
          </main>
        </div>
      )}
      {pending && <NewConnectionDialog cells={pending.cells} onChoose={connect} onCancel={() => setPending(null)} />}
    </div>
  );
}
