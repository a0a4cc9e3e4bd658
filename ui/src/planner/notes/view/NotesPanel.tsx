// The Notes panel: the project's notes listed on this board, by tab (notes,
// tasks, stems), searched, filtered, sorted and grouped; one note open at a
// time in its editor. A new note whose text is still empty when its editor
// closes leaves nothing behind.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { newUuid } from "../../../kit/ids";
import { charactersOf } from "../../../characters";
import { NEW_STEM_LOOK } from "../../../settings";
import type { HostedPanelProps } from "../../toolbar";
import {
  BLANK_SCENE_CARD,
  NOTE_ACTIONS,
  NOTE_CATEGORIES,
  SPECIAL_SUMMARIES,
  STEM_FORMS,
  makeBeatNote,
  type NoteArea,
  type StickyNote,
} from "../../model";
import {
  arcChoices,
  askedNote,
  DEFAULT_FILTERS,
  countsLine,
  filterOptions,
  groupNotes,
  listNotes,
  noteCounts,
  sceneChoices,
  sceneValueOf,
  type ArcLists,
  type ListingContext,
  type NoteFilters,
  type NoteSort,
  type StemPlacement,
} from "../model";
import { boardWithoutNoteProse, noteInManuscript } from "../noteProse";
import { onNewNoteWaiting, takeNewNote, takeNotesView, type NewNoteAsk } from "../notesRequests";
import { FilterMenu } from "./FilterMenu";
import { NoteDetails } from "./NoteDetails";
import { NoteCard, StemStylePicker, type StemStyle } from "../../stems/view";
import { useProjectNotes } from "./useProjectNotes";
import "./notes.css";

const AREAS: readonly { id: NoteArea; label: string; add: string }[] = [
  { id: "notes", label: "Notes", add: "New Note" },
  { id: "actions", label: "Tasks", add: "New Task" },
  { id: "stems", label: "Stems", add: "New Stem" },
];

const SORTS: readonly { id: NoteSort; label: string }[] = [
  { id: "recent", label: "Recent" },
  { id: "oldest", label: "Oldest" },
  { id: "scene", label: "Scene" },
];

const PLACEMENTS: readonly { id: StemPlacement; label: string }[] = [
  { id: "all", label: "Placed" },
  { id: "unplaced", label: "Not placed yet" },
  { id: "assigned", label: "Assigned to a beat" },
  { id: "manuscript", label: "In the manuscript" },
];

/** The project's arc lists, as the session's owners hold them (none when the session keeps no such list). */
function arcListsOf(session: HostedPanelProps["context"]["session"]): ArcLists {
  const read = (session as { projectValue?: (key: string) => unknown }).projectValue;
  if (!read) return {};
  return {
    storyQuestions: read.call(session, "storyQuestions"),
    plantPayoffs: read.call(session, "plantPayoffs"),
    knowledgeItems: read.call(session, "knowledgeItems"),
  };
}

const labelled = (values: readonly string[]) => values.map((v) => ({ value: v, label: v }));

/** A new note of a tab: a task asks for a fix, a stem is a line listed on every board. */
function newNoteFor(area: NoteArea, boardId: string): StickyNote {
  const note = makeBeatNote({ slot: null, stack: null }, null, boardId);
  if (area === "actions") return { ...note, action: "fix" };
  if (area === "stems") return { ...note, stem: "line", plannerIds: null, ...NEW_STEM_LOOK };
  return note;
}

