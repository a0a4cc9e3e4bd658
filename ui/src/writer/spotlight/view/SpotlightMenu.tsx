// The Beat Writer's Spotlight menu: each reading view with its tick and
// padlock, and the five senses with how many words of each the scene has.

import { useMemo, useRef } from "react";
import type { Sense, SenseTally, SpotlightView, SpotlightViewInfo } from "../model";
import { SenseButton } from "./SenseButton";
import { usePressOutside, within } from "../../../kit/usePressOutside";

export interface SpotlightMenuProps {
  views: readonly SpotlightViewInfo[];
  on: ReadonlySet<SpotlightView>;
  locked: ReadonlySet<SpotlightView>;
  tallies: readonly SenseTally[];
  sensesOn: ReadonlySet<Sense>;
  sensesLocked: boolean;
  onView(view: SpotlightView): void;
  onLock(view: SpotlightView): void;
  onSense(sense: Sense): void;
  onSensesLock(): void;
  onClose(): void;
  /** What the counts are over: the open scene, or the Manuscript's chapters on show. */
  scope?: "scene" | "chapters";
  /** The toolbar whose button toggles the menu (a press there is left to that button). */
  toolbar?: string;
}

/** A padlock, shut or open, drawn in the text colour. */
function Padlock({ shut }: { shut: boolean }) {
  return (
    <svg width="12" height="14" viewBox="0 0 12 14" aria-hidden="true">
      <rect x="1" y="6" width="10" height="7.5" rx="1.5" fill="currentColor" />
      <path
        d={shut ? "M3.2 6V4.2a2.8 2.8 0 0 1 5.6 0V6" : "M3.2 6V4.2a2.8 2.8 0 0 1 5.5-.7"}
        fill="none"
        stroke="currentColor"
        strokeWidth="1.5"
      />
    </svg>
  );
}

// A press on the toolbar is left to the button that toggles this menu, so a second click closes it.
const BEAT_WRITER_TOOLBAR = ".bw-toolbar";

export function SpotlightMenu(props: SpotlightMenuProps) {
  const box = useRef<HTMLDivElement>(null);
  const { onClose, toolbar = BEAT_WRITER_TOOLBAR } = props;
  const ignore = useMemo(() => within(toolbar), [toolbar]);
  usePressOutside(box, true, onClose, { ignore });

  const detected = props.tallies.some((t) => t.count > 0);
  return (
    <div className="bw-popup bw-spotlight-menu" role="menu" aria-label="Spotlight" ref={box}>
      <div className="bw-spotlight-head">Spotlight</div>
      {props.views.map((v) => {
        const isOn = props.on.has(v.id) || props.locked.has(v.id);
        const isLocked = props.locked.has(v.id);
        return (
          <div key={v.id} className="bw-spotlight-row">
            <button
              type="button"
              role="menuitemcheckbox"
              aria-checked={isOn}
              className="bw-spotlight-view"
              title={v.hint}
              onClick={() => props.onView(v.id)}
            >
              <span className="bw-spotlight-tick">{isOn ? "✓" : ""}</span>
              {v.label}
            </button>
            <button
              type="button"
              className={`bw-spotlight-lock${isLocked ? " is-locked" : ""}`}
              aria-pressed={isLocked}
              title={
                isLocked
                  ? `${v.label} stays on in every scene, in the Beat Writer and the Manuscript. Click to unlock.`
                  : `Keep ${v.label} on in every scene, in the Beat Writer and the Manuscript.`
              }
              onClick={() => props.onLock(v.id)}
            >
              <Padlock shut={isLocked} />
            </button>
          </div>
        );
      })}
      <div className="bw-spotlight-senses">
        <div className="bw-spotlight-head">Senses</div>
        <p>
          {detected
            ? `Click a sense to mark its words in the text. The number is how many ${props.scope === "chapters" ? "the chapters on show have" : "this scene has"}.`
            : "No sensory detail detected. Click a sense to see what little there is."}
        </p>
        <div className="bw-spotlight-sense-row">
          {props.tallies.map((t) => (
            <SenseButton key={t.sense} tally={t} marked={props.sensesOn.has(t.sense)} onClick={() => props.onSense(t.sense)} />
          ))}
          <button
            type="button"
            className={`bw-spotlight-lock${props.sensesLocked ? " is-locked" : ""}`}
            aria-pressed={props.sensesLocked}
            title={
              props.sensesLocked
                ? "The senses you have on stay on in every scene, in the Beat Writer and the Manuscript. Click to unlock."
                : "Keep the senses you have on switched on in every scene, in the Beat Writer and the Manuscript."
            }
            onClick={props.onSensesLock}
          >
            <Padlock shut={props.sensesLocked} />
          </button>
        </div>
      </div>
    </div>
  );
}
