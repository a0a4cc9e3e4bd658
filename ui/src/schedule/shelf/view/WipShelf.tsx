// The Welcome screen's shelf of works in progress: one cover per project in
// production, sorted as the writer chose.

import { useEffect, useMemo, useRef, useState } from "react";
import type { WelcomeShelfProps } from "../../../welcome/view";
import { usePlanContext, useSchedule } from "../../hooks";
import { dayOf } from "../../model";
import { coverWidth, readShelfOrder, SHELF_ORDERS, shelfEntry, shelfProjects, sortShelf, storeShelfOrder, type ShelfOrder } from "../model";
import { ShelfCard } from "./ShelfCard";
import { useShelfCovers } from "./useShelfCovers";
import "./shelf.css";

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

/** The shelf; nothing when no project is in production. */
export function WipShelf({ recent, details, openRecent, rename, reveal, renameField }: WelcomeShelfProps) {
  const schedule = useSchedule();
  const ctx = usePlanContext();
  const [order, setOrder] = useState<ShelfOrder>(() => readShelfOrder(storage()));
  const [width, setWidth] = useState<number | null>(null);
  const shelf = useRef<HTMLElement>(null);
  const today = ctx?.today ?? dayOf(new Date());
  const entries = useMemo(() => {
    const books = new Map(recent.map((r) => [r.path, r.meta?.books ?? []]));
    const list = shelfProjects(schedule).map((p) =>
      shelfEntry(p, schedule, ctx?.plan ?? null, today, p.path ? books.get(p.path) : undefined),
    );
    return sortShelf(
      list,
      order,
      recent.map((r) => r.path),
    );
  }, [schedule, ctx, today, recent, order]);
  const { covers, setCover } = useShelfCovers(entries);

  const shown = entries.length > 0;
  useEffect(() => {
    const el = shelf.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const watch = new ResizeObserver(() => setWidth(el.clientWidth));
    watch.observe(el);
    return () => watch.disconnect();
  }, [shown]);

  if (entries.length === 0) return null;
  const px = coverWidth(width);
  return (
    <section className="qm-shelf" ref={shelf} aria-label="Work in progress">
      <header className="qm-shelf-head">
        <h2 className="qm-welcome-subheading">Work in progress</h2>
        <label className="qm-shelf-order">
          Sort by
          <select
            value={order}
            onChange={(e) => {
              const next = e.target.value as ShelfOrder;
              setOrder(next);
              storeShelfOrder(storage(), next);
            }}
          >
            {SHELF_ORDERS.map(([id, label]) => (
              <option key={id} value={id}>
                {label}
              </option>
            ))}
          </select>
        </label>
      </header>
      <div className="qm-shelf-row">
        {entries.map((e) => (
          <ShelfCard
            key={e.id}
            entry={e}
            today={today}
            covers={covers}
            coverPx={px}
            details={details(e.path)}
            open={(path, board) => openRecent(path, board ?? null)}
            rename={rename}
            reveal={reveal}
            setCover={setCover}
            RenameField={renameField}
          />
        ))}
      </div>
    </section>
  );
}
