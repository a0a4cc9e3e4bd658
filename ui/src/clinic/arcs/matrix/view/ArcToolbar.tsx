// The Arcs panel's toolbar, left to right: back to the planner, the title,
// New arc, the view switch, the order, the group filter, the kinds, the
// status, the search and the characters toggle.

import {
  ARC_ORDERS,
  UNGROUPED,
  arcGroupName,
  groupFilterLabel,
  type ArcFilter,
  type ArcGroup,
  type ArcKind,
  type ArcOrderId,
} from "../../model";
import { ARC_VIEWS, type ArcViewId } from "../../reading/view/readingViews";
import { MenuItem, PopMenu } from "./PopMenu";
import { NewArcForm, type TypePillsProps } from "./NewArcForm";
import { useLayoutEffect, useRef, useState, type ComponentType, type RefObject } from "react";

export interface ArcToolbarProps {
  view: ArcViewId;
  onView(view: ArcViewId): void;
  order: ArcOrderId;
  onOrder(order: ArcOrderId): void;
  filter: ArcFilter;
  onFilter(filter: ArcFilter): void;
  groups: readonly ArcGroup[];
  showChars: boolean;
  onShowChars(show: boolean): void;
  newKind: ArcKind;
  TypePills: ComponentType<TypePillsProps>;
  onCreate(kind: ArcKind, name: string, type: string): void;
  onClose(): void;
}

const KIND_TOGGLES: { kind: ArcKind; label: string }[] = [
  { kind: "sq", label: "Questions" },
  { kind: "pp", label: "Plants" },
  { kind: "kn", label: "Knowledge" },
];

const STATUSES: ArcFilter["status"][] = ["all", "open", "closed"];
const STATUS_MENU: Readonly<Record<ArcFilter["status"], string>> = { all: "All", open: "Open", closed: "Closed" };

/** True while the toolbar does not fit on one line; it fits again only with some room to spare, so it does not flicker. */
function useCrowded(ref: RefObject<HTMLDivElement | null>): boolean {
  const [crowded, setCrowded] = useState(false);
  const crowdedAt = useRef(0);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const check = () => {
      const oneLine = el.scrollHeight <= 56;
      if (!oneLine) {
        crowdedAt.current = Math.max(crowdedAt.current, el.clientWidth);
        setCrowded(true);
      } else if (el.clientWidth > crowdedAt.current + 60) setCrowded(false);
    };
    const observer = new ResizeObserver(check);
    observer.observe(el);
    check();
    return () => observer.disconnect();
  }, [ref]);
  return crowded;
}

