// The Continuity panel of the Dashboard: the planner's checks as they were
// last sent; opening a card, a character or the timeline happens in the
// planner, which comes to the front.

import { ContinuityPanel } from "../../../clinic/arcs/continuity/view";
import type { ContinuityNeed, DayGroup, ToCheckItem, WarningRow } from "../../../clinic/arcs/continuity/model";
import type { DashboardFormProps } from "./formTypes";

export function ContinuityForm({ link, onClose }: DashboardFormProps) {
  const feed = link.feeds.continuity;
  if (!feed) {
    return (
      <section className="qm-dash-form" aria-label="Continuity">
        <header className="qm-dash-panel-head">
          <h2>Continuity</h2>
        </header>
        <p className="qm-dash-empty" role="status">
          Reading the story’s days…
        </p>
      </section>
    );
  }
  const send = link.send;
  return (
    <ContinuityPanel
      onClose={onClose}
      toCheck={feed.toCheck as unknown as ToCheckItem[]}
      needs={feed.needs as unknown as ContinuityNeed[]}
      warnings={feed.warnings as unknown as WarningRow[]}
      dayGroups={feed.dayGroups as unknown as DayGroup[]}
      onToggleCheck={(key) =>
        link.editFeed("continuity", (f) => ({ ...f, toCheck: f.toCheck.map((c) => (c.key === key ? { ...c, done: !c.done } : c)) }), [
          { type: "cont-toggle", key },
        ])
      }
      onOpenCard={(slot, si) => send({ type: "cont-open", slot, si, noteId: null })}
      onOpenChar={(name) => send({ type: "cont-char", name })}
      onOpenNote={(slot, si, noteId) => {
        if (slot !== null) send({ type: "cont-open", slot, si, noteId });
      }}
      onSetFlashback={(uid) => send({ type: "cont-flashback", uid })}
      onOpenTimeline={() => send({ type: "cont-timeline" })}
      focus={null}
    />
  );
}
