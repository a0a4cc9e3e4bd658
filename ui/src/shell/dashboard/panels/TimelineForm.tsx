// The Story Timeline panel of the Dashboard: the planner's timeline drawn over
// the board its message describes. Zone edits change the mirror and send the
// whole list; a card put in a zone sends one message per card that changed.

import { useMemo } from "react";
import { boardOfTimeline, dayOfTimeline, type DashboardMessage, type TimelineFeed } from "../../../schedule";
import {
  addZone,
  assignSlotZone,
  orphanSlots,
  recolourZone,
  renameZone,
  timelineSkipSlots,
  withoutZone,
  type StoryZone,
} from "../../../schedule/storytimeline";
import { StoryTimeline, type TimelineEdits } from "../../../schedule/storytimeline/view";
import type { DashboardFormProps } from "./formTypes";

export function TimelineForm({ link, onClose }: DashboardFormProps) {
  const feed = link.feeds.timeline;
  const board = useMemo(() => (feed ? boardOfTimeline(feed, "dashboard") : null), [feed]);
  const edits = useMemo((): TimelineEdits | null => {
    if (!feed || !board) return null;
    const zonesTo = (zones: StoryZone[], more: (f: TimelineFeed) => Partial<TimelineFeed> = () => ({})) =>
      link.editFeed("timeline", (f) => ({ ...f, zones, ...more(f) }), [{ type: "tl-zones", zones }]);
    return {
      addZone: (name) => {
        const next = addZone(feed.zones, name, Date.now());
        if (next.length !== feed.zones.length) zonesTo(next);
      },
      renameZone: (id, name) => {
        if (name.trim() !== "") zonesTo(renameZone(feed.zones, id, name));
      },
      recolourZone: (id) => zonesTo(recolourZone(feed.zones, id)),
      removeZone: (id) =>
        zonesTo(withoutZone(feed.zones, id), (f) => ({
          slotDates: f.slotDates.map((z) => (z === id ? null : z)),
          stackDates: f.stackDates.map((row) => row.map((z) => (z === id ? null : z))),
        })),
      assign: (slot, zone, laterToo) => {
        const next = assignSlotZone(board, slot, zone, {
          laterToo,
          zoneIds: new Set(feed.zones.map((z) => z.id)),
          skipSlots: timelineSkipSlots(board),
          orphans: orphanSlots(board),
        });
        const messages: DashboardMessage[] = [];
        next.forEach((value, index) => {
          if ((feed.slotDates[index] ?? null) !== value && index < feed.slotIds.length)
            messages.push({ type: "tl-slot-date", index, value });
        });
        if (messages.length > 0) link.editFeed("timeline", (f) => ({ ...f, slotDates: next.slice(0, f.slotIds.length) }), messages);
      },
    };
  }, [feed, board, link]);

  if (!feed || !board || !edits) {
    return (
      <section className="qm-dash-form" aria-label="Story Timeline">
        <header className="qm-dash-panel-head">
          <h2>Story Timeline</h2>
        </header>
        <p className="qm-dash-empty" role="status">
          Reading the board…
        </p>
      </section>
    );
  }
  const known = feed.days.some((d) => d !== null);
  return (
    <StoryTimeline
      board={board}
      zones={feed.zones}
      edits={edits}
      onClose={onClose}
      dayOf={known ? dayOfTimeline(feed) : undefined}
      onMakeZonesFromDays={feed.canMakeZones ? () => link.send({ type: "tl-make-zones" }) : undefined}
      onOpenContinuity={() => link.send({ type: "tl-continuity" })}
    />
  );
}
