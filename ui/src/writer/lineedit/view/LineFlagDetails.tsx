// One flag's reason and what a writer can do with it: the fix, allow it
// here, stop flagging its kind, or turn its check off. Shown in the flag's
// own popover and under the spelling popover when both fall on one word.

import { lineCheckLabel, lineKeyLabel, type LineHit } from "../model";

export interface LineFlagActions {
  fix(hit: LineHit): void;
  /** Absent when the editor has no project sheet. */
  allowHere?(hit: LineHit): void;
  stopInProject?(hit: LineHit): void;
  stopEverywhere(hit: LineHit): void;
  turnOff(hit: LineHit): void;
}

export interface LineFlagDetailsProps {
  hit: LineHit;
  actions: LineFlagActions;
  /** After any action: the popover closes. */
  onDone(): void;
}

/** The key's label as it reads inside a sentence: the first letter small unless it is a quote or a name's own capital. */
function inSentence(label: string): string {
  return /^[A-Z][a-z]/.test(label) ? label[0].toLowerCase() + label.slice(1) : label;
}

export function LineFlagDetails({ hit, actions, onDone }: LineFlagDetailsProps) {
  const label = lineCheckLabel(hit.check);
  const run = (fn: (h: LineHit) => void) => () => {
    fn(hit);
    onDone();
  };
  return (
    <div className="qm-line-details">
      <h4>Line Editing · {label}</h4>
      <p>{hit.explain}</p>
      <div className="qm-line-popover-actions">
        {hit.fix ? (
          <button type="button" className="is-fix" onClick={run(actions.fix)}>
            {hit.fix.label}
          </button>
        ) : null}
        {actions.allowHere ? (
          <button type="button" onClick={run(actions.allowHere)}>
            Allow here
          </button>
        ) : null}
        <div className="qm-line-popover-stop">
          <span>Stop flagging {inSentence(lineKeyLabel(hit.key))}</span>
          {actions.stopInProject ? (
            <button type="button" onClick={run(actions.stopInProject)}>
              In this project
            </button>
          ) : null}
          <button type="button" onClick={run(actions.stopEverywhere)}>
            In all my projects
          </button>
        </div>
        <button type="button" onClick={run(actions.turnOff)}>
          Turn off {label}
        </button>
      </div>
    </div>
  );
}
