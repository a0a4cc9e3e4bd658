// The Dashboard's end of the channel: it asks the planner for its state and
// the feeds of the chosen panels, keeps the mirror of what arrives, and sends
// every edit back. Schedule edits go back as patches of the remote store. Its
// own filters start from the planner's and stay in this window.

import { useCallback, useEffect, useRef, useState } from "react";
import {
  checkPlannerMessage,
  DASHBOARD_CHANNEL,
  enterRemoteSchedule,
  getSchedule,
  openChannelPort,
  planFromSnapshot,
  setPlanContext,
  setRemoteSchedule,
  subscribeSchedule,
  type ChannelPort,
  type DashboardMessage,
  type DashboardState,
  type PlanSnapshot,
  type RevisionSize,
  type ContinuityFeed,
  type TimelineFeed,
  type ScheduleFullFeed,
  type StoryObjectRecord,
  type CharactersFeed,
  type FeedBoard,
  type ObjectSceneRequest,
  type PlaceSceneRequest,
  newSceneRequestId,
} from "../../schedule";
import { filtersOnState, NO_DASHBOARD_FILTERS, type DashboardFilters, type TakenFilters } from "./dashboardFilters";

/** How long a new scene request waits for the planner's answer. */
export const SCENE_ANSWER_MS = 15_000;

/** The feeds mirrored beside the state, each null until its first message. */
export interface DashboardFeeds {
  continuity: ContinuityFeed | null;
  timeline: TimelineFeed | null;
  "schedule-full": ScheduleFullFeed | null;
  objects: { ns: string; objects: StoryObjectRecord[] } | null;
  characters: CharactersFeed | null;
  /** Every board of the project, for the panels drawn with the planner's own components. */
  boards: { ns: string; activeBoardId: string; boards: FeedBoard[]; pinned: string[] } | null;
}

const NO_FEEDS: DashboardFeeds = {
  continuity: null,
  timeline: null,
  "schedule-full": null,
  objects: null,
  characters: null,
  boards: null,
};

/** The Dashboard's view of the planner. */
export interface DashboardLink {
  /** True from the first "state" on. */
  connected: boolean;
  state: DashboardState | null;
  send(message: DashboardMessage): void;
  /** Changes the mirror, then sends the edit, so the panel shows it before the planner's next state. */
  edit(change: (s: DashboardState) => DashboardState, message: DashboardMessage): void;
  /** Changes the mirror only: a text edit whose message waits for the writer to pause. */
  change(change: (s: DashboardState) => DashboardState): void;
  /** The Dashboard's own character and location filters, taken from the planner's states. */
  filters: DashboardFilters;
  /** Changes the Dashboard's filters only; the planner is not told. */
  setFilters(change: (f: DashboardFilters) => DashboardFilters): void;
  feeds: DashboardFeeds;
  /** Changes a feed's mirror the way `edit` changes the state's, then sends the messages. */
  editFeed<K extends keyof DashboardFeeds>(
    key: K,
    change: (f: NonNullable<DashboardFeeds[K]>) => DashboardFeeds[K],
    messages: DashboardMessage[],
  ): void;
  /** Asks the planner for a scene made for an object; answers its uid, or null when no answer comes in time. */
  newObjectScene(scene: ObjectSceneRequest): Promise<string | null>;
  /** Asks the planner for an orphan scene for a place's entry; answers where it was made, or null. */
  newPlaceScene(scene: PlaceSceneRequest): Promise<{ slot: number; uid: string | null } | null>;
}

