// The arcs' part of the board's cards, handed to them through the card host:
// the rows and footer buttons every card draws, the counts a stacked card
// shows, and the one chooser of the page, opened from any card's button.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { createPortal } from "react-dom";
import type { ArcService } from "../../arcService";
import type { ArcKind } from "../../model";
import { cardArcCounts, plantsButtonLabel, questionsButtonLabel, type ArcCardRef, type CardArcCounts } from "../model";
import { CardArcRows } from "./CardArcRows";
import { PlantsChooser } from "./PlantsChooser";
import { QuestionsChooser } from "./QuestionsChooser";
import { useArcRecords } from "./useArcRecords";

export type CardChooserKind = "plants" | "questions";

/** What the cards are given. */
export interface CardArcParts {
  Rows: (props: { card: ArcCardRef; withoutKnowledge?: boolean }) => React.ReactElement;
  Buttons: (props: { card: ArcCardRef }) => React.ReactElement;
  /** The chooser open now, drawn over the page. */
  Layer: () => React.ReactElement | null;
  subscribe(listener: () => void): () => void;
  /** Changes whenever the arcs do. */
  snapshot(): unknown;
  counts(card: ArcCardRef): CardArcCounts;
  open(chooser: CardChooserKind, card: ArcCardRef, anchor: Element | null): void;
}

interface OpenChooser {
  kind: CardChooserKind;
  card: ArcCardRef;
  anchor: Element | null;
  /** The board it was opened on. */
  boardId: string | null;
}

/** The card parts of a page's arcs; `onOpen` opens an arc's path from its row. */
export function cardArcParts(service: ArcService, onOpen?: (kind: ArcKind, id: string) => void): CardArcParts {
  let current: OpenChooser | null = null;
  const listeners = new Set<() => void>();
  const setOpen = (next: OpenChooser | null) => {
    current = next;
    for (const l of [...listeners]) l();
  };
  const subscribeOpen = (l: () => void) => {
    listeners.add(l);
    return () => void listeners.delete(l);
  };
  const close = () => setOpen(null);

  const open = (kind: CardChooserKind, card: ArcCardRef, anchor: Element | null) => {
    // A second click on the button that opened it closes it.
    if (current && current.kind === kind && current.anchor === anchor && anchor !== null) setOpen(null);
    else setOpen({ kind, card, anchor, boardId: service.activeBoard()?.id ?? null });
  };

  function Rows({ card, withoutKnowledge }: { card: ArcCardRef; withoutKnowledge?: boolean }) {
    return <CardArcRows service={service} card={card} onOpen={onOpen} withoutKnowledge={withoutKnowledge} />;
  }

  function Buttons({ card }: { card: ArcCardRef }) {
    const records = useArcRecords(service);
    const counts = useMemo(() => cardArcCounts(records, card), [records, card]);
    return (
      <>
        <button type="button" className="qm-text-button qm-arc-button" onClick={(e) => open("plants", card, e.currentTarget)}>
          {plantsButtonLabel(counts)}
        </button>
        <button
          type="button"
          className="qm-text-button qm-arc-button"
          title="Story questions and knowledge"
          onClick={(e) => open("questions", card, e.currentTarget)}
        >
          {questionsButtonLabel(counts)}
        </button>
      </>
    );
  }

  function Layer() {
    const shown = useSyncExternalStore(
      useCallback((l: () => void) => subscribeOpen(l), []),
      () => current,
    );
    if (!shown || typeof document === "undefined") return null;
    const { card, boardId } = shown;
    const live = () => (service.activeBoard()?.id ?? null) === boardId && (!card.uid || !!service.places().get(card.uid));
    const props = { service, card, anchor: shown.anchor, onClose: close, live };
    return createPortal(shown.kind === "plants" ? <PlantsChooser {...props} /> : <QuestionsChooser {...props} />, document.body);
  }

  return {
    Rows,
    Buttons,
    Layer,
    subscribe: (l) => service.subscribe(l),
    snapshot: () => service.records(),
    counts: (card) => cardArcCounts(service.records(), card),
    open,
  };
}
