// Probe as the page hosts it: the project's boards (the active one live),
// its story questions and its characters' entries, read into one index per
// session that keeps every board it has read until that board is replaced.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { charactersOf } from "../../../characters";
import type { HostedPanelProps } from "../../toolbar";
import type { PlannerSession } from "../../controller";
import { ProbeIndex, probeQuestionsOf, type ProbeSources } from "../model";
import { goToScene } from "../goToScene";
import { showCharacter } from "../probeRequests";
import { ProbePalette } from "./ProbePalette";

const indexes = new WeakMap<object, ProbeIndex>();

function indexOf(session: object): ProbeIndex {
  let index = indexes.get(session);
  if (!index) indexes.set(session, (index = new ProbeIndex()));
  return index;
}

/** The story questions of the open project, as its session holds them (none when it keeps no such list). */
function storyQuestionsOf(session: PlannerSession): unknown {
  const read = (session as { projectValue?: (key: "storyQuestions") => unknown }).projectValue;
  return read ? read.call(session, "storyQuestions") : null;
}

/** The hosted Probe: the palette over the page while the tool is open. */
export function ProbePanel({ context, onClose }: HostedPanelProps) {
  const { session, controller, board } = context;
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  const characters = useMemo(() => charactersOf(session), [session]);
  const records = useSyncExternalStore(
    useCallback((l: () => void) => characters.store.subscribe(l), [characters]),
    () => characters.store.get(),
  );
  const rawQuestions = storyQuestionsOf(session);
  const questions = useMemo(() => probeQuestionsOf(rawQuestions, board.id), [rawQuestions, board.id]);
  const boards = useMemo(() => state.boards.map((b) => (b.id === board.id ? board : b)), [state.boards, board]);
  const prepared = useMemo(() => {
    const sources: ProbeSources = {
      boards,
      questions,
      characters: { motivations: records.charProfiles, facts: records.charFacts, backstory: records.charBackstory },
    };
    return indexOf(session).prepare(sources);
  }, [session, boards, questions, records.charProfiles, records.charFacts, records.charBackstory]);

  return (
    <ProbePalette
      prepared={prepared}
      onClose={onClose}
      onScene={(r) => goToScene(session, controller, r.boardId, r.slot)}
      onCharacter={(r) => showCharacter(r.character)}
    />
  );
}
