// The planner's side of the Dashboard panels drawn with the page's own
// components (locations, objects, the three arc lists): the boards they
// read, the scenes made for them, renaming and removing places through the
// name cascade, notebooks edited as the page's panel edits them, the object
// scan, the Objects window, notes and the map, and whole arc lists whose
// removed arcs stop being pointed at by quick notes.

import { ARC_LIST_KEY, arcRef, withoutArcRefOnBoards } from "../../clinic/arcs";
import { arcsOf, linkNewOrphanScene } from "../../clinic/arcs/view";
import { charactersOf } from "../../characters";
import { locationsOf, normaliseLocationProfiles, openLocationMap } from "../../locations";
import { editPlaceProfile, placeFiltersAfter } from "../../locations/engine/view";
import { focusOnMap } from "../../locations/map";
import type { PlannerController, PlannerSession } from "../../planner/controller";
import { addCharacterNote, requestNotesView } from "../../planner/notes";
import { liveBoards, type Board } from "../../planner/model";
import { newObjectScene, requestObjectEngine, requestObjectScan, setObjectsWindow } from "../../planner/objects";
import type { ArcRecord, PanelActions, PanelFeeds, PlannerMessage } from "../../schedule";

type OwnerActions = Pick<
  PanelActions,
  | "replaceArcs"
  | "scanObjects"
  | "openObjectLibrary"
  | "newObjectScene"
  | "newArcScene"
  | "setLocationProfile"
  | "renameLocation"
  | "removeLocation"
  | "newPlaceScene"
  | "removeCardPhoto"
  | "placeNotes"
  | "openNote"
  | "openLocationMap"
>;

/** Members of a board the panels never read and that only make the message long. */
const UNREAD: readonly string[] = ["coverThumb", "compileMeta", "wordHistory", "guideCurve"];

/** A board as the channel carries it: plain data, without the members no panel reads; the active one keeps the word history Word Count reads. */
export function boardForFeed(board: Board, active = false): Board {
  const copy: Record<string, unknown> = { ...board };
  for (const k of UNREAD) if (!(active && k === "wordHistory")) delete copy[k];
  return JSON.parse(JSON.stringify(copy)) as Board;
}

export interface DashboardOwnerWiring {
  actions: OwnerActions;
  feeds: Pick<PanelFeeds, "boards">;
  /** Calls `changed` when a board changes; answers the function that stops. */
  watch(changed: (part: "boards") => void): () => void;
}

export function dashboardOwnerWiring(session: PlannerSession, controller: PlannerController): DashboardOwnerWiring {
  const arcs = arcsOf(session);
  const cast = charactersOf(session);
  const boards = (): Board[] => {
    const active = controller.board();
    const all = liveBoards(session.getState());
    return active ? all.map((b) => (b.id === active.id ? active : b)) : all;
  };

  const actions: OwnerActions = {
    replaceArcs: (kind, list: ArcRecord[]) => {
      const key = ARC_LIST_KEY[kind];
      const kept = new Set(list.map((a) => a.id));
      const before = arcs.lists()[key];
      const gone = before.map((a) => (a as { id?: unknown }).id).filter((id): id is string => typeof id === "string" && !kept.has(id));
      if (!arcs.edit(() => ({ [key]: list }))) return;
      // An arc removed in the Dashboard leaves the quick notes that pointed at it, as removing it here does.
      if (gone.length === 0) return;
      const strip = (board: Board) => gone.reduce((b, id) => withoutArcRefOnBoards([b], arcRef(kind, id))[0], board);
      const every = (session as { updateEveryBoard?(edit: (b: Board) => Board): void }).updateEveryBoard;
      if (every) every.call(session, strip);
      else session.updateActiveBoard(strip);
    },
    scanObjects: requestObjectScan,
    openObjectLibrary: () => {
      requestObjectEngine();
      setObjectsWindow(true);
    },
    newObjectScene: (scene, answer) => newObjectScene(controller, session, scene, (uid) => answer(uid)),
    newArcScene: (kind, id, role) => {
      if (!arcs.find(kind, id)) return;
      controller.apply((scope) => linkNewOrphanScene(scope, kind, id, role));
    },
    setLocationProfile: (name, profile) => {
      // Read into shape as the store reads a file's, then written as the page's panel writes it.
      const read = normaliseLocationProfiles({ [name]: profile })[name];
      if (read) editPlaceProfile(session, controller, name, () => read);
    },
    renameLocation: (from, to) => {
      if (cast.renameLocation(from, to) === null) placeFiltersAfter(from, to);
    },
    removeLocation: (name) => {
      cast.deleteLocation(name);
      placeFiltersAfter(name, null);
    },
    newPlaceScene: (scene) => {
      const slot = controller.addOrphanScene(scene);
      if (slot === null) return null;
      const uid = controller.board()?.slotUids?.[slot];
      return { slot, uid: typeof uid === "string" ? uid : null };
    },
    removeCardPhoto: (key) => {
      const item = Object.values(cast.locationGallery())
        .flat()
        .find((i) => i.key === key);
      if (item) cast.removeCardPhoto(item);
    },
    placeNotes: (act, name) => (act === "add" ? addCharacterNote([], [name]) : requestNotesView({ locations: [name] })),
    openNote: (id) => requestNotesView({ noteId: id }),
    openLocationMap: (name) => {
      if (name !== null) focusOnMap(name);
      openLocationMap();
    },
  };

  const feeds: Pick<PanelFeeds, "boards"> = {
    boards: (): PlannerMessage | null => {
      const st = session.getState();
      const active = controller.board();
      if (!active) return null;
      const places = locationsOf(session).get().locationMap.places;
      const pinned = Object.keys(places).filter((name) => places[name]?.pin);
      return {
        type: "boards",
        ns: st.namespace,
        activeBoardId: active.id,
        boards: boards().map((b) => boardForFeed(b, b.id === active.id)),
        pinned,
      } as PlannerMessage;
    },
  };

  const watch: DashboardOwnerWiring["watch"] = (changed) => {
    let last = session.getState().boards;
    let lastActive = controller.board();
    let lastMap = locationsOf(session).get().locationMap;
    const offMap = locationsOf(session).subscribe(() => {
      const map = locationsOf(session).get().locationMap;
      if (map === lastMap) return;
      lastMap = map;
      changed("boards");
    });
    const offBoards = session.subscribe(() => {
      const now = session.getState().boards;
      const active = controller.board();
      if (now === last && active === lastActive) return;
      last = now;
      lastActive = active;
      changed("boards");
    });
    return () => {
      offMap();
      offBoards();
    };
  };

  return { actions, feeds, watch };
}
