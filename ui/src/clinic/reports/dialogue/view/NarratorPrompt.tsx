// Above the report, for prose: whose "I" the narration is, asked when the
// sentences leave it open.

import { bookPerson, firstPersonScenes, type DialogueCell } from "../model";
import type { CastActions } from "../../window/model";
import type { ReportProps } from "../../window/registry";
import { SceneButton } from "../../window/view/parts";
import { NarratorChooser } from "./NarratorChooser";
import { count, joinNames } from "./plural";

const ANSWER = "dialogue.narrated";

export interface NarratorPromptProps extends Pick<ReportProps, "memory" | "remember" | "onScene"> {
  cells: readonly DialogueCell[];
  /** Speakers first, then the rest of the cast: the narrators offered. */
  people: readonly string[];
  actions?: CastActions;
  sceneLabel(slot: number): string;
}

export function NarratorPrompt({ cells, people, actions, memory, remember, onScene, sceneLabel }: NarratorPromptProps) {
  const prose = cells.filter((c) => !c.script);
  if (prose.length === 0) return null;
  const answer = memory[ANSWER];
  const person = answer === "no" ? "third" : answer === "yes" ? "first" : bookPerson(prose);
  if (person === "unsure") {
    return (
      <div className="qm-dl-prompt" role="group" aria-label="Narrator">
        <p>Some of this book reads like first person and some like third. Is it narrated by a character?</p>
        <div className="qm-dl-prompt-actions">
          <button type="button" className="qm-rp-button" onClick={() => remember(ANSWER, "yes")}>
            Yes, a character narrates
          </button>
          <button type="button" className="qm-rp-button" onClick={() => remember(ANSWER, "no")}>
            No, third person
          </button>
        </div>
      </div>
    );
  }
  if (person === "third") {
    return <p className="qm-dl-prompt">Narrated in the third person, so no character’s “I” is counted as speech.</p>;
  }
  const firstScenes = firstPersonScenes(prose);
  const unnamed = firstScenes.filter((c) => !c.pov);
  if (unnamed.length === 0) {
    const names = [...new Set(firstScenes.map((c) => c.pov as string))];
    const by = names.length > 0 ? ` by ${joinNames(names)}` : "";
    return <p className="qm-dl-prompt">{`Narrated in the first person${by}. Each scene’s narrator is its POV.`}</p>;
  }
  const some = firstScenes.length > unnamed.length;
  return (
    <div className="qm-dl-prompt" role="group" aria-label="Narrator">
      <p>
        {some
          ? `${count(unnamed.length, "first-person scene")} ${unnamed.length === 1 ? "has" : "have"} no narrator yet`
          : "This book is narrated in the first person. Who narrates it?"}
      </p>
      {actions ? (
        <NarratorChooser firstScenes={firstScenes} unnamed={unnamed} people={people} setPovs={actions.setPovs} sceneLabel={sceneLabel} />
      ) : (
        <>
          <p className="qm-rp-muted">A scene’s narrator is its POV character. Open a scene to set it:</p>
          <div className="qm-dl-scenes">
            {unnamed.slice(0, 24).map((c) => (
              <SceneButton key={c.slot} slot={c.slot} onScene={onScene}>
                {sceneLabel(c.slot)}
              </SceneButton>
            ))}
          </div>
        </>
      )}
    </div>
  );
}
