// What every card of the board reaches through one context: the page's
// operations on a slot and the project's lists for the pickers. An
// operation the host leaves out hides the control that would call it.

import { createContext, useContext, type ReactElement } from "react";
import type { ArcCardRef, PhotoRecord } from "../../model";

/** The operations a scene card calls, each on its slot. */
export interface CardOps {
  select(slot: number): void;
  setTitle(slot: number, title: string): void;
  setSynopsis(slot: number, text: string): void;
  setStatus(slot: number, status: string | null): void;
  setColor(slot: number, color: string | null): void;
  setChars(slot: number, names: string[]): void;
  setPov(slot: number, name: string | null): void;
  setLocation(slot: number, name: string | null): void;
  setChapter(slot: number, name: string | null): void;
  setAct(slot: number, act: string | null): void;
  addActZone(name: string): void;
  setWordTarget(slot: number, n: number | null): void;
  setMode(slot: number, mode: "writing" | "research"): void;
  openBeatWriter(slot: number): void;
  duplicate?(slot: number): void;
  remove?(slot: number): void;
  deleteShell?(slot: number): void;
  moveToBoard?(slot: number, boardId: string): void;
  /** The card's Card Dock button: parks the slot's card, or takes it out when parked. */
  toggleDock?(slot: number): void;
  toggleExpand?(slot: number): void;
  /** Opens the stack viewer on the slot's card and its stack. */
  openStack?(slot: number): void;
  /** Shows a library card (a technique or a psychology card) whole; the page composes the view. */
  openLibraryCard?(kind: number): void;
  addCharacter?(name: string): void;
  addLocation?(name: string): void;
  /** Opens the scene's goals and its characters' motivations. */
  openMotivations?(slot: number): void;
  /** Writes the slot's note whole (the structured text of Time Craft and Note/List cards). */
  setNote?(slot: number, text: string): void;
  /** Writes a Photo Card's picture, or null to remove it. */
  setPhoto?(slot: number, photo: PhotoRecord | null): void;
}

/** The project's lists the cards' pickers offer. */
export interface CardLists {
  otherBoards: readonly { id: string; name: string }[];
  allChars: readonly string[];
  charColors: Readonly<Record<string, string>>;
  allLocations: readonly string[];
  chapterNames: readonly string[];
  chapterColor: (name: string) => string;
  /** The uids of the cards parked in the Card Dock. */
  docked?: ReadonlySet<string>;
}

/** What the arcs draw on the cards: rows, footer buttons and their choosers, and a stacked card's counts. */
export interface CardArcParts {
  Rows(props: { card: ArcCardRef; withoutKnowledge?: boolean }): ReactElement;
  Buttons(props: { card: ArcCardRef }): ReactElement;
  subscribe(listener: () => void): () => void;
  /** Changes whenever the arcs do. */
  snapshot(): unknown;
  counts(card: ArcCardRef): { questions: number; plants: number; knowledge: number };
  open(chooser: "plants" | "questions", card: ArcCardRef, anchor: Element | null): void;
}

/** What continuity draws on a scene or stacked card: its story day and first warning. */
export interface CardContinuityParts {
  Mark(props: { slot: number; stack: number | null }): ReactElement | null;
}

/** The schedule's plan line of a card, read again whenever the plan changes, and its "Revise on…". */
export interface CardPlanParts {
  text(uid: string | null | undefined): string | null;
  subscribe(listener: () => void): () => void;
  snapshot(): unknown;
  /** Asks for a day to revise the card on; without it the stage control offers no "Revise on…". */
  reviseOn?(card: { uid: string; title: string; status: string | null }): void;
}

/** What the story objects draw on a card: the Objects row of the card's uid. */
export interface CardObjectParts {
  Row(props: { uid: string }): ReactElement | null;
}

/** The host of the board's cards. */
export interface CardHost {
  ops: CardOps;
  lists: CardLists;
  /** Without it the cards show no arc rows and no arc buttons. */
  arcs?: CardArcParts;
  /** Without it the cards show no continuity mark. */
  continuity?: CardContinuityParts;
  /** Without it the cards show no plan line. */
  plan?: CardPlanParts;
  /** Without it the cards show no Objects row. */
  objects?: CardObjectParts;
}

const noop = () => {};

/** A host whose operations do nothing, for cards drawn outside a page. */
export const INERT_HOST: CardHost = {
  ops: {
    select: noop,
    setTitle: noop,
    setSynopsis: noop,
    setStatus: noop,
    setColor: noop,
    setChars: noop,
    setPov: noop,
    setLocation: noop,
    setChapter: noop,
    setAct: noop,
    addActZone: noop,
    setWordTarget: noop,
    setMode: noop,
    openBeatWriter: noop,
  },
  lists: { otherBoards: [], allChars: [], charColors: {}, allLocations: [], chapterNames: [], chapterColor: () => "#1e293b" },
};

export const CardHostContext = createContext<CardHost>(INERT_HOST);

/** The card host of the page. */
export function useCardHost(): CardHost {
  return useContext(CardHostContext);
}
