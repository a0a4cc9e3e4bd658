// The Index's sidebar: all techniques, the lens families with their
// categories, all psychology and the areas with their lenses; and the
// drop-down that stands in for it on narrow windows.

import { useState, type ReactNode } from "react";
import {
  indexFamilyLabel,
  sameSelection,
  selectionInArea,
  selectionInFamily,
  type IndexArea,
  type IndexMeta,
  type IndexSelection,
} from "../model";

interface SidebarProps {
  meta: IndexMeta | null;
  selection: IndexSelection;
  onSelect(selection: IndexSelection): void;
}

function Entry({ label, count, on, onClick }: { label: string; count?: number; on: boolean; onClick(): void }) {
  return (
    <button type="button" className={`qm-index-entry${on ? " is-on" : ""}`} aria-current={on ? "true" : undefined} onClick={onClick}>
      <span>{label}</span>
      {count !== undefined ? <span className="qm-index-count">{count}</span> : null}
    </button>
  );
}

const lensNames = (a: IndexArea) => a.lenses.map((l) => l.name);

/** A family or area that opens to list its entries. */
function Fold({ label, open, onToggle, children }: { label: string; open: boolean; onToggle(): void; children: ReactNode }) {
  return (
    <div className="qm-index-fold">
      <button type="button" className="qm-index-fold-head" aria-expanded={open} onClick={onToggle}>
        <span>{label}</span>
        <span aria-hidden="true">{open ? "▲" : "▼"}</span>
      </button>
      {open ? children : null}
    </div>
  );
}

/** The sidebar; a failed first request leaves it empty. */
export function IndexSidebar({ meta, selection, onSelect }: SidebarProps) {
  const [openFamily, setOpenFamily] = useState<string | null>(null);
  const [openArea, setOpenArea] = useState<string | null>(null);
  const choose = (s: IndexSelection) => {
    // A new selection folds the family the writer opened.
    if (!sameSelection(s, selection)) setOpenFamily(null);
    onSelect(s);
  };
  const is = (s: IndexSelection) => sameSelection(s, selection);
  if (!meta) return <aside className="qm-index-sidebar" aria-label="Categories" />;
  return (
    <aside className="qm-index-sidebar" aria-label="Categories">
      <h3>
        Categories <span className="qm-index-count">{meta.techniqueCount + meta.psychCount}</span>
      </h3>
      <Entry label="All techniques" on={is({ kind: "techniques" })} onClick={() => choose({ kind: "techniques" })} />
      {meta.families.map((f) => {
        const open =
          openFamily === f.name ||
          selectionInFamily(
            selection,
            f.categories.map((c) => c.id),
          );
        return (
          <Fold
            key={f.name}
            label={indexFamilyLabel(f.name)}
            open={open}
            onToggle={() => setOpenFamily(openFamily === f.name ? null : f.name)}
          >
            {f.categories.map((c) => {
              const s: IndexSelection = { kind: "category", id: c.id, name: c.name };
              return <Entry key={c.id} label={c.name} count={c.count} on={is(s)} onClick={() => choose(s)} />;
            })}
          </Fold>
        );
      })}
      <Entry label="All Psychology" on={is({ kind: "psych" })} onClick={() => choose({ kind: "psych" })} />
      {meta.areas.map((a) => {
        const open = openArea === a.slug || selectionInArea(selection, { slug: a.slug, lenses: lensNames(a) });
        const all: IndexSelection = { kind: "area", slug: a.slug, label: a.label };
        return (
          <Fold key={a.slug} label={a.label} open={open} onToggle={() => setOpenArea(openArea === a.slug ? null : a.slug)}>
            <Entry label={`All ${a.label}`} count={a.total} on={is(all)} onClick={() => choose(all)} />
            {a.lenses.map((l) => {
              const s: IndexSelection = { kind: "lens", name: l.name };
              return <Entry key={l.name} label={l.name} count={l.count} on={is(s)} onClick={() => choose(s)} />;
            })}
          </Fold>
        );
      })}
    </aside>
  );
}

/** The selection as a drop-down's value, and back. */
const valueOf = (s: IndexSelection): string => JSON.stringify(s);

/** The drop-down of narrow windows. */
export function IndexSelect({ meta, selection, onSelect }: SidebarProps) {
  if (!meta) return null;
  return (
    <select
      className="qm-index-select"
      aria-label="Categories"
      value={valueOf(selection)}
      onChange={(e) => onSelect(JSON.parse(e.target.value) as IndexSelection)}
    >
      <option value={valueOf({ kind: "techniques" })}>All Techniques</option>
      {meta.families.map((f) => (
        <optgroup key={f.name} label={indexFamilyLabel(f.name)}>
          {f.categories.map((c) => (
            <option key={c.id} value={valueOf({ kind: "category", id: c.id, name: c.name })}>
              {c.name} ({c.count})
            </option>
          ))}
        </optgroup>
      ))}
      <optgroup label="── Psychology ──">
        <option value={valueOf({ kind: "psych" })}>All Psychology</option>
      </optgroup>
      {meta.areas.map((a) => (
        <optgroup key={a.slug} label={a.label}>
          <option value={valueOf({ kind: "area", slug: a.slug, label: a.label })}>
            All {a.label} ({a.total})
          </option>
          {a.lenses.map((l) => (
            <option key={l.name} value={valueOf({ kind: "lens", name: l.name })}>
              {l.name} ({l.count})
            </option>
          ))}
        </optgroup>
      ))}
    </select>
  );
}
