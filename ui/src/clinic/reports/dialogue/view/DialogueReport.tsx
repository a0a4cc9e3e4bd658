// The Dialogue report: how much of the story is speech, who speaks it, who
// answers whom, and what would make the reading more complete.

import type { ReportProps } from "../../window/registry";
import { EmptyState, Tile, Tiles, grouped, percent } from "../../window/view/parts";
import { bookPerson, scenePerson } from "../model";
import { ChapterTable } from "./ChapterTable";
import { NarratorPrompt } from "./NarratorPrompt";
import { Optimise } from "./Optimise";
import { count } from "./plural";
import { Speeches } from "./Speeches";
import { TalkGrid } from "./TalkGrid";
import { useDialogue } from "./useDialogue";
import { VoiceOver, WhoSpeaks } from "./WhoSpeaks";
import "./dialogue.css";

export function DialogueReport({ data, onScene, memory, remember }: ReportProps) {
  const { cast, cells, skipped, summary, sceneLabel } = useDialogue(data);
  if (cells.length === 0) {
    return skipped.length > 0 ? (
      <div className="qm-rp-report">
        <EmptyState>
          <b>This project board is in Non-Fiction format</b>
          <br />
          Character dialogue analysis reads Novel, Screenplay and Play scenes. Select your board and change its format to one of them.
        </EmptyState>
      </div>
    ) : (
      <div className="qm-rp-report">
        <EmptyState>
          <b>No scenes to read yet</b>
          <br />
          Dialogue is measured from Novel prose and from screenplay and play cues. Write or import a scene and its speech appears here.
        </EmptyState>
      </div>
    );
  }
  const { words, dialogue, unattributed, certain, likely, silence } = summary;
  const prose = cells.filter((c) => !c.script);
  const narratorWouldHelp =
    prose.length > 0 &&
    memory["dialogue.narrated"] !== "no" &&
    bookPerson(prose) !== "third" &&
    prose.some((c) => !c.pov && scenePerson(c) !== "third");
  return (
    <div className="qm-rp-report qm-dl">
      <NarratorPrompt
        cells={cells}
        people={[...summary.speakers.map((s) => s.name), ...data.characters]}
        actions={data.castActions}
        memory={memory}
        remember={remember}
        onScene={onScene}
        sceneLabel={sceneLabel}
      />
      <Tiles>
        <Tile
          label={`${summary.noun} is dialogue`}
          value={`${percent(dialogue, words)}%`}
          note={`${grouped(Math.round(dialogue))} of ${grouped(words)} words`}
        />
        <Tile label="Attributed" value={`${percent(dialogue - unattributed, dialogue)}%`} note="of spoken words" />
        <Tile label="Certain / likely" value={`${percent(certain, dialogue)} / ${percent(likely, dialogue)}`} note="% of spoken words" />
        <Tile
          label="Longest silence"
          value={
            silence ? (
              <button type="button" className="qm-rp-link" onClick={() => onScene(silence.slots[0])}>
                {count(silence.length, "scene")}
              </button>
            ) : (
              "None"
            )
          }
          note={silence ? "under 5% dialogue" : undefined}
        />
      </Tiles>
      <WhoSpeaks summary={summary} colours={data.charColors} onScene={onScene} sceneLabel={sceneLabel} />
      <VoiceOver summary={summary} onScene={onScene} sceneLabel={sceneLabel} />
      <Speeches summary={summary} onScene={onScene} sceneLabel={sceneLabel} />
      <ChapterTable summary={summary} onScene={onScene} />
      <TalkGrid summary={summary} narratorWouldHelp={narratorWouldHelp} onScene={onScene} sceneLabel={sceneLabel} />
      <Optimise summary={summary} cast={cast} onScene={onScene} actions={data.castActions} />
    </div>
  );
}
