// What the planner hands the Manuscript view.

import type { ReactNode } from "react";
import type { Board } from "../../../planner/model";
import type { WritingStyle } from "../../model/writingStyleCss";
import type { ManuscriptBeat, PlaceTest } from "../model/manuscriptBeats";
import type { PageStart } from "../model/pageBreaks";
import type { TimeInfo } from "../model/storyTime";
import type { TagHost } from "../../tagging/model";

/** The paginated book of the board, when the planner can build one. */
export interface ManuscriptBook {
  /** The screen document: a whole HTML document whose passages carry `data-beat` (the beat key). */
  screenDocument(insideIn: number): string;
  /** Changes whenever the book's content or layout changes. */
  key: string;
  /** The trim width in inches. */
  pageWidthIn?: number;
  /** For a screenplay: each later page's start, for the break marks while editing. */
  pageStarts?(): Promise<readonly PageStart[]>;
  /** The layout menus, put first in the pages toolbar. */
  layoutMenu?: ReactNode;
}

/** The writing record's hooks while the view is in Edit mode. */
export interface ManuscriptSession {
  start(): void;
  keydown(key: string): void;
  paste(length: number): void;
  finish(): void;
}

/** The scene panel's two sections for the current beat. */
export interface SceneInfoRenderers {
  context(beat: ManuscriptBeat): ReactNode;
  /** Absent until its owner supplies it; the section is then left out. */
  notes?(beat: ManuscriptBeat): ReactNode;
}

/** The Manuscript view's inputs. */
export interface ManuscriptViewProps {
  board: Board;
  /** Writes a beat's note into `notes` or `stackNotes`. */
  onNoteChange(slot: number, stack: number | null, html: string): void;
  onClose(): void;
  /** The board filter's test; only beats that pass are shown. */
  passesFilter?: PlaceTest | null;
  filterActive?: boolean;
  onOpenFilter?(): void;
  beatStyleOf?(slot: number, stack: number | null): WritingStyle;
  isResearchOf?(slot: number, stack: number | null): boolean;
  dayLabelOf?(slot: number, stack: number | null): string | null;
  timeInfoOf?(slot: number, stack: number | null): TimeInfo | null;
  chapterLabelOf?(slot: number, stack: number | null): string | null;
  boardLabelOf?(slot: number, stack: number | null): string;
  targetWordCount?: number | null;
  sprint?: { shown: boolean; running: boolean; onToggle(): void };
  onCompile?(): void;
  onCompileForReview?(): void;
  onScrivener?(): void;
  book?: ManuscriptBook | null;
  session?: ManuscriptSession | null;
  sceneInfo?: SceneInfoRenderers | null;
  /** Line Editing and Spotlight controls of their owners, shown in Edit mode. */
  editTools?: ReactNode;
  /** What a phrase of a beat can be tagged as in Edit mode; without it a right-click is the system's own. */
  tagHostOf?(slot: number, stack: number | null): TagHost | null;
}
