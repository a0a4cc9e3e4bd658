// The Story Timeline on the planner's "timeline" tool: the panel over the
// page's board, zones and story days, every edit one undo step.

import { useMemo, useSyncExternalStore } from "react";
import type { HostedPanelProps } from "../../../planner/toolbar";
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

type PanelSession = HostedPanelProps["context"]["session"] & ZoneSession;

export function StoryTimelinePanel({ context, onClose }: HostedPanelProps) {
  const { board, controller, settings } = context;
  const session = context.session as PanelSession;
  const store = zonesOf(session);
  const zones = useSyncExternalStore(store.subscribe, store.get, store.get);
  // The story days follow the board and the writer's entries through their own store.
  const daysInput = useMemo(() => storyDaysInput(session as unknown as StoryDaysSession), [session]);
  const days = useSyncExternalStore(daysInput.subscribe, daysInput.days, daysInput.days);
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
