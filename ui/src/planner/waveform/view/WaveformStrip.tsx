// The dark strip under the planner toolbar: the board's pacing as the
// waveform (or the heat strip), and the controls and counts under it.

import { useEffect, useMemo, useState, type ReactNode } from "react";
import { heatStrip, MEASURE_COLORS, waveformChart, type Measure, type WaveformDrawing } from "../../../schedule";
import type { Board } from "../../model/board";
import type { CardData } from "../../model/cardData";
import { boardHasTracks, storyTracks } from "../model/stripLayout";
import { boardStripLayout, stripChartInput, type StackedMeasures, type StripExtras } from "../model/stripInput";
import { paceCounts } from "../model/paceCounts";
import { hasMatrixConnections, matrixConnections, slotConnections, type CharacterLinks } from "../model/matrixConnections";
import { INITIAL_STRIP, stepFocus, type StripState } from "../model/stripState";
import { StripControls } from "./StripControls";
import { WaveformCanvas } from "./WaveformCanvas";
import "./waveform.css";

/** Props of `WaveformStrip`. */
export interface WaveformStripProps {
  board: Board;
  /** The board's cards as the page draws them, by slot. */
  cards: readonly CardData[];
  /** The measures of a stacked card's kind. */
  stackedMeasures: StackedMeasures;
  /** The slots whose stacks are fanned out on the board. */
  fanned: readonly number[];
  activeTrack: number | null;
  /** How many steps the undo history holds. */
  undoDepth: number;
  extras?: StripExtras;
  /** The Character Motivation Matrix and the motives it points at: the connections in play per scene. */
  characterLinks?: CharacterLinks;
  /** The Reporting button at the row's end, supplied by its owner. */
  reporting?: ReactNode;
  /** Told which of the extras the strip draws now, so their owners read the board only while they show. */
  onWants?(wants: StripWants): void;
}

/** The extras the strip shows at the moment: the measured values in Measured mode, the dialogue cells with Dialogue on. */
export interface StripWants {
  measured: boolean;
  dialogue: boolean;
}

/** The dialogue bubbles rise as they fill, unless the system asks for less motion. */
function prefersReducedMotion(): boolean {
  return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches;
}

/** A drawing made again only when what it draws changed, not on every edit of the board. */
function useStableDrawing(build: () => WaveformDrawing, signature: string): WaveformDrawing {
  // The signature stands for everything the drawing is made from.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  return useMemo(build, [signature]);
}

/** The waveform strip of the active board. */
export function WaveformStrip(props: WaveformStripProps) {
  const { board, cards, stackedMeasures, fanned, activeTrack, undoDepth, characterLinks } = props;
  const [state, setState] = useState<StripState>(INITIAL_STRIP);
  const { onWants } = props;
  const wantsMeasured = state.mode === "measured" && !state.heatmap;
  const wantsDialogue = state.dialogue && !state.heatmap;
  useEffect(() => onWants?.({ measured: wantsMeasured, dialogue: wantsDialogue }), [onWants, wantsMeasured, wantsDialogue]);
  // A strip that closes no longer shows any of them.
  useEffect(() => () => onWants?.({ measured: false, dialogue: false }), [onWants]);
  const tracks = useMemo(() => storyTracks(board), [board]);
  const titled = tracks.filter((t) => t.title !== null && t.key !== null);
  const focus = state.focus !== null && titled.some((t) => t.key === state.focus) ? state.focus : null;
  const layout = useMemo(
    () => boardStripLayout(board, cards, stackedMeasures, fanned, focus, activeTrack),
    [board, cards, stackedMeasures, fanned, focus, activeTrack],
  );
  // The matrix's connections are matched to the scenes only while Connections is on.
  const fromMatrix = useMemo(
    () => (state.connections && characterLinks ? slotConnections(board, matrixConnections(characterLinks)) : undefined),
    [state.connections, characterLinks, board],
  );
  const extras = useMemo(() => (fromMatrix ? { ...props.extras, connections: fromMatrix } : props.extras), [fromMatrix, props.extras]);
  const offerConnections = useMemo(
    () =>
      (characterLinks ? hasMatrixConnections(characterLinks) : false) ||
      (props.extras?.connections?.some((c) => c !== null && c.items.length > 0) ?? false),
    [characterLinks, props.extras],
  );
  const input = useMemo(
    () => ({ ...stripChartInput(board, layout, { ...state, focus }, extras), reducedMotion: prefersReducedMotion() }),
    [board, layout, state, focus, extras],
  );
  const heatSlots = useMemo(
    () => cards.map((c) => (c.kind === null ? null : { pacingDelta: c.speed, cognitiveLoad: c.demand, powerSuspense: c.tension })),
    [cards],
  );
  const acts = useMemo(() => ({ markers: board.actMarkers ?? null, labels: board.actLabels ?? null }), [board.actMarkers, board.actLabels]);
  const chartSignature = useMemo(() => (state.heatmap ? "" : JSON.stringify(input)), [state.heatmap, input]);
  const heatSignature = useMemo(() => (state.heatmap ? JSON.stringify([heatSlots, acts]) : ""), [state.heatmap, heatSlots, acts]);
  const chart = useStableDrawing(() => waveformChart(input), chartSignature);
  const heat = useStableDrawing(() => heatStrip(heatSlots, acts), heatSignature);
  // Every card of the board is counted, or the focused track's alone.
  const counts = useMemo(() => paceCounts((layout.groups ?? [layout.line]).flatMap((g) => g.points.map((p) => p.card))), [layout]);
  const focusTitle = titled.find((t) => t.key === focus)?.title ?? "All Tracks";
  const keys = titled.map((t) => t.key as number);
  const step = (dir: -1 | 1) => setState((s) => ({ ...s, focus: stepFocus(keys, focus, dir) }));
  const measureColor = (m: Measure) => MEASURE_COLORS[m];

  return (
    <section className="qm-wave-strip qm-look-dark" aria-label="Waveform" data-focus={focus ?? "all"} data-tour="waveform-chart">
      <div className="qm-wave-scroll">
        {state.heatmap ? (
          <WaveformCanvas drawing={heat} label="Heatmap of Speed, Demand and Tension" />
        ) : (
          <WaveformCanvas drawing={chart} label="Waveform of Speed, Demand and Tension" />
        )}
      </div>
      <StripControls
        state={state}
        onState={setState}
        colorOf={measureColor}
        counts={counts}
        undoDepth={undoDepth}
        tracks={boardHasTracks(board) && keys.length > 0 ? { title: focusTitle, step } : null}
        extras={props.extras}
        offerConnections={offerConnections}
        cards={cards}
        reporting={props.reporting}
      />
    </section>
  );
}
