// The chooser of split view: the open beat's earlier drafts, to read, then
// every other beat of the board, to write in beside the open one.

import type { BeatChoice, DraftChoice, SplitChoices } from "../model";

export interface SplitChooserProps {
  choices: SplitChoices;
  onDraft(draft: DraftChoice): void;
  onBeat(beat: BeatChoice): void;
  onClose(): void;
}

export function SplitChooser({ choices, onDraft, onBeat, onClose }: SplitChooserProps) {
  return (
    <div className="bw-split-chooser" role="dialog" aria-label="Choose a scene to open">
      <div className="bw-split-chooser-head">
        <div>
          <div className="bw-split-chooser-title">Choose a scene to open</div>
          <div className="bw-split-chooser-hint">It opens beside the one you are writing.</div>
        </div>
        <button type="button" className="bw-tool" onClick={onClose}>
          Close
        </button>
      </div>
      {choices.drafts.length > 0 ? (
        <section className="bw-split-group">
          <h3 className="bw-split-group-title">Earlier drafts of this beat</h3>
          {choices.drafts.map((d) => (
            <button key={d.ts} type="button" className="bw-split-choice bw-split-choice-draft" onClick={() => onDraft(d)}>
              <span className="bw-split-choice-title">{d.label}</span>
              <span className="bw-split-choice-meta">Read only · {d.date}</span>
            </button>
          ))}
        </section>
      ) : null}
      <section className="bw-split-group">
        {choices.beats.map((b) => (
          <button
            key={`${b.slotIdx}:${b.stackIdx}`}
            type="button"
            className={`bw-split-choice ${b.stacked ? "bw-split-choice-stacked" : ""}`}
            onClick={() => onBeat(b)}
          >
            <span className="bw-split-choice-label">{b.label}</span>
            <span className="bw-split-choice-title">{b.title}</span>
          </button>
        ))}
        {choices.beats.length === 0 ? <p className="bw-split-empty">This board has no other scene yet.</p> : null}
      </section>
    </div>
  );
}
