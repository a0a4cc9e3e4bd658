// The longest unbroken speeches, monologues marked; a click opens the scene.

import { useState } from "react";
import { MONOLOGUE_WORDS, type DialogueSummary } from "../model";
import { Section, grouped } from "../../window/view/parts";
import type { ScenePassage } from "../../window/registry";

export interface SpeechesProps {
  summary: DialogueSummary;
  onScene(slot: number, at?: ScenePassage): void;
  sceneLabel(slot: number): string;
}

const TEN = 10;

export function Speeches({ summary, onScene, sceneLabel }: SpeechesProps) {
  const [all, setAll] = useState(false);
  const { speeches, monologues } = summary;
  if (speeches.length === 0) return null;
  const shown = all ? speeches.slice(0, Math.max(TEN, monologues)) : speeches.slice(0, TEN);
  const note =
    "The longest unbroken speeches. 150 words or more, about a minute spoken aloud, is marked as a monologue: " +
    (monologues === 0 ? "none so far" : `${monologues} so far`) +
    ". Click one to open it in the writer.";
  return (
    <Section
      title="Longest speeches"
      note={note}
      action={
        monologues > TEN ? (
          <button type="button" className="qm-rp-link" onClick={() => setAll(!all)}>
            {all ? "Show the ten longest" : `Show all ${monologues} monologues`}
          </button>
        ) : undefined
      }
    >
      <ol className="qm-dl-speeches">
        {shown.map((s, k) => (
          <li key={k}>
            <button type="button" className="qm-dl-speech" onClick={() => onScene(s.slot, { stack: s.stack, find: s.find })}>
              <b>{s.who ?? (s.label || "Unattributed")}</b>
              <span className="qm-dl-quote">{`“${s.opening}”${s.vo ? " (voice-over)" : ""}`}</span>
              <span className="qm-rp-muted">{sceneLabel(s.slot)}</span>
              <span className="qm-dl-words">{`${s.words >= MONOLOGUE_WORDS ? "Monologue · " : ""}${grouped(Math.round(s.words))} words`}</span>
            </button>
          </li>
        ))}
      </ol>
    </Section>
  );
}
