// The Card Dock under the board: favourites, Starter Packs, the library
// cards in use on this board, search, and the cards parked in transit. Its
// drags go to the board's own drag and drop; parking is a drop on the dock.

import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, useSyncExternalStore, type DragEvent } from "react";
import { newUuid } from "../../../kit/ids";
import { readPageItem, writePageItem } from "../../../kit/storage";
import { libraryRequest } from "../../../cardvault";
import { updateSettings } from "../../../settings";
import { useAppSettings } from "../../../settings/hooks";
import { useFavourites, usePsychFavourites } from "../../../library/hooks";
import {
  BLANK_SCENE_CARD,
  CHAPTER_HEADER,
  NOTE_LIST,
  PHOTO_CARD,
  SPECIAL_SUMMARIES,
  isPsychKind,
  psychCardIdOf,
  psychKindOf,
  readBoardIntoPage,
  withSlotValues,
  type Board,
  type CardKind,
  type TechniqueSummary,
} from "../../model";
import { placeCardInActiveTrack } from "../../model/editing/slotOps";
import type { PlannerController, PlannerSession, TransitPlacer } from "../../controller";
import { swtOfCard, type DragSource } from "../../dnd";
import { isLibraryCard, pageCardCache, techniqueSummaryOf } from "../../view/cards/cardCache";
import { useCardHost } from "../../view/cards/cardHost";
import { inTrackCards } from "../model/inTrack";
import { onDockTabRequest, transitOf, type DockTab } from "../model/dockPage";
import { clampDockRows, dockHeight, DOCK_FLOAT, maxDockRows, type DockMetrics } from "../model/dockRows";
import { placeTransit, transitPayload } from "../model/placeTransit";
import { searchTransit, transitRows, unknownKinds, type TransitRow } from "../model/transitRows";
import type { StarterPack } from "../model/starterPacks";
import { LibraryTile, ToolTile, type TileDrag } from "./DockTiles";
import { DockSearch, type DockSearchProps } from "./DockSearch";
import { StarterPacksMenu } from "./StarterPacksMenu";
import { TransitTab } from "./TransitTab";
import { useDockCards } from "./useDockCards";
import "./CardDock.css";

/** Where the user's order of favourite techniques is kept. */
export const FAV_ORDER_KEY = "qm-fav-order-v1";

/** Shown when a placement could not load every card type it needs. */
export const KINDS_UNAVAILABLE = "Some of this card's card types could not be loaded, so nothing was placed. Try again in a moment.";

const TOOL_KINDS: readonly CardKind[] = [BLANK_SCENE_CARD, PHOTO_CARD, NOTE_LIST];
const TOOL_GLYPH: Readonly<Record<number, string>> = { [BLANK_SCENE_CARD]: "▭", [PHOTO_CARD]: "▣", [NOTE_LIST]: "☰" };

/** Props of `CardDock`. */
export interface CardDockProps {
  controller: PlannerController;
  session: PlannerSession & { markUnsaved?(): void };
  board: Board;
  /** True in the Chapters view: parked cards cannot be placed there. */
  chaptersView: boolean;
  /** Opens the library's page of all psychology cards or all techniques; a kind left out shows its link disabled. */
  explore?: Partial<Record<"psych" | "techniques", () => void>>;
  /** The templates the search offers, and what choosing one opens. */
  templates?: DockSearchProps["templates"];
}

function readOrder(): number[] {
  try {
    const v = JSON.parse(readPageItem(FAV_ORDER_KEY) ?? "[]") as unknown;
    return Array.isArray(v) ? v.filter((x): x is number => typeof x === "number") : [];
  } catch {
    return [];
  }
}

/** The favourites in the user's order: stored order first, the rest in id order. */
function orderedFavourites(ids: ReadonlySet<number>, order: readonly number[]): number[] {
  const out = order.filter((id) => ids.has(id));
  for (const id of [...ids].sort((a, b) => a - b)) if (!out.includes(id)) out.push(id);
  return out;
}

const reducedMotion = () => typeof window !== "undefined" && window.matchMedia?.("(prefers-reduced-motion: reduce)").matches === true;

