// The studio's library of stems: search, chips for characters, places, types
// and placement, hearts, sort and grouping; a tile per stem to select it, or
// to add it to the batch.

import { useMemo } from "react";
import { STEM_FORMS, type StemFormId, type StickyNote } from "../../model";
import {
  libraryGroups,
  libraryList,
  stemFormMeta,
  type LibraryFilters,
  type LibraryGrouping,
  type LibraryPlacement,
  type LibrarySort,
  type StemRecord,
} from "../../stems";
import { NoteCard } from "../../stems/view";

const PLACEMENTS: readonly { id: LibraryPlacement; label: string }[] = [
  { id: "all", label: "All stems" },
  { id: "loose", label: "Not placed yet" },
  { id: "beat", label: "Assigned to a beat" },
  { id: "text", label: "In the manuscript" },
];

const SORTS: readonly { id: LibrarySort; label: string }[] = [
  { id: "book", label: "Book order" },
  { id: "newest", label: "Newest" },
  { id: "oldest", label: "Oldest" },
  { id: "shortest", label: "Shortest first" },
];

const GROUPINGS: readonly { id: LibraryGrouping; label: string }[] = [
  { id: "none", label: "No grouping" },
  { id: "character", label: "By character" },
  { id: "chapter", label: "By chapter" },
  { id: "type", label: "By type" },
];

export interface StudioLibraryProps {
  stems: readonly StemRecord[];
  notes: ReadonlyMap<string, StickyNote>;
  filters: LibraryFilters;
  onFilters(next: LibraryFilters): void;
  selectedId: string | null;
  batch: ReadonlySet<string>;
  onSelect(id: string): void;
  onToggleBatch(id: string): void;
  onBatch(ids: readonly string[]): void;
  charColors: Readonly<Record<string, unknown>>;
  defaultFont: string;
}

const toggled = <T,>(list: readonly T[], v: T) => (list.includes(v) ? list.filter((x) => x !== v) : [...list, v]);

export function StudioLibrary(props: StudioLibraryProps) {
  const { stems, filters: f, onFilters, batch } = props;
  const set = (patch: Partial<LibraryFilters>) => onFilters({ ...f, ...patch });
  const list = useMemo(() => libraryList(stems, f), [stems, f]);
  const groups = useMemo(() => libraryGroups(list, f.grouping, (id) => stemFormMeta(id).label), [list, f.grouping]);
  const chars = useMemo(() => [...new Set(stems.flatMap((s) => s.chars))].sort(), [stems]);
  const places = useMemo(() => [...new Set(stems.flatMap((s) => s.locations))].sort(), [stems]);
  const selectedCount = batch.size;

  return (
    <aside className="qm-studio-library" aria-label="Your stems">
      <input
        type="search"
        className="qm-studio-search"
        placeholder="Search your stems"
        aria-label="Search your stems"
        value={f.search}
        onChange={(e) => set({ search: e.target.value })}
      />
      <div className="qm-studio-chips">
        {chars.map((c) => (
          <Chip key={`c${c}`} on={f.chars.includes(c)} onClick={() => set({ chars: toggled(f.chars, c) })}>
            {c}
          </Chip>
        ))}
        {places.map((l) => (
          <Chip key={`l${l}`} on={f.locations.includes(l)} onClick={() => set({ locations: toggled(f.locations, l) })}>
            {l}
          </Chip>
        ))}
      </div>
      <div className="qm-studio-chips">
        {STEM_FORMS.map((t) => (
          <Chip key={t.id} on={f.forms.includes(t.id)} title={t.hint} onClick={() => set({ forms: toggled<StemFormId>(f.forms, t.id) })}>
            {t.label}
          </Chip>
        ))}
        <Chip on={f.bloomOnly} title="Only the stems you have given a heart" onClick={() => set({ bloomOnly: !f.bloomOnly })}>
          ♥
        </Chip>
      </div>
      <div className="qm-studio-selects">
        <select aria-label="Placement" value={f.placement} onChange={(e) => set({ placement: e.target.value as LibraryPlacement })}>
          {PLACEMENTS.map((p) => (
            <option key={p.id} value={p.id}>
              {p.label}
            </option>
          ))}
        </select>
        <select aria-label="Sort" value={f.sort} onChange={(e) => set({ sort: e.target.value as LibrarySort })}>
          {SORTS.map((p) => (
            <option key={p.id} value={p.id}>
              {p.label}
            </option>
          ))}
        </select>
        <select aria-label="Grouping" value={f.grouping} onChange={(e) => set({ grouping: e.target.value as LibraryGrouping })}>
          {GROUPINGS.map((p) => (
            <option key={p.id} value={p.id}>
              {p.label}
            </option>
          ))}
        </select>
      </div>
      <div className="qm-studio-shown">
        <span>
          {list.length} shown{selectedCount > 0 ? ` · ${selectedCount} selected` : ""}
        </span>
        <button type="button" className="qm-text-button" onClick={() => props.onBatch(list.map((s) => s.id))}>
          Select all shown
        </button>
        <button type="button" className="qm-text-button" onClick={() => props.onBatch([])}>
          Clear
        </button>
      </div>
      <div className="qm-studio-tilelist">
        {stems.length === 0 ? (
          <p className="qm-studio-empty">No stems yet. Catch a line in the Stems tray and it will appear here.</p>
        ) : null}
        {stems.length > 0 && list.length === 0 ? <p className="qm-studio-empty">No stems match. Try clearing a filter.</p> : null}
        {groups.map((g) => (
          <div key={g.key} className="qm-studio-group">
            {g.label !== "" ? <h3>{g.label}</h3> : null}
            {g.stems.map((s) => {
              const note = props.notes.get(s.id);
              if (!note) return null;
              const inBatch = batch.has(s.id);
              return (
                <div key={`${g.key}:${s.id}`} className="qm-studio-libtile">
                  <NoteCard
                    note={note}
                    place={[s.sceneLabel, s.beatTitle].filter(Boolean).join(" ") || null}
                    charColors={props.charColors}
                    defaultFont={props.defaultFont}
                    selected={props.selectedId === s.id || inBatch}
                    onOpen={(e) => (e.shiftKey || e.metaKey || e.ctrlKey ? props.onToggleBatch(s.id) : props.onSelect(s.id))}
                  />
                  <button
                    type="button"
                    className={`qm-studio-addbatch${inBatch ? " is-on" : ""}`}
                    aria-pressed={inBatch}
                    title="Add to the selection, to download several at once"
                    aria-label="Add to the selection, to download several at once"
                    onClick={() => props.onToggleBatch(s.id)}
                  >
                    {inBatch ? "✓" : "+"}
                  </button>
                </div>
              );
            })}
          </div>
        ))}
      </div>
    </aside>
  );
}

function Chip({ on, title, onClick, children }: { on: boolean; title?: string; onClick(): void; children: React.ReactNode }) {
  return (
    <button type="button" className={`qm-studio-chip${on ? " is-on" : ""}`} aria-pressed={on} title={title} onClick={onClick}>
      {children}
    </button>
  );
}
