// Who speaks: each speaker's share of the spoken words, certain and likely
// apart, and where they are tagged but silent or speak untagged.

import { useState } from "react";
import type { DialogueSummary, SpeakerTotal } from "../model";
import { SceneButton, Section, percent } from "../../window/view/parts";
import { count } from "./plural";

export interface WhoSpeaksProps {
  summary: DialogueSummary;
  colours: Readonly<Record<string, string>>;
  onScene(slot: number): void;
  sceneLabel(slot: number): string;
}

const Scenes = ({
  slots,
  onScene,
  sceneLabel,
}: {
  slots: readonly number[];
  onScene(slot: number): void;
  sceneLabel(slot: number): string;
}) => (
  <div className="qm-dl-scenes">
    {slots.map((s) => (
      <SceneButton key={s} slot={s} onScene={onScene}>
        {sceneLabel(s)}
      </SceneButton>
    ))}
  </div>
);

function SpeakerRow({
  s,
  summary,
  colour,
  onScene,
  sceneLabel,
}: { s: SpeakerTotal; summary: DialogueSummary; colour?: string } & Omit<WhoSpeaksProps, "summary" | "colours">) {
  const [open, setOpen] = useState(false);
  const silent = s.tagged.filter((slot) => !s.speaking.includes(slot));
  const untagged = s.speaking.filter((slot) => !s.tagged.includes(slot));
  const total = summary.dialogue;
  return (
    <li className="qm-dl-speaker">
      <button type="button" className="qm-dl-name" aria-expanded={open} onClick={() => setOpen(!open)}>
        {s.name}
      </button>
      <span className="qm-dl-bar" title={`${percent(s.certain, total)}% certain, ${percent(s.likely, total)}% likely`}>
        <span className="is-certain" style={{ width: `${(100 * s.certain) / Math.max(total, 1)}%`, background: colour }} />
        <span className="is-likely" style={{ width: `${(100 * s.likely) / Math.max(total, 1)}%`, background: colour }} />
      </span>
      <span className="qm-dl-note">
        {`${percent(s.certain + s.likely, total)}% · ${count(s.lines, "line")}`}
        {silent.length > 0 ? ` · silent in ${silent.length}` : ""}
      </span>
      {open ? (
        <div className="qm-dl-detail">
          <p>{`Speaks in ${count(s.speaking.length, "scene")}; tagged in ${s.tagged.length}.`}</p>
          {silent.length > 0 ? (
            <>
              <p>Tagged but silent in:</p>
              <Scenes slots={silent} onScene={onScene} sceneLabel={sceneLabel} />
            </>
          ) : null}
          {untagged.length > 0 ? (
            <>
              <p>{`Speaks but isn’t tagged in ${count(untagged.length, "scene")}. Tagging them makes Character Presence and the other reports count this character there:`}</p>
              <Scenes slots={untagged} onScene={onScene} sceneLabel={sceneLabel} />
            </>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}

export function WhoSpeaks({ summary, colours, onScene, sceneLabel }: WhoSpeaksProps) {
  return (
    <Section
      title="Who speaks"
      note="Share of all spoken words. Solid is certain; the paler part is likely. Click a name for the scenes they are in but say nothing."
    >
      <ul className="qm-dl-speakers">
        {summary.speakers.map((s) => (
          <SpeakerRow key={s.name} s={s} summary={summary} colour={colours[s.name]} onScene={onScene} sceneLabel={sceneLabel} />
        ))}
        <li className="qm-dl-speaker">
          <span className="qm-dl-name is-plain">Unattributed</span>
          <span className="qm-dl-bar">
            <span className="is-unattributed" style={{ width: `${(100 * summary.unattributed) / Math.max(summary.dialogue, 1)}%` }} />
          </span>
          <span className="qm-dl-note">{`${percent(summary.unattributed, summary.dialogue)}%`}</span>
        </li>
      </ul>
    </Section>
  );
}

export function VoiceOver({ summary, onScene, sceneLabel }: Omit<WhoSpeaksProps, "colours">) {
  const [open, setOpen] = useState<string | null>(null);
  if (summary.voiceOver.length === 0) return null;
  const spoken = new Map(summary.speakers.map((s) => [s.name, s.certain + s.likely]));
  return (
    <Section
      title="Voice-over"
      note="Lines heard over the scene, from a (V.O.) cue: how much of each speaker's dialogue it is. They count as speech but answer nobody. Click a name for the scenes."
    >
      <ul className="qm-dl-speakers">
        {summary.voiceOver.map((v) => (
          <li key={v.name} className="qm-dl-speaker">
            <button
              type="button"
              className="qm-dl-name"
              aria-expanded={open === v.name}
              onClick={() => setOpen(open === v.name ? null : v.name)}
            >
              {v.name}
            </button>
            <span className="qm-dl-note">{`${percent(v.words, spoken.get(v.name) ?? 0)}% of their words · ${count(v.slots.length, "scene")}`}</span>
            {open === v.name ? (
              <div className="qm-dl-detail">
                <Scenes slots={v.slots} onScene={onScene} sceneLabel={sceneLabel} />
              </div>
            ) : null}
          </li>
        ))}
      </ul>
    </Section>
  );
}
