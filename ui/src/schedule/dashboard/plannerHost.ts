// The planner's end of the Dashboard channel: it answers the Dashboard's
// requests through one handler per message type, and sends each feed only
// while the Dashboard asks for it, a while after the last change of its data.

import type { Schedule } from "../model";
import {
  checkDashboardMessage,
  type BoardLimits,
  type DashboardMessage,
  type DashboardState,
  type PlannerMessage,
  type RevisionSize,
} from "./model/channelMessages";
import { feedsOf, type DashboardFeed } from "./model/dashboardPanels";
import type { ArcRecord, StoryObjectRecord, TimelineZone } from "./model/panelMessages";
import type { CharEntry, CharEntryKind, CharOrderRecord } from "./model/characterMessages";
import type { ArcStepRole, ObjectSceneRequest, PlaceSceneRequest } from "./model/ownerPanelMessages";

/** The arc lists the Dashboard replaces whole. */
export type ArcListKind = "sq" | "pp" | "kn";

/** What the planner does for the edits made in the Dashboard's panels. */
export interface PanelActions {
  replaceArcs(kind: ArcListKind, list: ArcRecord[]): void;
  setCharProfile(name: string, entries: Record<string, unknown>[]): void;
  setCharColor(name: string, color: string): void;
  setCharNotes(name: string, notes: string): void;
  addCharacter(name: string): void;
  setLocationProfile(name: string, profile: Record<string, unknown>): void;
  addLocation(name: string): void;
  setZones(zones: TimelineZone[]): void;
  setSlotZone(slot: number, zone: string | null): void;
  setStackZone(slot: number, stack: number, zone: string | null): void;
  makeDayZones(): void;
  toggleCheck(key: string): void;
  /** Opens the card in the Beat Writer, at the note when one is named. */
  openCardAt(slot: number, stack: number | null, noteId: string | null): void;
  /** Selects the character, opening the Character Engine. */
  openCharacter(name: string): void;
  markFlashback(uid: string): void;
  openPanel(tool: "continuity" | "timeline"): void;
  setObjects(objects: StoryObjectRecord[]): void;
  /** Runs the object scan; its findings open in the planner. */
  scanObjects(): void;
  openObjectLibrary(): void;
  /** Makes the scene for an object; `answer` gets its uid, or null when none came. */
  newObjectScene(scene: ObjectSceneRequest, answer: (uid: string | null) => void): void;
  /** Makes a new scene in Orphan Scenes linked to an arc's step. */
  newArcScene(kind: ArcListKind, id: string, role: ArcStepRole): void;
  /** Renames a place through the name cascade. */
  renameLocation(from: string, to: string): void;
  removeLocation(name: string): void;
  /** Makes an orphan scene for a place's entry; null when none was made. */
  newPlaceScene(scene: PlaceSceneRequest): { slot: number; uid: string | null } | null;
  /** Takes a Photo Card's picture out of the places' galleries, by its gallery key. */
  removeCardPhoto(key: string): void;
  /** Starts a note tagged with the place, or shows the notes that are. */
  placeNotes(act: "add" | "view", name: string): void;
  openNote(id: string): void;
  /** Opens the Location Map, at the place when one is named. */
  openLocationMap(name: string | null): void;
}

/** What the planner does for the edits of the Dashboard's Character Engine. */
export interface CharacterActions {
  setCharEntries(kind: CharEntryKind, name: string, entries: CharEntry[]): void;
  setCharBio(name: string, bio: Record<string, string>): void;
  renameCharacter(name: string, next: string): void;
  setCharOrder(order: CharOrderRecord): void;
  setCharPills(order: string[]): void;
  openCharScene(slot: number, stack: number | null): void;
}

/** One end of the channel. */
export interface ChannelPort {
  post(message: unknown): void;
  listen(receive: (data: unknown) => void): () => void;
  close(): void;
}

/** What the planner does for the Dashboard's requests. */
export interface PlannerActions {
  patchSchedule(patch: Partial<Schedule>): void;
  setSlotTarget(index: number, value: number | null): void;
  setStackTarget(slot: number, stack: number, value: number | null): void;
  setBoardTarget(words: number | null): void;
  setDeadline(day: string | null): void;
  openScheduleSettings(): void;
  prepareSprint(minutes: number, goal: number | null): void;
  openCard(uid: string): void;
  /** Opens another project through the planner's guard for unsaved work. */
  openProject(path: string, name: string): void;
  /** Brings the main window to the front. */
  raise(): void;
}

/** The feeds of panels drawn from their own messages; each builds its message, or null while there is nothing to send. */
export type PanelFeeds = Partial<
  Record<"continuity" | "timeline" | "schedule-full" | "objects" | "characters" | "boards", () => PlannerMessage | null>
>;

