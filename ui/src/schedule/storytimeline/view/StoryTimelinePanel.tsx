// The Story Timeline on the planner's "timeline" tool: the panel over the
// page's board, zones and story days, every edit one undo step.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import type { HostedPanelProps } from "../../../planner/toolbar";
import type { ContributedKey } from "../../../project/record";
import {
  TimelineActions,
  canMakeDayZones,
  offeredDayOf,
  openContinuityFromTimeline,
  storyDaysInput,
  zonesOf,
  type StoryDaysSession,
  type TimelineBoardPort,
  type ZoneSession,
} from "..";
import { StoryTimeline } from "./StoryTimeline";

type PanelSession = HostedPanelProps["context"]["session"] & ZoneSession & { projectValue?(key: ContributedKey): unknown };

// Never a project value: marks a session that cannot read the project's keys.
const DAYS_UNREAD = Symbol("no days");

export function StoryTimelinePanel({ context, onClose }: HostedPanelProps) {
  const { board, controller, settings } = context;
  const session = context.session as PanelSession;
  const store = zonesOf(session);
  const zones = useSyncExternalStore(store.subscribe, store.get, store.get);
  // The writer's day entries live in the project; the panel follows them.
  const readEntries = useCallback(() => (session.projectValue ? session.projectValue("storyDays") : DAYS_UNREAD), [session]);
  const follow = useCallback((listener: () => void) => session.subscribe(listener), [session]);
  const entries = useSyncExternalStore(follow, readEntries, readEntries);
  const days = useMemo(
    () => (entries !== DAYS_UNREAD ? storyDaysInput(session as StoryDaysSession)(board) : null),
    [board, entries, session],
  );
  const actions = useMemo(() => {
    const port: TimelineBoardPort = {
      board: () => controller.board(),
      step: (edit) => controller.apply((s) => ({ ...s, board: edit(s.board) })),
    };
    return new TimelineActions(store, port);
  }, [controller, store]);
  const continuity = settings.writing.continuity;
  const dayOf = useMemo(() => (continuity && days ? offeredDayOf(days) : undefined), [continuity, days]);
  const canMake = canMakeDayZones(zones, days);
  return (
    <StoryTimeline
      board={board}
      zones={zones}
      edits={actions}
      onClose={onClose}
      dayOf={dayOf}
      onMakeZonesFromDays={canMake && days ? () => void actions.makeDayZones(days) : undefined}
      onOpenContinuity={openContinuityFromTimeline}
    />
  );
}
