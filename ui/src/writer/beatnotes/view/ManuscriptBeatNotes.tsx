// The Manuscript's notes strip, in its scene panel: the board's notes,
// tasks and stems under the chapter of their beat, filtered by done and by
// bloom, with "Add … here" for the beat in view. Clicking a note shows its
// marker (or its beat) with a short ring and opens it in place, with the
// same editor as the Beat Writer's panel over that beat's block.

import { useMemo, useState } from "react";
import { readBoardNotes, uidAtPlace, type Board, type StickyNote } from "../../../planner/model";
import { MARKER_CLASS, MARKER_TARGET_ATTR, GAP_ATTR } from "../../model";
import { beatKeyOf, manuscriptChapters } from "../../manuscript";
import {
  BEAT_NOTE_TABS,
  beatOfNote,
  boardOpenCounts,
  gapView,
  stripEmptyText,
  stripGroups,
  type BeatPlace,
  type StripChapter,
  type StripFilter,
  type GapView,
} from "../model";
import { NoteCard } from "./NoteCard";
import { NoteTabs } from "./NoteTabs";
import { NoteEditor, type NoteEditorLists } from "./NoteEditor";
import { useBeatNotes, type BeatNotesSource, type BeatNotesState } from "./useBeatNotes";
import "./beatNotes.css";

export interface ManuscriptBeatNotesProps {
  board: Board;
  /** The beat in view: its slot and stack position (null for the slot's own card). */
  slot: number;
  stack: number | null;
  /** The board as it stands now, and the writer of its notes. */
  readBoard(): Board | null;
  onNotesChange(notes: StickyNote[]): void;
  lists: NoteEditorLists;
  stemFont: string;
}

const RING_MS = 1200;
const FILTERS: readonly { id: StripFilter; label: string }[] = [
  { id: "all", label: "All" },
  { id: "open", label: "Open" },
  { id: "done", label: "Done" },
];

/** A beat's block of the Manuscript document, found when it is needed (the view draws it anew). */
function blockRef(place: { slot: number; stack: number | null } | null): { readonly current: HTMLElement | null } {
  return {
    get current() {
      return place ? document.querySelector<HTMLElement>(`.qm-ms [data-beat-key="${beatKeyOf(place.slot, place.stack)}"]`) : null;
    },
  };
}

/** The Manuscript commits a block on its input, as it does for typing. */
const commitBlock = (block: HTMLElement | null) => block?.dispatchEvent(new Event("input", { bubbles: true }));

function ring(el: HTMLElement) {
  el.scrollIntoView?.({ block: "center", behavior: "smooth" });
  el.classList.add("bn-ring");
  setTimeout(() => el.classList.remove("bn-ring"), RING_MS);
}