export interface PlannerHostDeps {
  port: ChannelPort;
  limits(): BoardLimits;
  /** The mirrored state of the open project, or null while none is open. */
  state(): DashboardState | null;
  schedule(): Schedule;
  /** The "schedule-plan" message of the current plan, or null before the first plan. */
  plan(): Extract<PlannerMessage, { type: "schedule-plan" }> | null;
  reviseSize(uid: string): RevisionSize | null;
  actions: PlannerActions & Partial<PanelActions> & Partial<CharacterActions>;
  feeds?: PanelFeeds;
  timers?: { set(run: () => void, ms: number): unknown; clear(id: unknown): void };
}

/** The parts of the planner whose changes the Dashboard hears of. */
export type PlannerPart = "state" | "schedule" | "plan" | "continuity" | "timeline" | "schedule-full" | "objects" | "characters" | "boards";

export interface PlannerHost {
  changed(part: PlannerPart): void;
  stop(): void;
}

/** How long each message waits after the last change of its data. */
const WAIT_MS: Record<PlannerPart, number> = {
  state: 200,
  schedule: 100,
  plan: 300,
  continuity: 300,
  timeline: 300,
  "schedule-full": 300,
  objects: 300,
  characters: 300,
  boards: 300,
};

/** The feed whose messages a part's change sends again; state goes whenever a Dashboard listens. */
const FEED_OF_PART: Record<PlannerPart, DashboardFeed | null> = {
  state: null,
  schedule: "today",
  plan: "today",
  continuity: "continuity",
  timeline: "timeline",
  "schedule-full": "schedule-full",
  objects: "objects",
  characters: "characters",
  boards: "boards",
};

type Handlers = { [K in DashboardMessage["type"]]: (m: Extract<DashboardMessage, { type: K }>) => void };

