// The Beat Writer's tag popover: its one editor, the card's request as what
// can be tagged, and the normal commit after a marker changes. The request
// is the one the card opened with, so what the popover writes is kept here
// as the newest value until the request itself brings another.

import { useCallback, useRef, type RefObject } from "react";
import type { BeatWriterRequest } from "../../model";
import { withAddedEntries, type NoteTab, type PlotTarget, type TagHost } from "../model";
import type { CharEntriesEdit } from "../../scenecontext";
import { useTagPopover } from "./useTagPopover";

/** A value given by the request and changed from here: the newest of the two. */
function useNewest<T>(given: T): { get(): T; set(next: T): void } {
  const ref = useRef({ given, value: given });
  if (ref.current.given !== given) ref.current = { given, value: given };
  return useRef({
    get: () => ref.current.value,
    set: (next: T) => {
      ref.current = { ...ref.current, value: next };
    },
  }).current;
}

const NO_LIST: readonly never[] = [];

type EntryMap = Readonly<Record<string, readonly unknown[]>>;

export interface BeatTaggingOptions {
  editor: RefObject<HTMLElement | null>;
  request: BeatWriterRequest;
  /** Counts the markers and schedules the commit, as any edit does. */
  edited(): void;
  openNote?(noteId: string, tab: NoteTab): void;
}

export function useBeatTagging({ editor, request, edited, openNote }: BeatTaggingOptions) {
  const notes = useNewest(request.stickyNotes ?? NO_LIST);
  const motivations = useNewest(request.slotMotivations ?? {});
  const facts = useNewest<EntryMap>(request.charFacts ?? {});
  const backstory = useNewest<EntryMap>(request.charBackstory ?? {});
  const live = useRef({ request, edited, openNote });
  live.current = { request, edited, openNote };

  const hostOf = useCallback((): TagHost => {
    const r = live.current.request;
    const place = { slotIdx: r.slotIdx ?? -1, stackIdx: r.stackIdx ?? -1 };
    const plot = (items: readonly PlotTarget[] | undefined, create: typeof r.onCreateSq) =>
      items || create
        ? { items: items ?? NO_LIST, create: create ? (text: string, type: string) => create(text, type, place) : undefined }
        : undefined;
    const onNotes = r.onStickyNotesChange;
    const onMotivations = r.onMotivationsChange;
    const onFacts = r.onCharFactsChange;
    const onBackstory = r.onCharBackstoryChange;
    const createKnowledge = r.onCreateKnowledgeItem;
    return {
      characters: r.allChars ?? r.chars ?? NO_LIST,
      slotIdx: r.slotIdx,
      cardUid: r.cardUid,
      motivations: onMotivations
        ? {
            get: motivations.get,
            set: (next) => {
              motivations.set(next);
              onMotivations(next);
            },
          }
        : undefined,
      facts: onFacts
        ? {
            get: facts.get,
            set: (next) => {
              const before = facts.get();
              facts.set(next);
              onFacts((current) => withAddedEntries(current, before, next) as ReturnType<CharEntriesEdit>);
            },
          }
        : undefined,
      backstory: onBackstory
        ? {
            get: backstory.get,
            set: (next) => {
              const before = backstory.get();
              backstory.set(next);
              onBackstory((current) => withAddedEntries(current, before, next) as ReturnType<CharEntriesEdit>);
            },
          }
        : undefined,
      notes:
        onNotes && r.boardId
          ? {
              card: { slotIdx: r.slotIdx, stackIdx: r.stackIdx, cardUid: r.cardUid, boardId: r.boardId },
              list: notes.get,
              add: (note) => {
                const next = [...notes.get(), note];
                notes.set(next);
                onNotes(next);
              },
            }
          : undefined,
      // The live lists, where the planner gives them, so an item made a moment ago is offered too.
      storyQuestions: plot(r.sceneArcs?.targets().storyQuestions ?? r.storyQuestions, r.onCreateSq),
      plants: plot(r.sceneArcs?.targets().plants ?? r.plants, r.onCreatePlant),
      createKnowledge: createKnowledge ? (text, type) => createKnowledge(text, type, place) : undefined,
      openNote: (id, tab) => live.current.openNote?.(id, tab),
    };
  }, [motivations, facts, backstory, notes]);

  return useTagPopover({
    rootOf: (node) => (editor.current && editor.current.contains(node) ? editor.current : null),
    hostOf,
    changed: () => live.current.edited(),
  });
}
