// The Story Timeline panel: the date zones and the board's scenes mapped onto
// them, in story order, on two tabs.

import { useMemo, useState } from "react";
import type { Board } from "../../../planner/model";
import { timelineRows, type DayOf, type StoryZone } from "../model";
import { TimelineTab } from "./TimelineTab";
import { ZonesTab } from "./ZonesTab";
import "./storyTimeline.css";

/** The edits the panel asks for. */
export interface TimelineEdits {
  addZone(name: string): void;
  renameZone(id: string, name: string): void;
  recolourZone(id: string): void;
  removeZone(id: string): void;
  assign(slot: number, zone: string | null, laterToo: boolean): void;
}

export interface StoryTimelineProps {
  board: Board;
  zones: readonly StoryZone[];
  edits: TimelineEdits;
  onClose(): void;
  /** The story day of a card, as Continuity counts it. */
  dayOf?: DayOf;
  /** Given when zones can be made from the story days. */
  onMakeZonesFromDays?: () => void;
  onOpenContinuity?: () => void;
}

type Tab = "zones" | "timeline";

export function StoryTimeline(p: StoryTimelineProps) {
  const [tab, setTab] = useState<Tab>("timeline");
  const [newestFirst, setNewestFirst] = useState(false);
  const rows = useMemo(() => timelineRows(p.board, p.zones, newestFirst, p.dayOf), [p.board, p.zones, newestFirst, p.dayOf]);
  const tabButton = (id: Tab, label: string) => (
    <button
      type="button"
      role="tab"
      id={`qm-tl-tab-${id}`}
      aria-selected={tab === id}
      aria-controls={`qm-tl-pane-${id}`}
      className={`qm-tl-tab${tab === id ? " is-on" : ""}`}
      onClick={() => setTab(id)}
    >
      {label}
    </button>
  );
  return (
    <section className="qm-tl" aria-label="Story Timeline" data-tour="timeline-panel">
      <header className="qm-tl-head">
        <h2 className="qm-tl-title">
          Story Timeline
          <span className="qm-tl-count" title="Date zones">
            {p.zones.length}
          </span>
        </h2>
        <button
          type="button"
          className="qm-tl-sort"
          title={newestFirst ? "Oldest first" : "Newest first"}
          aria-pressed={newestFirst}
          onClick={() => setNewestFirst((v) => !v)}
        >
          {newestFirst ? "↓ NEW" : "↑ OLD"}
        </button>
        <button type="button" className="qm-tl-close" aria-label="Close" title="Close" onClick={p.onClose}>
          ×
        </button>
      </header>
      <div className="qm-tl-tabs" role="tablist" aria-label="Story Timeline views">
        {tabButton("zones", "Zones")}
        {tabButton("timeline", "Timeline")}
      </div>
      <div className="qm-tl-body" role="tabpanel" id={`qm-tl-pane-${tab}`} aria-labelledby={`qm-tl-tab-${tab}`}>
        {tab === "zones" ? (
          <ZonesTab zones={rows.zones.map((r) => r.zone)} edits={p.edits} />
        ) : (
          <TimelineTab rows={rows} zones={rows.zones.map((r) => r.zone)} edits={p.edits} onMakeZonesFromDays={p.onMakeZonesFromDays} />
        )}
      </div>
      <footer className="qm-tl-foot">
        <p>Zones are named stretches of story time, like a trial or a summer. Story days count the days scene by scene, in Continuity.</p>
        {p.onOpenContinuity && (
          <button type="button" className="qm-tl-link" onClick={p.onOpenContinuity}>
            Open Continuity
          </button>
        )}
      </footer>
    </section>
  );
}