/** Opens the planner's end on `deps.port`, announcing itself with "planner-ready"; `stop` closes it. */
export function startPlannerHost(deps: PlannerHostDeps): PlannerHost {
  const timers = deps.timers ?? {
    set: (run: () => void, ms: number) => setTimeout(run, ms),
    clear: (id: unknown) => clearTimeout(id as ReturnType<typeof setTimeout>),
  };
  let feeds = new Set<DashboardFeed>();
  // A Dashboard listens from its first panel list that is not empty until it sends an empty one.
  let listening = false;
  let lastState: DashboardState | null = null;
  const waiting = new Map<PlannerPart, unknown>();
  const { actions } = deps;

  const post = (m: PlannerMessage) => deps.port.post(m);

  function postState(): void {
    lastState = deps.state();
    if (lastState) post({ type: "state", state: lastState });
  }

  function postSchedule(): void {
    post({ type: "schedule-data", data: deps.schedule() as unknown as Record<string, unknown> });
  }

  function postPlan(): void {
    const plan = deps.plan();
    if (plan) post(plan);
  }

  function postPanelFeed(feed: keyof PanelFeeds): void {
    const m = deps.feeds?.[feed]?.();
    if (m) post(m);
  }

  function sendPart(part: PlannerPart): void {
    if (part === "state") postState();
    else if (part === "schedule") postSchedule();
    else if (part === "plan") postPlan();
    else postPanelFeed(part);
  }

  function sendFeed(feed: DashboardFeed): void {
    if (feed !== "today") return postPanelFeed(feed);
    postSchedule();
    postPlan();
  }

  /** Asks that the request raise the main window once it is handled. */
  const raising =
    <M>(run: (m: M) => void) =>
    (m: M) => {
      run(m);
      actions.raise();
    };

  const handlers: Handlers = {
    "request-state": () => {
      lastState ??= deps.state();
      if (lastState) post({ type: "state", state: lastState });
    },
    "dash-panels": (m) => {
      const next = feedsOf(m.panels);
      const added = [...next].filter((f) => !feeds.has(f));
      feeds = next;
      listening = m.panels.length > 0;
      if (!listening) {
        for (const id of waiting.values()) timers.clear(id);
        waiting.clear();
      }
      for (const f of added) sendFeed(f);
    },
    "sched-patch": (m) => actions.patchSchedule(m.patch),
    "wc-slot": (m) => actions.setSlotTarget(m.index, m.value),
    "wc-stack": (m) => actions.setStackTarget(m.slotIndex, m.stackIndex, m.value),
    "wc-target": (m) => actions.setBoardTarget(m.value),
    "sched-size": (m) => post({ type: "sched-size-result", uid: m.uid, size: deps.reviseSize(m.uid) }),
    "sched-settings": raising(() => actions.openScheduleSettings()),
    "sched-deadline": (m) => actions.setDeadline(m.iso),
    "sched-target": (m) => actions.setBoardTarget(m.words),
    "sched-sprint": raising((m) => actions.prepareSprint(m.minutes, m.goal)),
    "sched-open-scene": raising((m) => actions.openCard(m.uid)),
    "sched-open-card": raising((m) => actions.openCard(m.uid)),
    "sq-update": (m) => actions.replaceArcs?.("sq", m.payload),
    "pp-update": (m) => actions.replaceArcs?.("pp", m.payload),
    "kn-update": (m) => actions.replaceArcs?.("kn", m.payload),
    "char-profile": (m) => actions.setCharProfile?.(m.name, m.entries),
    "char-color": (m) => actions.setCharColor?.(m.name, m.color),
    "char-notes": (m) => actions.setCharNotes?.(m.name, m.notes),
    "char-add": (m) => actions.addCharacter?.(m.name),
    "loc-profile": (m) => actions.setLocationProfile?.(m.name, m.profile),
    "loc-add": (m) => actions.addLocation?.(m.name),
    "tl-zones": (m) => actions.setZones?.(m.zones),
    "tl-slot-date": (m) => actions.setSlotZone?.(m.index, m.value),
    "tl-stack-date": (m) => actions.setStackZone?.(m.slot, m.stack, m.value),
    "tl-make-zones": () => actions.makeDayZones?.(),
    "tl-continuity": raising(() => actions.openPanel?.("continuity")),
    "cont-toggle": (m) => actions.toggleCheck?.(m.key),
    "cont-open": raising((m) => actions.openCardAt?.(m.slot, m.si, m.noteId)),
    "cont-char": raising((m) => actions.openCharacter?.(m.name)),
    "cont-flashback": (m) => actions.markFlashback?.(m.uid),
    "cont-timeline": raising(() => actions.openPanel?.("timeline")),
    "ob-set": (m) => actions.setObjects?.(m.objects),
    "char-facts": (m) => actions.setCharEntries?.("facts", m.name, m.entries),
    "char-backstory": (m) => actions.setCharEntries?.("backstory", m.name, m.entries),
    "char-bio": (m) => actions.setCharBio?.(m.name, m.bio),
    "char-rename": (m) => actions.renameCharacter?.(m.name, m.next),
    "char-order": (m) => actions.setCharOrder?.(m.order),
    "char-pills": (m) => actions.setCharPills?.(m.order),
    "char-open-scene": raising((m) => actions.openCharScene?.(m.slot, m.stack)),
    "ob-scan": raising(() => actions.scanObjects?.()),
    "ob-library": raising(() => actions.openObjectLibrary?.()),
    "ob-new-scene": (m) => {
      const answer = (uid: string | null) => post({ type: "ob-new-scene-result", reqId: m.reqId, uid });
      if (actions.newObjectScene) actions.newObjectScene(m.scene, answer);
      else answer(null);
    },
    "arc-new-scene": (m) => actions.newArcScene?.(m.kind, m.id, m.role),
    "loc-rename": (m) => actions.renameLocation?.(m.from, m.to),
    "loc-remove": (m) => actions.removeLocation?.(m.name),
    "loc-new-scene": (m) => {
      const made = actions.newPlaceScene?.(m.scene) ?? null;
      post({ type: "loc-new-scene-result", reqId: m.reqId, slot: made?.slot ?? null, uid: made?.uid ?? null });
    },
    "loc-card-photo-remove": (m) => actions.removeCardPhoto?.(m.key),
    "loc-note": raising((m) => actions.placeNotes?.(m.act, m.name)),
    "loc-open-note": raising((m) => actions.openNote?.(m.id)),
    "loc-open-map": raising((m) => actions.openLocationMap?.(m.name)),
    "sched-open-project": (m) => {
      // Only a file the schedule keeps as a project may be opened from the other window.
      const known = Object.values(deps.schedule().projects).some((p) => p.path === m.path);
      if (!known) return;
      actions.raise();
      actions.openProject(m.path, m.name);
    },
  };

  const unlisten = deps.port.listen((data) => {
    const m = checkDashboardMessage(data, deps.limits());
    if (m) (handlers[m.type] as (m: DashboardMessage) => void)(m);
  });
  post({ type: "planner-ready" });

  return {
    changed(part) {
      if (part === "state") lastState = null;
      const feed = FEED_OF_PART[part];
      if (!listening || (feed && !feeds.has(feed))) return;
      const before = waiting.get(part);
      if (before !== undefined) timers.clear(before);
      waiting.set(
        part,
        timers.set(() => {
          waiting.delete(part);
          sendPart(part);
        }, WAIT_MS[part]),
      );
    },
    stop() {
      for (const id of waiting.values()) timers.clear(id);
      waiting.clear();
      unlisten();
      deps.port.close();
    },
  };
}

/** The channel in this window, or null where broadcast channels do not exist. */
export function openChannelPort(name: string): ChannelPort | null {
  if (typeof BroadcastChannel === "undefined") return null;
  const channel = new BroadcastChannel(name);
  return {
    post: (m) => channel.postMessage(m),
    listen(receive) {
      const on = (e: MessageEvent) => receive(e.data);
      channel.addEventListener("message", on);
      return () => channel.removeEventListener("message", on);
    },
    close: () => channel.close(),
  };
}
