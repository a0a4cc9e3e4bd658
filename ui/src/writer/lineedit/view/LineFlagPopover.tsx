// What a writer can do with one flag: read why it is there, take the fix,
// allow it here, stop flagging its kind, or turn its check off.

import { useEffect, useRef } from "react";
import { createPortal } from "react-dom";
import { usePressOutside } from "../../../kit/usePressOutside";
import { lineCheckLabel, lineKeyLabel, type LineHit } from "../model";

export interface LineFlagActions {
  fix(hit: LineHit): void;
  /** Absent when the editor has no project sheet. */
  allowHere?(hit: LineHit): void;
  stopInProject?(hit: LineHit): void;
  stopEverywhere(hit: LineHit): void;
  turnOff(hit: LineHit): void;
}

export interface LineFlagPopoverProps {
  hit: LineHit;
  at: { x: number; y: number };
  actions: LineFlagActions;
  onClose(): void;
}

/** The key's label as it reads inside a sentence: the first letter small unless it is a quote or a name's own capital. */
function inSentence(label: string): string {
  return /^[A-Z][a-z]/.test(label) ? label[0].toLowerCase() + label.slice(1) : label;
}

export function LineFlagPopover({ hit, at, actions, onClose }: LineFlagPopoverProps) {
  const box = useRef<HTMLDivElement>(null);
  usePressOutside(box, true, onClose);
  useEffect(() => {
    const key = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.preventDefault();
        onClose();
      }
    };
    document.addEventListener("keydown", key, true);
    box.current?.querySelector("button")?.focus();
    return () => {
      document.removeEventListener("keydown", key, true);
    };
  }, [onClose]);

  const label = lineCheckLabel(hit.check);
  const run = (fn: (h: LineHit) => void) => () => {
    fn(hit);
    onClose();
  };
  const left = Math.min(at.x, window.innerWidth - 332);
  const top = Math.min(at.y + 14, window.innerHeight - 240);
  // Drawn over the whole page, so an editor's sheet never clips it.
  return createPortal(
    <div className="qm-line-popover" role="dialog" aria-label={`Line Editing · ${label}`} ref={box} style={{ left, top }}>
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
    </div>,
    document.body,
  );
}
