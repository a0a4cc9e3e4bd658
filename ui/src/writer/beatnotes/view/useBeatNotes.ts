// The beat notes panel's state in the Beat Writer: the board's notes as last
// written, the tab, the note being edited, Hide done and the width, and the
// operations the editor and the tag popover call (open a note, a gap typed or
// labelled, a click on a gap or marker in the prose).

import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent, type RefObject } from "react";
import { NEW_STEM_LOOK } from "../../../settings";
import { noteArea, type NoteArea, type StickyNote } from "../../../planner/model";
import { GAP_ATTR, GAP_CLASS, MARKER_CLASS, MARKER_TARGET_ATTR, MARKER_TYPE_ATTR, beatMarkerOverrideCss } from "../../model";
import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import { newBeatNote, newGapNote, noteBelongsToBeat, openCounts, type BeatPlace } from "../model";

/** How wide the panel may be, and the least it takes while a note is being edited. */
export const PANEL_MIN = 220;
export const PANEL_MAX = 450;
export const PANEL_EDITING_MIN = 340;
const PANEL_DEFAULT = 300;

/** Where the panel's notes come from and go: the beat, the board's notes and the asks of the opening request. */
export type BeatNotesSource = Pick<
  BeatWriterRequest,
  | "boardId"
  | "slotIdx"
  | "stackIdx"
  | "cardUid"
  | "stickyNotes"
  | "readStickyNotes"
  | "onStickyNotesChange"
  | "openNotes"
  | "newNote"
  | "focusNoteId"
>;

/** The beat of a request, or null when its notes cannot be kept (no board or no callback). */
export function beatPlaceOf(request: BeatNotesSource): BeatPlace | null {
  if (!request.onStickyNotesChange || typeof request.boardId !== "string" || request.slotIdx === undefined || request.slotIdx < 0)
    return null;
  const stack = request.stackIdx !== undefined && request.stackIdx >= 0 ? request.stackIdx : null;
  return { boardId: request.boardId, slot: request.slotIdx, stack, cardUid: request.cardUid ?? null };
}

/** True when the request asks for the panel open at once. */
export function notesOpenAtStart(request: BeatNotesSource): boolean {
  return beatPlaceOf(request) !== null && (request.openNotes === true || request.newNote === true || !!request.focusNoteId);
}

/** What the hook is given. */
export interface BeatNotesHost {
  editor: RefObject<HTMLElement | null>;
  request: BeatNotesSource;
  /** Whether the panel is open, and the toggle of it (the Beat Writer's own "notes" tool). */
  open: boolean;
  setOpen(open: boolean): void;
  /** Tells the Beat Writer the panel changed its prose. */
  edited(): void;
}

