// The Manuscript view over the board: the active board's prose in chapter
// order, each edit written straight back into the board's notes, and the
// book the Pages mode lays out.

import { useCallback, useMemo, type ReactNode } from "react";
import type { BeatWriterRequest } from "../../writer/model";
import { SceneContextPanel } from "../../writer/scenecontext/view";
import { beatRequestFor } from "../../planner/controller";
import { scriptDocument, scriptPageStarts, scriptPagesOf, scriptPrintSize, trimOf, typesetBook } from "../../bookpdf";
import { PagesLayoutMenu } from "../../bookpdf/view";
import { buildBoardOrder, buildChapters, compileSourceOf, scriptPaperOf } from "../../exchange";
import { isScriptLike } from "../../writer/model";
import { requestCompile } from "../../compiling";
import { type AppSettings } from "../../settings";
import { useAppSettings } from "../../settings/hooks";
import { withNoteAt } from "../../writer/manuscript";
import { ManuscriptView, type ManuscriptBook, type ManuscriptSession, type ManuscriptViewProps } from "../../writer/manuscript/view";
import type { Board } from "../../planner/model";
import { effectiveBoardStyle } from "../../planner/model";
import type { PlannerController } from "../../planner/controller";
import type { BoardFilterView } from "../../planner/model";
import { sceneChoices } from "../../planner/notes/model";
import type { ManuscriptBeat } from "../../writer/manuscript";
import { ManuscriptBeatNotes, type NoteEditorLists } from "../../writer/beatnotes/view";
import type { TagHost } from "../../writer/tagging";
import { IS_DESKTOP } from "../../bridge";
import { requestScrivenerExport } from "../../planner/exports";

/** Props of `ManuscriptPane`. */
export interface ManuscriptPaneProps {
  board: Board;
  controller: PlannerController;
  onClose(): void;
  /** The board under the filters: the Manuscript shows only the beats that pass. */
  filterView?: BoardFilterView | null;
  onOpenFilter?(): void;
  /** The Scene Context fields of a card in a slot; with them the scene panel shows the current beat's Scene Context. */
  sceneFields?(board: Board, slot: number): Partial<BeatWriterRequest>;
  /** What a phrase of a beat can be tagged as in Edit mode. */
  tagHostOf?(slot: number, stack: number | null): TagHost | null;
  /** The writing record's session of Edit mode. */
  writingSession?: ManuscriptSession | null;
  /** Each beat's story-day label for the day ruler. */
  dayLabelOf?(slot: number, stack: number | null): string | null;
  /** The Sprint Timer button of the view's toolbar, and the timer's bar shown over the view's foot. */
  sprint?: ManuscriptViewProps["sprint"];
  sprintBar?: ReactNode;
}

/** The current beat's Scene Context, its request built again only when the board or the beat changes. */
function ManuscriptSceneContext(props: {
  controller: PlannerController;
  board: Board;
  slotIdx: number;
  stackIdx: number | null;
  sceneFields(board: Board, slot: number): Partial<BeatWriterRequest>;
}) {
  const { controller, board, slotIdx, stackIdx, sceneFields } = props;
  const request = useMemo(
    () => beatRequestFor(controller, board, slotIdx, stackIdx ?? -1, undefined, sceneFields(board, slotIdx)),
    [controller, board, slotIdx, stackIdx, sceneFields],
  );
  return request ? <SceneContextPanel request={request} /> : null;
}

/** The script pages of a screenplay or play board as the Pages mode shows them, on the board's paper or the settings'. */
function screenScript(board: Board, style: "script" | "play", settings: AppSettings): ManuscriptBook {
  const paper = scriptPaperOf(board.compileMeta) ?? settings.docView.scriptPaper;
  const pages = () => {
    const source = compileSourceOf(board);
    // Scenes follow the chapters once the board has them, else the board's own order.
    const chapters = source.allChapterNamesOrdered.length > 0 ? buildChapters(source) : [buildBoardOrder(source)];
    return scriptPagesOf(chapters, style);
  };
  return {
    key: JSON.stringify([board, paper]),
    pageWidthIn: scriptPrintSize(paper).widthIn,
    screenDocument: () => scriptDocument({ pages: pages(), style, paper, title: board.name }),
    // Where each later page begins, for the break marks while the script is edited as text.
    pageStarts: async () => scriptPageStarts(pages()),
  };
}

/** The book of the board as the Pages mode shows it: script pages for a screenplay or play, else the typeset book. */
function screenBook(board: Board, settings: AppSettings): ManuscriptBook | null {
  const style = effectiveBoardStyle(board);
  if (isScriptLike(style)) return screenScript(board, style, settings);
  const layout = settings.docView;
  const writingFont = settings.writing.bodyFont;
  const book = (insideIn: number) =>
    typesetBook({
      book: { source: compileSourceOf(board), meta: {}, style },
      title: board.name,
      trim: layout.pageTrim,
      bookFont: layout.bookFont,
      writingFont,
      bookPt: layout.bookPt,
      leading: String(layout.bookLeading),
      chapterStart: layout.chapterStart,
      insideIn,
      // The pages view places the pagination engine between its own two scripts.
      withoutScripts: true,
    });
  return {
    // The board record changes identity with every edit, so its content decides.
    key: JSON.stringify([board, layout, writingFont]),
    pageWidthIn: trimOf(layout.pageTrim).widthIn,
    screenDocument: (insideIn) => book(insideIn).html,
  };
}