export function ManuscriptBeatNotes({ board, slot, stack, readBoard, onNotesChange, lists, stemFont }: ManuscriptBeatNotesProps) {
  const given = useMemo(() => readBoardNotes(board), [board]);
  const chapters: StripChapter[] = useMemo(
    () =>
      manuscriptChapters(board).map((c) => ({
        name: c.name,
        beats: c.beats.map((b): BeatPlace => ({
          boardId: board.id,
          slot: b.slotIdx,
          stack: b.stackIdx,
          cardUid: uidAtPlace(board, b.slotIdx, b.stackIdx),
        })),
      })),
    [board],
  );
  const source: BeatNotesSource = {
    boardId: board.id,
    slotIdx: slot,
    stackIdx: stack ?? -1,
    cardUid: uidAtPlace(board, slot, stack),
    stickyNotes: given,
    readStickyNotes: () => {
      const now = readBoard();
      return now && now.id === board.id ? readBoardNotes(now) : given;
    },
    onStickyNotesChange: onNotesChange,
  };
  const here = useMemo(() => blockRef({ slot, stack }), [slot, stack]);
  const notes = useBeatNotes({ editor: here, request: source, open: true, setOpen: () => {}, edited: () => commitBlock(here.current) });
  const [filter, setFilter] = useState<StripFilter>("all");
  const [bloomsOnly, setBloomsOnly] = useState(false);
  const tab = notes.tab;
  const meta = BEAT_NOTE_TABS.find((t) => t.area === tab) ?? BEAT_NOTE_TABS[0];
  const counts = boardOpenCounts(notes.notes);
  // A gap's context is read from its block again only when the notes or the open note change.
  const gapViews = useMemo(() => {
    const out = new Map<string, GapView>();
    for (const n of notes.notes) {
      const place = n.kind === "gap" && typeof n.gapId === "string" ? beatOfNote(n, chapters) : null;
      const block = place ? blockRef(place.beat).current : null;
      if (block) out.set(n.id, gapView(block, n.gapId as string));
    }
    return out;
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [notes.notes, chapters, notes.editing]);
  const groups = stripGroups(notes.notes, { boardId: board.id, area: tab, filter, bloomsOnly, chapters, boardName: () => null });

  // Each note is edited over its own beat's block.
  const blockOf = (n: StickyNote) => blockRef(beatOfNote(n, chapters)?.beat ?? null);
  const stateFor = (n: StickyNote): BeatNotesState => {
    const block = blockOf(n);
    return { ...notes, editor: block, edited: () => commitBlock(block.current) };
  };
  const open = (n: StickyNote) => {
    const block = blockOf(n).current;
    const marker =
      block &&
      ([...block.querySelectorAll<HTMLElement>(`span.${MARKER_CLASS}`)].find((m) => m.getAttribute(MARKER_TARGET_ATTR) === n.id) ??
        (n.kind === "gap" && typeof n.gapId === "string"
          ? block.querySelector<HTMLElement>(`[${GAP_ATTR}="${CSS.escape(n.gapId)}"]`)
          : null));
    const target = marker ?? block;
    if (target) ring(target);
    notes.setEditing(n.id);
  };

  return (
    <div className="bn-panel bn-embedded bn-strip" aria-label="Notes, Tasks and Stems">
      <NoteTabs notes={notes} counts={counts}>
        <button type="button" className="bn-link" onClick={() => notes.addNote(tab)}>
          + Add {meta.word} here
        </button>
      </NoteTabs>
      <div className="bn-head">
        <span className="bn-segments" role="radiogroup" aria-label="Show">
          {FILTERS.map((f) => (
            <button
              key={f.id}
              type="button"
              role="radio"
              aria-checked={filter === f.id}
              className={`bn-segment${filter === f.id ? " bn-is-on" : ""}`}
              onClick={() => setFilter(f.id)}
            >
              {f.label}
            </button>
          ))}
        </span>
        <span className="bn-grow" />
        {tab === "stems" ? (
          <label className="bn-check">
            <input type="checkbox" checked={bloomsOnly} onChange={(e) => setBloomsOnly(e.target.checked)} />
            Show only blooms
          </label>
        ) : null}
      </div>
      <div className="bn-list">
        {groups.length === 0 ? <p className="bn-empty">{stripEmptyText(tab, bloomsOnly)}</p> : null}
        {groups.map((g) => (
          <section key={g.heading} className={`bn-group${g.dim ? " bn-is-dim" : ""}`}>
            <h4 className="bn-group-head">{g.heading}</h4>
            {g.notes.map((n) => (
              <div key={n.id} className="bn-row-slot">
                {n.id === notes.editing ? (
                  <NoteEditor
                    note={n}
                    gap={gapViews.get(n.id) ?? null}
                    notes={stateFor(n)}
                    lists={lists}
                    onClose={() => notes.setEditing(null)}
                  />
                ) : (
                  <NoteCard note={n} gap={gapViews.get(n.id) ?? null} stemFont={stemFont} onOpen={() => open(n)} />
                )}
              </div>
            ))}
          </section>
        ))}
      </div>
    </div>
  );
}