/** The Card Dock of the planner page. */
export function CardDock({ controller, session, board, chaptersView, explore, templates }: CardDockProps) {
  const settings = useAppSettings();
  const pinned = settings.appearance.shelfPinned;
  const rows = settings.appearance.shelfRows;
  const host = useCardHost();
  const favs = useFavourites();
  const psychFavs = usePsychFavourites();
  const transit = useMemo(() => transitOf(session), [session]);
  const entries = useSyncExternalStore(
    useCallback((l: () => void) => transit.subscribe(l), [transit]),
    () => transit.entries,
  );
  const state = useSyncExternalStore(session.subscribe.bind(session), () => session.getState());

  const [tab, setTab] = useState<DockTab>("favourites");
  const [text, setText] = useState("");
  const [focused, setFocused] = useState(false);
  const [pack, setPack] = useState<StarterPack | null>(null);
  const [parkOver, setParkOver] = useState(false);
  const [leaving, setLeaving] = useState(false);
  const [order, setOrder] = useState<number[]>(readOrder);
  const [metrics, setMetrics] = useState<DockMetrics | null>(null);
  const rootRef = useRef<HTMLElement>(null);
  const gridRef = useRef<HTMLDivElement>(null);
  const headerRef = useRef<HTMLDivElement>(null);
  const searchRef = useRef<HTMLDivElement>(null);

  // The field searches the library on the card tabs and the parked cards on Transit: a tab change starts it afresh.
  const chooseTab = useCallback((t: DockTab) => {
    setTab((now) => {
      if (now !== t) setText("");
      return t;
    });
    setPack(null);
  }, []);
  useEffect(() => onDockTabRequest(chooseTab), [chooseTab]);

  // ---- the lists --------------------------------------------------------------

  const favIds = useMemo(() => orderedFavourites(favs.favourites, order), [favs.favourites, order]);
  const psychIds = useMemo(() => [...psychFavs.psychFavourites].sort((a, b) => a - b).map(psychKindOf), [psychFavs.psychFavourites]);
  const inTrack = useMemo(() => inTrackCards(board, isLibraryCard), [board]);
  const packKinds = useMemo(
    () => (pack ? (pack.ids ?? []).map((i) => i as CardKind).concat((pack.psychIds ?? []).map(psychKindOf)) : []),
    [pack],
  );
  const favCards = useDockCards(favIds);
  const psychCards = useDockCards(psychIds);
  const trackCards = useDockCards(inTrack.map((c) => c.kind));
  const packCards = useDockCards(packKinds);

  const boards = useMemo(() => state.boards.map((b) => (b.id === board.id ? board : b)), [state.boards, board]);
  const kindName = useCallback((k: CardKind | null) => (k === null ? undefined : pageCardCache.get(k)?.name), []);
  const cacheVersion = useSyncExternalStore(
    useCallback((l: () => void) => pageCardCache.subscribe(l), []),
    () => pageCardCache.version,
  );
  const allRows = useMemo(
    () => transitRows(entries, boards, kindName),
    // The cache's version tells that kind names arrived.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [entries, boards, kindName, cacheVersion],
  );
  const asked = useRef(new Set<CardKind>());
  useEffect(() => {
    const missing = unknownKinds(allRows, (k) => pageCardCache.has(k)).filter((k) => !asked.current.has(k));
    if (missing.length === 0) return;
    for (const k of missing) asked.current.add(k);
    void pageCardCache.fetchCards(missing).catch(() => undefined);
  }, [allRows]);
  const shownRows = useMemo(() => searchTransit(allRows, tab === "transit" ? text : ""), [allRows, tab, text]);

  // ---- adding and dragging ----------------------------------------------------

  const addToTrack = useCallback(
    async (card: TechniqueSummary) => {
      let summary = card;
      if (summary.pacingDelta === null && summary.id > 0) {
        // A card without its measures is fetched whole first; a failure adds the summary.
        try {
          const full = (await libraryRequest(`/api/techniques/${summary.id}`)) as { data?: unknown } | null;
          const read = full && typeof full === "object" ? ((full as { data?: unknown }).data ?? full) : null;
          summary = techniqueSummaryOf(read) ?? summary;
        } catch {
          // The summary will do.
        }
      }
      pageCardCache.put(summary);
      // The card's speed, demand and tension become its slot's, as when it is dropped there.
      const swt = swtOfCard(summary);
      controller.apply((scope) => {
        const placed = placeCardInActiveTrack(scope, summary.id);
        return swt ? { ...placed.scope, board: withSlotValues(placed.scope.board, placed.slot, { slotSwt: swt }) } : placed.scope;
      });
    },
    [controller],
  );

  const dragging = useRef<number | null>(null);
  const libraryDrag = useCallback(
    (card: TechniqueSummary, source: "fav" | "search" = "fav", reorder = false): TileDrag => ({
      draggable: true,
      onDragStart(e) {
        e.stopPropagation();
        pageCardCache.put(card);
        const drag: DragSource = { source, tech: card };
        if (!controller.beginLaneDrag({ kind: "card", source: drag })) {
          e.preventDefault();
          return;
        }
        dragging.current = reorder ? card.id : null;
        e.dataTransfer?.setData("text/plain", source);
        if (e.dataTransfer) e.dataTransfer.effectAllowed = source === "search" ? "copy" : "move";
      },
      onDragEnd() {
        controller.endLaneDrag();
        if (dragging.current !== null) {
          dragging.current = null;
          setOrder((o) => {
            writePageItem(FAV_ORDER_KEY, JSON.stringify(o));
            return o;
          });
        }
      },
      onDragOver: reorder
        ? (e) => {
            const moving = dragging.current;
            if (moving === null || moving === card.id) return;
            e.preventDefault();
            setOrder(() => {
              const list = favIds.filter((id) => id !== moving);
              list.splice(list.indexOf(card.id), 0, moving);
              return list;
            });
          }
        : undefined,
    }),
    [controller, favIds],
  );

  const transitDrag = useCallback(
    (row: TransitRow, stack: number | null): TileDrag => ({
      draggable: true,
      onDragStart(e) {
        e.stopPropagation();
        const kind = stack === null ? row.kind : (row.stacked[stack]?.kind ?? null);
        const tech = (kind === null ? undefined : pageCardCache.get(kind)) ?? SPECIAL_SUMMARIES.get(BLANK_SCENE_CARD)!;
        const at = stack === null ? row.stack : stack;
        const uid = stack === null ? row.uid : undefined;
        let source: DragSource;
        if (row.boardId === board.id) {
          // A parked card of this board moves as an ordinary card of the board.
          source =
            at === null
              ? { source: "slot", slotIndex: row.slot, tech: { ...tech, uid } as TechniqueSummary }
              : { source: "stack", slotIndex: row.slot, stackIndex: at, tech: null };
        } else {
          source = { source: "transit", tech, transit: { boardId: row.boardId, slot: row.slot, stack: at, entryId: row.entryId } };
        }
        if (!controller.beginLaneDrag({ kind: "card", source })) {
          e.preventDefault();
          return;
        }
        e.dataTransfer?.setData("text/plain", source.source);
        if (source.source === "transit") e.dataTransfer?.setData("transit", "transit");
        if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
      },
      onDragEnd() {
        controller.endLaneDrag();
      },
    }),
    [controller, board.id],
  );

  // ---- placing from transit ---------------------------------------------------

  useEffect(() => {
    const placer: TransitPlacer = async (q, how) => {
      const scope = controller.dropScope();
      const stored = session.getState().boards.find((b) => b.id === q.transit.boardId);
      if (!scope || !stored || stored.id === scope.board.id) return null;
      const src = { board: readBoardIntoPage(stored), slot: q.transit.slot, stack: q.transit.stack };
      const payload = transitPayload(src);
      if (!payload) return null;
      const kinds = [payload.fields.slotIds, ...(Array.isArray(payload.fields.slotStacks) ? payload.fields.slotStacks : [])].filter(
        (k): k is CardKind => typeof k === "number",
      );
      try {
        await pageCardCache.fetchCards(kinds);
      } catch {
        return KINDS_UNAVAILABLE;
      }
      if (kinds.some((k) => !pageCardCache.has(k))) return KINDS_UNAVAILABLE;
      const now = controller.dropScope();
      if (!now) return null;
      const placed = placeTransit(now, src, q.place, { how, join: q.join }, newUuid);
      if (!placed) return null;
      controller.applyTransit(placed.scope, placed.source, { slot: placed.landed.slot, stack: placed.landed.stack, uid: placed.uid });
      if (how === "copy") transit.recordCopy(q.transit.entryId, placed.uid);
      return null;
    };
    return controller.attachTransitPlacer(placer);
  }, [controller, session, transit]);

  // ---- parking by drop --------------------------------------------------------

  const parkable = (): string | null => {
    const s = controller.laneDragSource();
    if (!s || (s.source !== "slot" && s.source !== "stack")) return null;
    const uid =
      s.source === "slot"
        ? board.slotUids?.[s.slotIndex]
        : (board.stackUids?.[s.slotIndex] as (string | null)[] | null | undefined)?.[s.stackIndex];
    const kind = s.source === "slot" ? board.slotIds[s.slotIndex] : board.slotStacks?.[s.slotIndex]?.[s.stackIndex];
    if (typeof uid !== "string" || uid === "" || kind === CHAPTER_HEADER || transit.has(uid)) return null;
    return uid;
  };
  const dropProps = {
    onDragOver(e: DragEvent<HTMLElement>) {
      const s = controller.laneDragSource();
      if (parkable() !== null) {
        e.preventDefault();
        setParkOver(true);
      } else if (s?.source === "search" && tab === "favourites") e.preventDefault();
    },
    onDragLeave(e: DragEvent<HTMLElement>) {
      const next = e.relatedTarget as Node | null;
      if (!next || !e.currentTarget.contains(next)) setParkOver(false);
    },
    onDrop(e: DragEvent<HTMLElement>) {
      setParkOver(false);
      const s = controller.laneDragSource();
      const uid = parkable();
      if (uid !== null) {
        e.preventDefault();
        transit.park(uid);
        chooseTab("transit");
      } else if (s?.source === "search" && tab === "favourites") {
        e.preventDefault();
        const id = s.tech.id;
        if (isPsychKind(id)) {
          const pid = psychCardIdOf(id);
          if (pid !== null && !psychFavs.isPsychFavourite(pid)) psychFavs.togglePsychFavourite(pid);
        } else if (!favs.isFavourite(id)) favs.toggleFavourite(id);
      }
    },
  };

  // ---- rows and pinning -------------------------------------------------------

  const [windowHeight, setWindowHeight] = useState(() => window.innerHeight);
  useEffect(() => {
    const onResize = () => setWindowHeight(window.innerHeight);
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);

  useLayoutEffect(() => {
    const grid = gridRef.current;
    const header = headerRef.current;
    if (!grid || !header) return;
    const tiles = [...grid.querySelectorAll<HTMLElement>(".qm-dock-tile")];
    const tops = new Set(tiles.map((t) => t.offsetTop));
    const rowHeight = tiles.length > 0 ? tiles[0].offsetHeight + 10 : 0;
    const next: DockMetrics = {
      windowHeight: window.innerHeight,
      headerHeight: header.offsetHeight,
      rowHeight,
      contentRows: Math.max(1, tops.size),
    };
    setMetrics((m) => (m && JSON.stringify(m) === JSON.stringify(next) ? m : next));
  }, [pinned, tab, pack, text, entries, favIds, psychIds, inTrack, packCards.cards.length, windowHeight]);
  const shownRowsCount = metrics ? clampDockRows(rows, metrics) : 1;
  const height = pinned && metrics && metrics.rowHeight > 0 ? dockHeight(shownRowsCount, metrics) : null;
  useEffect(() => {
    const root = document.documentElement;
    root.style.setProperty("--shelf-inset", pinned && height !== null ? `${height + DOCK_FLOAT}px` : "0px");
    return () => root.style.setProperty("--shelf-inset", "0px");
  }, [pinned, height]);

  const setRows = (n: number) => updateSettings((s) => ({ ...s, appearance: { ...s.appearance, shelfRows: Math.max(1, Math.min(6, n)) } }));
  const pin = () => updateSettings((s) => ({ ...s, appearance: { ...s.appearance, shelfPinned: true } }));
  const putAway = () => {
    if (reducedMotion()) {
      updateSettings((s) => ({ ...s, appearance: { ...s.appearance, shelfPinned: false } }));
      return;
    }
    setLeaving(true);
    setTimeout(() => {
      setLeaving(false);
      updateSettings((s) => ({ ...s, appearance: { ...s.appearance, shelfPinned: false } }));
    }, 400);
  };
  const moreRows = () => {
    if (!pinned) {
      setRows(1);
      pin();
      return;
    }
    setRows(Math.min(shownRowsCount + 1, metrics ? maxDockRows(metrics) : 6));
  };
  const fewerRows = () => (shownRowsCount <= 1 ? putAway() : setRows(shownRowsCount - 1));

  const drag = useRef<{ y: number; rows: number } | null>(null);
  const separator = {
    onPointerDown(e: React.PointerEvent<HTMLDivElement>) {
      drag.current = { y: e.clientY, rows: shownRowsCount };
      e.currentTarget.setPointerCapture?.(e.pointerId);
    },
    onPointerMove(e: React.PointerEvent<HTMLDivElement>) {
      if (!drag.current || !metrics || metrics.rowHeight <= 0) return;
      const n = clampDockRows(drag.current.rows + (drag.current.y - e.clientY) / metrics.rowHeight, metrics);
      if (n !== rows) setRows(n);
    },
    onPointerUp() {
      drag.current = null;
    },
  };

  // ---- search -----------------------------------------------------------------

  const searching = tab !== "transit" && focused && text.trim() !== "";
  useEffect(() => {
    if (!searching) return;
    const onPress = (e: MouseEvent) => {
      if (searchRef.current && e.target instanceof Node && searchRef.current.contains(e.target)) return;
      setFocused(false);
    };
    document.addEventListener("mousedown", onPress, true);
    return () => document.removeEventListener("mousedown", onPress, true);
  }, [searching]);
  const tools = useMemo(
    () =>
      TOOL_KINDS.filter((k) => k !== BLANK_SCENE_CARD).map((k) => ({
        card: SPECIAL_SUMMARIES.get(k)!,
        glyph: TOOL_GLYPH[k] ?? "▭",
      })),
    [],
  );
  const isFav = useCallback(
    (c: TechniqueSummary) => (isPsychKind(c.id) ? psychFavs.isPsychFavourite(psychCardIdOf(c.id) ?? -1) : favs.isFavourite(c.id)),
    [favs, psychFavs],
  );
  const toggleFav = useCallback(
    (c: TechniqueSummary) => {
      pageCardCache.put(c);
      if (isPsychKind(c.id)) psychFavs.togglePsychFavourite(psychCardIdOf(c.id) ?? -1);
      else favs.toggleFavourite(c.id);
    },
    [favs, psychFavs],
  );

  // ---- the grid ---------------------------------------------------------------

  const open = (c: TechniqueSummary) => host.ops.openLibraryCard?.(c.id);
  const tile = (c: TechniqueSummary, extra: { remove?: () => void; foot?: string; reorder?: boolean } = {}) => (
    <LibraryTile
      key={c.id}
      card={c}
      drag={libraryDrag(c, "fav", extra.reorder)}
      onOpen={() => open(c)}
      onAdd={() => void addToTrack(c)}
      onRemove={extra.remove}
      footnote={extra.foot}
    />
  );
  const toolTiles = TOOL_KINDS.map((k) => {
    const card = SPECIAL_SUMMARIES.get(k)!;
    const glyph = TOOL_GLYPH[k] ?? "▭";
    return <ToolTile key={k} glyph={glyph} name={card.name} drag={libraryDrag(card)} onAdd={() => void addToTrack(card)} />;
  });

  let grid: React.ReactNode;
  if (pack) {
    grid = (
      <>
        <div className="qm-dock-pack-head">
          <strong>{pack.name}</strong> <span className="qm-muted">{pack.description}</span>
          <button type="button" className="qm-dock-mini" onClick={() => setPack(null)}>
            ← My cards
          </button>
        </div>
        {packCards.loading && packCards.cards.length === 0 ? (
          <div className="qm-dock-empty">Loading pack…</div>
        ) : (
          packCards.cards.map((c) => tile(c))
        )}
        <ExploreLink
          kind={pack.kind === "psych" ? "psych" : "techniques"}
          open={explore?.[pack.kind === "psych" ? "psych" : "techniques"]}
        />
      </>
    );
  } else if (tab === "favourites") {
    const both = favCards.cards.length > 0 && psychCards.cards.length > 0;
    if (!favs.isHydrated || !psychFavs.isHydrated) grid = <div className="qm-dock-empty">Loading favourites…</div>;
    else if (favIds.length === 0 && psychIds.length === 0)
      grid = (
        <div className="qm-dock-empty">
          Click the ♥ heart icons on technique cards in the Story Dazed or Index, or Psychology &amp; Emotion cards. They will appear here.
        </div>
      );
    else
      grid = (
        <>
          {both ? <div className="qm-dock-label">Techniques</div> : null}
          {favCards.cards.map((c) => tile(c, { remove: () => favs.toggleFavourite(c.id), reorder: true }))}
          {both ? <div className="qm-dock-label">Psychology</div> : null}
          {psychCards.cards.map((c) => tile(c, { remove: () => toggleFav(c) }))}
        </>
      );
  } else if (tab === "in-track") {
    grid =
      inTrack.length === 0 ? (
        <div className="qm-dock-empty">Add techniques to your arc to see them here.</div>
      ) : (
        trackCards.cards.map((c) => tile(c, { foot: `↳ ${inTrack.find((t) => t.kind === c.id)?.sceneTitle ?? ""}` }))
      );
  } else {
    grid = (
      <TransitTab
        rows={shownRows}
        total={allRows.length}
        query={text}
        active={board}
        boards={boards}
        locked={chaptersView}
        dragOf={transitDrag}
        onRelease={(id) => transit.release(id)}
      />
    );
  }
  const favCount = favs.favouriteCount + psychFavs.psychFavouriteCount;

  return (
    <section
      ref={rootRef}
      className={`qm-dock ${pinned ? "qm-dock-pinned" : "qm-dock-unpinned"} ${parkOver ? "qm-dock-park" : ""} ${leaving ? "qm-dock-leaving" : ""}`}
      style={height !== null ? { height } : undefined}
      aria-label="Card Dock"
      {...dropProps}
    >
      {!pinned ? (
        <button
          type="button"
          className="qm-dock-tab"
          title="Show the Card Dock: search, Starter Packs, In Track and Favourites"
          onClick={pin}
        >
          Card Dock <span aria-hidden>▴▾</span>
        </button>
      ) : (
        <div className="qm-dock-separator" title="Drag to show more or fewer rows of cards" {...separator} />
      )}
      {parkOver ? <div className="qm-dock-park-hint">Drop to park it in the Card Dock</div> : null}
      <div className="qm-dock-header" ref={headerRef}>
        <span className="qm-dock-hint">Drag to add · hover to reveal options · click to browse</span>
        <div className="qm-dock-search" ref={searchRef}>
          <input
            type="text"
            value={text}
            placeholder={tab === "transit" ? "Search parked cards…" : "Search techniques…"}
            onChange={(e) => setText(e.target.value)}
            onFocus={() => setFocused(true)}
            onKeyDown={(e) => {
              if (e.key === "Escape") setFocused(false);
            }}
            aria-label={tab === "transit" ? "Search parked cards" : "Search techniques"}
          />
          {text !== "" ? (
            <button type="button" className="qm-dock-clear" title="Clear" onClick={() => setText("")}>
              ✕
            </button>
          ) : null}
          {searching ? (
            <DockSearch
              text={text}
              templates={templates}
              request={libraryRequest}
              tools={tools}
              isFavourite={isFav}
              toggleFavourite={toggleFav}
              addToTrack={(c) => void addToTrack(c)}
              dragOf={(c, source) => libraryDrag(c, source)}
            />
          ) : null}
        </div>
        <StarterPacksMenu openPack={pack} onOpen={setPack} onBack={() => setPack(null)} />
        <div className="qm-dock-tabs" role="tablist">
          {(
            [
              ["in-track", `In Track · ${inTrack.length}`, undefined],
              ["favourites", `Favourites · ${favCount}`, undefined],
              ["transit", `Transit · ${allRows.length}`, "Cards parked to move or copy to another board"],
            ] as const
          ).map(([id, label, tip]) => (
            <button key={id} type="button" role="tab" aria-selected={tab === id && !pack} title={tip} onClick={() => chooseTab(id)}>
              {label}
            </button>
          ))}
        </div>
        <div className="qm-dock-rows">
          <button type="button" className="qm-dock-mini" title="Show one more row" onClick={moreRows}>
            +
          </button>
          {pinned ? (
            <button
              type="button"
              className="qm-dock-mini"
              title={shownRowsCount <= 1 ? "Put the Card Dock away" : "Show one row fewer"}
              onClick={fewerRows}
            >
              −
            </button>
          ) : null}
        </div>
      </div>
      <div className="qm-dock-grid" data-tour="in-track-grid" ref={gridRef}>
        {tab === "favourites" && !pack ? toolTiles : null}
        {grid}
      </div>
    </section>
  );
}

/** The link under an open pack to the library's page of every card of its kind. */
function ExploreLink({ kind, open }: { kind: "psych" | "techniques"; open?: () => void }) {
  return (
    <button
      type="button"
      className="qm-dock-explore"
      disabled={!open}
      title={open ? undefined : "Not available in this version"}
      onClick={open}
    >
      {kind === "psych" ? "Explore all Psychology & Emotion cards →" : "Explore all 700+ techniques in the Index →"}
    </button>
  );
}