export function ArcToolbar(p: ArcToolbarProps) {
  const f = p.filter;
  const bar = useRef<HTMLDivElement>(null);
  const crowded = useCrowded(bar);
  const toggleKind = (k: ArcKind) => p.onFilter({ ...f, kinds: f.kinds.includes(k) ? f.kinds.filter((x) => x !== k) : [...f.kinds, k] });
  const toggleGroup = (id: string) =>
    p.onFilter({ ...f, groups: f.groups.includes(id) ? f.groups.filter((g) => g !== id) : [...f.groups, id] });
  const orderLabel = ARC_ORDERS.find((o) => o.value === p.order)?.label ?? "";
  return (
    <div className="qm-arcs-toolbar" role="toolbar" aria-label="Arcs" ref={bar}>
      <button type="button" className="qm-arcs-button qm-arcs-back" onClick={p.onClose}>
        ← Planner
      </button>
      <h1 className="qm-arcs-title">
        <svg width="18" height="18" viewBox="0 0 18 18" aria-hidden>
          <path d="M2 14 C6 2, 12 2, 16 10" fill="none" stroke="currentColor" strokeWidth="1.8" strokeLinecap="round" />
          <circle cx="2" cy="14" r="1.8" fill="currentColor" />
          <circle cx="16" cy="10" r="1.8" fill="currentColor" />
        </svg>
        Arcs
      </h1>
      <PopMenu
        className="qm-arcs-button is-primary"
        title="Start a new arc: a story question, a plant and payoff, or a piece of knowledge."
        label="New arc"
        menuClassName="qm-arc-new-menu"
      >
        {(close) => (
          <NewArcForm
            initialKind={p.newKind}
            TypePills={p.TypePills}
            onCreate={(kind, name, type) => {
              close();
              p.onCreate(kind, name, type);
            }}
          />
        )}
      </PopMenu>
      <div className="qm-arcs-seg" role="tablist" aria-label="View">
        {ARC_VIEWS.map((v) => (
          <button
            key={v.id}
            type="button"
            role="tab"
            aria-selected={p.view === v.id}
            className={p.view === v.id ? "is-on" : ""}
            onClick={() => p.onView(v.id)}
          >
            {v.label}
          </button>
        ))}
      </div>
      <PopMenu label={<>{orderLabel} ▾</>} ariaLabel="Order" menuClassName="qm-arc-order-menu">
        {(close) =>
          ARC_ORDERS.map((o) => (
            <MenuItem
              key={o.value}
              label={o.label}
              detail={o.hint}
              checked={o.value === p.order}
              onChoose={() => (close(), p.onOrder(o.value))}
            />
          ))
        }
      </PopMenu>
      <PopMenu label={<>{groupFilterLabel(f.groups, p.groups)} ▾</>} ariaLabel="Group filter">
        {() =>
          p.groups.length === 0 ? (
            <p className="qm-arcs-menu-heading">No groups yet. Use “Add to group” under an arc’s name to make one.</p>
          ) : (
            <>
              <MenuItem label="All groups" checked={f.groups.length === 0} onChoose={() => p.onFilter({ ...f, groups: [] })} />
              {p.groups.map((g) => (
                <MenuItem key={g.id} label={arcGroupName(g.name)} checked={f.groups.includes(g.id)} onChoose={() => toggleGroup(g.id)} />
              ))}
              <MenuItem label="In no group" checked={f.groups.includes(UNGROUPED)} onChoose={() => toggleGroup(UNGROUPED)} />
            </>
          )
        }
      </PopMenu>
      <div className="qm-arcs-seg" role="group" aria-label="Kinds">
        {KIND_TOGGLES.map((k) => (
          <button
            key={k.kind}
            type="button"
            aria-pressed={f.kinds.includes(k.kind)}
            className={f.kinds.includes(k.kind) ? "is-on" : ""}
            onClick={() => toggleKind(k.kind)}
          >
            {k.label}
          </button>
        ))}
      </div>
      {crowded ? (
        <select
          className="qm-arcs-field"
          aria-label="Status"
          value={f.status}
          onChange={(e) => p.onFilter({ ...f, status: e.target.value as ArcFilter["status"] })}
        >
          {STATUSES.map((st) => (
            <option key={st} value={st}>
              {STATUS_MENU[st]}
            </option>
          ))}
        </select>
      ) : (
        <div className="qm-arcs-seg" role="group" aria-label="Status">
          {STATUSES.map((st) => (
            <button
              key={st}
              type="button"
              aria-pressed={f.status === st}
              className={f.status === st ? "is-on" : ""}
              onClick={() => p.onFilter({ ...f, status: st })}
            >
              {st}
            </button>
          ))}
        </div>
      )}
      <input
        className="qm-arcs-field qm-arcs-search"
        type="search"
        placeholder="Search arcs…"
        title="Search arcs by name"
        aria-label="Search arcs"
        value={f.search}
        onChange={(e) => p.onFilter({ ...f, search: e.target.value })}
      />
      <button
        type="button"
        className={`qm-arcs-button${p.showChars ? " is-on" : ""}`}
        title={p.showChars ? "Hide characters" : "Show characters, to filter arcs by character"}
        aria-pressed={p.showChars}
        onClick={() => p.onShowChars(!p.showChars)}
      >
        ☺
      </button>
      <button type="button" className="qm-arcs-close" title="Close" aria-label="Close" onClick={p.onClose}>
        ✕
      </button>
    </div>
  );
}