export function NotesPanel({ id, context, onClose }: HostedPanelProps) {
  const { session, controller, board } = context;
  const { shown, all, boards, editor } = useProjectNotes(session, controller, board);
  const [look, setLook] = useState<StemStyle>({ color: NEW_STEM_LOOK.stemColor, font: NEW_STEM_LOOK.stemFont });
  const characters = useMemo(() => charactersOf(session), [session]);
  const [filters, setFilters] = useState<NoteFilters>(() => ({ ...DEFAULT_FILTERS, area: id === "tasks" ? "actions" : "notes" }));
  const [openId, setOpenId] = useState<string | null>(null);
  const [freshId, setFreshId] = useState<string | null>(null);
  const set = (patch: Partial<NoteFilters>) => setFilters((f) => ({ ...f, ...patch }));
  // Read on every drawing: the arc owners' lists change without the board changing.
  const arcs = arcChoices(arcListsOf(session));
  const arcLabel = useCallback((ref: string) => arcs.find((a) => a.ref === ref)?.label ?? ref, [arcs]);

  // A note made and left empty is taken back when its editor closes or another note opens.
  const leave = useCallback(() => {
    if (freshId !== null) {
      const fresh = editor.list().find((p) => p.note.id === freshId);
      if (fresh && fresh.note.text.trim() === "") editor.remove(freshId, false);
    }
    setFreshId(null);
    setOpenId(null);
  }, [editor, freshId]);

  const create = useCallback(
    (area: NoteArea, ask: NewNoteAsk = {}) => {
      leave();
      const note = askedNote(newNoteFor(area, board.id), board, ask);
      editor.add(note);
      setFilters((f) => ({ ...f, area }));
      setOpenId(note.id);
      setFreshId(note.id);
    },
    [leave, board, editor],
  );

  // Closing the panel, or going to another board, closes the editor too: a new note still empty goes with it.
  const freshRef = useRef(freshId);
  freshRef.current = freshId;
  const boardId = board.id;
  useEffect(
    () => () => {
      const id = freshRef.current;
      const fresh = id === null ? undefined : editor.list().find((p) => p.note.id === id);
      if (id !== null && fresh && fresh.note.text.trim() === "") editor.remove(id, false);
    },
    [editor, boardId],
  );
  useEffect(() => {
    setOpenId(null);
    setFreshId(null);
  }, [boardId]);

  // The menu's Quick Note waits for the panel.
  useEffect(() => {
    const take = () => {
      const ask = takeNewNote();
      if (ask) create("notes", ask);
      const view = takeNotesView();
      if (view) {
        leave();
        setFilters((f) => ({
          ...f,
          area: "notes",
          chars: view.chars ? [...view.chars] : f.chars,
          locations: view.locations ? [...view.locations] : f.locations,
        }));
        if (view.noteId) setOpenId(view.noteId);
      }
    };
    take();
    return onNewNoteWaiting(take);
  }, [create, leave]);

  const scenes = useMemo(() => new Map(sceneChoices(board).map((s) => [s.value, s.label])), [board]);
  const placeOf = (n: StickyNote): string | null => {
    const v = sceneValueOf(n, board.id);
    return v === "" ? null : v === "other" ? "On another board" : (scenes.get(v) ?? null);
  };
  const ctx: ListingContext = useMemo(
    () => ({
      slotTitle: (n) => {
        const v = sceneValueOf(n, board.id);
        return v === "" || v === "other" ? null : (scenes.get(v) ?? null);
      },
      arcLabel,
      inManuscript: (n) => noteInManuscript(board, n),
    }),
    [board, scenes, arcLabel],
  );

  const counts = useMemo(() => noteCounts(shown), [shown]);
  const list = useMemo(() => listNotes(shown, filters, ctx), [shown, filters, ctx]);
  const groups = useMemo(() => groupNotes(list, filters.grouping), [list, filters.grouping]);
  const open = openId === null ? null : (shown.find((n) => n.id === openId) ?? null);
  const area = filters.area;
  const stems = area === "stems";
  const options = (pick: (n: StickyNote) => readonly (string | null)[]) => filterOptions(shown, area, pick);
  const arcOptions = options((n) => n.arcs ?? []);
  const adding = AREAS.find((a) => a.id === area)!;

  const dragOf = (n: StickyNote) => ({
    onDragStart(e: React.DragEvent) {
      editor.storeOnActive(n.id);
      const tech = SPECIAL_SUMMARIES.get(BLANK_SCENE_CARD);
      if (!tech || !controller.beginLaneDrag({ kind: "card", source: { source: "note", tech, noteId: n.id, noteUid: newUuid() } })) {
        e.preventDefault();
        return;
      }
      e.dataTransfer?.setData("text/plain", "note");
      if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
    },
    onDragEnd: () => controller.endLaneDrag(),
  });

  return (
    <section className="qm-notes" aria-label="Notes">
      <header className="qm-notes-head">
        <h2 className="qm-notes-title">Notes</h2>
        <button type="button" className="qm-notes-x" aria-label="Close Notes" onClick={onClose}>
          ×
        </button>
      </header>
      <div className="qm-notes-tabs" role="tablist">
        {AREAS.map((a) => (
          <button
            key={a.id}
            type="button"
            role="tab"
            aria-selected={area === a.id}
            className={`qm-notes-tab${area === a.id ? " is-on" : ""}`}
            onClick={() => {
              leave();
              set({ area: a.id });
            }}
          >
            {a.label}
            {counts.open[a.id] > 0 ? <span className="qm-notes-count">{counts.open[a.id]}</span> : null}
          </button>
        ))}
      </div>
      {open ? (
        <NoteDetails
          key={open.id}
          note={open}
          board={board}
          boards={boards}
          allChars={characters.allChars()}
          allLocations={characters.allLocations()}
          arcs={arcs}
          fresh={open.id === freshId}
          onChange={(next) => editor.replace(next)}
          onClose={leave}
          onDelete={() => {
            const gone = boardWithoutNoteProse(board, open);
            if (gone !== board) controller.editBoard((b) => boardWithoutNoteProse(b, open));
            editor.remove(open.id);
            setFreshId(null);
            setOpenId(null);
          }}
        />
      ) : (
        <>
          <div className="qm-notes-bar">
            {stems ? (
              <button
                type="button"
                className={`qm-notes-chipbutton${filters.bloomOnly ? " is-on" : ""}`}
                aria-pressed={filters.bloomOnly}
                onClick={() => set({ bloomOnly: !filters.bloomOnly })}
              >
                ♥ Blooms · {counts.bloomOpen}
              </button>
            ) : (
              <button
                type="button"
                className={`qm-notes-chipbutton${filters.importantOnly ? " is-on" : ""}`}
                aria-pressed={filters.importantOnly}
                onClick={() => set({ importantOnly: !filters.importantOnly })}
              >
                ★ Important · {counts.importantOpen}
              </button>
            )}
            <button type="button" className="qm-notes-chipbutton" onClick={() => set({ hideDone: !filters.hideDone })}>
              {filters.hideDone ? "Show done" : "Hide done"}
            </button>
            <label className="qm-notes-sort">
              <span className="qm-visually-hidden">Sort</span>
              <select aria-label="Sort" value={filters.sort} onChange={(e) => set({ sort: e.target.value as NoteSort })}>
                {SORTS.map((s) => (
                  <option key={s.id} value={s.id}>
                    {s.label}
                  </option>
                ))}
              </select>
            </label>
          </div>
          <input
            type="search"
            className="qm-notes-search"
            placeholder="Search notes"
            aria-label="Search notes"
            value={filters.search}
            onChange={(e) => set({ search: e.target.value })}
          />
          <div className="qm-notes-filters">
            {stems ? (
              <StemStylePicker
                look={look}
                onChange={setLook}
                stems={all.map((p) => p.note)}
                onApplyMany={(next) => editor.replaceMany(next)}
                preview
              />
            ) : null}
            {stems ? (
              <select
                aria-label="Placement"
                value={filters.placement}
                onChange={(e) => set({ placement: e.target.value as StemPlacement })}
              >
                {PLACEMENTS.map((p) => (
                  <option key={p.id} value={p.id}>
                    {p.label}
                  </option>
                ))}
              </select>
            ) : null}
            <FilterMenu
              label="Category"
              options={NOTE_CATEGORIES.map((c) => ({ value: c.id, label: c.label }))}
              selected={filters.categories}
              onChange={(categories) => set({ categories })}
              group={{
                label: "Group by category",
                on: filters.grouping === "category",
                toggle: () => set({ grouping: filters.grouping === "category" ? "none" : "category" }),
              }}
            />
            {area === "actions" ? (
              <FilterMenu
                label="Action"
                options={NOTE_ACTIONS.map((a) => ({ value: a.id, label: a.label }))}
                selected={filters.actions}
                onChange={(actions) => set({ actions })}
              />
            ) : null}
            {stems ? (
              <FilterMenu
                label="Type"
                options={STEM_FORMS.map((f) => ({ value: f.id, label: f.label }))}
                selected={filters.forms}
                onChange={(forms) => set({ forms })}
              />
            ) : null}
            <FilterMenu
              label="Character"
              options={labelled(options((n) => n.chars))}
              selected={filters.chars}
              onChange={(chars) => set({ chars })}
              group={{
                label: "Group by character",
                on: filters.grouping === "character",
                toggle: () => set({ grouping: filters.grouping === "character" ? "none" : "character" }),
              }}
            />
            <FilterMenu
              label="Location"
              options={labelled(options((n) => n.locations ?? []))}
              selected={filters.locations}
              onChange={(locations) => set({ locations })}
            />
            {arcOptions.length > 0 ? (
              <FilterMenu
                label="Arc"
                options={arcOptions.map((ref) => ({ value: ref, label: arcLabel(ref) }))}
                selected={filters.arcs}
                onChange={(arcs) => set({ arcs })}
              />
            ) : null}
          </div>
          <div className="qm-notes-counts">{countsLine(counts, area)}</div>
          <div className="qm-notes-list">
            <button type="button" className="qm-notes-new" onClick={() => create(area)}>
              <span className="qm-notes-new-title">+ {adding.add}</span>
              <span className="qm-notes-muted">Ready to fill in</span>
            </button>
            {shown.length === 0 ? <p className="qm-notes-empty">Click New Note to start capturing ideas, todos or reminders</p> : null}
            {groups.map((g) => (
              <div key={g.key} className="qm-notes-group">
                {g.label !== "" ? <h3 className="qm-notes-group-title">{g.label}</h3> : null}
                {g.notes.map((n) => (
                  <NoteCard
                    key={`${g.key}:${n.id}`}
                    note={n}
                    place={placeOf(n)}
                    charColors={characters.records().charColors}
                    onOpen={() => {
                      leave();
                      setOpenId(n.id);
                    }}
                    onChange={(next) => editor.replace(next)}
                    {...dragOf(n)}
                  />
                ))}
              </div>
            ))}
          </div>
        </>
      )}
    </section>
  );
}
