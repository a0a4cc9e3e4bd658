// The planner's side of the Dashboard's character, place, arc, timeline and
// continuity panels: the records the mirror carries, the feeds of the last
// two, and the edits from the other window applied through the same stores
// and requests as the page's own panels.

import { charactersOf } from "../../characters";
import { focusCharacter, plannerEngineEdits, sceneCardsOf, ENTRY_KINDS } from "../../characters/engine";
import { normaliseCharOrder } from "../../characters";
import { arcsOf } from "../../clinic/arcs/view";
import { continuityOf, requestContinuity } from "../../clinic/arcs/continuity";
import { toggleToCheck } from "../../clinic/arcs/continuity/model";
import { locationsOf } from "../../locations";
import type { PlannerController, PlannerSession } from "../../planner/controller";
import { pageFilters } from "../../planner/filters";
import { NoteEditor, requestNotesView } from "../../planner/notes";
import { normaliseObjects, objectsOf, type ObjectsSession } from "../../planner/objects";
import {
  continuityFeed,
  scheduleFullFeed,
  timelineFeed,
  type CastLimits,
  type CharacterActions,
  charactersFeed,
  type PanelActions,
  type PanelFeeds,
  type PanelStateParts,
} from "../../schedule";
import {
  TimelineActions,
  canMakeDayZones,
  clearZone,
  offeredDayOf,
  storyDaysInput,
  zonesOf,
  type StoryDaysSession,
  type ZoneSession,
} from "../../schedule/storytimeline";
import { scheduleBoardOf } from "../../schedule/window/view";
import { getSettings } from "../../settings";
import { withNoteAt } from "../../writer/manuscript";
import { dashboardFilterWiring } from "./dashboardFilterWiring";
import { dashboardOwnerWiring } from "./dashboardOwnerWiring";

type Session = PlannerSession & ZoneSession;

/** Each stack of the board padded with null up to `stack`, that card's value set. */
function withStackValue(field: unknown, slots: number, slot: number, stack: number, value: string | null): (string | null)[][] {
  const out = Array.from({ length: slots }, (_, i) => {
    const row = Array.isArray(field) ? (field as unknown[])[i] : null;
    return Array.isArray(row) ? row.map((v) => (typeof v === "string" ? v : null)) : [];
  });
  const row = out[slot];
  while (row.length <= stack) row.push(null);
  row[stack] = value;
  return out;
}

export interface DashboardPanelWiring {
  parts(): PanelStateParts;
  cast: CastLimits;
  actions: PanelActions & CharacterActions;
  feeds: PanelFeeds;
  /** Calls `changed` when the mirrored records or a feed's data change; answers the function that stops. */
  watch(changed: (part: "state" | "continuity" | "timeline" | "schedule-full" | "objects" | "characters" | "boards") => void): () => void;
}

