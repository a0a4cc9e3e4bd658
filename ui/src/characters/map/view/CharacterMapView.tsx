import { useCallback, useContext, useDeferredValue, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { MENU_UNDO_EVENT, UNDO_KEY_DEDUP_MS } from "../../../planner/history";
import { PHOTO_CARD, fieldOf } from "../../../planner/model";
import {
  DIMMED_OPACITY,
  SIDE_PANEL_WIDTH,
  addMoment,
  deviceIds,
  dimmedBySelection,
  fillMomentUids,
  fitZoom,
  isMapUndoKey,
  placeUnpositioned,
  refineStep,
  relaxPositions,
  setRelationshipMembers,
  suggestRelationships,
  toggleMember,
  toggleSelected,
  zoomAbout,
  type CharacterCluster,
  type ClusterRect,
  type Relationship,
  type View,
} from "../../mapmodel";
import type { Point } from "../../maplayout";
import {
  fadingAt,
  resizedZone,
  type ZoneHandle,
  footprintsOf,
  mapBoardsOf,
  straightLines,
  tierOf,
  type DrawnLines,
  type MapTimeline,
} from "../model";
import { useCharMap } from "./useCharMap";
import { lineRequests } from "./mapWorkers";
import { MapCanvas } from "./MapCanvas";
import { MapGroups, MapRings } from "./MapGroups";
import { MapLines } from "./MapLines";
import { MapNode } from "./MapNode";
import { MapToolbar } from "./MapToolbar";
import { MapKey } from "./MapKey";
import { MapCards } from "./MapCards";
import { MapSidePanel } from "./MapSidePanel";
import { NodeTierMenu } from "./NodeTierMenu";
import { TimelineBar } from "./TimelineBar";
import { MomentHoverCard } from "./MomentHoverCard";
import { MapBandContext } from "./mapBand";
import { useAfterFirstPicture } from "./useAfterFirstPicture";
import type { MomentHover } from "./MapLines";
import "./charMap.css";

export interface CharacterMapViewProps {
  context: PanelContext;
  onClose(): void;
  /** The story steps; the timeline shows only when they are given. */
  timeline?: MapTimeline;
  /** The selected characters, when the window holds them (its character bar selects them too). */
  selection?: readonly string[];
  onSelectionChange?(next: string[]): void;
}

const TOOLBAR_HEIGHT = 52;
const SHOWN_SUGGESTIONS = 5;
const LINE_REQUEST_DELAY_MS = 60;
const NO_RELATIONSHIPS: readonly Relationship[] = [];
const BAND_ENDS = {
  start: "Everyone and every relationship, before the story begins. Play, or step on, to follow it chapter by chapter.",
  end: "Everyone in the book, and every relationship once its characters have shared a scene.",
};

/** The Character Map as the Motivation Matrix window shows it. */
export function CharacterMapView({
  context,
  onClose,
  timeline: givenTimeline,
  selection: heldSelection,
  onSelectionChange,
}: CharacterMapViewProps) {
  const [size, setSize] = useState({ width: 0, height: 0 });
  // Nothing is drawn on the canvas before its size is known, so every node is laid out once, at its fitted zoom.
  const [measured, setMeasured] = useState(false);
  const onSize = useCallback((next: { width: number; height: number }) => {
    setMeasured(true);
    setSize(next);
  }, []);
  const sizeRef = useRef(size);
  sizeRef.current = size;
  const freeCentre = useCallback(() => {
    const s = sizeRef.current;
    const w = Math.max(0, s.width - SIDE_PANEL_WIDTH);
    return { x: SIDE_PANEL_WIDTH + w / 2, y: TOOLBAR_HEIGHT + Math.max(0, s.height - TOOLBAR_HEIGHT) / 2 };
  }, []);
  const m = useCharMap(context, freeCentre);
  const { tree, inputs } = m;
  const boards = useMemo(() => mapBoardsOf(m.boards, m.active), [m.boards, m.active]);

  const [ownSelection, setOwnSelection] = useState<string[]>([]);
  const selection: readonly string[] = heldSelection ?? ownSelection;
  const changeSelection = useRef(onSelectionChange);
  changeSelection.current = onSelectionChange;
  const setSelection = useCallback((next: string[]) => (changeSelection.current ?? setOwnSelection)(next), []);
  const [selectedRel, setSelectedRel] = useState<string | null>(null);
  const [linkChars, setLinkChars] = useState<string[] | null>(null);
  const [editingMembers, setEditingMembers] = useState(false);
  const [hoverRel, setHoverRel] = useState<string | null>(null);
  const [labels, setLabels] = useState(false);
  const [moments, setMoments] = useState(false);
  const [keyShown, setKeyShown] = useState(false);
  const [view, setView] = useState<View>({ zoom: 1, panX: 0, panY: 0 });
  const [writerMoved, setWriterMoved] = useState(false);
  const [drag, setDrag] = useState<MapDrag | null>(null);
  const [movable, setMovable] = useState<string | null>(null);
  const [dragAt, setDragAt] = useState<Point | null>(null);
  const [menu, setMenu] = useState<{ name: string; x: number; y: number } | null>(null);
  const [momentHover, setMomentHover] = useState<MomentHover | null>(null);
  const [timelineOn, setTimelineOn] = useState(false);
  const [step, setStep] = useState(-1);
  const storySteps = useContext(MapBandContext);
  const timeline = givenTimeline ?? storySteps?.stepsOf(context.board);
  const Band = storySteps?.Band ?? null;
  const hasSteps = (timeline?.steps.length ?? 0) > 0;
  const stepping = hasSteps && timelineOn;
  const [offer, setOffer] = useState<{ relId: string; at: Point; index: number } | null>(null);

  // The selection belongs to one board's map.
  const boardId = m.active?.id ?? null;
  useEffect(() => {
    setSelection([]);
    setSelectedRel(null);
    setLinkChars(null);
  }, [boardId, setSelection]);

  // Moments stored with a slot but no uid take the uid of the card there, once, as the map opens.
  const filled = useRef(false);
  useEffect(() => {
    if (filled.current || !m.active) return;
    filled.current = true;
    let changed = false;
    const relationships = tree.relationships.map((r) => {
      const next = r.moments ? fillMomentUids(r.moments, boards) : null;
      if (!next) return r;
      changed = true;
      return { ...r, moments: next };
    });
    if (changed) m.commit({ ...tree, relationships }, false);
  }, [m, tree, boards]);

  const photoSize = tree.photoSize ?? "small";
  const footprints = useMemo(() => footprintsOf(inputs, tree, photoSize), [inputs, tree, photoSize]);
  const missing = useMemo(
    () => (size.width > 0 ? placeUnpositioned(inputs.cast, tree.nodePositions, size) : {}),
    [inputs.cast, tree.nodePositions, size],
  );
  // Characters without a place stand on a circle; once the canvas has a size those places are kept.
  useEffect(() => {
    if (Object.keys(missing).length > 0 && tree.view) m.commit({ ...tree, nodePositions: { ...tree.nodePositions, ...missing } }, false);
  }, [missing, tree, m]);
  const positions = useMemo(() => {
    const inCast = new Set(inputs.cast);
    const out: Record<string, Point> = {};
    for (const [n, p] of Object.entries(tree.nodePositions)) if (inCast.has(n)) out[n] = p;
    Object.assign(out, missing);
    if (drag?.kind === "node" && dragAt) out[drag.name] = dragAt;
    if (drag?.kind === "group" && dragAt) {
      const dx = dragAt.x - drag.start.x;
      const dy = dragAt.y - drag.start.y;
      for (const n of tree.clusters.find((c) => c.id === drag.id)?.chars ?? []) if (out[n]) out[n] = { x: out[n].x + dx, y: out[n].y + dy };
    }
    return out;
  }, [inputs.cast, tree.nodePositions, tree.clusters, missing, drag, dragAt]);
  const clusters = useMemo(() => {
    if (!drag || !dragAt || drag.kind === "node") return tree.clusters;
    const [dx, dy] = [dragAt.x - drag.start.x, dragAt.y - drag.start.y];
    if (drag.kind === "group") return movedGroup(tree.clusters, drag.id, dx, dy);
    return tree.clusters.map((c) => (c.id === drag.id ? { ...c, manualRect: resizedZone(drag.rect, drag.handle, dx, dy) } : c));
  }, [tree.clusters, drag, dragAt]);

  const suggestions = useMemo(
    () =>
      suggestRelationships({
        cast: inputs.cast,
        relationships: tree.relationships,
        notLinked: tree.notLinked ?? [],
        pairCounts: inputs.pairCounts,
        slotCasts: inputs.slotCasts,
      }),
    [inputs, tree.relationships, tree.notLinked],
  );
  const quiet = selection.length === 0 && selectedRel === null;
  const drawnSuggestions = useMemo(() => (quiet ? suggestions.slice(0, SHOWN_SUGGESTIONS) : []), [quiet, suggestions]);

  // Lines are routed off the page's thread; until the answer, the last lines (or straight ones) stand.
  const lineClient = useMemo(() => lineRequests(), []);
  useEffect(() => () => lineClient.stop(), [lineClient]);
  const [lines, setLines] = useState<DrawnLines>({ routes: {}, labels: {}, moments: {} });
  const layoutLinks = useMemo(
    () =>
      tree.relationships.map((r) => ({ id: r.id, chars: r.chars, label: r.label || r.chars.join(", "), moments: r.moments?.length ?? 0 })),
    [tree.relationships],
  );
  const settled = drag ? null : positions;
  const suggestionPairs = drawnSuggestions.map((s) => [s.a, s.b] as [string, string]);
  const suggestionKey = suggestionPairs.map((p) => p.join("|")).join(",");
  useEffect(() => {
    if (!settled) return;
    const obstacles = tree.clusters.flatMap((c) =>
      c.manualRect
        ? [{ x0: c.manualRect.x, y0: c.manualRect.y, x1: c.manualRect.x + 8 * c.name.length + 24, y1: c.manualRect.y + 26 }]
        : [],
    );
    // Asked a moment later, so the map's first frame is drawn before the worker starts, and a burst of changes asks once.
    const timer = setTimeout(
      () =>
        lineClient.request(
          {
            positions: settled,
            footprints,
            links: layoutLinks,
            protagonists: inputs.zones.protagonists,
            suggestions: suggestionPairs,
            obstacles,
          },
          setLines,
          () => setLines(straightLines({ positions: settled, links: layoutLinks })),
        ),
      LINE_REQUEST_DELAY_MS,
    );
    return () => clearTimeout(timer);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [settled, footprints, layoutLinks, suggestionKey, tree.clusters, lineClient]);
  const shownLines = useMemo(() => {
    if (!drag || !dragAt) return lines;
    // The dragged node's (or group's) lines follow it straight until it is put down.
    const moving = new Set(drag.kind === "node" ? [drag.name] : (tree.clusters.find((c) => c.id === drag.id)?.chars ?? []));
    const routes = { ...lines.routes };
    for (const l of layoutLinks)
      if (l.chars.length === 2 && l.chars.some((n) => moving.has(n))) routes[l.id] = l.chars.map((n) => positions[n]);
    return { ...lines, routes };
  }, [lines, drag, dragAt, layoutLinks, positions, tree.clusters]);

  const fit = useCallback(() => {
    const s = sizeRef.current;
    const names = Object.keys(positions);
    if (names.length === 0 || s.width === 0) return;
    let x0 = Infinity;
    let y0 = Infinity;
    let x1 = -Infinity;
    let y1 = -Infinity;
    for (const n of names) {
      const p = positions[n];
      const f = footprints[n];
      x0 = Math.min(x0, p.x - (f?.w ?? 80) / 2);
      x1 = Math.max(x1, p.x + (f?.w ?? 80) / 2);
      y0 = Math.min(y0, p.y - (f?.top ?? 40));
      y1 = Math.max(y1, p.y + (f?.bottom ?? 50));
    }
    if (tree.sphere && tree.view === "onion") {
      const { cx, cy, outer } = tree.sphere;
      x0 = Math.min(x0, cx - outer);
      x1 = Math.max(x1, cx + outer);
      y0 = Math.min(y0, cy - outer);
      y1 = Math.max(y1, cy + outer);
    }
    const free = { width: Math.max(1, s.width - SIDE_PANEL_WIDTH), height: Math.max(1, s.height - TOOLBAR_HEIGHT) };
    const zoom = fitZoom({ width: (x1 - x0) / 2, height: (y1 - y0) / 2 }, free);
    const cx = (x0 + x1) / 2;
    const cy = (y0 + y1) / 2;
    setView({ zoom, panX: SIDE_PANEL_WIDTH + free.width / 2 - cx * zoom, panY: TOOLBAR_HEIGHT + free.height / 2 - cy * zoom });
  }, [positions, footprints, tree.sphere, tree.view]);
  // An arranged map fits itself into view when shown, after each arrangement and when the canvas changes size, until the writer moves it.
  const fitRef = useRef(fit);
  fitRef.current = fit;
  // Before paint: a zoom changed after the nodes are drawn would lay every name out again.
  useLayoutEffect(() => {
    if (!writerMoved && tree.view) fitRef.current();
  }, [size, m.arranged, writerMoved, tree.view, stepping]);
  useEffect(() => setWriterMoved(false), [m.arranged]);

  const onView = useCallback((v: View, byWriter: boolean) => {
    setView(v);
    if (byWriter) setWriterMoved(true);
  }, []);

  // Stable handlers, so a change elsewhere on the screen does not draw every node and line again.
  const positionsRef = useRef(positions);
  positionsRef.current = positions;
  const linkingRef = useRef(linkChars);
  linkingRef.current = linkChars;
  const onNodeDown = useCallback((name: string, e: React.PointerEvent) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    setMenu(null);
    setDrag({ kind: "node", name, start: positionsRef.current[name] });
  }, []);
  const onGroupDown = useCallback((id: string, at: Point) => {
    setMenu(null);
    setDrag({ kind: "group", id, start: at });
  }, []);
  const onHandleDown = useCallback((id: string, handle: ZoneHandle, rect: ClusterRect, at: Point) => {
    setDrag({ kind: "resize", id, handle, rect, start: at });
  }, []);
  const onNodeMenu = useCallback((name: string, e: React.MouseEvent) => {
    e.preventDefault();
    setMenu({ name, x: e.clientX, y: e.clientY });
  }, []);
  const onOfferMoment = useCallback((relId: string, at: Point, index: number) => setOffer({ relId, at, index }), []);
  const onLineClick = useCallback(
    (id: string) => {
      if (linkingRef.current) return;
      setSelection([]);
      setEditingMembers(false);
      setSelectedRel(id);
    },
    [setSelection],
  );

  // The nodes reach the screen first; lines and the panel's lists follow once they are on it.
  const pictured = useAfterFirstPicture(measured);
  const deferredRelationships = useDeferredValue(tree.relationships, NO_RELATIONSHIPS);
  const drawnRelationships = pictured ? deferredRelationships : NO_RELATIONSHIPS;
  const panelReady = pictured;

  // Undo while the map has focus is the map's own, whether it comes as the key or as the menu's Edit ▸ Undo
  // (the window may take the key for its menu); the board's undo then hears nothing.
  const rootRef = useRef<HTMLDivElement>(null);
  const keyUndoAt = useRef(Number.NEGATIVE_INFINITY);
  const undoRef = useRef(m.undo);
  undoRef.current = m.undo;
  useEffect(() => {
    const onMenuUndo = (e: Event) => {
      const active = document.activeElement;
      if (!rootRef.current || !active || !rootRef.current.contains(active) || active.closest("input, textarea, select")) return;
      e.stopImmediatePropagation();
      if (performance.now() - keyUndoAt.current >= UNDO_KEY_DEDUP_MS) undoRef.current();
    };
    window.addEventListener(MENU_UNDO_EVENT, onMenuUndo, { capture: true });
    return () => window.removeEventListener(MENU_UNDO_EVENT, onMenuUndo, { capture: true });
  }, []);

  const relOf = (id: string | null) => tree.relationships.find((r) => r.id === id) ?? null;
  const rel = relOf(selectedRel);
  const fading = useMemo(
    () => fadingAt(stepping ? timeline!.steps : [], stepping ? step : -1, inputs.cast, tree.relationships),
    [stepping, timeline, step, inputs.cast, tree.relationships],
  );
  const dims = useMemo(() => {
    const d = dimmedBySelection(selection, inputs.cast, tree.relationships);
    if (selectedRel) for (const r of tree.relationships) if (r.id !== selectedRel) d.lines.add(r.id);
    const nodes = new Map(fading.nodes);
    for (const n of d.nodes) nodes.set(n, Math.min(nodes.get(n) ?? 1, DIMMED_OPACITY));
    const lines = new Map(fading.lines);
    for (const id of d.lines) lines.set(id, Math.min(lines.get(id) ?? 1, DIMMED_OPACITY));
    return { nodes, lines };
  }, [selection, selectedRel, inputs.cast, tree.relationships, fading]);

  const clickNode = (name: string) => {
    if (linkChars) return setLinkChars(toggleSelected(linkChars, name));
    if (rel && editingMembers) return m.commit(setRelationshipMembers(tree, rel.id, toggleMember(rel.chars, name)));
    setSelectedRel(null);
    setSelection(toggleSelected(selection, name));
  };
  const startLink = (chars: readonly string[]) => {
    setSelectedRel(null);
    setEditingMembers(false);
    setLinkChars([...chars]);
  };
  const arrange = (v: "onion" | "topdown") => m.arrange({ view: v });
  const refine = () => {
    const step = refineStep(tree, true);
    if (step.kind === "arrange") return m.arrange({ view: tree.view ?? "onion", spread: step.spread });
    const relaxed = relaxPositions({
      positions,
      radius: (n) => footprints[n]?.r ?? NaN,
      links: tree.relationships.map((r) => r.chars),
      clusters: tree.clusters,
      anchor: inputs.zones.protagonists[0] ?? null,
    });
    m.commit({ ...tree, nodePositions: { ...tree.nodePositions, ...relaxed.positions }, clusters: relaxed.clusters });
  };
  const photoBoard = m.active !== null && isPhotoBoard(fieldOf(m.active, "slotIds"));
  const storyBoards = photoBoard ? m.boards.filter((b) => !isPhotoBoard(fieldOf(b, "slotIds"))) : [];
  const anyMoments = tree.relationships.some((r) => (r.moments?.length ?? 0) > 0);

  return (
    <div
      ref={rootRef}
      className="qm-charmap"
      tabIndex={-1}
      onKeyDown={(e) => {
        if (!isMapUndoKey(e)) return;
        const t = e.target as HTMLElement;
        if (t.closest("input, textarea, select")) return;
        e.preventDefault();
        e.stopPropagation();
        keyUndoAt.current = performance.now();
        m.undo();
      }}
    >
      <MapToolbar
        view={tree.view}
        display={tree.display ?? "map"}
        photoSize={photoSize}
        labels={labels}
        moments={anyMoments ? moments : null}
        keyShown={keyShown}
        canUndo={m.canUndo}
        zoom={view.zoom}
        onArrange={arrange}
        onCards={() => m.commit({ ...tree, display: tree.display === "cards" ? "map" : "cards" }, false)}
        onPhotoSize={() => {
          const next = photoSize === "large" ? "small" : "large";
          if (tree.view) m.arrange({ view: tree.view, photoSize: next });
          else m.commit({ ...tree, photoSize: next }, false);
        }}
        timeline={hasSteps ? timelineOn : null}
        onTimeline={() => {
          setTimelineOn(!timelineOn);
          setWriterMoved(false);
        }}
        onLabels={() => setLabels(!labels)}
        onMoments={() => setMoments(!moments)}
        onKey={() => setKeyShown(!keyShown)}
        onRefine={refine}
        refineTitle={
          refineStep(tree, true).kind === "arrange"
            ? "Give everyone more room. Each press spreads the map a little further and keeps its shape"
            : "Push apart any overlapping characters and reflow the labels"
        }
        onUndo={m.undo}
        onFit={() => {
          setWriterMoved(false);
          fit();
        }}
        onZoom={(z) => onView(zoomAbout(view, z, { x: size.width / 2, y: size.height / 2 }), true)}
        onLink={() => startLink(selection.length >= 2 ? selection : [])}
        onClose={onClose}
      />
      {stepping && <TimelineBar timeline={timeline!} step={step} onStep={setStep} zones={inputs.zones} controls={!Band} />}
      <div className="qm-charmap-body">
        {tree.display === "cards" ? (
          <MapCards inputs={inputs} titles={tree.charTitles} selection={selection} onSelect={clickNode} />
        ) : (
          <MapCanvas
            view={view}
            onView={onView}
            onSize={onSize}
            onEmptyClick={() => {
              setMenu(null);
              setOffer(null);
              if (linkChars) return;
              setSelection([]);
              setSelectedRel(null);
              setEditingMembers(false);
            }}
            drag={drag}
            onDragMove={setDragAt}
            onDragEnd={(moved) => {
              if (drag?.kind === "node") {
                if (moved && dragAt) m.commit({ ...tree, nodePositions: { ...tree.nodePositions, [drag.name]: dragAt } }, false);
                else clickNode(drag.name);
              } else if (drag?.kind === "resize") {
                if (moved && dragAt) m.commit({ ...tree, clusters }, false);
              } else if (drag?.kind === "group") {
                if (moved && dragAt) m.commit({ ...tree, nodePositions: { ...tree.nodePositions, ...positions }, clusters }, false);
                else setMovable(null);
              }
              setDrag(null);
              setDragAt(null);
            }}
          >
            {measured && (
              <>
                <MapRings sphere={tree.view === "onion" ? (tree.sphere ?? null) : null} />
                <MapGroups
                  clusters={clusters}
                  positions={positions}
                  routes={shownLines.routes}
                  movable={movable}
                  onMakeMovable={setMovable}
                  onGroupDown={onGroupDown}
                  onHandleDown={onHandleDown}
                />
                <MapLines
                  relationships={drawnRelationships}
                  positions={positions}
                  lines={shownLines}
                  inputs={inputs}
                  suggestions={drawnSuggestions}
                  selectedRel={selectedRel}
                  hoverRel={hoverRel}
                  lineOpacity={dims.lines}
                  apart={fading.apart}
                  showLabels={labels}
                  showMoments={moments && anyMoments}
                  onLineClick={onLineClick}
                  onLineHover={setHoverRel}
                  onMomentHover={setMomentHover}
                  onOfferMoment={onOfferMoment}
                />
                <g className="qm-charmap-nodes">
                  {inputs.cast.map((n) =>
                    positions[n] ? (
                      <MapNode
                        key={n}
                        name={n}
                        at={positions[n]}
                        footprint={footprints[n]}
                        tier={tierOf(inputs.zones, n)}
                        colour={inputs.colourOf(n)}
                        photo={inputs.photoOf(n)}
                        title={tree.charTitles[n] ?? ""}
                        scenes={inputs.sceneCounts.get(n) ?? 0}
                        selected={selection.includes(n) || (linkChars?.includes(n) ?? false) || (rel?.chars.includes(n) ?? false)}
                        opacity={dims.nodes.get(n) ?? 1}
                        onPointerDown={onNodeDown}
                        onContextMenu={onNodeMenu}
                      />
                    ) : null,
                  )}
                </g>
              </>
            )}
          </MapCanvas>
        )}
        <aside className="qm-charmap-panel" aria-label="Character Map panel">
          {selection.length > 0 && !linkChars && (
            <button
              type="button"
              className="qm-charmap-link qm-charmap-clear"
              title="Deselect all characters"
              onClick={() => setSelection([])}
            >
              Clear selection
            </button>
          )}
          {panelReady && (
            <MapSidePanel
              m={m}
              context={context}
              boards={boards}
              selection={selection}
              setSelection={setSelection}
              selectRel={(id) => {
                setSelection([]);
                setEditingMembers(false);
                setSelectedRel(id);
              }}
              startLink={startLink}
              rel={rel}
              linkChars={linkChars}
              setLinkChars={setLinkChars}
              onLinkDone={(id) => {
                setLinkChars(null);
                setSelection([]);
                setSelectedRel(id);
              }}
              editingMembers={editingMembers}
              onEditMembers={() => setEditingMembers(!editingMembers)}
              suggestions={suggestions}
              atStep={stepping ? { timeline: timeline!, step } : null}
            />
          )}
        </aside>
        {keyShown && <MapKey />}
        {m.arranging && (
          <div className="qm-charmap-arranging" role="status">
            Arranging…
          </div>
        )}
        {m.failure && (
          <div className="qm-charmap-arranging is-failed" role="alert">
            The map could not be arranged: {m.failure}
          </div>
        )}
        {inputs.cast.length === 0 && <p className="qm-charmap-blank">Add characters in the Character Engine to get started.</p>}
        {photoBoard && m.active && (
          <div className="qm-charmap-blank">
            {m.active.name} is a board of Photo Cards, not scenes, so there is no story here to follow.
            {storyBoards.length > 0 && " Follow the cast on:"}
            {storyBoards.map((b) => (
              <button key={b.id} type="button" onClick={() => context.session.switchBoard(b.id)}>
                {b.name}
              </button>
            ))}
          </div>
        )}
        {momentHover && <MomentHoverCard tree={tree} hover={momentHover} view={view} />}
        {offer && offer.relId === selectedRel && (
          <button
            type="button"
            className="qm-charmap-offer"
            style={{ left: view.panX + offer.at.x * view.zoom, top: view.panY + offer.at.y * view.zoom }}
            onClick={() => {
              m.commit(addMoment(tree, offer.relId, deviceIds, offer.index));
              setOffer(null);
            }}
          >
            Add a moment here
          </button>
        )}
        {menu && <NodeTierMenu m={m} name={menu.name} at={menu} onClose={() => setMenu(null)} />}
      </div>
      {stepping && Band && (
        <Band
          context={context}
          step={step}
          onStep={setStep}
          who={rel ? rel.chars : selection}
          heading={rel ? rel.label || rel.chars.join(", ") : null}
          colourOf={inputs.colourOf}
          ends={BAND_ENDS}
        />
      )}
    </div>
  );
}

type MapDrag =
  | { kind: "node"; name: string; start: Point }
  | { kind: "group"; id: string; start: Point }
  | { kind: "resize"; id: string; handle: ZoneHandle; rect: ClusterRect; start: Point };

/** A group's zone moved by (dx, dy) while it is dragged. */
function movedGroup(clusters: readonly CharacterCluster[], id: string, dx: number, dy: number): CharacterCluster[] {
  return clusters.map((c) => {
    if (c.id !== id) return c;
    if (c.sector) return { ...c, sector: { ...c.sector, cx: c.sector.cx + dx, cy: c.sector.cy + dy } };
    if (c.manualRect) return { ...c, manualRect: { ...c.manualRect, x: c.manualRect.x + dx, y: c.manualRect.y + dy } };
    if (c.hull)
      return {
        ...c,
        hull: { pts: c.hull.pts.map(([x, y]) => [x + dx, y + dy]), label: { x: c.hull.label.x + dx, y: c.hull.label.y + dy } },
      };
    return c;
  });
}

function isPhotoBoard(kinds: readonly unknown[]): boolean {
  const cards = kinds.filter((k) => k !== null && k !== undefined);
  return cards.length > 0 && cards.every((k) => k === PHOTO_CARD);
}
