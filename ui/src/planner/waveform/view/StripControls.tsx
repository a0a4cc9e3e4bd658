// The row of controls under the waveform: the lines, the heatmap, the
// senses, the pace counts with the undo hint, the track stepper, and the
// Dialogue and Connections markers once their data is supplied.

import type { Dispatch, ReactNode, SetStateAction } from "react";
import { SENSES, type Measure } from "../../../schedule";
import type { CardData } from "../../model/cardData";
import { paceHover, sceneCountText, undoHint, type PaceCounts } from "../model/paceCounts";
import type { StripExtras } from "../model/stripInput";
import { setAllSenses, toggleConnections, toggleDialogue, toggleLine, type StripState } from "../model/stripState";
import {
  CONNECTIONS_HELP,
  DIALOGUE_HELP,
  HEATMAP_HELP,
  LINE_HELP,
  lineHelp,
  MODE_HELP,
  SENSE_HELP,
  senseHelp,
  TRACK_HELP,
} from "../model/stripTexts";
import { HelpTip } from "./HelpTip";

/** Props of `StripControls`. */
export interface StripControlsProps {
  state: StripState;
  onState: Dispatch<SetStateAction<StripState>>;
  colorOf(measure: Measure): string;
  counts: PaceCounts;
  undoDepth: number;
  /** The track stepper, on boards with titled tracks. */
  tracks: { title: string; step(dir: -1 | 1): void } | null;
  extras?: StripExtras;
  /** Whether connections exist to show. */
  offerConnections: boolean;
  cards: readonly CardData[];
  /** The Reporting button, drawn last. */
  reporting?: ReactNode;
}

function Toggle({ on, onClick, children, label }: { on: boolean; onClick(): void; children: React.ReactNode; label?: string }) {
  return (
    <button type="button" className="qm-wave-toggle" aria-pressed={on} aria-label={label} onClick={onClick}>
      {children}
    </button>
  );
}

/** The controls of the strip. */
export function StripControls({
  state,
  onState,
  colorOf,
  counts,
  undoDepth,
  tracks,
  extras,
  offerConnections,
  cards,
  reporting,
}: StripControlsProps) {
  const placed = cards.filter((c) => c.kind !== null);
  const showMode = extras?.measured !== undefined && placed.some((c) => c.style === "book");
  const showDialogue = extras?.dialogue !== undefined && placed.some((c) => c.style !== "plain");
  const hint = undoHint(undoDepth);

  return (
    <div className="qm-wave-controls">
      {showMode
        ? (["goals", "measured"] as const).map((mode) => (
            <HelpTip key={mode} title={MODE_HELP[mode].title} body={MODE_HELP[mode].body}>
              <Toggle on={state.mode === mode} onClick={() => onState((s) => ({ ...s, mode }))}>
                {MODE_HELP[mode].title}
              </Toggle>
            </HelpTip>
          ))
        : null}
      {(["S", "W", "T"] as const).map((m) => {
        const help = LINE_HELP[m];
        const on = state.visible[m];
        return (
          <HelpTip key={m} title={help.name} body={lineHelp(help.text, on)}>
            <Toggle on={on} onClick={() => onState((s) => toggleLine(s, m))}>
              <span className="qm-wave-dot" style={{ background: colorOf(m), opacity: on ? 1 : 0.45 }} aria-hidden="true" />
              {`${help.letter} · ${help.name}`}
            </Toggle>
          </HelpTip>
        );
      })}
      <HelpTip title="Heatmap" body={state.heatmap ? HEATMAP_HELP.on : HEATMAP_HELP.off}>
        <Toggle on={state.heatmap} onClick={() => onState((s) => ({ ...s, heatmap: !s.heatmap }))}>
          H · Heatmap
        </Toggle>
      </HelpTip>
      {extras?.senses ? (
        <>
          {SENSES.map((sense) => (
            <HelpTip key={sense} title={SENSE_HELP[sense].name} body={senseHelp(sense, state.visible[sense])}>
              <Toggle on={state.visible[sense]} onClick={() => onState((s) => toggleLine(s, sense))}>
                {SENSE_HELP[sense].name}
              </Toggle>
            </HelpTip>
          ))}
          <HelpTip title="All" body="Show a line for all five senses at once.">
            <Toggle on={false} onClick={() => onState((s) => setAllSenses(s, true))}>
              All
            </Toggle>
          </HelpTip>
          <HelpTip title="None" body="Hide all five sense lines.">
            <Toggle on={false} onClick={() => onState((s) => setAllSenses(s, false))}>
              None
            </Toggle>
          </HelpTip>
        </>
      ) : null}
      {counts.scenes > 0 ? (
        <span className="qm-wave-counts" data-testid="wave-counts">
          {(["up", "steady", "down"] as const).map((kind) => {
            const n = counts[kind];
            const help = paceHover(kind, n);
            const glyph = kind === "up" ? "▲" : kind === "steady" ? "–" : "▼";
            return (
              <HelpTip key={kind} title={help.title} body={help.body}>
                <span className={`qm-wave-count qm-wave-${kind}`}>{`${glyph} ${n}`}</span>
              </HelpTip>
            );
          })}
          <span className="qm-wave-sep" aria-hidden="true">
            ·
          </span>
          <span className="qm-wave-scenes">{sceneCountText(counts.scenes)}</span>
          {hint ? <span className="qm-wave-undo">{hint}</span> : null}
        </span>
      ) : null}
      {tracks ? (
        <span className="qm-wave-tracks">
          <HelpTip title={TRACK_HELP.prev.title} body={TRACK_HELP.prev.body}>
            <button type="button" className="qm-wave-step" aria-label="Previous track" onClick={() => tracks.step(-1)}>
              ‹
            </button>
          </HelpTip>
          <span className="qm-wave-track-title">{tracks.title}</span>
          <HelpTip title={TRACK_HELP.next.title} body={TRACK_HELP.next.body}>
            <button type="button" className="qm-wave-step" aria-label="Next track" onClick={() => tracks.step(1)}>
              ›
            </button>
          </HelpTip>
        </span>
      ) : null}
      {offerConnections ? (
        <HelpTip title="Connections" body={CONNECTIONS_HELP}>
          <Toggle on={state.connections} onClick={() => onState(toggleConnections)}>
            Connections
          </Toggle>
        </HelpTip>
      ) : null}
      {showDialogue ? (
        <HelpTip title="Dialogue" body={DIALOGUE_HELP}>
          <Toggle on={state.dialogue} onClick={() => onState(toggleDialogue)}>
            Dialogue
          </Toggle>
        </HelpTip>
      ) : null}
      {reporting}
    </div>
  );
}