export function dashboardPanelWiring(plannerSession: PlannerSession, controller: PlannerController): DashboardPanelWiring {
  const session = plannerSession as Session;
  const characters = charactersOf(session);
  const arcs = arcsOf(session);
  const places = locationsOf(session);
  const continuity = continuityOf(session as never);
  const zones = zonesOf(session);
  const objects = objectsOf(session as unknown as ObjectsSession);
  const days = storyDaysInput(session as unknown as StoryDaysSession);
  const timeline = new TimelineActions(zones, {
    board: () => controller.board(),
    step: (edit) => controller.apply((s) => ({ ...s, board: edit(s.board) })),
  });
  const ns = () => session.getState().namespace;
  // The panels drawn with the page's own components.
  const owner = dashboardOwnerWiring(plannerSession, controller);
  // The page's character filters and location focus, which the Dashboard starts its own from.
  const filters = dashboardFilterWiring(pageFilters);

  const parts = (): PanelStateParts => {
    const r = characters.records();
    const lists = arcs.lists();
    return {
      ...lists,
      allChars: characters.allChars(),
      charProfiles: r.charProfiles,
      charColors: r.charColors,
      charNotes: r.charNotes,
      allLocations: characters.allLocations(),
      locationProfiles: places.get().locationProfiles,
      ...filters.parts(),
    };
  };

  const cast: CastLimits = {
    hasCharacter: (name) => characters.allChars().includes(name),
    hasLocation: (name) => characters.allLocations().includes(name),
  };

  // The Character Engine's edits from the other window go through the planner's own panel's edits.
  const engine = plannerEngineEdits(characters, controller);
  const characterActions: CharacterActions = {
    setCharEntries: (kind, name, entries) => engine.setEntries(ENTRY_KINDS[kind], name, entries),
    setCharBio: (name, bio) => engine.setBio(name, bio),
    renameCharacter: (name, next) => void engine.renameCharacter(name, next),
    setCharOrder: (order) => engine.setOrder(normaliseCharOrder(order)),
    setCharPills: (order) => engine.setPillOrder(order),
    openCharScene: (slot, stack) => engine.openScene(slot, stack),
  };

  const setZoneOf = (edit: (fields: { slotDates: unknown; stackDates: unknown; slots: number }) => Record<string, unknown>) =>
    controller.editBoard((b) => ({ ...b, ...edit({ slotDates: b.slotDates, stackDates: b.stackDates, slots: b.slotIds.length }) }));

  const actions: PanelActions & CharacterActions = {
    setCharProfile: (name, entries) => engine.setEntries(ENTRY_KINDS.motivations, name, entries),
    setCharColor: (name, color) => characters.updateRecords({ charColors: { ...characters.records().charColors, [name]: color } }),
    setCharNotes: (name, notes) =>
      characters.updateRecords({ charNotes: { ...characters.records().charNotes, [name]: notes } }, { delayed: true }),
    addCharacter: (name) => characters.addCharacter(name),
    addLocation: (name) => characters.addLocation(name),
    setZones: (next) => {
      // A zone the list no longer holds leaves its cards, as removing it in the planner does.
      const gone = zones.get().filter((z) => !next.some((n) => n.id === z.id));
      if (gone.length > 0) controller.editBoard((b) => gone.reduce((acc, z) => ({ ...acc, ...clearZone(acc, z.id) }), b));
      zones.set(next);
    },
    setSlotZone: (slot, zone) =>
      setZoneOf(({ slotDates, slots }) => {
        const list = Array.from({ length: slots }, (_, i) => {
          const v = Array.isArray(slotDates) ? (slotDates as unknown[])[i] : null;
          return typeof v === "string" ? v : null;
        });
        list[slot] = zone;
        return { slotDates: list };
      }),
    setStackZone: (slot, stack, zone) =>
      setZoneOf(({ stackDates, slots }) => ({ stackDates: withStackValue(stackDates, slots, slot, stack, zone) })),
    makeDayZones: () => {
      const d = days.days();
      if (d) timeline.makeDayZones(d);
    },
    toggleCheck: (key) => {
      const board = controller.board();
      if (!board) return;
      const notes = new NoteEditor(session, controller);
      const all = notes.list();
      const change = toggleToCheck(
        board,
        all.map((p) => p.note),
        key,
      );
      if (!change) return;
      if (change.kind === "list") controller.editBoard((b) => withNoteAt(b, change.slot, change.stack, change.note));
      else {
        const found = all.find((p) => p.note.id === change.id);
        if (found) notes.replace({ ...found.note, done: change.done });
      }
    },
    openCardAt: (slot, stack, noteId) => {
      if (noteId) requestNotesView({ noteId });
      else requestContinuity({ kind: "card", slot, stack });
    },
    openCharacter: (name) => {
      focusCharacter(name);
      requestContinuity({ kind: "open", tool: "characters" });
    },
    markFlashback: (uid) => void continuity.days.markFlashback(uid),
    openPanel: (tool) => requestContinuity({ kind: "open", tool }),
    setObjects: (list) => objects.update(() => normaliseObjects(list)),
    ...characterActions,
    ...owner.actions,
  };

  const feeds: PanelFeeds = {
    continuity: () => {
      const st = continuity.current();
      if (!st) return null;
      return continuityFeed(ns(), { toCheck: st.toCheck, needs: st.needs, warnings: st.rows, dayGroups: st.dayGroups });
    },
    timeline: () => {
      const board = controller.board();
      if (!board) return null;
      const d = days.days();
      const dayOf = getSettings().writing.continuity && d ? offeredDayOf(d) : null;
      return timelineFeed(board, ns(), zones.get(), dayOf, canMakeDayZones(zones.get(), d));
    },
    objects: () => ({ type: "objects", ns: ns(), objects: JSON.parse(JSON.stringify(objects.objects())) }),
    characters: () => {
      const board = controller.board();
      const r = characters.records();
      return charactersFeed(ns(), {
        ...r,
        allChars: characters.allChars(),
        counts: characters.sceneCounts(),
        scenes: board ? sceneCardsOf(board) : [],
      });
    },
    "schedule-full": () => {
      const board = controller.board();
      return board ? scheduleFullFeed(ns(), scheduleBoardOf(session, board)) : null;
    },
    ...owner.feeds,
  };

  const watch: DashboardPanelWiring["watch"] = (changed) => {
    // The cast, places and arcs are in the state, and the full Schedule's chapters read them too.
    const records = () => {
      changed("state");
      changed("schedule-full");
      changed("characters");
    };
    const offs = [
      characters.store.subscribe(records),
      arcs.subscribe(records),
      places.subscribe(records),
      filters.watch(() => changed("state")),
      continuity.subscribe(() => changed("continuity")),
      zones.subscribe(() => changed("timeline")),
      objects.subscribe(() => changed("objects")),
      days.subscribe(() => changed("timeline")),
      owner.watch(changed),
    ];
    return () => offs.forEach((off) => off());
  };

  return { parts, cast, actions, feeds, watch };
}