/** Opens the channel for the life of the page; `panels` is what the Dashboard asks the planner to feed. */
export function useDashboardLink(panels: readonly string[]): DashboardLink {
  const [connected, setConnected] = useState(false);
  const [state, setState] = useState<DashboardState | null>(null);
  const [feeds, setFeeds] = useState<DashboardFeeds>(NO_FEEDS);
  const [filters, setFilterState] = useState<DashboardFilters>(NO_DASHBOARD_FILTERS);
  const port = useRef<ChannelPort | null>(null);
  const panelsRef = useRef(panels);
  panelsRef.current = panels;

  const send = useCallback((m: DashboardMessage) => port.current?.post(m), []);
  const sceneWaits = useRef(new Map<string, (answer: unknown) => void>());

  useEffect(() => {
    const p = openChannelPort(DASHBOARD_CHANNEL);
    if (!p) return;
    port.current = p;
    let snapshot: PlanSnapshot | null = null;
    const sizes = new Map<string, RevisionSize | null>();
    const asked = new Set<string>();
    let takenFilters: TakenFilters = null;
    const reviseSizeOf = (uid: string) => {
      if (sizes.has(uid)) return sizes.get(uid) ?? null;
      if (!asked.has(uid)) {
        asked.add(uid);
        p.post({ type: "sched-size", uid });
      }
      return null;
    };
    const replan = () => {
      if (snapshot) setPlanContext(planFromSnapshot(snapshot, getSchedule(), reviseSizeOf));
    };
    const askAll = () => {
      p.post({ type: "dash-panels", panels: [...panelsRef.current] });
      p.post({ type: "request-state" });
    };
    enterRemoteSchedule((patch) => p.post({ type: "sched-patch", patch }));
    const offSchedule = subscribeSchedule(replan);
    const unlisten = p.listen((data) => {
      const m = checkPlannerMessage(data);
      if (!m) return;
      switch (m.type) {
        case "planner-ready":
          askAll();
          break;
        case "state": {
          setConnected(true);
          setState(m.state);
          const next = filtersOnState(m.state, takenFilters);
          takenFilters = next.taken;
          if (next.take) setFilterState(next.take);
          break;
        }
        case "schedule-data":
          setRemoteSchedule(m.data);
          break;
        case "schedule-plan":
          snapshot = m.plan;
          replan();
          break;
        case "sched-size-result":
          sizes.set(m.uid, m.size);
          replan();
          break;
        case "ob-new-scene-result":
          sceneWaits.current.get(m.reqId)?.(m.uid);
          break;
        case "loc-new-scene-result":
          sceneWaits.current.get(m.reqId)?.(m.slot === null ? null : { slot: m.slot, uid: m.uid });
          break;
        case "continuity":
        case "timeline":
        case "schedule-full":
        case "boards":
        case "objects":
        case "characters": {
          const { type, ...feed } = m;
          setFeeds((f) => ({ ...f, [type]: feed }));
          break;
        }
      }
    });
    // A page being closed or reloaded stops the planner's feeds.
    const onHide = () => p.post({ type: "dash-panels", panels: [] });
    window.addEventListener("pagehide", onHide);
    p.post({ type: "request-state" });
    p.post({ type: "dash-panels", panels: [...panelsRef.current] });
    return () => {
      window.removeEventListener("pagehide", onHide);
      onHide();
      offSchedule();
      unlisten();
      p.close();
      port.current = null;
    };
  }, []);

  const panelsKey = panels.join(",");
  const first = useRef(true);
  useEffect(() => {
    // The first list goes with the opening requests.
    if (first.current) {
      first.current = false;
      return;
    }
    port.current?.post({ type: "dash-panels", panels: panelsKey ? panelsKey.split(",") : [] });
  }, [panelsKey]);

  const edit = useCallback(
    (change: (s: DashboardState) => DashboardState, message: DashboardMessage) => {
      setState((s) => (s ? change(s) : s));
      send(message);
    },
    [send],
  );

  const editFeed = useCallback<DashboardLink["editFeed"]>(
    (key, change, messages) => {
      setFeeds((f) => {
        const was = f[key];
        return was ? { ...f, [key]: change(was as NonNullable<DashboardFeeds[typeof key]>) } : f;
      });
      for (const m of messages) send(m);
    },
    [send],
  );

  const change = useCallback((c: (s: DashboardState) => DashboardState) => setState((s) => (s ? c(s) : s)), []);
  const setFilters = useCallback((c: (f: DashboardFilters) => DashboardFilters) => setFilterState(c), []);

  /** Posts a request and waits for the answer of the same id, or null once the wait is over. */
  const ask = useCallback(<T>(message: (reqId: string) => DashboardMessage): Promise<T | null> => {
    const reqId = newSceneRequestId();
    const waits = sceneWaits.current;
    return new Promise<T | null>((resolve) => {
      const done = (answer: unknown) => {
        clearTimeout(timer);
        waits.delete(reqId);
        resolve((answer ?? null) as T | null);
      };
      const timer = setTimeout(() => done(null), SCENE_ANSWER_MS);
      waits.set(reqId, done);
      if (!port.current) done(null);
      else port.current.post(message(reqId));
    });
  }, []);
  const newObjectScene = useCallback(
    (scene: ObjectSceneRequest) => ask<string>((reqId) => ({ type: "ob-new-scene", reqId, scene })),
    [ask],
  );
  const newPlaceScene = useCallback(
    (scene: PlaceSceneRequest) => ask<{ slot: number; uid: string | null }>((reqId) => ({ type: "loc-new-scene", reqId, scene })),
    [ask],
  );

  return { connected, state, send, edit, change, filters, setFilters, feeds, editFeed, newObjectScene, newPlaceScene };
}
