// One depth of the sea ("/sea/<area>"): its psychology cards by level, with
// the questions a writer explores a character with, a search, and the lens
// tags of the depth; a card opens whole over the page.

import { useMemo, useState } from "react";
import { solidPaletteTag } from "../../../kit/palettes";
import { areaOf, filterSeaCards, PSYCH_LEVELS, readList, readPsychCard, seaCountLine, type PsychArea, type PsychRecord } from "../../model";
import { useLibraryAnswer } from "../data/LibraryData";
import { DazedHeader, SearchField, Segmented } from "../chrome/DazedHeader";
import { LibraryFailure, LibraryLoading } from "../chrome/LibraryStates";
import { PsychTile } from "./PsychTile";
import { PsychCardOverlay } from "./PsychCardOverlay";
import "./psychology.css";

/** A depth's answer: its cards and the count of each lens. */
interface AreaAnswer {
  cards: PsychRecord[];
  lensCounts: Map<string, number>;
}

function readAreaAnswer(json: unknown): AreaAnswer | null {
  const raw = json !== null && typeof json === "object" ? (json as { cards?: unknown; data?: { cards?: unknown } }) : null;
  const list = raw?.cards ?? raw?.data?.cards;
  if (!Array.isArray(list)) return null;
  const cards = readList(list, readPsychCard);
  const lensCounts = new Map<string, number>();
  for (const c of cards) lensCounts.set(c.lensName, (lensCounts.get(c.lensName) ?? 0) + 1);
  return { cards, lensCounts };
}

/** Props of `SeaPage`. */
export interface SeaPageProps {
  pathname: string;
  search: string;
}

/** The page of one depth of the sea. */
export function SeaPage({ pathname, search }: SeaPageProps) {
  const area = areaOf(pathname.split("/")[2]);
  if (!area) return null;
  return <SeaArea key={area.slug} area={area} lens={new URLSearchParams(search).get("lens")} />;
}

function SeaArea({ area, lens }: { area: PsychArea; lens: string | null }) {
  const answer = useLibraryAnswer(`/api/psych-cards/${area.slug}`, readAreaAnswer);
  const [level, setLevel] = useState<string>("All");
  const [exploring, setExploring] = useState(false);
  const [questions, setQuestions] = useState<ReadonlySet<number>>(new Set());
  const [text, setText] = useState("");
  const [openId, setOpenId] = useState<number | null>(null);

  const cards = useMemo(() => (answer.status === "ready" ? answer.data.cards : []), [answer.status, answer.data]);
  const levelCounts = useMemo(() => {
    const counts = new Map<string, number>();
    for (const c of cards) counts.set(c.level, (counts.get(c.level) ?? 0) + 1);
    return counts;
  }, [cards]);
  const questionLenses = questions.size > 0 ? [...questions].flatMap((i) => area.questions[i]?.lenses ?? []) : null;
  const shown = filterSeaCards(cards, { level: level === "All" ? null : level, questionLenses, search: text, lens });

  const levelOptions = [
    { value: "All", label: `All (${cards.length})` },
    ...PSYCH_LEVELS.filter((l) => (levelCounts.get(l.value) ?? 0) > 0).map((l) => ({
      value: l.value,
      label: `${l.name} (${levelCounts.get(l.value)})`,
    })),
  ];
  const toggleExplore = () => {
    // Closing the questions clears what was chosen.
    if (exploring) setQuestions(new Set());
    setExploring(!exploring);
  };
  const toggleQuestion = (i: number) =>
    setQuestions((q) => {
      const next = new Set(q);
      if (next.has(i)) next.delete(i);
      else next.add(i);
      return next;
    });

  const tools = (
    <>
      <Segmented label="Level" value={level} options={levelOptions} onChange={setLevel} />
      {area.questions.length > 0 ? (
        <span className="qm-drop-host">
          <button
            type="button"
            className={`qm-tool-button${exploring ? " is-on" : ""}`}
            title="Explore what drives this character"
            aria-expanded={exploring}
            onClick={toggleExplore}
          >
            Explore
          </button>
          {exploring ? (
            <div className="qm-drop-panel" role="group" aria-label="What are you exploring about this character?">
              <h4>What are you exploring about this character?</h4>
              <div className="qm-goal-pills">
                {area.questions.map((q, i) => (
                  <button
                    key={q.label}
                    type="button"
                    className={`qm-goal${questions.has(i) ? " is-on" : ""}`}
                    aria-pressed={questions.has(i)}
                    onClick={() => toggleQuestion(i)}
                  >
                    <span aria-hidden="true">{q.symbol}</span> {q.label}
                  </button>
                ))}
              </div>
              {questions.size > 0 ? <p className="qm-drop-note">Showing cards relevant to your selection.</p> : null}
            </div>
          ) : null}
        </span>
      ) : null}
      <SearchField value={text} onChange={setText} placeholder="Search cards…" />
    </>
  );

  return (
    <div className="qm-lib-page qm-sea-page" data-area={area.slug}>
      <DazedHeader title={area.label} region="sea" active={area.slug} tools={tools} />
      <main className="qm-lib-main">
        {answer.status === "loading" ? <LibraryLoading /> : null}
        {answer.status === "failed" ? <LibraryFailure what="these psychology cards" error={answer.error} onRetry={answer.retry} /> : null}
        {answer.status === "ready" ? (
          <>
            <h2 className="qm-sea-heading">{area.description}</h2>
            <div className="qm-lens-tags">
              {area.lenses
                .filter((name) => (answer.data.lensCounts.get(name) ?? 0) > 0)
                .map((name) => {
                  const color = cards.find((c) => c.lensName === name)?.lensColor ?? area.color;
                  return (
                    <span key={name} className="qm-lens-tag" style={solidPaletteTag(color)}>
                      {name} <span className="qm-lens-count">{answer.data.lensCounts.get(name)}</span>
                    </span>
                  );
                })}
            </div>
            <p className="qm-count-line">
              {seaCountLine(shown.length, { level: level === "All" ? null : level, questions: questions.size > 0, search: text })}
            </p>
            {shown.length === 0 ? (
              <p className="qm-empty-note">No cards match the current filters.</p>
            ) : (
              <div className="qm-ptile-grid">
                {shown.map((c) => (
                  <PsychTile key={c.id} card={c} onOpen={setOpenId} />
                ))}
              </div>
            )}
          </>
        ) : null}
      </main>
      {openId !== null ? <PsychCardOverlay id={openId} onClose={() => setOpenId(null)} /> : null}
    </div>
  );
}
