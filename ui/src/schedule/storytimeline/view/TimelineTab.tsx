// The Timeline tab: each zone in story order with its scenes, then the
// scenes without a zone. A scene's row opens the menu that puts it in a zone.

import { useRef, useState } from "react";
import { isLightFill, type StoryZone, type TimelineItem, type TimelineRows } from "../model";
import { AssignMenu } from "./AssignMenu";
import type { TimelineEdits } from "./StoryTimeline";

export interface TimelineTabProps {
  rows: TimelineRows;
  zones: readonly StoryZone[];
  edits: TimelineEdits;
  onMakeZonesFromDays?: () => void;
}

function ItemRow({
  item,
  zones,
  edits,
  current,
}: {
  item: TimelineItem;
  zones: readonly StoryZone[];
  edits: TimelineEdits;
  current: string | null;
}) {
  const [open, setOpen] = useState(false);
  const anchor = useRef<HTMLButtonElement>(null);
  const stacked = item.stackIdx !== undefined;
  const body = (
    <>
      <span className="qm-tl-item-main">
        <span className="qm-tl-item-title">{item.title}</span>
        {item.detail !== "" && <span className="qm-tl-item-detail">{item.detail}</span>}
      </span>
      <span className="qm-tl-item-side">
        <span className="qm-tl-item-number">#{item.number}</span>
        {item.chapter !== null && <span className="qm-tl-item-chapter">{item.chapter}</span>}
      </span>
    </>
  );
  if (stacked)
    return (
      <li className="qm-tl-item is-stacked" data-item={item.key}>
        <div className="qm-tl-item-row">{body}</div>
      </li>
    );
  return (
    <li className="qm-tl-item" data-item={item.key}>
      <button
        ref={anchor}
        type="button"
        className="qm-tl-item-row"
        aria-haspopup="menu"
        aria-expanded={open}
        title="Assign to zone"
        onClick={() => setOpen((v) => !v)}
      >
        {body}
      </button>
      {open && (
        <AssignMenu
          zones={zones}
          current={current}
          anchor={anchor}
          onChoose={(zone, laterToo) => {
            edits.assign(item.slotIdx, zone, laterToo);
            setOpen(false);
          }}
          onClose={() => setOpen(false)}
        />
      )}
    </li>
  );
}

function Items({
  items,
  zones,
  edits,
  zone,
}: {
  items: readonly TimelineItem[];
  zones: readonly StoryZone[];
  edits: TimelineEdits;
  zone: string | null;
}) {
  return (
    <ul className="qm-tl-items">
      {items.map((it) => (
        <ItemRow key={it.key} item={it} zones={zones} edits={edits} current={zone} />
      ))}
    </ul>
  );
}

export function TimelineTab({ rows, zones, edits, onMakeZonesFromDays }: TimelineTabProps) {
  const [unassignedOpen, setUnassignedOpen] = useState(true);
  return (
    <div className="qm-tl-timeline">
      {zones.length === 0 && (
        <div className="qm-tl-empty">
          <p>No zones yet. Switch to the Zones tab to add date zones, then assign beats here.</p>
          {onMakeZonesFromDays && (
            <button
              type="button"
              className="qm-tl-make"
              title="Makes Day 1, Day 2 and so on as zones, and puts each scene in its day's zone. Undo takes it back."
              onClick={onMakeZonesFromDays}
            >
              Make a zone for each story day
            </button>
          )}
        </div>
      )}
      {rows.zones.map((r) => (
        <section key={r.zone.id} className="qm-tl-section" data-zone={r.zone.id}>
          <h3 className={`qm-tl-zonehead${isLightFill(r.fill) ? " is-light" : ""}`} style={{ background: r.fill }}>
            <span className="qm-tl-zonehead-name">{r.zone.name === "" ? "Unnamed zone" : r.zone.name}</span>
            {r.days !== null && <span className="qm-tl-zonehead-days">{r.days}</span>}
            <span className="qm-tl-zonehead-count">{r.count}</span>
          </h3>
          {r.items.length === 0 ? (
            <p className="qm-tl-none">No beats assigned</p>
          ) : (
            <Items items={r.items} zones={zones} edits={edits} zone={r.zone.id} />
          )}
        </section>
      ))}
      <section className="qm-tl-section is-unassigned">
        <h3 className="qm-tl-unhead">
          <button type="button" className="qm-tl-fold" aria-expanded={unassignedOpen} onClick={() => setUnassignedOpen((v) => !v)}>
            <span className="qm-tl-fold-mark" aria-hidden="true">
              {unassignedOpen ? "▾" : "▸"}
            </span>
            Unassigned
            <span className="qm-tl-zonehead-count">{rows.unassignedCount}</span>
          </button>
        </h3>
        {unassignedOpen && rows.unassigned.length > 0 && <Items items={rows.unassigned} zones={zones} edits={edits} zone={null} />}
      </section>
    </div>
  );
}
