// The study deck ("/discover"): a stage's techniques not yet seen, one at a
// time in random order. Moving on marks the card seen (kept across runs);
// moving back changes nothing; resetting deals every card again.

import { useCallback, useEffect, useRef, useState, type CSSProperties, type PointerEvent } from "react";
import { readPageItem, writePageItem } from "../../kit/storage";
import {
  askLibrary,
  LibraryHeader,
  LibraryLoading,
  Segmented,
  techniqueOfAnswer,
  TechniqueFullCard,
  useLibraryAnswer,
  useLibraryFetch,
  type LibraryPageProps,
} from "../../library/view";
import { cardLensColor, type TechniqueRecord } from "../../library/model";
import { isPlainObject } from "../../kit/json";
import {
  cardsToFetch,
  dealDeck,
  DECK_STAGES,
  deckProgress,
  isFinished,
  nextCard,
  previousCard,
  readSeen,
  SEEN_KEY,
  swipeOf,
  type DeckEntry,
  type DeckStage,
  type DeckState,
} from "../model";
import "./clinic.css";

function readIds(json: unknown): DeckEntry[] | null {
  const list = isPlainObject(json) ? json.techniques : null;
  if (!Array.isArray(list)) return null;
  return list.flatMap((t) =>
    isPlainObject(t) && typeof t.id === "number" ? [{ id: t.id, storyStage: typeof t.storyStage === "string" ? t.storyStage : null }] : [],
  );
}

const saveSeen = (seen: readonly number[]) => writePageItem(SEEN_KEY, JSON.stringify(seen));

/** The records of the cards at hand: each fetched at most once per deck; a failed one stays unfetched. */
function useDeckRecords(state: DeckState | null): ReadonlyMap<number, TechniqueRecord> {
  const fetch = useLibraryFetch();
  const [records, setRecords] = useState<ReadonlyMap<number, TechniqueRecord>>(new Map());
  const asked = useRef<{ deck: readonly number[] | null; ids: Set<number> }>({ deck: null, ids: new Set() });
  const wanted = state ? cardsToFetch(state) : [];
  const key = wanted.join(",");
  useEffect(() => {
    if (!state) return;
    if (asked.current.deck !== state.deck) asked.current = { deck: state.deck, ids: new Set() };
    for (const id of key === "" ? [] : key.split(",").map(Number)) {
      if (asked.current.ids.has(id)) continue;
      asked.current.ids.add(id);
      askLibrary(fetch, `/api/techniques/${id}`)
        .then((json) => {
          const t = techniqueOfAnswer(json);
          if (t) setRecords((m) => new Map(m).set(id, t));
        })
        .catch(() => {
          // The card stays on its loading line.
        });
    }
  }, [fetch, key, state]);
  return records;
}

/** The study deck. */
export function StudyDeckPage({ pathname }: LibraryPageProps) {
  const ids = useLibraryAnswer("/api/techniques/ids", readIds);
  const [state, setState] = useState<DeckState | null>(null);
  const entries = ids.status === "ready" ? ids.data : null;
  useEffect(() => {
    if (entries) setState(dealDeck(entries, "All", readSeen(readPageItem(SEEN_KEY))));
  }, [entries]);
  const records = useDeckRecords(state);

  const update = useCallback((change: (s: DeckState) => DeckState) => {
    setState((s) => {
      if (!s) return s;
      const next = change(s);
      if (next.seen !== s.seen) saveSeen(next.seen);
      return next;
    });
  }, []);
  const chooseStage = (stage: DeckStage) => entries && update((s) => dealDeck(entries, stage, s.seen));
  // An emptied seen list is saved like any other change.
  const reset = () => entries && update((s) => dealDeck(entries, s.stage, []));

  return (
    <div className="qm-lib-page qm-deck-page">
      <LibraryHeader pathname={pathname} />
      <main className="qm-lib-main qm-deck-main">
        {state === null ? (
          <LibraryLoading text="Building your deck…" />
        ) : (
          <>
            <div className="qm-deck-tools">
              <Segmented
                label="Stage"
                value={state.stage}
                options={DECK_STAGES.map((s) => ({ value: s, label: s }))}
                onChange={chooseStage}
              />
              <button type="button" className="qm-tool-button" onClick={reset}>
                Reset deck
              </button>
            </div>
            {state.deck.length === 0 ? (
              <DeckDone title="All cards seen!" line="Reset the deck to start again." onReset={reset} />
            ) : (
              <>
                <DeckProgress state={state} />
                {isFinished(state) ? (
                  <DeckDone title="All done!" line="You’ve seen every card in this selection." onReset={reset} />
                ) : (
                  <DeckCard
                    record={records.get(state.deck[state.position]!) ?? null}
                    onNext={() => update(nextCard)}
                    onPrevious={state.position > 0 ? () => update(previousCard) : null}
                  />
                )}
              </>
            )}
          </>
        )}
      </main>
    </div>
  );
}

function DeckProgress({ state }: { state: DeckState }) {
  const { remaining, percent } = deckProgress(state);
  return (
    <div className="qm-deck-progress">
      <p className="qm-count-line">{isFinished(state) ? "Deck complete" : `${remaining} remaining · ${percent}%`}</p>
      <div className="qm-deck-bar" aria-hidden="true">
        <span style={{ width: `${percent}%` }} />
      </div>
    </div>
  );
}

function DeckDone({ title, line, onReset }: { title: string; line: string; onReset(): void }) {
  return (
    <div className="qm-deck-done">
      <h2>{title}</h2>
      <p className="qm-muted">{line}</p>
      <button type="button" className="qm-button qm-button-primary" onClick={onReset}>
        Reset &amp; Start Again
      </button>
    </div>
  );
}

function DeckCard({ record, onNext, onPrevious }: { record: TechniqueRecord | null; onNext(): void; onPrevious: (() => void) | null }) {
  const start = useRef<{ x: number; y: number } | null>(null);
  const onPointerDown = (e: PointerEvent) => {
    start.current = { x: e.clientX, y: e.clientY };
  };
  const onPointerUp = (e: PointerEvent) => {
    const from = start.current;
    start.current = null;
    if (!from) return;
    const swipe = swipeOf(e.clientX - from.x, e.clientY - from.y);
    if (swipe === "next") onNext();
    else if (swipe === "previous") onPrevious?.();
  };
  return (
    <div className="qm-deck-stage">
      <button
        type="button"
        className="qm-step qm-step-previous"
        aria-label="Previous card"
        disabled={onPrevious === null}
        onClick={() => onPrevious?.()}
      >
        ‹
      </button>
      <div
        className="qm-lib-frame qm-deck-frame"
        style={record ? ({ "--lens": cardLensColor(record) } as CSSProperties) : undefined}
        onPointerDown={onPointerDown}
        onPointerUp={onPointerUp}
      >
        {record ? <TechniqueFullCard technique={record} /> : <div className="qm-lib-frame-note">Loading…</div>}
      </div>
      <button type="button" className="qm-step qm-step-next" aria-label="Next card" onClick={onNext}>
        ›
      </button>
    </div>
  );
}