export function useBeatNotes({ editor, request, open, setOpen, edited }: BeatNotesHost) {
  const beat = useMemo(() => beatPlaceOf(request), [request]);
  const requestRef = useRef(request);
  requestRef.current = request;
  const editedRef = useRef(edited);
  editedRef.current = edited;

  // The request's opening asks: a new note, or a note to show.
  const [start] = useState(() => {
    const list = [...(request.stickyNotes ?? [])];
    const focus = request.focusNoteId ? list.find((n) => n.id === request.focusNoteId) : undefined;
    const fresh = beat && request.newNote && !focus ? newBeatNote("notes", beat, NEW_STEM_LOOK) : null;
    const tab: NoteArea = focus ? noteArea(focus) : "notes";
    return { list: fresh ? [...list, fresh] : list, tab, editing: fresh?.id ?? focus?.id ?? null, fresh };
  });
  const [notes, setNotes] = useState<StickyNote[]>(start.list);
  const notesRef = useRef(notes);
  notesRef.current = notes;
  const [tab, setTab] = useState<NoteArea>(start.tab);
  const [editing, setEditing] = useState<string | null>(start.editing);
  const [hideDone, setHideDone] = useState(false);
  const [width, setWidth] = useState(PANEL_DEFAULT);

  // A host that hands in the board's notes anew as they change (the Manuscript) is followed.
  const given = request.stickyNotes;
  const firstGiven = useRef(given);
  useEffect(() => {
    if (!given || given === firstGiven.current) return;
    firstGiven.current = given;
    notesRef.current = [...given];
    setNotes([...given]);
  }, [given]);

  /** Rewrites the board's list from what it holds now (others may have written it since). */
  const change = useCallback((edit: (list: StickyNote[]) => StickyNote[]) => {
    const req = requestRef.current;
    if (!req.onStickyNotesChange) return;
    const next = edit(req.readStickyNotes ? [...req.readStickyNotes()] : notesRef.current);
    notesRef.current = next;
    setNotes(next);
    req.onStickyNotesChange(next);
  }, []);

  // A new note asked for by the request reaches the board once.
  useEffect(() => {
    const fresh = start.fresh;
    if (fresh) change((list) => (list.some((n) => n.id === fresh.id) ? list : [...list, fresh]));
  }, [start, change]);

  const replace = useCallback((note: StickyNote) => change((list) => list.map((n) => (n.id === note.id ? note : n))), [change]);

  const showNote = useCallback(
    (noteId: string, tab?: NoteArea | "tasks") => {
      // The note may have just been written to the board by someone else (the tag popover).
      const req = requestRef.current;
      const list = req.readStickyNotes ? [...req.readStickyNotes()] : null;
      if (list) {
        notesRef.current = list;
        setNotes(list);
      }
      const found = (list ?? notesRef.current).find((n) => n.id === noteId);
      if (!found) return;
      setTab(tab === "tasks" ? "actions" : (tab ?? noteArea(found)));
      if (found.done) setHideDone(false);
      setEditing(noteId);
      setOpen(true);
    },
    [setOpen],
  );

  const addNote = (area: NoteArea) => {
    if (!beat) return;
    const fresh = newBeatNote(area, beat, NEW_STEM_LOOK);
    change((list) => [...list, fresh]);
    setTab(area);
    setEditing(fresh.id);
  };

  // A gap typed in the prose gets its companion task at once.
  const gapTyped = (gapId: string) => {
    if (!beat || gapId === "") return;
    change((list) => [...list, newGapNote(gapId, beat)]);
  };

  const gapLabelled = (gapId: string, label: string | null) => {
    const text = (label ?? "").trim();
    if (!text) return;
    change((list) => list.map((n) => (n.kind === "gap" && n.gapId === gapId ? { ...n, gapLabel: text } : n)));
  };

  // A click on a gap, or on a note or stem marker, opens its note.
  const onProseClick = (e: MouseEvent) => {
    if (!beat) return;
    const target = e.target instanceof Element ? e.target : null;
    const gap = target?.closest(`span.${GAP_CLASS}[${GAP_ATTR}]`);
    if (gap) {
      const id = gap.getAttribute(GAP_ATTR);
      const note = notes.find((n) => n.kind === "gap" && n.gapId === id && noteBelongsToBeat(n, beat));
      if (note) showNote(note.id);
      return;
    }
    const marker = target?.closest(`span.${MARKER_CLASS}[${MARKER_TARGET_ATTR}]`);
    const type = marker?.getAttribute(MARKER_TYPE_ATTR);
    if (marker && (type === "note" || type === "stem")) {
      const id = marker.getAttribute(MARKER_TARGET_ATTR) ?? "";
      if (notes.some((n) => n.id === id)) showNote(id);
    }
  };

  const counts = beat ? openCounts(notes, beat) : { notes: 0, actions: 0, stems: 0 };
  const mine = beat ? notes.filter((n) => noteBelongsToBeat(n, beat)) : [];
  const markerCss = beatMarkerOverrideCss(mine, hideDone);

  const openTab = (area: NoteArea) => {
    if (open && tab === area) setOpen(false);
    else {
      setTab(area);
      setOpen(true);
    }
  };

  const tools = beat
    ? (
        [
          { area: "notes", label: "Notes", title: "This beat's notes" },
          { area: "actions", label: "Tasks", title: "This beat's tasks" },
          { area: "stems", label: "Stems", title: "Lines kept for this beat" },
        ] as const
      ).map((t) => ({
        id: `notes-${t.area}`,
        label: t.label,
        title: t.title,
        active: open && tab === t.area,
        onToggle: () => openTab(t.area),
      }))
    : [];

  return {
    available: beat !== null,
    beat,
    notes,
    counts,
    tab,
    setTab,
    editing,
    setEditing,
    hideDone,
    setHideDone,
    width,
    setWidth,
    change,
    replace,
    addNote,
    gapTyped,
    gapLabelled,
    onProseClick,
    /** Opens the panel on a note (on its own tab unless one is given); the tag popover calls it for the note it made. */
    onOpenNote: showNote,
    markerCss,
    tools,
    editor,
    edited: () => editedRef.current(),
  };
}

/** The panel's state and operations as the Beat Writer holds them. */
export type BeatNotesState = ReturnType<typeof useBeatNotes>;