/** A beat's story date text: a stacked card's own, else its slot's. */
function storyDateAt(board: Board, slot: number, stack: number | null): string | null {
  const own = stack === null ? null : (board.stackDateValues as unknown[][] | undefined)?.[slot]?.[stack];
  const value = typeof own === "string" && own.trim() !== "" ? own : (board.slotDateValues as unknown[] | undefined)?.[slot];
  return typeof value === "string" && value.trim() !== "" ? value : null;
}

function hasStoryDates(board: Board): boolean {
  const anyText = (list: unknown): boolean =>
    Array.isArray(list) && list.some((v) => (Array.isArray(v) ? anyText(v) : typeof v === "string" && v.trim() !== ""));
  return anyText(board.slotDateValues) || anyText(board.stackDateValues);
}

/** The distinct names of a per-slot field and its stacked twin (characters, locations) across the board. */
function namesOnBoard(board: Board, slotField: string, stackField: string): string[] {
  const out = new Set<string>();
  const add = (v: unknown): void => {
    if (typeof v === "string" && v.trim() !== "") out.add(v);
    else if (Array.isArray(v)) v.forEach(add);
  };
  add(board[slotField]);
  add(board[stackField]);
  return [...out];
}

/** The Manuscript view of the active board. */
export function ManuscriptPane({
  board,
  controller,
  onClose,
  filterView,
  onOpenFilter,
  sceneFields,
  tagHostOf,
  writingSession,
  dayLabelOf,
  sprint,
  sprintBar,
}: ManuscriptPaneProps) {
  const settings = useAppSettings();
  const onNoteChange = useCallback(
    (slot: number, stack: number | null, html: string) => controller.editBoard((b) => withNoteAt(b, slot, stack, html)),
    [controller],
  );
  const book = useMemo(() => {
    const shown = screenBook(board, settings);
    if (!shown) return null;
    const script = isScriptLike(effectiveBoardStyle(board));
    const fixedPaper = scriptPaperOf(board.compileMeta);
    const layoutMenu = (
      <PagesLayoutMenu
        script={script}
        paper={fixedPaper}
        // A board that fixes its paper takes the writer's new choice as its own.
        onPaper={(paper) =>
          fixedPaper && controller.editBoard((b) => ({ ...b, compileMeta: { ...(b.compileMeta ?? {}), scriptPaper: paper } }))
        }
      />
    );
    return { ...shown, layoutMenu };
  }, [board, settings, controller]);
  // The story-time ruler and the margin times only where some beat has a story date.
  const timeInfoOf = useMemo(
    () => (hasStoryDates(board) ? (slot: number, stack: number | null) => ({ date: storyDateAt(board, slot, stack) }) : undefined),
    [board],
  );
  // The current beat's Scene Context, as the Beat Writer would show it for that card, and the board's notes strip
  // written to the board's notes as the Beat Writer's are.
  const stemFont = settings.appearance.stemFont;
  const sceneInfo = useMemo(() => {
    const lists: NoteEditorLists = {
      chars: namesOnBoard(board, "sceneChars", "stackChars"),
      locations: namesOnBoard(board, "slotLocations", "stackLocations"),
      arcs: [],
      beats: sceneChoices(board),
      schedule: null,
    };
    return {
      context: (beat: { id: string; slotIdx: number; stackIdx: number | null }) => {
        if (!sceneFields) return null;
        return (
          <ManuscriptSceneContext
            key={beat.id}
            controller={controller}
            board={board}
            slotIdx={beat.slotIdx}
            stackIdx={beat.stackIdx}
            sceneFields={sceneFields}
          />
        );
      },
      notes: (beat: ManuscriptBeat) => (
        <ManuscriptBeatNotes
          board={board}
          slot={beat.slotIdx}
          stack={beat.stackIdx}
          readBoard={() => controller.board()}
          onNotesChange={(notes) => controller.editBoard((b) => ({ ...b, stickyNotes: notes.length > 0 ? notes : null }))}
          lists={lists}
          stemFont={stemFont}
        />
      ),
    };
  }, [board, controller, sceneFields, stemFont]);
  return (
    <div className="qm-manuscript-host">
      <ManuscriptView
        board={board}
        onNoteChange={onNoteChange}
        onClose={onClose}
        targetWordCount={typeof board.targetWordCount === "number" ? board.targetWordCount : null}
        book={book}
        timeInfoOf={timeInfoOf}
        passesFilter={filterView?.mode === "filter" ? filterView.passes : null}
        filterActive={filterView?.mode === "filter"}
        onOpenFilter={onOpenFilter}
        sceneInfo={sceneInfo}
        tagHostOf={tagHostOf}
        session={writingSession}
        dayLabelOf={dayLabelOf}
        sprint={sprint}
        onCompile={() => requestCompile("manuscript")}
        onCompileForReview={() => requestCompile("review")}
        onScrivener={IS_DESKTOP ? requestScrivenerExport : undefined}
      />
      {sprintBar}
    </div>
  );
}
